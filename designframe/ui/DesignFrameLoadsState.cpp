// The results state of a design linked to a loads window, judged by the
// loads it would calculate on.

#include "designframe/core/LinkedLoads.h"
#include "designframe/ui/DesignFrame.h"

#include <array>
#include <optional>

namespace cvn {

bool DesignFrame::takesLoadsWindowsLoads() const {
    const LoadsModule* lw = openLoadsWindow();
    if (!lw) return false;
    const DesignCommon& d = common();
    // The loads window shows this design's loads: it takes them back at
    // its activation, whatever was entered there since.
    if (lw->designLinkID() == d.myID) return true;
    return loadsOnActivation(d, *lw, pushesWithoutZones()) == LoadsOnActivation::Take;
}

QByteArray DesignFrame::calculatedInputsDigest() const {
    if (!takesLoadsWindowsLoads()) return inputsDigest();
    // The digest of a copy that took the loads window's loads, as the pull
    // would: the design holds its own again after it.
    auto* self = const_cast<DesignFrame*>(this);
    DesignCommon& d = self->common();
    const LoadsRules rules = self->loadsRules();
    const DesignCommon held = d;
    std::optional<std::array<double, 2>> percent;
    if (rules.hybridTotalPercent) percent = *rules.hybridTotalPercent;
    takeLoadsWindowsLoads(d, *openLoadsWindow(), rules, self->transferHost().zoneWord());
    takeHybridSharesFromTotals(d, rules);
    const QByteArray digest = inputsDigest();
    d = held;
    if (percent) *rules.hybridTotalPercent = *percent;
    return digest;
}

ResultsState DesignFrame::resultsState() const {
    const ResultsRun& run = resultsRun();
    return run.hasResults() ? run.stateFor(calculatedInputsDigest()) : ResultsState::None;
}

} // namespace cvn
