#pragma once
// The calculation side of the borehole window: the Results page, the results
// strip and the quick-entry panel of the expanded layout, the hybrid panel
// and the Calculate and time-step commands. The window hosts the three
// widgets and reaches the rest through this interface. The side hands over
// the controls it built (controls()): the window's layout toggle shows the
// commands and design method boxes of one layout (index 0 on the Results
// page, 1 in the quick-entry panel), the window connects the three graph
// buttons (TimeNewGraph, TimeGraph, TimeEcGraph) to its graph commands,
// colours the unit inlet labels, hands the quick-entry twins to the pages and
// the results labels to the reports. A control the side does not build is
// none. The controls keep their names (CACalculateCommand_0, ...) for the
// tests and the control walks. The back colour of the Calculate buttons is
// their palette's Button colour. The widgets belong to the window (Qt
// parents) once handed over.

#include "borehole/ui/calc/BHResultsControls.h"

class QWidget;

namespace cvn::bh {
struct SavedDesignResults;
}

namespace cvn {

class BHCalculationSide {
public:
    virtual ~BHCalculationSide() = default;

    virtual QWidget* resultsPage() = 0;     // tab 0 of BHTabs
    virtual QWidget* resultsStrip() = 0;    // inside CATopFrame_0
    virtual QWidget* quickEntryPanel() = 0; // inside CATopFrame_1
    // The controls the side built, as long as it lives.
    virtual const BHResultsControls& controls() const = 0;

    virtual void SetResultsCaptions() = 0;
    virtual void ShowResults() = 0;
    virtual void MarkCalculationStale() = 0;
    virtual void HighlightControllingSide(int coolingControls) = 0;
    virtual void HighlightFixedLengthResults(int value) = 0;
    virtual void setGFunctionCheck(bool ticked) = 0;
    virtual void calculatePartLoadRatios() = 0;

    virtual void CACalculateCommand_Click(int index) = 0;
    virtual void CATimeDataCommand_Click(int index) = 0;
    virtual void CATimeDataHourlyCommand_Click() = 0;
    // The last Calculate ran to its end with results.
    virtual bool lastCalculationCompleted() const { return true; }

    // Hybrid panel
    virtual void cmdUpdateLoads_Click() = 0;
    virtual void cmdResetLoads_Click() = 0;
    // After the hybrid Reset: Hybrid On off, the sliders at none, no split shown.
    virtual void resetHybridPanel() = 0;
    // The "Totals:" label, both total sliders and their percentage labels.
    virtual void setHybridTotalControlsEnabled(bool enabled) = 0;
    virtual void setHybridTotalSlider(int mode, int value) = 0;

    // The design method's controls as the design holds the method (a
    // reopened design); the design does not change.
    virtual void showDesignMethod() {}

    // The results-page part of the residential or commercial view.
    virtual void applyView(bool residential) = 0;

    // The results each design method left, as the comparison window reads
    // them; none when this side keeps no such memory.
    virtual const bh::SavedDesignResults* savedDesignResults() const { return nullptr; }
};

} // namespace cvn
