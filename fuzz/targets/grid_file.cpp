// Grid files: a list of borehole positions or a refusal, never more than
// the 16-bit bore count; both readers (the design window's and the
// g-function's) go by the one rule set, so they read the same bores or
// refuse the same file. A layout read gives the g-function table the
// design window builds from it (bore depth 300 ft, diffusivity 0.75
// ft2/day, bore diameter 6 in): finite values at every time point.
// Fuzz target libraries: borehole_core
#include "borehole/core/GridFiles.h"
#include "common/core/TextFile.h"
#include "common/core/VbError.h"
#include "engineering/core/GFunction.h"
#include "engineering/core/GridFileReader.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/LineMutation.h"

#include <QDir>
#include <QSet>

#include <cmath>
#include <utility>

using namespace cvn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = fuzz::inputFile(data, size, QStringLiteral("grid.txt"));
    const GridReadResult r = readGridFile(path);
    if (r.ok()) {
        // Every number's rule (the reader's own list of them), for the
        // line-aware mutation.
        fuzz::setLineRulesOnce([&] { return gridFileFields(TextLines::fromFile(path)); });
        if (r.points.empty() || r.points.size() > 32767) fuzz::broken("a bore count outside 1 to 32767");
        QSet<std::pair<double, double>> seen;
        for (const cvn::GridPoint& p : r.points) {
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) fuzz::broken("a position that is not finite");
            if (seen.contains({p.x, p.y})) fuzz::broken("two bores at one position");
            seen.insert({p.x, p.y});
        }
    } else if (r.detail.isEmpty()) {
        fuzz::broken("a refusal without a message");
    }
    fuzz::writeInput(data, size,
                     QDir(fuzz::documentsFolder()).filePath(QStringLiteral("Grid Files/fuzz.txt")));
    int count = 0;
    try {
        BoreCoordinates bores;
        modGFunction::ReadGridFile(QStringLiteral("fuzz.txt"), bores, count);
        if (count < 0 || static_cast<size_t>(count) > bores.size())
            fuzz::broken("a bore count beyond the array");
    } catch (const VbError&) {
        count = 0;
    } catch (const InputRefused&) {
        count = 0;
    }
    if (static_cast<size_t>(count) != r.points.size()) fuzz::broken("the two readers read different bores");
    // Every pair of bores is summed: a layout of thousands of bores takes
    // minutes, as it does in the window; the fuzzer's layouts stop at 400.
    if (!r.ok() || r.points.size() > 400) return 0;
    GFunctionTable table;
    int used = 0;
    const CalcStatus status = modGFunction::CalculateGFunction(nullptr, table, 300, 0.75, 0.5, 0, 0, 0, true,
                                                               QStringLiteral("fuzz.txt"), used);
    if (!status.ok()) {
        if (status.message().isEmpty()) fuzz::broken("a g-function refused without a message");
        return 0;
    }
    fuzz::engineRan();
    if (static_cast<size_t>(used) != r.points.size()) fuzz::broken("the g-function used other bores");
    for (int row = 0; row <= 40; ++row)
        if (!std::isfinite(table.value(row, 1))) fuzz::broken("a g-function value that is not finite");
    return 0;
}
