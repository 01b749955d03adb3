// The heat pump catalogue index (PumpList.cvn), loaded as the heat pump
// windows load the catalogue, written back and read again the same.
// Fuzz target libraries: heatpumps_core
#include "fuzz/LineMutation.h"
#include "fuzz/PumpCatalogueSupport.h"

using namespace cvn;
using namespace cvn::fuzz::pumps;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString input = fuzz::inputFile(data, size, QStringLiteral("PumpList.cvn"));
    const PumpListFileContents c = ParsePumpListFile(input);
    if (c.manufacturers.size() > 32768) fuzz::broken("more manufacturers than a 16-bit count");
    // Every number line's rule (the reader's own list of them), for the
    // line-aware mutation.
    fuzz::setLineRulesOnce([&] { return pumpListFileLines(input).fields; });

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
