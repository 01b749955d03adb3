#pragma once
// What the pages of the surface water window need of the window that holds
// them. The window implements this interface and constructs its pages with
// it; each page builds its controls, sets their captions, binds its boxes to
// the design and handles its own events, and reaches the rest of the window
// (the design, the units switch, the stale mark, the loads link, the main
// window's services) only through here.
//
// Control names: every control's objectName is its name in the window's
// layout; a control of an indexed group carries the index after an
// underscore ("FLInletTempText_0"); a control that is alone keeps its bare
// name ("FLFlowRateText").

#include "surfacewater/ui/SWHost.h"

class QWidget;

namespace cvn {

class LoadsModule;
struct SurfaceWaterDesign;

class SWPageContext {
public:
    virtual ~SWPageContext() = default;

    // Every value of the window in US units; settingUnits and the results live there.
    virtual SurfaceWaterDesign& design() = 0;
    // The window's units switch (MetricCheck): boxes show and read in its units.
    virtual bool metric() const = 0;
    // The main window: View > Residential, the tables and calculators.
    virtual SWHost& host() = 0;
    // The parent of the pages' message boxes.
    virtual QWidget* messageParent() = 0;
    // Colours both Calculate buttons as out of date.
    virtual void MarkCalculationStale() = 0;
    // The linked loads window when it is open; nullptr otherwise.
    virtual LoadsModule* openLoadsWindow() const = 0;
    // Refreshes the heat pump range warning (and pushes both inlet
    // temperatures while design().pushInletTemperatures is set).
    virtual void ShowLinkedPumpRangeError() = 0;
    // The window's handling of "Automatic Entry Mode".
    virtual void FLAutoEntryCheck_Click() = 0;
};

} // namespace cvn
