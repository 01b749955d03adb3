// The heat pump catalogue index (PumpList.cvn).
#include "fuzz/FuzzSupport.h"
#include "heatpumps/core/PumpCatalogueFiles.h"

using namespace cvn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const PumpListFileContents c =
        ParsePumpListFile(fuzz::inputFile(data, size, QStringLiteral("PumpList.cvn")));
    if (c.manufacturers.size() > 32768) fuzz::broken("more manufacturers than a 16-bit count");
    return 0;
}
