#pragma once
// The linked loads window's heat pumps updated for a design run, quietly: the
// units are chosen again for the inlet temperatures and flow the design just
// handed over, its Save command is enabled and its fluid page follows.
// And what a design run may change of that window, kept to be put back when
// the run gives no results.

#include "heatpumps/core/PumpRecords.h"

#include <array>
#include <optional>
#include <vector>

namespace cvn {

class LoadsModule;

void updateLinkedPumps(LoadsModule& loads);

// What a run of a linked design hands its loads window on the way: the inlet
// temperatures (the start values of a run that works them out, each trial of
// a fixed field) and, rated again at them, the heat pumps of its zones.
struct LoadsRunValues {
    std::array<double, 2> inletTemp{};          // F, cooling and heating
    std::vector<std::optional<MiniPump>> pumps; // each zone's, none for a slot without one
    bool operator==(const LoadsRunValues&) const = default;
};
LoadsRunValues loadsRunValuesOf(const LoadsModule& loads);
// The loads window holds `before` again, and shows it (its inlet boxes, the
// range of its heat pumps, the zone on show); nothing happens when it holds
// them still. Zones the window no longer holds are passed over.
void putBackLoadsRunValues(LoadsModule& loads, const LoadsRunValues& before);

} // namespace cvn
