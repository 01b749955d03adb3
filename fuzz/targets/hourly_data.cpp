// Hourly data files named by a zone (comma-separated, 8760 hours or 12 months).
#include "common/core/Folders.h"
#include "common/core/VbError.h"
#include "fuzz/FuzzSupport.h"
#include "loads/core/LoadsIO.h"
#include "loads/core/Zone.h"
#include "loads/core/ZoneHourlyData.h"

using namespace cvn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        Zone zone;
        // A zone file names its hourly data file inside the hourly data folder.
        (void)fuzz::documentsFolder(); // the private folders first
        fuzz::writeInput(data, size, joinPath(hourlyDataFolder(), QStringLiteral("hourly.csv")));
        readZoneHourlyData(QStringLiteral("hourly.csv"), zone);
    } catch (const VbError&) {
    }
    return 0;
}
