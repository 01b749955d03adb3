// The heat pump catalogue index (PumpList.cvn), loaded as the heat pump
// windows load the catalogue, written back and read again the same.
#include "fuzz/PumpCatalogueSupport.h"

using namespace cvn;
using namespace cvn::fuzz::pumps;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const PumpListFileContents c =
        ParsePumpListFile(fuzz::inputFile(data, size, QStringLiteral("PumpList.cvn")));
    if (c.manufacturers.size() > 32768) fuzz::broken("more manufacturers than a 16-bit count");

    const KeepWorkingFolder keep;
    removePumpsFolder();
    fuzz::writeInput(data, size, PumpListFilePath(true));
    Quiet quiet;
    PumpCatalogueIndex index;
    index.ReadPumpList(quiet);
    if (indexReadsBack(index, quiet)) fuzz::engineRan();
    removePumpsFolder();
    return 0;
}
