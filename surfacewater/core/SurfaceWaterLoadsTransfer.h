#pragma once
// The loads transfers between a surface water design and its linked loads
// window: the pull (the design takes the loads window's zones, heat pumps,
// design conditions and totals and claims the loads window) and the push
// (the design gives its own copy back). Neither carries hourly loads or a
// hybrid split. The window-side effects go through SurfaceWaterTransferHost.

#include "contracts/core/LoadsModule.h"
#include "surfacewater/core/SurfaceWaterDesign.h"

namespace cvn {

class SurfaceWaterTransferHost {
public:
    virtual ~SurfaceWaterTransferHost() = default;
    // The design window's link light (2 during a pull, 4 during a push).
    virtual void setLinkLight(int index, bool visible) = 0;
    // A quarter-second pause that lets window events run.
    virtual void pause() = 0;
    // Text of resource 2815 ("Zone").
    virtual QString zoneWord() const = 0;
    // Text of resource 1204 ("Untitled").
    virtual QString untitledWord() const = 0;
    // Shows the pulled inlet temperatures and flow (the inlet boxes' leaving
    // handling, then the fluid page in its units) while transferringLoadsIn is set.
    virtual void showPulledDesignConditions() = 0;
    virtual void markCalculationStale() = 0;
};

// True when the loads window's zones differ from the design's copy in what
// the calculation uses, or the number of zones differs, or the design holds none.
bool surfaceWaterLoadsChanged(const SurfaceWaterDesign& d, const LoadsModule& loads);

// The pull. Precondition: loads is the linked, open loads window.
void pullSurfaceWaterLoads(SurfaceWaterDesign& d, LoadsModule& loads, SurfaceWaterTransferHost& host);

// The push. Precondition: loads is the linked, open loads window.
void pushSurfaceWaterLoads(SurfaceWaterDesign& d, LoadsModule& loads, SurfaceWaterTransferHost& host);

} // namespace cvn
