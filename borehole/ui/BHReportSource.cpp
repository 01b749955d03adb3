// The borehole window as the project reports read it.
#include "borehole/ui/BHReportSource.h"

#include "borehole/core/BoreholeCalculation.h"
#include "borehole/core/ResultsDisplay.h"
#include "borehole/ui/BHReportControls.h"
#include "borehole/ui/calc/BHResultsControls.h"
#include "borehole/ui/frmBHDesign.h"
#include "common/core/Resources.h"
#include "designframe/ui/ProjectReportBase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <utility>

namespace cvn {

namespace {

// Answers the project report's questions about a borehole window from three places: the
// calculation side's labels, the pages' controls, and the window with its design. Results labels
// go through shown(), which ends the report when a label is absent; page controls go through the
// reportcontrols helpers; numbers come from w or d. The control pointers are collected once, when
// makeBoreholeReportSource makes the object, but texts and values are read at each call. An answer
// therefore follows what the window holds at that moment, and the window should not change while a
// report is being written.
class BHReportSource : public ProjectReportBase<BoreholeReportSource, frmBHDesign> {
public:
    // The base is initialised before the members, so controls.common is handed over first and the
    // rest of controls moves into own afterwards. own.common may be left emptied by that; read the
    // shared controls through the base and only the borehole fields through own.
    BHReportSource(frmBHDesign& window, BHReportControls controls)
        : ProjectReportBase(window, std::move(controls.common)), own(std::move(controls)),
          d(window.designValues()), side(window.sideControls()) {}

    // ---- Results panel: the calculation side's labels ----
    QString CATotalLengthLabel(int i) const override { return shown(ResultsLabel::TotalLength, i); }
    // Like the other results answers, this returns the text as the label holds it, with no number
    // parsed or converted. The index goes on unchanged, and shown() decides whether such a label
    // exists.
    QString CAUnitInletLabel(int i) const override { return shown(ResultsLabel::UnitInlet, i); }
    QString CAUnitOutletLabel(int i) const override { return shown(ResultsLabel::UnitOutlet, i); }
    QString CATotalCapacityLabel(int i) const override { return shown(ResultsLabel::TotalCapacity, i); }
    QString CAPeakLoadLabel(int i) const override { return shown(ResultsLabel::PeakLoad, i); }
    QString CAPeakDemandLabel(int i) const override { return shown(ResultsLabel::PeakDemand, i); }
    QString CAPumpCOPLabel(int i) const override { return shown(ResultsLabel::PumpCOP, i); }
    QString CASystemCOPLabel(int i) const override { return shown(ResultsLabel::SystemCOP, i); }
    QString CAFlowRateLabel(int i) const override { return shown(ResultsLabel::FlowRate, i); }

    // ---- Results page ----
    int16_t timeModeValue() const override { return w.timeModeValue(); }
    QString CATimeModeCbox(int i) const override {
        // The index is tested before it is used, so i = 2 gives a null box and ends the same way
        // as a box the side did not build. missing() does not come back, so the box is only read
        // when there is one.
        const QComboBox* box = i == 0 || i == 1 ? side.timeMode[size_t(i)] : nullptr;
        if (!box) reportcontrols::missing();
        return box->currentText();
    }
    QString CAEnergyUsageLabel(int i) const override { return shown(ResultsLabel::EnergyUsage, i); }
    QString CABoreholeNumberLabel(int i) const override {
        // The pattern page shows the total bore count (element 6) without a
        // caption label of its own; its caption is the one the results panel
        // writes into elements 2, 3 and 5 alike.
        if (i == 6) return reportcontrols::textOf(own.patternBoreCount);
        // Only element 5 has a substitute: where the side built no such label, the caption in
        // element 2 answers for it. The test has to come before the general lookup, which would
        // end the report. An absent element 3 has no substitute and does end it.
        if (i == 5 && !side.label(ResultsLabel::BoreholeNumber, 5))
            return shown(ResultsLabel::BoreholeNumber, 2);
        return shown(ResultsLabel::BoreholeNumber, i);
    }
    QString CABoreholeLengthLabel(int i) const override { return shown(ResultsLabel::BoreholeLength, i); }
    QString CASoilTempChangeLabel(int i) const override { return shown(ResultsLabel::SoilTempChange, i); }
    QString CAPercentPeakHybridLabel(int i) const override {
        return shown(ResultsLabel::PercentPeakHybrid, i);
    }
    QString CAPercentTotalHybridLabel(int i) const override {
        return shown(ResultsLabel::PercentTotalHybrid, i);
    }
    QString CACoolingTowerHoursLabel(int i) const override { return shown(ResultsLabel::TowerHours, i); }
    QString governingYearNote() const override {
        // Before there are results no year governs, so the report gets an empty note instead of an
        // error.
        if (!d.results.hasResults()) return {};
        // Only c.design and c.state.governingYear are used afterwards, so the day state and the
        // simulation results are passed default-constructed.
        const bh::DesignAsCalculated c =
            bh::designAsCalculated(d, bh::DesignDayState{}, bh::SimulationResults{});
        // The lookup falls back on the id's own digits, so a text absent from the resources shows
        // up in the note as its number instead of leaving a gap.
        return bh::governingYearNote(c.design, c.state.governingYear,
                                     [](int id) { return ResourceTextOr(id, QString::number(id)); });
    }
    double GetGroundTemp() const override { return w.GetGroundTemp(); }
    double GetTemperaturePenalty(int mode) const override {
        // Only modes 0 and 1 exist; the check comes before the window is asked, so mode 2 raises
        // the subscript error here.
        if (mode < 0 || mode > 1) raise(ErrSubscript);
        return w.GetTemperaturePenalty(mode);
    }
    double inletAvgMaxMin(int x, int y) const override { return extreme(d.inletAvgMaxMin, x, y); }
    double inletPkMaxMin(int x, int y) const override { return extreme(d.inletPkMaxMin, x, y); }

