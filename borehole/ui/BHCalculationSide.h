#pragma once
// The calculation side of the borehole window: the Results page, the results
// strip and the quick-entry panel of the expanded layout, the hybrid panel
// and the Calculate and time-step commands. The window hosts the three
// widgets and reaches the rest through this interface; the controls keep
// their names (CACalculateCommand_0 on the Results page, _1 in the
// quick-entry panel, and the same for CATimeModeCbox, CATimeGraphCommand,
// CATimeNewGraphCommand, CATimeDataCommand, CATimeDataHourlyCommand,
// CATimeEcGraphCommand), so the window's layout toggle finds them by name.
// The window connects the three graph buttons (CATimeNewGraphCommand,
// CATimeGraphCommand, CATimeEcGraphCommand) to its graph commands. The back
// colour of the Calculate buttons is their palette's Button colour. The
// widgets belong to the window (Qt parents) once handed over.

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
