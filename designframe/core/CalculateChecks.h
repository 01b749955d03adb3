#pragma once
// The checks at Calculate that every design kind (borehole, horizontal,
// surface water) makes alike, once its peaks are found: a run with no peak
// to carry. Each kind gives what is its own (its peaks, its hybrid share);
// the rule and the message are the same for all.

#include <QString>
#include <array>
#include <optional>

namespace cvn {

// The peaks of a run. No peak on either side is refused: with the hybrid
// share named when a hybrid split has taken the loads whole (hybridOn), else
// with how to give the design its loads. A hybrid share of the peaks
// (percent per side, taken off the ground loop by this run) that leaves the
// ground loop no peak on either side is refused with the hybrid share named.
struct PeaksAtCalculate {
    std::array<double, 2> peakLoad{}; // kBtu/h, cooling and heating
    std::array<double, 2> hybridSharePercent{};
    bool hybridOn = false; // the design's loads are a hybrid split's ground share
};
std::optional<QString> noPeakRefusal(const PeaksAtCalculate& p);

} // namespace cvn
