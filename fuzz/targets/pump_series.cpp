// Heat pump series files (.hpd), opened as the catalogue editor opens a
// series, every pump evaluated in both modes, saved and read again the same.
// Fuzz target libraries: heatpumps_core
#include "fuzz/LineMutation.h"
#include "fuzz/PumpCatalogueSupport.h"

using namespace cvn;
using namespace cvn::fuzz::pumps;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString input = fuzz::inputFile(data, size, QStringLiteral("Series.hpd"));
    const PumpSeriesFileContents c = ParsePumpSeriesFile(input);
    if (c.pumps.size() > 32768) fuzz::broken("more pumps than a 16-bit count");
    // Every number line's rule (the reader's own list of them), for the
    // line-aware mutation.
    fuzz::setLineRulesOnce([&] { return pumpSeriesFileLines(input).fields; });

    const KeepWorkingFolder keep;
    removePumpsFolder();
    fuzz::writeInput(data, size, PumpSeriesFilePath(QStringLiteral("Series.hpd"), true));
    Quiet quiet;
    if (seriesEvaluatesAndReadsBack(QStringLiteral("Series.hpd"), PumpManufacturerInfo{}, PumpSeriesInfo{},
                                    quiet))
        fuzz::engineRan();
    removePumpsFolder();
    return 0;
}
