#pragma once
// What the borehole window's calculation side and graphs read of the window
// beyond their own interface (BHCalculationWindow derives from this): the
// design's values, the metric switch, the results' hooks, the loads link and
// the window's input pages (pages(), which the window fills as it builds
// them). The input pages are not handed this: each takes the design's values
// and its own hooks (BHPageValues.h).

#include "borehole/ui/pages/BHPageSet.h"

namespace cvn {

class BoreholeDesign;
class LoadsModule;

class BHPageContext {
public:
    virtual ~BHPageContext() = default;

    // ---- The window's values ---------------------------------------------------
    // Every value of the window in US units; settingUnits, transferringLoads,
    // leavingInletBox, gFunctionStale, timeModeValue and the results live there.
    virtual BoreholeDesign& design() = 0;
    // The window's "Metric On/Off" switch MetricCheck: typed values are read in its units.
    virtual bool metricCheck() const = 0;

    // ---- Calculation side ---------------------------------------------------
    // Colours both Calculate buttons as out of date.
    virtual void MarkCalculationStale() = 0;
    // Writes the last results into the results labels.
    virtual void ShowResults() = 0;
    virtual void HighlightControllingSide(int coolingControls) = 0;
    virtual void HighlightFixedLengthResults(int value) = 0;
    // Ticks or clears "Use G Function" (CAGFunctionCheck), running its click handling.
    virtual void setGFunctionCheck(bool ticked) = 0;
    // The length mode switch: hide CAProgressLabel and set its width to 2055 twips.
    virtual void resetProgressLabel() {}

    // ---- Loads link -----------------------------------------------------------
    // The linked loads window (LoadsHome) when the window is linked to an open
    // one (the loads-link test: linkType "frmAvgBlock" with the Average Block
    // Loads window open, or "frmZoneManage" with the Zone Manager open);
    // nullptr otherwise.
    virtual LoadsModule* linkedLoadsWindow() = 0;
    virtual void CheckHeatPumpInletRange() = 0;

    // The pages of this window; the window fills it as it builds them.
    BHPageSet& pages() { return m_pages; }

private:
    BHPageSet m_pages;
};

} // namespace cvn
