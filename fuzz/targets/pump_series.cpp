// Heat pump series files (.hpd), opened as the catalogue editor opens a
// series, every pump evaluated in both modes, saved and read again the same.
#include "fuzz/PumpCatalogueSupport.h"

using namespace cvn;
using namespace cvn::fuzz::pumps;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const PumpSeriesFileContents c =
        ParsePumpSeriesFile(fuzz::inputFile(data, size, QStringLiteral("Series.hpd")));
    if (c.pumps.size() > 32768) fuzz::broken("more pumps than a 16-bit count");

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
