#pragma once
// The loads transfers between a borehole design and its linked loads window:
// the pull (the design takes the loads window's zones, heat pumps, design
// conditions and totals, and sends its project information) and the push
// (the design gives its own copy back to the loads window). The window-side
// effects (link lights, the pause, displays, sliders, the stale mark) go
// through LoadsTransferHost.

#include "borehole/core/BoreholeDesign.h"
#include "contracts/core/LoadsModule.h"

namespace cvn {

class LoadsTransferHost {
public:
    virtual ~LoadsTransferHost() = default;
    // The design window's link light (2 during a pull, 4 during a push).
    virtual void setLinkLight(int index, bool visible) = 0;
    // A quarter-second pause that lets window events run.
    virtual void pause() = 0;
    // Text of resource 2815 ("Zone").
    virtual QString zoneWord() const = 0;
    // The hybrid total controls (label, both total sliders and their labels).
    virtual void setHybridTotalControlsEnabled(bool enabled) = 0;
    virtual void setHybridTotalSlider(int mode, int value) = 0;
    // Shows the pulled inlet temperatures and flow (the inlet boxes' leaving
    // handling for boxes 0 and 1, then the fluid page in its units) while
    // transferringLoads is set.
    virtual void showPulledDesignConditions() = 0;
    virtual void markCalculationStale() = 0;
    // The main window's Commercial view is checked.
    virtual bool commercialView() const = 0;
    // The hybrid panel's Reset (sliders back, the loads window resets its loads).
    virtual void resetHybridLoads() = 0;
};

// Zone names: "Zone" + " " + position counted from 1.
QString linkedZoneName(const QString& zoneWord, int position);

// True when the loads window's zones differ from the design's copy in what
// the calculation uses (block gains, hours, days, the pump chosen, its rating
// conditions, number of units and nominal flow, and its performance where the
// design's inlet temperatures are inputs), or the number of zones differs, or
// the design holds none.
bool loadsChangedSinceLastPull(const BoreholeDesign& d, const LoadsModule& loads);

// The pull. Precondition: loads is the linked, open loads window.
void pullLoads(BoreholeDesign& d, LoadsModule& loads, LoadsTransferHost& host);

// The push. Precondition: loads is the linked, open loads window.
void pushLoads(BoreholeDesign& d, LoadsModule& loads, LoadsTransferHost& host);

} // namespace cvn
