// What the borehole calculation side shows on its controls: captions, colours, progress and time-step
// buttons.
#include "borehole/ui/calc/BHResultsView.h"

#include "borehole/core/BoreholeDesign.h"
#include "borehole/core/ResultsDisplay.h"
#include "borehole/ui/calc/BHPanelSupport.h"
#include "common/core/Folders.h"
#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/Units.h"
#include "common/core/VbError.h"
#include "designframe/core/DesignFrameTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <functional>
#include <optional>

namespace cvn {

using namespace bhpanel;

namespace {
using L = ResultsLabel;
using C = ResultsCommand;

void towerFrameColours(const std::function<void(ResultsLabel, int, const QColor&)>& set, QWidget* frame,
                       QWidget* peakOnly, bool withPercentLabels) {
    setTextColour(frame, Qt::black);
    if (withPercentLabels) {
        set(L::PercentHybrid, 0, kCooling);
        set(L::PercentHybrid, 2, kCooling);
        set(L::PercentHybrid, 1, kHeating);
        set(L::PercentHybrid, 3, kHeating);
        set(L::PercentHybrid, 4, Qt::black);
    }
    for (int i = 0; i < 4; ++i)
        set(L::CondenserCapacity, i, Qt::black);
    set(L::CondenserCapacity, 4, kCooling);
    set(L::CondenserCapacity, 5, kHeating);
    for (L n : {L::TowerFlowRate, L::TowerHours, L::TowerRange}) {
        set(n, 0, Qt::black);
        set(n, 2, Qt::black);
    }
    setTextColour(peakOnly, Qt::black);
}
} // namespace

void BHResultsView::clearCalculationStale() {
    h.clearStaleMark();
}

void BHResultsView::setModeColour(ResultsLabel family, int index, const QColor& colour) {
    setTextColour(label(family, index), colour);
}

void BHResultsView::colourControllingSide(int greyMode) {
    const int g = greyMode == 0 ? 0 : 1, c = 1 - g;
    const QColor modeColour = c == 0 ? kCooling : kHeating;
    auto set = [this](L n, int i, const QColor& col) { setModeColour(n, i, col); };
    towerFrameColours(set, ctl.towerFrame, ctl.peakOnly[0], true);
    set(L::Top, g, kGrey);
    set(L::Top, g + 2, kGrey);
    set(L::Top, c, modeColour);
    set(L::Top, c + 2, modeColour);
    set(L::BoreholeLength, g, kGrey);
    set(L::BoreholeLength, g + 4, kGrey);
    set(L::BoreholeLength, c, modeColour);
    set(L::BoreholeLength, c + 4, modeColour);
    set(L::BoreholeLength, 2, Qt::black);
    set(L::BoreholeLength, 3, Qt::black);
    for (L r : kResultRows) {
        if (r == L::BoreholeLength) continue;
        set(r, g, kGrey);
        set(r, c, Qt::black);
        set(r, 2, Qt::black);
    }
    set(L::TotalLength, g + 4, kGrey);
    set(L::TotalLength, c + 4, Qt::black);
    set(L::TotalLength, 3, Qt::black);
    set(L::BoreholeNumber, 4, kDarkGrey);
    for (L n : {L::UnitInlet, L::UnitOutlet}) {
        set(n, g + 6, kGrey);
        set(n, c + 6, Qt::black);
    }
    if (d.timeModeValue == 1 || d.timeModeValue == 2) colourTimeStepResults();
}

void BHResultsView::colourFixedLengthResults() {
    auto set = [this](L n, int i, const QColor& col) { setModeColour(n, i, col); };
    towerFrameColours(set, ctl.towerFrame, ctl.peakOnly[0], false);
    set(L::Top, 0, kCooling);
    set(L::Top, 2, kCooling);
    set(L::Top, 1, kHeating);
    set(L::Top, 3, kHeating);
    set(L::BoreholeLength, 0, kCooling);
    set(L::BoreholeLength, 4, kCooling);
    set(L::BoreholeLength, 1, kHeating);
    set(L::BoreholeLength, 5, kHeating);
    set(L::BoreholeLength, 2, Qt::black);
    set(L::BoreholeLength, 3, Qt::black);
    for (L r : kResultRows) {
        if (r == L::BoreholeLength) continue;
        for (int i = 0; i < 3; ++i)
            set(r, i, Qt::black);
    }
    for (int i : {3, 4, 5})
        set(L::TotalLength, i, Qt::black);
    for (L n : {L::UnitInlet, L::UnitOutlet})
        for (int i : {6, 7})
            set(n, i, Qt::black);
    set(L::BoreholeNumber, 4, Qt::black);
    if (d.timeModeValue == 1 || d.timeModeValue == 2) colourTimeStepResults();
}

void BHResultsView::colourTimeStepResults() {
    const QColor c = rgb(d.methodColor());
    for (int m = 0; m < 2; ++m) {
        for (L n : {L::UnitInlet, L::UnitOutlet}) {
            setModeColour(n, m, c);
            setModeColour(n, m + 6, c);
        }
        for (L n : {L::PumpCOP, L::EnergyUsage, L::SystemCOP})
            setModeColour(n, m, c);
    }
    for (int i = 0; i < 3; ++i)
        if (QWidget* l = label(L::EnergyUsage, i)) l->show();
}

void BHResultsView::showResultsCaptions() {
    auto set = [this](L n, int i, const QString& t) {
        if (QLabel* l = label(n, i)) l->setText(t);
    };
    const QString two = QStringLiteral("  ");
    set(L::Title, 0, two + rt(9026, "Temperatures"));
    set(L::Title, 1, two + rt(9027, "Lengths"));
    set(L::Title, 7, two + rt(13119, "Piping Design"));
    set(L::Title, 9, two + rt(9030, "Grid Layout"));
    set(L::Title, 10, two + rt(9028, "Calculations"));
    set(L::Title, 11, two + rt(9029, "Design Method"));
    if (auto* b = ctl.pipingBuilder) {
        b->setText(rt(13120, "Piping Builder"));
        b->setToolTip(rt(13127, "Export data to Piping System Builder"));
    }
    if (auto* f = ctl.titleFrame) f->setTitle(rt(2101, "Calculation of Required Bore Lengths"));
    for (int i : {0, 2, 4})
        set(L::Top, i, rt(2102, "COOLING"));
    for (int i : {1, 3, 5})
        set(L::Top, i, rt(2103, "HEATING"));
    for (int i : {2, 3, 5})
        set(L::BoreholeNumber, i, rt(2106, "Borehole Number:"));
    set(L::PeakDemand, 2, rt(2115, "Peak Demand (kW):"));
    set(L::SystemCOP, 2, rt(2118, "System COP:"));
    const bool timeStep = d.timeModeValue == 1 || d.timeModeValue == 2;
    if (timeStep) {
        set(L::EnergyUsage, 2,
            rt(6539, "Avg. Annual Power") + QStringLiteral(" (") + rt(5105, "kWh") + QStringLiteral("):"));
        set(L::SystemCOP, 2, rt(2434, "Average") + QLatin1Char(' ') + rt(2118, "System COP:"));
    }
    for (int i = 0; i < 3; ++i)
        if (QWidget* l = label(L::EnergyUsage, i)) l->setVisible(timeStep);
    for (int i = 0; i < 2; ++i) {
        if (auto* b = command(C::Calculate, i)) b->setText(rt(2002, "Calculate"));
        if (auto* b = command(C::TimeData, i)) b->setText(rt(9041, "Monthly Data"));
        if (auto* b = command(C::TimeDataHourly, i)) b->setText(rt(11802, "Hourly Data"));
        if (auto* b = command(C::TimeEcGraph, i)) b->setText(rt(5111, "hr"));
    }
    if (auto* f = ctl.towerFrame) f->setTitle(rt(9042, "Optional Cooling Tower/Boiler"));
    // The load balance the design holds, as its sliders show it.
    for (int i = 0; i < 4; ++i)
        set(L::PercentHybrid, i, hybridShareText(int(d.hybridLoadPercent[size_t(i % 2)])));
    set(L::TowerHours, 2, rt(2148, "Annual Operating Hours (hr/yr)") + QLatin1Char(':'));
    set(L::Hybrid, 0, rt(2839, "Cooling"));
    set(L::Hybrid, 1, rt(2840, "Heating"));
    if (QLabel* l = ctl.percentPeakLabel) l->setText(rt(12877, "Peaks") + QLatin1Char(':'));
    if (QLabel* l = ctl.percentTotalLabel) l->setText(rt(12878, "Totals") + QLatin1Char(':'));
    if (auto* b = ctl.updateLoads) b->setText(rt(9065, "Update"));
    if (auto* b = ctl.resetLoads) b->setText(rt(12853, "Reset"));
    if (auto* b = ctl.summaryLoads) b->setText(rt(12854, "Summary"));
    for (int i = 0; i < 2; ++i) {
        if (m_status.calcProgress[size_t(i)]) {
            m_status.calcProgress[size_t(i)]->setText(
                i == 0 ? ProgramText(15019, QStringLiteral("Initializing..."))
                       : ProgramText(15011, QStringLiteral("Processing...")));
            m_status.calcProgress[size_t(i)]->hide();
        }
        if (m_status.progress[size_t(i)]) m_status.progress[size_t(i)]->hide();
    }
    const bool hybridOn = ctl.hybridOn->isChecked();
    if (hybridOn) {
        setHybridFrameCaption(true);
        const bool was = d.settingUnits;
        d.settingUnits = true;
        for (int m = 0; m < 2; ++m) {
            ctl.peakSlider[size_t(m)]->setValue(int(roundHalfEven(d.percentPeakHybrid[m])));
            ctl.totalSlider[size_t(m)]->setValue(int(roundHalfEven(d.percentTotalHybrid[m])));
            set(L::PercentPeakHybrid, m, hybridShareText(d.percentPeakHybrid[m]));
            set(L::PercentTotalHybrid, m, hybridShareText(CInt(d.percentTotalHybrid[m])));
        }
        d.settingUnits = was;
    } else {
        if (auto* f = ctl.hybridFrame) f->setTitle(rt(12855, "Optional Hybrid System: ") + rt(9001, "Off"));
        for (int m = 0; m < 2; ++m) {
            set(L::PercentPeakHybrid, m, hybridShareText(0));
            set(L::PercentTotalHybrid, m, hybridShareText(0));
        }
    }
    // The two commands beside the design method say what they do.
    if (auto* r = ctl.recallLast) {
        r->setText(rt(6591, "Compare Mode Results"));
        r->setToolTip(rt(6591, "Compare Mode Results"));
    }
    for (int i = 0; i < 2; ++i)
        if (auto* b = command(C::TimeNewGraph, i)) {
            b->setText(rt(6500, "Graph of Results"));
            b->setToolTip(rt(6500, "Graph of Results"));
        }
    if (d.energyPileMode)
        for (int i : {2, 3, 5})
            set(L::BoreholeNumber, i, rt(14410, "Energy Pile Number") + QLatin1Char(':'));
    d.settingUnits = false;
}

void BHResultsView::setHybridFrameCaption(bool on) {
    auto* frame = ctl.hybridFrame;
    if (!frame) return;
    frame->setTitle(rt(12855, "Optional Hybrid System: ") + (on ? rt(9000, "On") : rt(9001, "Off")));
    setTextColour(frame, on ? kRed : kGrey);
    QFont f = frame->font();
    f.setBold(on);
    frame->setFont(f);
}

bool BHResultsView::metric() const {
    return h.metric();
}

void BHResultsView::hidePreviousTimeStepResults() {
    for (L n : {L::UnitInlet, L::UnitOutlet})
        for (int i : {3, 4, 8, 9})
            if (QWidget* l = label(n, i)) l->hide();
    for (int i : {3, 4})
        if (QWidget* l = label(L::PumpCOP, i)) l->hide();
    for (C n : {C::TimeData, C::TimeGraph, C::TimeDataHourly, C::TimeNewGraph, C::TimeEcGraph})
        for (int i = 0; i < 2; ++i)
            if (QWidget* b = command(n, i)) b->hide();
}

void BHResultsView::resetLoadBalanceControls() {
    const bool was = d.settingUnits;
    d.settingUnits = true;
    for (int i = 0; i < 4; ++i) {
        auto* s = ctl.hybridSlider[size_t(i)];
        const QSignalBlocker block(s);
        s->setValue(0);
        if (QLabel* l = label(L::PercentHybrid, i)) l->setText(hybridShareText(0));
    }
    d.settingUnits = was;
}

void BHResultsView::arrangeTimeStepButtons(bool afterDesignDay, bool linkedAvg, bool hourlyData) {
    const bool strip = h.resultsStripShown();
    auto show = [this](C n, int i, bool visible) {
        if (QWidget* b = command(n, i)) b->setVisible(visible);
    };
    if (!linkedAvg) {
        for (C n : {C::TimeData, C::TimeGraph, C::TimeDataHourly, C::TimeEcGraph})
            for (int i = 0; i < 2; ++i)
                show(n, i, false);
        if (afterDesignDay)
            show(C::TimeNewGraph, strip ? 1 : 0, true);
        else
            for (int i = 0; i < 2; ++i)
                show(C::TimeNewGraph, i, false);
        return;
    }
    show(C::TimeNewGraph, strip ? 1 : 0, true);
    if (!strip) {
        if (QWidget* b = ctl.timeMode[0]) b->setVisible(true);
        if (QWidget* b = ctl.timeMode[size_t(0)]) b->setEnabled(true);
    }
    if (QWidget* b = ctl.timeMode[1]) b->setVisible(true);
    if (QWidget* b = ctl.timeMode[size_t(1)]) b->setEnabled(true);
    for (int i = 0; i < 2; ++i) {
        if (QWidget* b = command(C::TimeGraph, i)) b->setEnabled(true);
        if (QWidget* b = command(C::TimeEcGraph, i)) b->setEnabled(true);
    }
    if (!hourlyData)
        for (int i = 0; i < 2; ++i)
            show(C::TimeDataHourly, i, false);
}

void BHResultsView::showGraphButton() {
    const bool strip = h.resultsStripShown();
    if (QWidget* b = command(C::TimeNewGraph, 1)) b->setVisible(strip);
    if (QWidget* b = command(C::TimeNewGraph, 0)) b->setVisible(!strip);
}

void BHResultsView::setProcessing(bool visible) {
    if (QLabel* l = m_status.calcProgress[size_t(1)]) {
        l->setText(ProgramText(15011, QStringLiteral("Processing...")));
        l->setVisible(visible);
    }
}

void BHResultsView::setProgress(int bar, bool visible, double value) {
    QProgressBar* p = m_status.progress[size_t(bar == 0 ? 0 : 1)];
    if (!p) return;
    p->setVisible(visible);
    // The new value is drawn with the window's next paint, not at once (as
    // the bar would draw it itself), so that a run's many steps cost no
    // more paints than its other events.
    p->setUpdatesEnabled(false);
    p->setValue(visible ? int(value) : p->minimum());
    p->setUpdatesEnabled(true);
    if (bar == 0 && m_status.calcProgress[size_t(0)]) m_status.calcProgress[size_t(0)]->setVisible(visible);
}

void BHResultsView::setProgressCaption(const QString& caption) {
    if (QLabel* l = m_status.calcProgress[size_t(1)]) {
        l->setText(caption);
        l->setVisible(true);
    }
}

void BHResultsView::setCancelVisible(bool visible) {
    if (m_status.cancel) m_status.cancel->setVisible(visible);
}

// A time-step run hands over the extremes of its inlet temperatures. They are
// results, shown on the panel's peak inlet rows; the inlet boxes keep showing
// the inlet temperatures the design holds, as they do when it is reopened.
void BHResultsView::setInletBoxes(double, double) {
    const bool m = metric();
    h.showPageInlets();
    for (int i = 0; i < 2; ++i) {
        const double f = d.inletTemp[size_t(i)];
        if (QLineEdit* e = ctl.twins.inletTempText[i]) {
            const QSignalBlocker block(e);
            e->setText(Format(m ? units::fToC(f) : f, u"###0.0"));
        }
    }
}

void BHResultsView::setAnnualEnergy(double cooling, double heating) {
    if (QLabel* l = label(L::EnergyUsage, 0)) l->setText(bh::annualEnergyText(cooling));
    if (QLabel* l = label(L::EnergyUsage, 1)) l->setText(bh::annualEnergyText(heating));
}

void BHResultsView::copyBoreholeNumberCaption() {
    showBoreCount(label(L::BoreholeNumber, 0)->text());
}

// Beside the quick-entry panel's grid and on the Pattern page.
void BHResultsView::showBoreCount(const QString& text) {
    if (QLabel* l = label(L::BoreholeNumber, 4)) l->setText(text);
    h.showPageBoreCount(text);
}

bool BHResultsView::quendraInputBoxTicked() const {
    if (const std::optional<bool> ticked = h.quendraInputTicked()) return *ticked;
    return d.quendraWriteInput == 1;
}

} // namespace cvn