    // ---- Soil page ----
    QString SOThermalConductivityText() const override {
        // A value and its unit are separate answers, each read from its control at the moment of
        // the call. They belong together only while nothing changes the page between the two
        // calls.
        return reportcontrols::textOf(own.SOThermalConductivityText);
    }
    QString SOThermalConductivityUnitsLabel() const override {
        return reportcontrols::textOf(own.SOThermalConductivityUnitsLabel);
    }
    QString SOThermalDiffusivityText() const override {
        return reportcontrols::textOf(own.SOThermalDiffusivityText);
    }
    QString SOThermalDiffusivityUnitsLabel() const override {
        return reportcontrols::textOf(own.SOThermalDiffusivityUnitsLabel);
    }
    QString SOTimeText(int i) const override { return reportcontrols::textOf(own.SOTimeText, i); }
    QString SOTimeUnitsLabel(int i) const override { return reportcontrols::textOf(own.SOTimeUnitsLabel, i); }

    // ---- Bore page ----
    QString PIPipeResistanceCombo(int i) const override {
        return reportcontrols::textOf(own.PIPipeResistanceCombo, i);
    }
    QString PIPipeResistanceText(int i) const override {
        return reportcontrols::textOf(own.PIPipeResistanceText, i);
    }
    QString PIPipeResistanceUnitsLabel(int i) const override {
        return reportcontrols::textOf(own.PIPipeResistanceUnitsLabel, i);
    }
    bool PIConfigurationOptionValue(int i) const override {
        // Narrowed to a bool: only a value of 1 counts as chosen. The caption of the same button
        // is a separate answer, so the report can ask which option is on and then print its
        // wording.
        return reportcontrols::checkValue(own.PIConfigurationOption, i) == 1;
    }
    QString PIConfigurationOptionCaption(int i) const override {
        return reportcontrols::textOf(own.PIConfigurationOption, i);
    }
    bool PIPlacementOptionValue(int i) const override {
        return reportcontrols::checkValue(own.PIPlacementOption, i) == 1;
    }
    QString PIPlacementOptionCaption(int i) const override {
        return reportcontrols::textOf(own.PIPlacementOption, i);
    }
    QString PIBoreholeDiameterText() const override {
        return reportcontrols::textOf(own.PIBoreholeDiameterText);
    }
    QString PIBoreholeDiameterUnitsLabel(int i) const override {
        return reportcontrols::textOf(own.PIBoreholeDiameterUnitsLabel, i);
    }
    QString PIGroutConductivityText(int i) const override {
        return reportcontrols::textOf(own.PIGroutConductivityText, i);
    }
    QString PIGroutThermalConductivityUnitsLabel(int i) const override {
        return reportcontrols::textOf(own.PIGroutThermalConductivityUnitsLabel, i);
    }
    QString PIThermalResistanceLabel() const override {
        return reportcontrols::textOf(own.PIThermalResistanceLabel);
    }
    QString PIThermalResistanceText() const override {
        return reportcontrols::textOf(own.PIThermalResistanceText);
    }
    QString PIThermalResistanceUnitsLabel() const override {
        return reportcontrols::textOf(own.PIThermalResistanceUnitsLabel);
    }
    // Asked of the window, as no page control in own carries this mode.
    int coaxialSourceMode() const override { return w.coaxialSourceMode(); }
    QString PIPileCombo() const override { return reportcontrols::textOf(own.PIPileCombo); }
    QString PIPileDiameterText(int i) const override {
        return reportcontrols::textOf(own.PIPileDiameterText, i);
    }
    QString PIPileDiameterUnitsLabel(int i) const override {
        return reportcontrols::textOf(own.PIPileDiameterUnitsLabel, i);
    }
    QString PICementConductivityText() const override {
        return reportcontrols::textOf(own.PICementConductivityText);
    }

