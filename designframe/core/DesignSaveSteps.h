#pragma once
// The points a design window's save passes, in order. A design is kept in
// two files: its zone file (the loads) and the design file that names it.
// Each is written whole, the zone file first; a test's hook sees the folder
// at each point, as a crash there would leave it. Before the first point
// the folder holds the old design.

#include <functional>

namespace cvn {

enum class DesignSaveStep {
    ZonesKept,     // the zone file the new design names holds its loads (written now or before)
    DesignWritten, // the new design file in place
};
inline constexpr DesignSaveStep kDesignSaveSteps[] = {DesignSaveStep::ZonesKept,
                                                      DesignSaveStep::DesignWritten};

using DesignSaveStepHook = std::function<void(DesignSaveStep)>;
void setDesignSaveStepHook(DesignSaveStepHook hook);
// Called by the save at each point; nothing without a hook.
void reachedDesignSaveStep(DesignSaveStep step);

} // namespace cvn
