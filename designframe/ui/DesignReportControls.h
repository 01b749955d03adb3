#pragma once
// The controls every design kind's project report reads alike, handed over
// by the window from its pages' own members when the report source is made:
// the results panel's rows, the Fluid and Soil pages' boxes and unit labels,
// the pipe size lists and the extra power page's pumps. A row is indexed by
// the element the window shows (element i of "CAUnitInletLabel_<i>"); a
// control a kind does not show stays null, and a report that asks for it
// ends with error 438, as for a member the window lacks.

#include "common/core/VbError.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <array>
#include <cstddef>
#include <vector>

namespace cvn {

namespace reportcontrols {

// Error 438, "Object doesn't support this property or method".
[[noreturn]] inline void missing() {
    raise(438);
}

// The control itself; none ends the report with error 438.
template <class W> W& shown(W* w) {
    if (!w) missing();
    return *w;
}

// Element i of a row of controls; an element the row has not ends the
// report with error 438.
template <class W> W& shown(const std::vector<W*>& row, int i) {
    if (i < 0 || std::size_t(i) >= row.size()) missing();
    return shown(row[std::size_t(i)]);
}

// A row of controls as a page keeps it.
template <class W, std::size_t N> std::vector<W*> row(const std::array<W*, N>& controls) {
    return std::vector<W*>(controls.begin(), controls.end());
}

// The text a control shows: a label's caption, a box's text, the entry a
// combo box shows, a button's caption, a frame's title.
inline QString text(const QLabel& l) {
    return l.text();
}
inline QString text(const QLineEdit& e) {
    return e.text();
}
inline QString text(const QComboBox& c) {
    return c.currentText();
}
inline QString text(const QAbstractButton& b) {
    return b.text();
}
inline QString text(const QGroupBox& g) {
    return g.title();
}

template <class W> QString textOf(W* w) {
    return text(shown(w));
}
template <class W> QString textOf(const std::vector<W*>& row, int i) {
    return text(shown(row, i));
}

// A check box's or option button's value: 1 ticked (chosen), 0 not.
inline int checkValue(const QAbstractButton* b) {
    return shown(b).isChecked() ? 1 : 0;
}
template <class W> int checkValue(const std::vector<W*>& row, int i) {
    return shown(row, i).isChecked() ? 1 : 0;
}

} // namespace reportcontrols

struct DesignReportControls {
    // ---- Results panel (cooling 0, heating 1, ...) ----
    std::vector<QLabel*> CATotalLengthLabel;
    std::vector<QLabel*> CAUnitInletLabel;
    std::vector<QLabel*> CAUnitOutletLabel;
    std::vector<QLabel*> CATotalCapacityLabel;
    std::vector<QLabel*> CAPeakLoadLabel;
    std::vector<QLabel*> CAPeakDemandLabel;
    std::vector<QLabel*> CAPumpCOPLabel;
    std::vector<QLabel*> CASystemCOPLabel;
    std::vector<QLabel*> CAFlowRateLabel;

    // ---- Fluid page ----
    QLineEdit* FLFlowRateText = nullptr;
    QLabel* FLFlowRateUnitsLabel = nullptr;
    QLineEdit* FLPercentAntifreezeText = nullptr;
    QComboBox* FLFluidTypeCombo = nullptr;
    QLineEdit* FLSpecificHeatText = nullptr;
    QLabel* FLSpecificHeatUnitsLabel = nullptr;
    QLineEdit* FLFluidDensityText = nullptr;
    QLabel* FLDensityUnitsLabel = nullptr;

    // ---- Soil page ----
    QLineEdit* SOGroundTempText = nullptr;
    QLabel* SOGroundTempUnitsLabel = nullptr;
    QComboBox* SOSoilTypeCombo = nullptr;

    // ---- Pipe sizes ----
    std::vector<QComboBox*> PIPipeDiameterCombo;

    // ---- Extra power page ----
    std::vector<QLineEdit*> EKWPumpPowerText;
    std::vector<QLabel*> EKWPumpPowerUnitsLabel;
};

namespace reportcontrols {

// The Fluid page's boxes and unit labels every kind's page keeps under the
// same names.
template <class FluidPage> void takeFluid(const FluidPage& f, DesignReportControls& c) {
    c.FLFlowRateText = f.FLFlowRateText;
    c.FLFlowRateUnitsLabel = f.FLFlowRateUnitsLabel;
    c.FLPercentAntifreezeText = f.FLPercentAntifreezeText;
    c.FLFluidTypeCombo = f.FLFluidTypeCombo;
    c.FLSpecificHeatText = f.FLSpecificHeatText;
    c.FLSpecificHeatUnitsLabel = f.FLSpecificHeatUnitsLabel;
    c.FLFluidDensityText = f.FLFluidDensityText;
    c.FLDensityUnitsLabel = f.FLDensityUnitsLabel;
}

// The Soil page's ground temperature and soil type, alike in every kind.
template <class SoilPage> void takeSoil(const SoilPage& s, DesignReportControls& c) {
    c.SOGroundTempText = s.SOGroundTempText;
    c.SOGroundTempUnitsLabel = s.SOGroundTempUnitsLabel;
    c.SOSoilTypeCombo = s.SOSoilTypeCombo;
}

} // namespace reportcontrols

} // namespace cvn
