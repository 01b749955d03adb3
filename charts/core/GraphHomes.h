#pragma once
// The chart windows' look-ups over the design windows' graph sources, and the
// texts they name their series and titles with.

#include "contracts/core/GraphSources.h"

#include <QString>
#include <functional>

namespace cvn {

// Texts by resource number (GetResourceText in the program; tests may give their own).
using ChartTextSource = std::function<QString(int)>;
ChartTextSource resourceTextSource();

struct DesignHome {
    int kind = -1; // 0 borehole, 1 horizontal; -1 none
    int slot = 0;  // 0 none
    bool found() const { return slot != 0; }
};

// The results graph's look-up: slots 1 to 50, in each slot the borehole
// window before the horizontal one, captions compared without regard to case.
DesignHome findResultsGraphHome(const DesignDirectory& designs, const QString& caption);
// The comparison window's look-up: borehole windows only, exact caption.
DesignHome findComparisonHome(const DesignDirectory& designs, const QString& caption);
// The hybrid summary's look-up: as the results graph's but with exact
// captions; anyDesignOpen tells whether any borehole or horizontal window was seen.
DesignHome findHybridSummaryHome(const DesignDirectory& designs, const QString& caption, bool* anyDesignOpen);

} // namespace cvn
