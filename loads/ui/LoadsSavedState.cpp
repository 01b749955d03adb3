// Whether a loads window holds unsaved loads: what its Save would write against its zone file.
#include "loads/ui/LoadsSavedState.h"

#include "common/core/Folders.h"
#include "common/core/InputRules.h"
#include "common/core/Resources.h"
#include "common/core/VbError.h"
#include "loads/core/ZoneFile.h"
#include "loads/ui/LoadsWindow.h"

#include <QDir>
#include <QFileInfo>

namespace cvn {

QString workingZoneFolder(const QString& dir) {
    if (QDir::isAbsolutePath(dir)) return dir;
    return joinPath(documentsPath(), dir);
}

QString namedZoneFile(LoadsWindow& w) {
    const LoadsWindowData& d = w.loadsData();
    if (!d.workingFileCheck || d.workingZoneFile.isEmpty()) return QString();
    return joinPath(workingZoneFolder(d.workingZoneDirectory), d.workingZoneFile);
}

namespace {

int zoneListCount(LoadsWindow& w) {
    return w.loadsPane().LOZoneList ? w.loadsPane().LOZoneList->count() : 0;
}

// A zone file the window names without having written or read it (a design
// window gave its loads back naming the file another loads window read):
// what it holds is read once, as the window would write it again. A file
// that cannot be read holds nothing the window would write.
void learnNamedFile(LoadsWindow& w, const QString& file) {
    SavedZoneFiles& saved = w.loadsData().savedZones;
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

std::optional<QStringList> zoneFileContent(LoadsWindow& w) {
    const LoadsWindowData& d = w.loadsData();
    const int n = zoneListCount(w);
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

void noteLoadsSaved(LoadsWindow& w, const QString& onDisk) {
    if (const std::optional<QStringList> lines = zoneFileContent(w))
        w.loadsData().savedZones.setSaved(namedZoneFile(w), *lines, onDisk);
}

std::optional<bool> unsavedLoads(LoadsWindow& w) {
    // A window without zones has nothing to save (its close asks nothing).
    if (zoneListCount(w) == 0) return false;
    const std::optional<QStringList> lines = zoneFileContent(w);
    if (!lines) return std::nullopt;
    const QString file = namedZoneFile(w);
    learnNamedFile(w, file);
    return w.loadsData().savedZones.differs(file, *lines);
}

ZoneFileChange zoneFileChangedOutside(LoadsWindow& w) {
    const QString file = namedZoneFile(w);
    const QString state = w.loadsData().savedZones.changedOnDisk(file);
    if (state.isEmpty()) return {};
    return {file, state};
}

bool holdsUnsavedLoads(LoadsWindow& w) {
    return unsavedLoads(w).value_or(true);
}

} // namespace cvn
