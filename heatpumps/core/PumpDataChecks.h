#pragma once
// What a catalogue pump's data must hold before any of it is used: every mode
// with fitted curves has ratings, its ratings are at a rated source flow above
// 0, and its curves give its own ratings back within what a fit may leave
// them by, and so do its load-side correction curves their correction points.
// The series file reader and the editor's Save both ask it, so a
// pump whose curves no rating backs never reaches a loads window.

#include "heatpumps/core/PumpRecords.h"

#include <QString>
#include <optional>

namespace cvn {

enum class PumpDataFault {
    CurvesWithoutRatings, // fitted capacity or power curves, and no rating row
    RatedFlowZero,        // rating rows at a rated source flow of 0
    CurveLeavesRatings,   // a curve gives a rating row back off by more than kFitAllowance
    // A load-side correction curve gives one of its own correction points
    // back off by more than kFitAllowance.
    CorrectionLeavesPoints,
};

struct PumpDataRefusal {
    PumpDataFault fault = PumpDataFault::CurvesWithoutRatings;
    int mode = 0; // 0 cooling, 1 heating
    // The number of the pump most to blame, as a file line holds it: the
    // coefficient whose change from what its ratings fit is largest, the flow
    // factor of a second-flow rating, or the rated flow of 0.
    const double* blamed = nullptr;
    // The number an editor's box holds for the user to look at: the rating or
    // correction factor the curve was held against, the rated flow of 0, or the
    // mode's first rating.
    const double* entry = nullptr;
    QString what; // the sentence naming the pump, the mode and the values
};

// The first fault of a pump's data, modes in order; none when sound.
// powerFlowFactor false: the pump holds no power flow factor (a series file
// before version 1.1 gives it 1), so its second-flow powers are not held to one.
std::optional<PumpDataRefusal> pumpDataRefusal(const pump& p, bool metric = false,
                                               bool powerFlowFactor = true);

} // namespace cvn
