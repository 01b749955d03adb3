// Heat pump series files (.hpd).
#include "fuzz/FuzzSupport.h"
#include "heatpumps/core/PumpCatalogueFiles.h"

using namespace cvn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const PumpSeriesFileContents c =
        ParsePumpSeriesFile(fuzz::inputFile(data, size, QStringLiteral("Series.hpd")));
    if (c.pumps.size() > 32768) fuzz::broken("more pumps than a 16-bit count");
    return 0;
}
