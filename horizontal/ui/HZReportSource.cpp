// The horizontal window as the project reports read it.
#include "horizontal/ui/HZReportSource.h"

#include "common/core/VbError.h"
#include "designframe/ui/DesignReportControls.h"
#include "designframe/ui/ProjectReportBase.h"
#include "horizontal/core/HorizontalReportValues.h"
#include "horizontal/ui/HZReportControls.h"
#include "horizontal/ui/frmHZDesign.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace cvn::hz {

namespace {

using reportcontrols::checkValue;
using reportcontrols::textOf;

// Answers the project report's questions about a horizontal design by reading the window's
// controls when asked. Most getters pass a stored control, or a row and an index, to textOf or
// checkValue, so the report gets what the page displays at that moment, units and formatting
// included. The ground temperature, the temperature penalty and the total area text have no such
// control behind them and come from the window or its design. The factory at the end builds the
// source from the window and its gathered controls.
class HZReportSource : public ProjectReportBase<HorizontalReportSource, frmHZDesign> {
public:
    HZReportSource(frmHZDesign& window, const HZReportControls& controls)
        : ProjectReportBase(window, controls.common), own(controls) {}

    // ---- Results panel ----
    QString CATrenchNumberLabel(int i) const override { return textOf(own.CATrenchNumberLabel, i); }
    QString CATrenchLengthLabel(int i) const override { return textOf(own.CATrenchLengthLabel, i); }
    QString CATotalPipeLengthLabel(int i) const override { return textOf(own.CATotalPipeLengthLabel, i); }
    QString CAPipeLengthPerTrenchLabel(int i) const override {
        return textOf(own.CAPipeLengthPerTrenchLabel, i);
    }
    QString CAPercentPeakHybridLabel(int i) const override { return textOf(own.CAPercentPeakHybridLabel, i); }
    QString CAPercentTotalHybridLabel(int i) const override {
        return textOf(own.CAPercentTotalHybridLabel, i);
    }
    double GetGroundTemp() const override { return w.GetGroundTemp(); }
    double GetTemperaturePenalty(int mode) const override {
        // Only 0 and 1 are accepted. The label rows also have an element 2 for the heading, but
        // here 2 raises the subscript error before the window is asked.
        if (mode < 0 || mode > 1) raise(ErrSubscript);
        return w.GetTemperaturePenalty(mode);
    }

    // ---- Soil page ----
    QString SOThermalConductivityText() const override { return textOf(own.SOThermalConductivityText); }
    QString SOThermalConductivityUnitsLabel() const override {
        return textOf(own.SOThermalConductivityUnitsLabel);
    }
    QString SOThermalDiffusivityText() const override { return textOf(own.SOThermalDiffusivityText); }
    QString SOThermalDiffusivityUnitsLabel() const override {
        return textOf(own.SOThermalDiffusivityUnitsLabel);
    }
    QString SOAirTempSwingText() const override { return textOf(own.SOAirTempSwingText); }
    // The soil page's temperature unit stands beside the air temperature swing.
    QString SOSwingdegCLabel() const override { return textOf(own.SOAirTempSwingUnitsLabel); }
    QString SODayText(int i) const override { return textOf(own.SODayText, i); }

    // ---- Pipe page: one pipe size box answers every index ----
    QString PIPipeDiameterCombo(int) const override { return textOf(c.PIPipeDiameterCombo, 0); }
    // Here the index does count, unlike for the pipe size: it selects the element of the row.
    QString PIPipeResistanceCombo(int i) const override { return textOf(own.PIPipeResistanceCombo, i); }
    QString PIPipeResistanceText() const override { return textOf(own.PIPipeResistanceText); }
    QString PIPipeResistanceUnitsLabel() const override { return textOf(own.PIPipeResistanceUnitsLabel); }

    // ---- Layout page ----
    QString PASeparationText(int i) const override { return textOf(own.PASeparationText, i); }
    QString PASeparationUnitsLabel(int i) const override { return textOf(own.PASeparationUnitsLabel, i); }
    QString PASeparationLabel(int i) const override { return textOf(own.PASeparationLabel, i); }
    int PAFixedLengthModeCheck() const override { return checkValue(own.PAFixedLengthModeCheck); }
    // The page shows no total area label: the report composes element 1 from
    // the fixed area in the window's units, as such a label would show it.
    QString PATotalAreaLabel(int i) const override {
        // Element 1 is the only one that can be composed; any other index is reported through
        // missing().
        if (i != 1) reportcontrols::missing();
        // The text is built anew on each call from the current design and unit choice, so it
        // follows a change of either.
        return totalFieldAreaText(w.design(), w.MetricCheck() == 1);
    }
    // checkValue gives an int, which the comparison turns into the bool this getter returns; the
    // check box getters pass the int on as it is.
    bool PAConfigurationOption(int i) const override { return checkValue(own.PAConfigurationOption, i) == 1; }
    // The number of pipes in a trench (element 3) is shown in its own box.
    QString PAInTrenchConfigurationLabel(int i) const override {
        // Index 3 is diverted before the label row is consulted, so 3 gives the text of
        // PAPipeNumberText while 2 gives that of label element 2. Without this line the report
        // would look for the pipe count among the labels.
        if (i == 3) return textOf(own.PAPipeNumberText);
        return textOf(own.PAInTrenchConfigurationLabel, i);
    }
    int PAOffsetCheck() const override { return checkValue(own.PAOffsetCheck); }
    QString PAInTrenchConfigurationText(int i) const override {
        return textOf(own.PAInTrenchConfigurationText, i);
    }
    bool PAInTrenchConfigurationTextEnabled(int i) const override {
        // This asks about the control's state, not its text. In Qt a box also counts as disabled
        // while a parent widget is disabled, so the answer can change without the box itself being
        // touched.
        return reportcontrols::shown(own.PAInTrenchConfigurationText, i).isEnabled();
    }
    QString PAInTrenchConfigurationUnitsLabel(int i) const override {
        return textOf(own.PAInTrenchConfigurationUnitsLabel, i);
    }
    // The row was filled with a single box, so 0 is the index that finds the prediction time.
    QString PATimeText(int i) const override { return textOf(own.PATimeText, i); }
    QString PATimeUnitsLabel(int i) const override { return textOf(own.PATimeUnitsLabel, i); }

private:
    // Held by value, so the vectors and pointers are this object's own copies, but the controls
    // they point to still belong to the window's pages.
    const HZReportControls own;
};

} // namespace

// The caller owns the returned source, yet the source keeps reading the window and its controls,
// so it must not be used after the window is destroyed.
std::unique_ptr<HorizontalReportSource> makeHorizontalReportSource(frmHZDesign& window) {
    return std::make_unique<HZReportSource>(window, window.reportControls());
}

} // namespace cvn::hz
