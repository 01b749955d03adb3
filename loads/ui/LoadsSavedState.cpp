// Whether a loads window holds unsaved loads: what its Save would write against its zone file.
#include "loads/ui/LoadsSavedState.h"

#include "common/core/Folders.h"
#include "common/core/InputRules.h"
#include "common/core/Resources.h"
#include "common/core/VbError.h"
#include "loads/core/LoadsIO.h"
#include "loads/core/ZoneFile.h"

#include <QDir>
#include <QFileInfo>

namespace cvn {

QString workingZoneFolder(const QString& dir) {
    if (QDir::isAbsolutePath(dir)) return dir;
    return joinPath(documentsPath(), dir);
}

QString namedZoneFile(const LoadsWindowData& d) {
    if (!d.workingFileCheck || d.workingZoneFile.isEmpty()) return QString();
    return joinPath(workingZoneFolder(d.workingZoneDirectory), d.workingZoneFile);
}

namespace {

// A zone file the window names without having written or read it (a design
// window gave its loads back naming the file another loads window read):
// what it holds is read once, as the window would write it again. A file
// that cannot be read holds nothing the window would write.
void learnNamedFile(LoadsWindowData& d, const QString& file) {
    SavedZoneFiles& saved = d.savedZones;
    if (file.isEmpty() || saved.knows(file) || !QFileInfo(file).isFile()) return;
    QStringList lines;
    try {
        const ZoneFileContent c = readZoneFile(file, GetResourceText(2815), QString());
        lines = zoneFileLines(c.zones, c.conditions, false,
                              c.hourlyDataFile.isEmpty() ? noHourlyFileText() : c.hourlyDataFile);
    } catch (const VbError&) {
        lines.clear();
    } catch (const InputRefused&) {
        lines.clear();
    }
    saved.setSaved(file, lines);
}

} // namespace

std::optional<QStringList> zoneFileContent(const LoadsWindowData& d, int n) {
    try {
        const std::vector<std::shared_ptr<Zone>> zones = d.zones(n);
        for (const std::shared_ptr<Zone>& z : zones)
            if (!z || !z->pump()) return std::nullopt;
        const QString hourlyLine = d.includesHourlyData ? d.hourlyDataFileName : noHourlyFileText();
        return zoneFileLines(zones, d.conditions(), d.hybridModeOn, hourlyLine);
    } catch (const VbError&) {
        return std::nullopt; // a zone list longer than the zones held
    }
}

void noteLoadsSaved(LoadsWindowData& d, int zones, const QString& onDisk) {
    if (const std::optional<QStringList> lines = zoneFileContent(d, zones))
        d.savedZones.setSaved(namedZoneFile(d), *lines, onDisk);
}

std::optional<bool> unsavedLoads(LoadsWindowData& d, int zones) {
    // A window without zones has nothing to save (its close asks nothing).
    if (zones == 0) return false;
    const std::optional<QStringList> lines = zoneFileContent(d, zones);
    if (!lines) return std::nullopt;
    const QString file = namedZoneFile(d);
    learnNamedFile(d, file);
    return d.savedZones.differs(file, *lines);
}

QString hourlyLoadsFile(const LoadsWindowData& d) {
    const QString name = d.hourlyFileInUse();
    if (name.isEmpty() || name == noHourlyFileText()) return {};
    if (QDir::isAbsolutePath(name)) return name;
    return resolveName(name, NameScope::BelowFolder, hourlyDataFolder()).path;
}

bool holdsUnsavedLoads(LoadsWindowData& d, int zones) {
    return unsavedLoads(d, zones).value_or(true);
}

} // namespace cvn
