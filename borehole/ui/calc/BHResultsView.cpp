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

namespace cvn {

using namespace bhpanel;

namespace {
void towerFrameColours(const std::function<void(const char*, int, const QColor&)>& set, QWidget* frame,
                       bool withPercentLabels) {
    setTextColour(frame, Qt::black);
    if (withPercentLabels) {
        set("CAPercentHybridLabel", 0, kCooling);
        set("CAPercentHybridLabel", 2, kCooling);
        set("CAPercentHybridLabel", 1, kHeating);
        set("CAPercentHybridLabel", 3, kHeating);
        set("CAPercentHybridLabel", 4, Qt::black);
    }
    for (int i = 0; i < 4; ++i)
        set("CACondenserCapacityLabel", i, Qt::black);
    set("CACondenserCapacityLabel", 4, kCooling);
    set("CACondenserCapacityLabel", 5, kHeating);
    for (const char* n :
         {"CACoolingTowerFlowRateLabel", "CACoolingTowerHoursLabel", "CACoolingTowerRangeLabel"}) {
        set(n, 0, Qt::black);
        set(n, 2, Qt::black);
    }
    set("CAPeakOnlyCheck", 0, Qt::black);
}
} // namespace

void BHResultsView::clearCalculationStale() {
    w.clearCalculationStaleMark();
}

void BHResultsView::setModeColour(const char* name, int index, const QColor& colour) {
    setTextColour(widget(name, index), colour);
}

void BHResultsView::colourControllingSide(int greyMode) {
    const int g = greyMode == 0 ? 0 : 1, c = 1 - g;
    const QColor modeColour = c == 0 ? kCooling : kHeating;
    auto set = [this](const char* n, int i, const QColor& col) { setModeColour(n, i, col); };
    towerFrameColours(set, named<QWidget>(QStringLiteral("CAHybridFrame")), true);
    set("CATopLabel", g, kGrey);
    set("CATopLabel", g + 2, kGrey);
    set("CATopLabel", c, modeColour);
    set("CATopLabel", c + 2, modeColour);
    set("CABoreholeLengthLabel", g, kGrey);
    set("CABoreholeLengthLabel", g + 4, kGrey);
    set("CABoreholeLengthLabel", c, modeColour);
    set("CABoreholeLengthLabel", c + 4, modeColour);
    set("CABoreholeLengthLabel", 2, Qt::black);
    set("CABoreholeLengthLabel", 3, Qt::black);
    for (const char* r : kRows) {
        if (QLatin1String(r) == QLatin1String("CABoreholeLengthLabel")) continue;
        set(r, g, kGrey);
        set(r, c, Qt::black);
        set(r, 2, Qt::black);
    }
    set("CATotalLengthLabel", g + 4, kGrey);
    set("CATotalLengthLabel", c + 4, Qt::black);
    set("CATotalLengthLabel", 3, Qt::black);
    set("CABoreholeNumberLabel", 4, kDarkGrey);
    for (const char* n : {"CAUnitInletLabel", "CAUnitOutletLabel"}) {
        set(n, g + 6, kGrey);
        set(n, c + 6, Qt::black);
    }
    if (d.timeModeValue == 1 || d.timeModeValue == 2) colourTimeStepResults();
}

void BHResultsView::colourFixedLengthResults() {
    auto set = [this](const char* n, int i, const QColor& col) { setModeColour(n, i, col); };
    towerFrameColours(set, named<QWidget>(QStringLiteral("CAHybridFrame")), false);
    set("CATopLabel", 0, kCooling);
    set("CATopLabel", 2, kCooling);
    set("CATopLabel", 1, kHeating);
    set("CATopLabel", 3, kHeating);
    set("CABoreholeLengthLabel", 0, kCooling);
    set("CABoreholeLengthLabel", 4, kCooling);
    set("CABoreholeLengthLabel", 1, kHeating);
    set("CABoreholeLengthLabel", 5, kHeating);
    set("CABoreholeLengthLabel", 2, Qt::black);
    set("CABoreholeLengthLabel", 3, Qt::black);
    for (const char* r : kRows) {
        if (QLatin1String(r) == QLatin1String("CABoreholeLengthLabel")) continue;
        for (int i = 0; i < 3; ++i)
            set(r, i, Qt::black);
    }
    for (int i : {3, 4, 5})
        set("CATotalLengthLabel", i, Qt::black);
    for (const char* n : {"CAUnitInletLabel", "CAUnitOutletLabel"})
        for (int i : {6, 7})
            set(n, i, Qt::black);
    set("CABoreholeNumberLabel", 4, Qt::black);
    if (d.timeModeValue == 1 || d.timeModeValue == 2) colourTimeStepResults();
}

void BHResultsView::colourTimeStepResults() {
    const QColor c = rgb(d.methodColor());
    for (int m = 0; m < 2; ++m) {
        for (const char* n : {"CAUnitInletLabel", "CAUnitOutletLabel"}) {
            setModeColour(n, m, c);
            setModeColour(n, m + 6, c);
        }
        for (const char* n : {"CAPumpCOPLabel", "CAEnergyUsageLabel", "CASystemCOPLabel"})
            setModeColour(n, m, c);
    }
    for (int i = 0; i < 3; ++i)
        if (QWidget* l = widget("CAEnergyUsageLabel", i)) l->show();
}

void BHResultsView::showResultsCaptions() {
    auto set = [this](const char* n, int i, const QString& t) {
        if (QLabel* l = label(n, i)) l->setText(t);
    };
    const QString two = QStringLiteral("  ");
    set("BHTitleLabel", 0, two + rt(9026, "Temperatures"));
    set("BHTitleLabel", 1, two + rt(9027, "Lengths"));
    set("BHTitleLabel", 7, two + rt(13119, "Piping Design"));
    set("BHTitleLabel", 9, two + rt(9030, "Grid Layout"));
    set("BHTitleLabel", 10, two + rt(9028, "Calculations"));
    set("BHTitleLabel", 11, two + rt(9029, "Design Method"));
    if (auto* b = named<QPushButton>(QStringLiteral("CAPSBCommand"))) {
        b->setText(rt(13120, "Piping Builder"));
        b->setToolTip(rt(13127, "Export data to Piping System Builder"));
    }
    if (auto* f = named<QGroupBox>(QStringLiteral("CATitleFrame")))
        f->setTitle(rt(2101, "Calculation of Required Bore Lengths"));
    for (int i : {0, 2, 4})
        set("CATopLabel", i, rt(2102, "COOLING"));
    for (int i : {1, 3, 5})
        set("CATopLabel", i, rt(2103, "HEATING"));
    for (int i : {2, 3, 5})
        set("CABoreholeNumberLabel", i, rt(2106, "Borehole Number:"));
    set("CAPeakDemandLabel", 2, rt(2115, "Peak Demand (kW):"));
    set("CASystemCOPLabel", 2, rt(2118, "System COP:"));
    const bool timeStep = d.timeModeValue == 1 || d.timeModeValue == 2;
    if (timeStep) {
        set("CAEnergyUsageLabel", 2,
            rt(6539, "Avg. Annual Power") + QStringLiteral(" (") + rt(5105, "kWh") + QStringLiteral("):"));
        set("CASystemCOPLabel", 2, rt(2434, "Average") + QLatin1Char(' ') + rt(2118, "System COP:"));
    }
    for (int i = 0; i < 3; ++i)
        if (QWidget* l = widget("CAEnergyUsageLabel", i)) l->setVisible(timeStep);
    for (int i = 0; i < 2; ++i) {
        if (auto* b = named<QPushButton>(indexed("CACalculateCommand", i))) b->setText(rt(2002, "Calculate"));
        if (auto* b = named<QPushButton>(indexed("CATimeDataCommand", i)))
            b->setText(rt(9041, "Monthly Data"));
        if (auto* b = named<QPushButton>(indexed("CATimeDataHourlyCommand", i)))
            b->setText(rt(11802, "Hourly Data"));
        if (auto* b = named<QPushButton>(indexed("CATimeEcGraphCommand", i))) b->setText(rt(5111, "hr"));
    }
    if (auto* f = named<QGroupBox>(QStringLiteral("CAHybridFrame")))
        f->setTitle(rt(9042, "Optional Cooling Tower/Boiler"));
    // The load balance the design holds, as its sliders show it.
    for (int i = 0; i < 4; ++i)
        set("CAPercentHybridLabel", i,
            QString::number(int(d.hybridLoadPercent[size_t(i % 2)])) + QLatin1Char('%'));
    set("CACoolingTowerHoursLabel", 2, rt(2148, "Annual Operating Hours (hr/yr)") + QLatin1Char(':'));
    set("CAHybridLabel", 0, rt(2839, "Cooling"));
    set("CAHybridLabel", 1, rt(2840, "Heating"));
    if (QLabel* l = named<QLabel>(QStringLiteral("CAPercentPeakLabel")))
        l->setText(rt(12877, "Peaks") + QLatin1Char(':'));
    if (QLabel* l = named<QLabel>(QStringLiteral("CAPercentTotalLabel")))
        l->setText(rt(12878, "Totals") + QLatin1Char(':'));
    if (auto* b = named<QPushButton>(QStringLiteral("cmdUpdateLoads"))) b->setText(rt(9065, "Update"));
    if (auto* b = named<QPushButton>(QStringLiteral("cmdResetLoads"))) b->setText(rt(12853, "Reset"));
    if (auto* b = named<QPushButton>(QStringLiteral("cmdSummaryLoads"))) b->setText(rt(12854, "Summary"));
    for (int i = 0; i < 2; ++i) {
        if (w.calcProgressLabel(i)) {
            w.calcProgressLabel(i)->setText(i == 0 ? ProgramText(15019, QStringLiteral("Initializing..."))
                                                   : ProgramText(15011, QStringLiteral("Processing...")));
            w.calcProgressLabel(i)->hide();
        }
        if (w.gFunctionProgress(i)) w.gFunctionProgress(i)->hide();
    }
    const bool hybridOn = named<QCheckBox>(QStringLiteral("cbHybridOn"))->isChecked();
    if (hybridOn) {
        setHybridFrameCaption(true);
        const bool was = d.settingUnits;
        d.settingUnits = true;
        for (int m = 0; m < 2; ++m) {
            named<QSlider>(indexed("CAHybridPeakSlider", m))
                ->setValue(int(roundHalfEven(d.percentPeakHybrid[m])));
            named<QSlider>(indexed("CAHybridTotalSlider", m))
                ->setValue(int(roundHalfEven(d.percentTotalHybrid[m])));
            set("CAPercentPeakHybridLabel", m, generalNumber(d.percentPeakHybrid[m]) + QLatin1Char('%'));
            set("CAPercentTotalHybridLabel", m,
                QString::number(CInt(d.percentTotalHybrid[m])) + QLatin1Char('%'));
        }
        d.settingUnits = was;
    } else {
        if (auto* f = named<QGroupBox>(QStringLiteral("CAHybridFrame2")))
            f->setTitle(rt(12855, "Optional Hybrid System: ") + rt(9001, "Off"));
        for (int m = 0; m < 2; ++m) {
            set("CAPercentPeakHybridLabel", m, QStringLiteral("0 %"));
            set("CAPercentTotalHybridLabel", m, QStringLiteral("0 %"));
        }
    }
    // The two commands beside the design method say what they do.
    if (auto* r = named<QPushButton>(QStringLiteral("CARecallLast"))) {
        r->setText(rt(6591, "Compare Mode Results"));
        r->setToolTip(rt(6591, "Compare Mode Results"));
    }
    for (int i = 0; i < 2; ++i)
        if (auto* b = named<QPushButton>(indexed("CATimeNewGraphCommand", i))) {
            b->setText(rt(6500, "Graph of Results"));
            b->setToolTip(rt(6500, "Graph of Results"));
        }
    if (d.energyPileMode)
        for (int i : {2, 3, 5})
            set("CABoreholeNumberLabel", i, rt(14410, "Energy Pile Number") + QLatin1Char(':'));
    d.settingUnits = false;
}

void BHResultsView::setHybridFrameCaption(bool on) {
    auto* frame = named<QGroupBox>(QStringLiteral("CAHybridFrame2"));
    if (!frame) return;
    frame->setTitle(rt(12855, "Optional Hybrid System: ") + (on ? rt(9000, "On") : rt(9001, "Off")));
    setTextColour(frame, on ? kRed : kGrey);
    QFont f = frame->font();
    f.setBold(on);
    frame->setFont(f);
}

bool BHResultsView::metric() const {
    return w.metricCheck();
}

void BHResultsView::hidePreviousTimeStepResults() {
    for (const char* n : {"CAUnitInletLabel", "CAUnitOutletLabel"})
        for (int i : {3, 4, 8, 9})
            if (QWidget* l = widget(n, i)) l->hide();
    for (int i : {3, 4})
        if (QWidget* l = widget("CAPumpCOPLabel", i)) l->hide();
    for (const char* n : {"CATimeDataCommand", "CATimeGraphCommand", "CATimeDataHourlyCommand",
                          "CATimeNewGraphCommand", "CATimeEcGraphCommand"})
        for (int i = 0; i < 2; ++i)
            if (QWidget* b = widget(n, i)) b->hide();
}

void BHResultsView::resetLoadBalanceControls() {
    const bool was = d.settingUnits;
    d.settingUnits = true;
    for (int i = 0; i < 4; ++i) {
        auto* s = named<QSlider>(indexed("CAHybridSlider", i));
        const QSignalBlocker block(s);
        s->setValue(0);
        if (QLabel* l = label("CAPercentHybridLabel", i)) l->setText(QStringLiteral("0%"));
    }
    d.settingUnits = was;
}

void BHResultsView::arrangeTimeStepButtons(bool afterDesignDay, bool linkedAvg, bool hourlyData) {
    const bool strip = w.resultsStripShown();
    auto show = [this](const char* n, int i, bool visible) {
        if (QWidget* b = widget(n, i)) b->setVisible(visible);
    };
    if (!linkedAvg) {
        for (const char* n :
             {"CATimeDataCommand", "CATimeGraphCommand", "CATimeDataHourlyCommand", "CATimeEcGraphCommand"})
            for (int i = 0; i < 2; ++i)
                show(n, i, false);
        if (afterDesignDay)
            show("CATimeNewGraphCommand", strip ? 1 : 0, true);
        else
            for (int i = 0; i < 2; ++i)
                show("CATimeNewGraphCommand", i, false);
        return;
    }
    show("CATimeNewGraphCommand", strip ? 1 : 0, true);
    if (!strip) {
        show("CATimeModeCbox", 0, true);
        if (QWidget* b = widget("CATimeModeCbox", 0)) b->setEnabled(true);
    }
    show("CATimeModeCbox", 1, true);
    if (QWidget* b = widget("CATimeModeCbox", 1)) b->setEnabled(true);
    for (int i = 0; i < 2; ++i) {
        if (QWidget* b = widget("CATimeGraphCommand", i)) b->setEnabled(true);
        if (QWidget* b = widget("CATimeEcGraphCommand", i)) b->setEnabled(true);
    }
    if (!hourlyData)
        for (int i = 0; i < 2; ++i)
            show("CATimeDataHourlyCommand", i, false);
}

void BHResultsView::showGraphButton() {
    const bool strip = w.resultsStripShown();
    if (QWidget* b = widget("CATimeNewGraphCommand", 1)) b->setVisible(strip);
    if (QWidget* b = widget("CATimeNewGraphCommand", 0)) b->setVisible(!strip);
}

void BHResultsView::setProcessing(bool visible) {
    if (QLabel* l = w.calcProgressLabel(1)) {
        l->setText(ProgramText(15011, QStringLiteral("Processing...")));
        l->setVisible(visible);
    }
}

void BHResultsView::setProgress(int bar, bool visible, double value) {
    QProgressBar* p = w.gFunctionProgress(bar == 0 ? 0 : 1);
    if (!p) return;
    p->setVisible(visible);
    // The new value is drawn with the window's next paint, not at once (as
    // the bar would draw it itself), so that a run's many steps cost no
    // more paints than its other events.
    p->setUpdatesEnabled(false);
    p->setValue(visible ? int(value) : p->minimum());
    p->setUpdatesEnabled(true);
    if (bar == 0 && w.calcProgressLabel(0)) w.calcProgressLabel(0)->setVisible(visible);
}

void BHResultsView::setProgressCaption(const QString& caption) {
    if (QLabel* l = w.calcProgressLabel(1)) {
        l->setText(caption);
        l->setVisible(true);
    }
}

void BHResultsView::setCancelVisible(bool visible) {
    if (w.cancelHourlyButton()) w.cancelHourlyButton()->setVisible(visible);
}

// A time-step run hands over the extremes of its inlet temperatures. They are
// results, shown on the panel's peak inlet rows; the inlet boxes keep showing
// the inlet temperatures the design holds, as they do when it is reopened.
void BHResultsView::setInletBoxes(double, double) {
    const bool m = metric();
    for (int i = 0; i < 4; ++i) {
        const double f = d.inletTemp[size_t(i % 2)];
        if (auto* e = named<QLineEdit>(indexed("FLInletTempText", i))) {
            const QSignalBlocker block(e);
            e->setText(Format(m ? units::fToC(f) : f, u"###0.0"));
        }
    }
}

void BHResultsView::setAnnualEnergy(double cooling, double heating) {
    if (QLabel* l = label("CAEnergyUsageLabel", 0)) l->setText(bh::annualEnergyText(cooling));
    if (QLabel* l = label("CAEnergyUsageLabel", 1)) l->setText(bh::annualEnergyText(heating));
}

void BHResultsView::copyBoreholeNumberCaption() {
    const QString t = label("CABoreholeNumberLabel", 0)->text();
    for (int i : {4, 6})
        if (QLabel* l = label("CABoreholeNumberLabel", i)) l->setText(t);
}

bool BHResultsView::quendraInputBoxTicked() const {
    if (const QCheckBox* box = w.quendraInputBox()) return box->isChecked();
    return d.quendraWriteInput == 1;
}

} // namespace cvn
