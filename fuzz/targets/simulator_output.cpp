// The coaxial simulator's output table (Quendra-output.csv).
#include "borehole/core/QuendraFiles.h"
#include "fuzz/FuzzSupport.h"

#include <cmath>

using namespace cvn;
using namespace cvn::bh;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QuendraReadOutcome r =
        readQuendraOutput(fuzz::inputFile(data, size, QStringLiteral("Quendra-output.csv")), 240);
    if (r.message.isEmpty())
        for (int i = 1; i <= r.results.rowsRead; ++i)
            if (!std::isfinite(r.results.Q_heat[static_cast<size_t>(i)]))
                fuzz::broken("a value that is not finite");
    return 0;
}
