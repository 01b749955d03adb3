// The coaxial simulator's output table (Quendra-output.csv), read and
// evaluated as the borehole window's monthly run evaluates it (water at
// 30 gpm through 4 bores, peak loads of 96 and 72 kBtu/h).
// Fuzz target libraries: borehole_core
#include "borehole/core/QuendraFiles.h"
#include "common/core/TextFile.h"
#include "engineering/core/Water.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/LineMutation.h"

#include <cmath>

using namespace cvn;
using namespace cvn::bh;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = fuzz::inputFile(data, size, QStringLiteral("Quendra-output.csv"));
    const QuendraReadOutcome r = readQuendraOutput(path, 240);
    if (r.message.isEmpty())
        for (int i = 1; i <= r.results.rowsRead; ++i)
            if (!std::isfinite(r.results.Q_heat[static_cast<size_t>(i)]))
                fuzz::broken("a value that is not finite");
    if (!r.message.isEmpty()) return 0;
    // Every number's rule (the reader's own list of them), for the
    // line-aware mutation.
    fuzz::setLineRulesOnce([&] { return quendraOutputFields(TextLines::fromFile(path), 240); });
    QuendraFluid fluid;
    fluid.fluidDensity = water::Density;
    fluid.specificHeat = water::SpecificHeat;
    fluid.systemFlowRate[0] = fluid.systemFlowRate[1] = 30;
    fluid.numberOfBoreholes = 4;
    const double peaks[2] = {96, 72};
    const QuendraEvaluation e = evaluateQuendra(r.results, 240, fluid, peaks);
    fuzz::engineRan();
    for (int m = 0; m < 2; ++m)
        for (double v : {e.inletPkMaxMin[m][0], e.inletPkMaxMin[m][1], e.outletPkMaxMin[m], e.energyUsed[m]})
            if (!std::isfinite(v)) fuzz::broken("an evaluation that is not finite");
    return 0;
}
