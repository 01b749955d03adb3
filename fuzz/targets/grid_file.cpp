// Grid files: a list of borehole positions or a refusal, never more than
// the 16-bit bore count; both readers (the design window's and the
// g-function's) go by the one rule set, so they read the same bores or
// refuse the same file.
#include "borehole/core/GridFiles.h"
#include "common/core/VbError.h"
#include "engineering/core/GFunction.h"
#include "engineering/core/GridFileReader.h"
#include "fuzz/FuzzSupport.h"

#include <QDir>
#include <QSet>

#include <cmath>
#include <utility>

using namespace cvn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const GridReadResult r = readGridFile(fuzz::inputFile(data, size, QStringLiteral("grid.txt")));
    if (r.ok()) {
        if (r.points.empty() || r.points.size() > 32767) fuzz::broken("a bore count outside 1 to 32767");
        QSet<std::pair<double, double>> seen;
        for (const GridPoint& p : r.points) {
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
    return 0;
}
