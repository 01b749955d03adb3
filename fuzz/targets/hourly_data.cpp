// Hourly data files named by a zone (comma-separated, 8760 hours or 12 months).
#include "common/core/VbError.h"
#include "fuzz/FuzzSupport.h"
#include "loads/core/Zone.h"
#include "loads/core/ZoneHourlyData.h"

using namespace cvn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        Zone zone;
        readZoneHourlyData(fuzz::inputFile(data, size, QStringLiteral("hourly.csv")), zone);
    } catch (const VbError&) {
    }
    return 0;
}