    // ---- Pattern page ----
    QString PAPatternRowsText(int i) const override {
        return reportcontrols::textOf(own.PAPatternRowsText, i);
    }
    QString PASeparationLabel(int i) const override {
        return reportcontrols::textOf(own.PASeparationLabel, i);
    }
    QString PASeparationText(int i) const override { return reportcontrols::textOf(own.PASeparationText, i); }
    QString PASeparationUnitsLabel(int i) const override {
        return reportcontrols::textOf(own.PASeparationUnitsLabel, i);
    }
    QString PABoresPerParallelLoopLabel() const override {
        return reportcontrols::textOf(own.PABoresPerParallelLoopLabel);
    }
    QString PABoresPerParallelLoopText() const override {
        return reportcontrols::textOf(own.PABoresPerParallelLoopText);
    }
    QString PAFileNameText(int i) const override { return reportcontrols::textOf(own.PAFileNameText, i); }
    // Taken from the design and not from the check box, whose state is the separate answer
    // PAUseExternalFileCheck.
    bool gridFileChosen() const override { return d.gridFileChosen(); }
    int PAUseExternalFileCheck(int i) const override {
        // Passed on as the number itself, unlike the option buttons above, which are compared with
        // 1.
        return reportcontrols::checkValue(own.PAUseExternalFileCheck, i);
    }
    int PAFixedLengthModeCheck() const override {
        return reportcontrols::checkValue(own.PAFixedLengthModeCheck);
    }
    QString PADepthOfInsulationText() const override {
        return reportcontrols::textOf(own.PADepthOfInsulationText);
    }
    QString PADepthOfInsulationUnitsLabel() const override {
        return reportcontrols::textOf(own.PADepthOfInsulationUnitsLabel);
    }

    // ---- Time-step series ----
    int32_t numberOfTimeSteps() const override { return w.numberOfTimeSteps(); }
    // The step goes to the window unchanged, here and in the per-step answers below; this class
    // does no range check on it.
    int32_t timeCountIn(int step) const override { return w.timeCountIn(step); }
    std::optional<TimeStepSeries> sharedTimeSteps() const override {
        // Hands over the step counts and eight series in one go, as an alternative to asking step
        // by step. The order inside the inner braces is all that tells the series apart: two of
        // them swapped could still compile and would exchange their curves. It is the order of the
        // per-step answers below. The optional is always filled here.
        return TimeStepSeries{d.timeCountIn.shared(),
                              {d.PowerIn.shared(), d.Qin.shared(), d.TBoreIn.shared(), d.TfIn.shared(),
                               d.ExWTIn.shared(), d.EWTIn.shared(), d.MinEWTIn.shared(),
                               d.MaxEWTIn.shared()}};
    }
    double PowerIn(int step) const override { return w.PowerIn(step); }
    double Qin(int step) const override { return w.Qin(step); }
    double TBoreIn(int step) const override { return w.TBoreIn(step); }
    double TfIn(int step) const override { return w.TfIn(step); }
    double ExWTIn(int step) const override { return w.ExWTIn(step); }
    double EWTIn(int step) const override { return w.EWTIn(step); }
    double MinEWTIn(int step) const override { return w.MinEWTIn(step); }
    double MaxEWTIn(int step) const override { return w.MaxEWTIn(step); }

private:
    // The text of a label of the calculation side; a label the side does not
    // build ends the report (error 438), as a control the window lacks does.
    QString shown(ResultsLabel family, int i) const {
        const QLabel* l = side.label(family, i);
        if (!l) reportcontrols::missing();
        // The text is returned whether or not the label is visible just now.
        return l->text();
    }
    static double extreme(const std::array<BoreholeDesign::PerMode, 2>& a, int x, int y) {
        // Both indexes are checked while still signed: -1 cast to size_t would become a huge
        // index, and std::array does not check its subscript. So (1, 0) gives a[1][0], while (2,
        // 0) or (0, -1) raises the subscript error.
        if (x < 0 || x > 1 || y < 0 || y > 1) raise(ErrSubscript);
        return a[size_t(x)][size_t(y)];
    }

    const BHReportControls own;
    // A reference to the window's own design, not a copy, so a recalculation shows in the next
    // answer.
    const BoreholeDesign& d;
    const BHResultsControls& side;
};

} // namespace

std::unique_ptr<BoreholeReportSource> makeBoreholeReportSource(frmBHDesign& window) {
    // The pages are read now: a page the window builds later stays unknown to this source, which
    // is one more reason to make a new one for each report.
    return std::make_unique<BHReportSource>(window, reportControlsOf(window.pages()));
}

} // namespace cvn
