// Hourly data files named by a zone (comma-separated, 8760 hours or 12
// months): read into the zone, its loads completed from them as the loads
// windows complete them, the zone saved naming the file and opened again.
// Fuzz target libraries: loads_core
// Fuzz target field list: none, hourly loads: any number in every column
#include "common/core/Folders.h"
#include "common/core/VbError.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/ZoneRoundTrip.h"
#include "loads/core/LoadsIO.h"
#include "loads/core/Zone.h"
#include "loads/core/ZoneHourlyData.h"

using namespace cvn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto zone = newZoneWithPump();
    ZoneHourlyReadResult r;
    try {
        // A zone file names its hourly data file inside the hourly data folder.
        (void)fuzz::documentsFolder(); // the private folders first
        fuzz::writeInput(data, size, joinPath(hourlyDataFolder(), QStringLiteral("hourly.csv")));
        r = readZoneHourlyData(QStringLiteral("hourly.csv"), *zone);
    } catch (const VbError&) {
        return 0;
    }
    // Read to its end: the completion ran (a wrong count of rows is its own refusal).
    if (!r.ranToEnd || !r.includesHourlyData.value_or(true)) return 0;
    fuzz::engineRan();
    fuzz::zoneSavesAndReopens(zone, QStringLiteral("hourly.csv"));
    return 0;
}
