#pragma once
// The checks at Calculate that every design kind (borehole, horizontal,
// surface water) makes alike, once its peaks are found: a run with no peak
// to carry, and a side whose loop cannot exchange heat with the ground (or
// water) it meets. Each kind gives what is its own (its peaks, its hybrid
// share, the ground its loop sees and where that is set); the rule and the
// message are the same for all.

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

// What a side's loop meets (the ground, the ground at the pipes' depth, the
// water) against its inlet. A cooling loop rejects heat only to what is
// colder than its fluid, a heating loop takes it only from what is warmer:
// a side that carries a load with its inlet on the wrong side has no
// length, and Calculate refuses it, naming the side, the inlet and what the
// loop meets with both values, and the pages where each is changed: each
// such side, when both are, with where to change them said once.
struct SideSources {
    std::array<bool, 2> carries{};      // the side has a load for the loop to carry
    std::array<double, 2> inlet{};      // F
    std::array<double, 2> source{};     // F, what the side's loop meets
    std::array<QString, 2> inletName;   // the inlet inputs' names
    std::array<QString, 2> inletShown;  // their values as shown, with units
    std::array<QString, 2> sourceName;  // what the loop meets, named
    std::array<QString, 2> sourceShown; // its values as shown, with units
    QString inletPage, sourcePage;      // the pages where each is changed
    QString note;                       // the kind's own word on what sets the source (may be empty)
};
std::optional<QString> sideWithoutLengthRefusal(const SideSources& s);

// The residential view's bounds of a design's peaks (kBtu/h), for the kinds
// that keep to them (horizontal and surface water; a borehole design has
// none): a peak above 120 approaches a commercial system's loads, one above
// 200 exceeds the residential limit, and the kind then runs without peaks.
// Each is said in the words below, the approach first.
struct ResidentialPeaks {
    bool approaching = false;
    bool exceeded = false;
};
ResidentialPeaks residentialPeaks(const std::array<double, 2>& peakLoad);
enum : int {
    TextResidentialApproach = 585, // "The design loads are approaching those of a commercial system ..."
    TextResidentialLimit = 584,    // "Design loads exceed residential load limit."
};
QString residentialApproachText();
QString residentialLimitText();

// The refusal's own words for side 0 (cooling) or 1 (heating), without the
// kind's note (texts 20020 to 20022).
QString sideWithoutLengthText(int side, const SideSources& s);

} // namespace cvn
