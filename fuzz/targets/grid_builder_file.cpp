// Grid Builder files: a layout of at most 32767 finite points or a refusal.
// What is read is edited as the window edits it (a point added and removed)
// and saved in both units; each save reads back as the same file, or is
// refused when its file could not be opened again.
// Fuzz target libraries: tools_core
#include "common/core/TextFile.h"
#include "common/core/VbError.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/LineMutation.h"
#include "tools/core/GridBuilder.h"

#include <QDate>

#include <cmath>

using namespace cvn;
using namespace cvn::tools;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = fuzz::inputFile(data, size, QStringLiteral("grid.txt"));
    GridBuilderReadResult read;
    try {
        read = parseGridBuilderLines(TextLines::fromFile(path));
    } catch (const VbError&) {
        return 0;
    }
    if (read.status != GridBuilderReadStatus::Ok) {
        if (!read.points.empty()) fuzz::broken("points kept from a refused file");
        return 0;
    }
    // Every row's numbers and their rules (the reader's own list of them),
    // for the line-aware mutation.
    fuzz::setLineRulesOnce([&] { return gridBuilderFileFields(TextLines::fromFile(path)); });
    if (read.points.empty() || read.points.size() > static_cast<size_t>(MaxGridPoints))
        fuzz::broken("a point count outside 1 to 32767");
    for (const GridPoint& p : read.points)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) fuzz::broken("a position that is not finite");

    GridPointList edited = read.points;
    const int added = insertGridPoint(edited, 1, 1);
    if (added != 0 && edited.size() != read.points.size() + 1)
        fuzz::broken("an added point that is not there");
    if (added != 0) removeGridPoint(edited, added);
    if (edited != read.points) fuzz::broken("adding and removing a point changed the layout");

    const QDate day(2026, 1, 1);
    for (const bool metric : {false, true}) {
        // A save whose file could not be opened again is refused (two points
        // at one position once rounded to the file's two decimals); any other
        // must read back.
        const GridBuilderSave save = gridBuilderSave(read.points, metric, 10, 0, day);
        if (save.refusal) {
            if (save.refusal->line <= 4 || save.refusal->what.isEmpty())
                fuzz::broken("a save refused without a reason");
            continue;
        }
        const QStringList& saved = save.lines;
        const GridBuilderReadResult again = parseGridBuilderLines(saved);
        if (again.status != GridBuilderReadStatus::Ok || again.points.size() != read.points.size())
            fuzz::broken("a saved layout does not read back");
        if (gridBuilderFileLines(again.points, metric, 10, 0, day) != saved)
            fuzz::broken("a saved layout reads back otherwise");
    }
    fuzz::engineRan();
    return 0;
}
