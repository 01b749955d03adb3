// Zone files (.zon): read whole or refused with the program's error; what is
// read saves (as the loads windows save it) to a file that reads back to the
// same lines.
// Fuzz target libraries: loads_core
#include "common/core/InputRules.h"
#include "common/core/VbError.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/LineMutation.h"
#include "loads/core/ZoneFile.h"

#include <QDir>

using namespace cvn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ZoneFileContent read;
    const QString input = fuzz::inputFile(data, size, QStringLiteral("House.zon"));
    try {
        read = readZoneFile(input, QStringLiteral("Zone"), QStringLiteral("Maker Series"));
    } catch (const VbError&) {
        return 0;
    } catch (const InputRefused&) {
        return 0; // refused on its version line, as the loads windows report it
    }
    // Every number line's rule (the reader's own list of them), for the
    // line-aware mutation.
    fuzz::setLineRulesOnce([&] { return zoneFileFields(input); });
    const QString hourly = read.hourlyDataFile.isEmpty() ? noHourlyFileText() : read.hourlyDataFile;
    const QStringList saved = zoneFileLines(read.zones, read.conditions, false, hourly);
    const QString path = QDir(fuzz::documentsFolder()).filePath(QStringLiteral("Again.zon"));
    if (!writeZoneFile(path, saved)) fuzz::broken("zones read cannot be saved");
    try {
        const ZoneFileContent back =
            readZoneFile(path, QStringLiteral("Zone"), QStringLiteral("Maker Series"));
        if (zoneFileLines(back.zones, back.conditions, false, hourly) != saved)
            fuzz::broken("a saved zone file reads back otherwise");
    } catch (const VbError& e) {
        fuzz::broken(qPrintable(QStringLiteral("a saved zone file cannot be read back: ") + e.messageText()));
    } catch (const InputRefused& e) {
        fuzz::broken(
            qPrintable(QStringLiteral("a saved zone file cannot be read back: ") + e.refusal().message()));
    }
    fuzz::engineRan();
    return 0;
}
