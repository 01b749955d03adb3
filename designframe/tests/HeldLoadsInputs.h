#pragma once
// The loads inputs a design's run does not check in the loads it holds, and
// why: the tests of the check before a run (the core's over the table of
// carried quantities, the windows' over the three kinds) walk every loads
// input and take these alone as unchecked. Keep the list short.

#include "designframe/core/LinkedLoads.h"
#include "loads/core/LoadsInputRules.h"

#include <algorithm>
#include <array>
#include <optional>

namespace cvn::test {

inline constexpr std::array kLoadsInputsNotHeld{
    // The loads window's load-side design conditions: only its own heat pump
    // evaluation reads them; the capacity and the power it works out are
    // what the zones carry, and those are checked.
    LoadsInput::LoadAirCooling,
    LoadsInput::LoadAirHeating,
    LoadsInput::LoadWaterCooling,
    LoadsInput::LoadWaterHeating,
    // Worked out by the heat pump evaluation (peak load over capacity, above
    // 1 for a pump short of its zone's load); no run reads it.
    LoadsInput::PumpPartLoadFactor,
};

inline bool notHeld(LoadsInput input) {
    return std::find(kLoadsInputsNotHeld.begin(), kLoadsInputsNotHeld.end(), input) !=
           kLoadsInputsNotHeld.end();
}

// The carried quantity whose values pass the input's rule before a run, and
// the value that does (0 cooling or the single value, 1 heating); none when
// no quantity is checked by it.
struct HeldInput {
    const CarriedQuantity* quantity = nullptr;
    int value = 0;
};
inline std::optional<HeldInput> heldInput(LoadsInput input) {
    std::optional<HeldInput> found;
    forEachCarriedQuantity([&](const CarriedQuantity& q) {
        if (found) return;
        if (q.rule == input)
            found = HeldInput{&q, 0};
        else if (q.heatingRule == input)
            found = HeldInput{&q, 1};
    });
    return found;
}

// A value outside the rule of the input: below its minimum, or above its
// maximum.
inline double outside(LoadsInput input, bool above) {
    const InputRule r = loadsRule(input);
    return above ? *r.max * 2 + 1 : *r.min - 1;
}

} // namespace cvn::test
