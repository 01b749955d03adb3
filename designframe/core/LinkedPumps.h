#pragma once
// The linked loads window's heat pumps updated for a design run, quietly: the
// units are chosen again for the inlet temperatures and flow the design just
// handed over, its Save command is enabled and its fluid page follows.

namespace cvn {

class LoadsModule;

void updateLinkedPumps(LoadsModule& loads);

} // namespace cvn
