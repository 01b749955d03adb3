#pragma once
// A calculation view that shows nothing: the runs of the engine tests, the
// sweeps and the fuzz targets read only what the calculation leaves in the
// design. A test that watches one call overrides it.

#include "borehole/core/BoreholeCalculation.h"

namespace cvn::test {

struct QuietCalculationView : bh::CalculationView {
    bool metric() const override { return false; }
    void setResultsCaptions() override {}
    void showResults() override {}
    void highlightControllingSide(int) override {}
    void highlightFixedLengthResults() override {}
    void clearCalculationStale() override {}
    void hidePreviousTimeStepResults() override {}
    void resetLoadBalanceControls() override {}
    void arrangeTimeStepButtons(bool, bool, bool) override {}
    void colourTimeStepResults() override {}
    void showGraphButton() override {}
    void setProcessing(bool) override {}
    void setProgress(int, bool, double) override {}
    void setProgressCaption(const QString&) override {}
    void setCancelVisible(bool) override {}
    void setInletBoxes(double, double) override {}
    void setAnnualEnergy(double, double) override {}
    void copyBoreholeNumberCaption() override {}
    // The simulator's input file is written only when a test ticks it.
    bool writeQuendraInput = false;
    bool quendraInputBoxTicked() const override { return writeQuendraInput; }
    void setBusy(bool) override {}
    void setDesignMethod(int) override {}
    void showComparison() override {}
};

} // namespace cvn::test
