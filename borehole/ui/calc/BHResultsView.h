#pragma once
// What the borehole calculation side shows on its controls (BHResultsLayout):
// the captions in the user's language and units, the mode colours of the
// controlling side and of the fixed-length results, the time-step buttons,
// the progress of a run and the values the engine hands to the view
// (bh::CalculationView). It is handed the design, the window's status strip
// controls and what it asks of the window (BHCalculationHooks). The
// calculation panel adds what needs the engine.

#include "borehole/core/BoreholeCalculation.h"
#include "borehole/ui/calc/BHCalculationHooks.h"
#include "borehole/ui/calc/BHResultsLayout.h"

#include <utility>

class QColor;

namespace cvn {

class BHResultsView : public BHResultsLayout, public bh::CalculationView {
    Q_OBJECT
public:
    BHResultsView(BoreholeDesign& design, const BHStatusControls& status, BHCalculationHooks hooks)
        : BHResultsLayout(design), m_status(status), h(std::move(hooks)) {}

    // ---- bh::CalculationView ----
    bool metric() const override;
    void clearCalculationStale() override;
    void hidePreviousTimeStepResults() override;
    void resetLoadBalanceControls() override;
    void arrangeTimeStepButtons(bool afterDesignDay, bool linkedAverageBlock, bool hourlyData) override;
    void colourTimeStepResults() override;
    void showGraphButton() override;
    void setProcessing(bool visible) override;
    void setProgress(int bar, bool visible, double value) override;
    void setProgressCaption(const QString& caption) override;
    void setCancelVisible(bool visible) override;
    void setInletBoxes(double cooling, double heating) override;
    void setAnnualEnergy(double cooling, double heating) override;
    void copyBoreholeNumberCaption() override;
    bool quendraInputBoxTicked() const override;

protected:
    // The captions of the panel (SetResultsCaptions).
    void showResultsCaptions();
    // The controlling side in its mode colour, the other grey (HighlightControllingSide).
    void colourControllingSide(int greyMode);
    // Both modes in their colours (HighlightFixedLengthResults).
    void colourFixedLengthResults();
    void setModeColour(ResultsLabel family, int index, const QColor& colour);
    void setHybridFrameCaption(bool on);
    // The count of bores held, where it shows beside the grid.
    void showBoreCount(const QString& text);

    BHStatusControls m_status;
    BHCalculationHooks h;
};

} // namespace cvn
