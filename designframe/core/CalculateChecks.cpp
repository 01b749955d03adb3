#include "designframe/core/CalculateChecks.h"

#include "designframe/core/DesignFrameTexts.h"

namespace cvn {

std::optional<QString> noPeakRefusal(const PeaksAtCalculate& p) {
    const auto any = [](const std::array<double, 2>& v) { return v[0] > 0 || v[1] > 0; };
    // Loads the hybrid system has taken whole are loads all the same: the
    // reason is the hybrid share, not missing loads.
    if (!any(p.peakLoad)) return p.hybridOn ? hybridTakesWholeLoadText() : noLoadsRefusalText();
    std::array<double, 2> ground{};
    for (size_t m = 0; m < 2; ++m)
        ground[m] = p.peakLoad[m] * (1.0 - p.hybridSharePercent[m] / 100.0);
    if (!any(ground)) return hybridTakesWholeLoadText();
    return std::nullopt;
}

} // namespace cvn
