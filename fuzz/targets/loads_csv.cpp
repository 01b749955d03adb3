// Comma-separated load files, read and applied to a zone as the import does
// (the monthly or hourly completion of its loads), the zone then saved and
// opened again.
// Fuzz target libraries: loads_core
// Fuzz target field list: none, an imported table of loads: any number
#include "common/core/VbError.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/ZoneRoundTrip.h"
#include "loads/core/LoadsFiles.h"
#include "loads/core/LoadsImport.h"
#include "loads/core/LoadsInputChecks.h"
#include "loads/core/LoadsInputRules.h"
#include "loads/core/Zone.h"
#include "loads/core/ZoneFile.h"

using namespace cvn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto zone = newZoneWithPump();
    LoadsRowsOutcome outcome;
    try {
        const LoadsCsvFile f = readLoadsCsvFile(fuzz::inputFile(data, size, QStringLiteral("loads.csv")));
        outcome = applyLoadsCsv(f, *zone, f.kW, false);
    } catch (const VbError&) {
        return 0;
    }
    if (outcome != LoadsRowsOutcome::MonthlyDone && outcome != LoadsRowsOutcome::HourlyDone) return 0;
    fuzz::engineRan();
    // The import refuses loads past their rules; the zone keeps its own.
    if (zoneInputRefusal(*zone)) return 0;
    // The import keeps no file name: the zone file names no hourly data.
    fuzz::zoneSavesAndReopens(zone, noHourlyFileText());
    return 0;
}
