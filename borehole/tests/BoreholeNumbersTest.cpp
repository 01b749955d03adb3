// The numbers a user sees in the borehole window are the numbers the design
// holds: a real borehole window linked to a real Average Block Loads window
// (as the main window's Link command links them), calculated by each design
// method, switched between unit systems, saved and opened again, edited
// (stale marks) and given inputs that cannot be calculated.
#include "borehole/core/BoreholeDesignFile.h"
#include "borehole/tests/LinkedDesignFixture.h"
#include "borehole/ui/calc/BHCalculationPanel.h"
#include "borehole/ui/frmBHDesign.h"
#include "common/core/Folders.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/TextFile.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/MessageBox.h"
#include "heatpumps/core/PumpEnvelope.h"
#include "loads/core/Zone.h"
#include "loads/ui/AvgBlockHost.h"
#include "loads/ui/LoadsHost.h"
#include "loads/ui/frmAvgBlock.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace cvn;

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

const QColor kStale(255, 224, 208);

// Two box texts holding the same number ("50" and "50.0").
bool sameNumber(const QString& a, const QString& b) {
    bool okA = false, okB = false;
    const double x = QString(a).remove(QLatin1Char(',')).toDouble(&okA);
    const double y = QString(b).remove(QLatin1Char(',')).toDouble(&okB);
    return okA && okB && x == y;
}

class BoreholeNumbersTest : public test::LinkedDesignFixture {
public:
    // Yes to the hourly run's question, No to everything else.
    int answer(const MsgBoxCall& c) override {
        return (c.style & 7) == vbYesNoCancel ? int(vbYes) : int(vbNo);
    }

    bool stale() const {
        return design->findChild<QPushButton*>(QStringLiteral("CACalculateCommand_0"))
                   ->palette()
                   .color(QPalette::Button) == kStale;
    }
    void chooseMethod(int method) {
        auto* box = in<QComboBox>(design, QStringLiteral("CATimeModeCbox_1"));
        box->setCurrentIndex(method);
        emit box->activated(method);
    }

    bh::BoreholeCalculation& engine() const {
        return static_cast<BHCalculationPanel*>(design->calculationSide())->calculation();
    }

    // What the window shows: every box, choice and results label by name.
    static std::map<QString, QString> screen(QWidget* w) {
        std::map<QString, QString> s;
        for (QLineEdit* e : w->findChildren<QLineEdit*>())
            if (!e->objectName().isEmpty() && !e->objectName().startsWith(QLatin1String("qt_")))
                s[e->objectName()] = e->text();
        for (QComboBox* c : w->findChildren<QComboBox*>())
            if (!c->objectName().isEmpty()) s[c->objectName()] = c->currentText();
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (b->isCheckable() && !b->objectName().isEmpty())
                s[b->objectName()] = b->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->objectName().startsWith(QLatin1String("CA")) ||
                l->objectName().startsWith(QLatin1String("PA")))
                s[l->objectName()] = l->text();
        return s;
    }
};

} // namespace

// Calculated, saved, closed and opened again: every box, every results label
// and every value of the design are as they were, and the next Calculate
// gives the same field.
TEST_F(BoreholeNumbersTest, SavedCloseAndOpenShowsEverythingAsItWas) {
    enterBlockLoads();
    if (HasFatalFailure()) return;
    newLinkedDesign();
    type(design, QStringLiteral("SOTimeText_1"), QStringLiteral("50")); // a diffusion limit of 50 ft
    ASSERT_EQ(design->designValues().diffusionLimit, 50);
    click(design, QStringLiteral("CACalculateCommand_1"));
    ASSERT_FALSE(stale());
    const std::map<QString, QString> before = screen(design);
    ASSERT_GT(shown(design, QStringLiteral("CAPeakDemandLabel_0")), 0.0);

    const QString zoneFile = joinPath(documentsPath(), QStringLiteral("Block.zon"));
    setFileDialogAnswerer([zoneFile](const FileDialogCall&) { return zoneFile; });
    setMsgBoxAnswerer([](const MsgBoxCall&) { return int(vbYes); });
    ASSERT_EQ(design->checkZoneFile(), int(vbYes));
    const QString path = joinPath(documentsPath(), QStringLiteral("Field.cvn"));
    ASSERT_TRUE(design->saveCVNFile(path));
    const QStringList saved = boreholeDesignFileLines(design->designValues());
    delete design;
    design = nullptr;

    StandaloneDesignHost openHost;
    openHost.opening = true;
    openHost.openingFile = path;
    openHost.avgBlockWindow = loads;
    messages.clear();
    setMsgBoxAnswerer([this](const MsgBoxCall& c) {
        messages << c.text;
        return int(vbNo);
    });
    reopened = new frmBHDesign(&openHost);
    reopened->setTransferPauseMs(0);
    reopened->setMyID(1);
    reopened->Form_Load();
    ASSERT_TRUE(reopened->openedOk());
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(boreholeDesignFileLines(reopened->designValues()), saved);
    const std::map<QString, QString> after = screen(reopened);
    for (const auto& [name, text] : before) {
        const auto it = after.find(name);
        ASSERT_NE(it, after.end()) << name.toStdString();
        if (sameNumber(it->second, text)) continue; // a typed "50" shows as "50.0" when read from the file
        EXPECT_EQ(it->second, text) << name.toStdString();
    }
    EXPECT_EQ(reopened->designValues().diffusionLimit, 50);
    // The next Calculate of the reopened design gives the same field.
    click(reopened, QStringLiteral("CACalculateCommand_1"));
    for (const char* name : {"CATotalLengthLabel_0", "CATotalLengthLabel_1", "CAPeakDemandLabel_0",
                             "CAUnitInletLabel_0", "CAUnitInletLabel_1"})
        EXPECT_EQ(in<QLabel>(reopened, QLatin1String(name))->text(), before.at(QLatin1String(name))) << name;
}

namespace {

// The design method under test: 0 Design Day, 1 Monthly, 2 Hourly.
class MethodUnitsTest : public BoreholeNumbersTest, public ::testing::WithParamInterface<int> {
protected:
    // The numbers of the results panel in English units: lengths in ft,
    // temperatures in F, loads in kBtu/h, powers in kW.
    std::map<QString, double> englishNumbers() {
        const bool metric = design->metricCheck();
        std::map<QString, double> n;
        for (int m = 0; m < 2; ++m) {
            const QString i = QString::number(m);
            auto get = [&](const char* label) {
                return shown(design, QLatin1String(label) + QLatin1Char('_') + i);
            };
            n[QStringLiteral("total length ") + i] =
                metric ? get("CATotalLengthLabel") / 0.3048 : get("CATotalLengthLabel");
            n[QStringLiteral("bore length ") + i] =
                metric ? get("CABoreholeLengthLabel") / 0.3048 : get("CABoreholeLengthLabel");
            n[QStringLiteral("inlet ") + i] =
                metric ? get("CAUnitInletLabel") * 9.0 / 5.0 + 32.0 : get("CAUnitInletLabel");
            n[QStringLiteral("outlet ") + i] =
                metric ? get("CAUnitOutletLabel") * 9.0 / 5.0 + 32.0 : get("CAUnitOutletLabel");
            n[QStringLiteral("peak load ") + i] =
                metric ? get("CAPeakLoadLabel") / 0.2931 : get("CAPeakLoadLabel");
            n[QStringLiteral("peak demand ") + i] = get("CAPeakDemandLabel");
        }
        return n;
    }
    // The display rounding of a number shown with one decimal, in English units.
    static double tolerance(const QString& name, bool fromMetric) {
        if (!fromMetric) return 0.05;
        if (name.startsWith(QLatin1String("total length")) || name.startsWith(QLatin1String("bore length")))
            return 0.05 / 0.3048 + 0.05;
        if (name.startsWith(QLatin1String("inlet")) || name.startsWith(QLatin1String("outlet")))
            return 0.05 * 9.0 / 5.0 + 0.05;
        if (name.startsWith(QLatin1String("peak load"))) return 0.05 / 0.2931 + 0.05;
        return 0.1;
    }
};

} // namespace

// The same design calculated in English and in metric units shows the same
// lengths, temperatures, loads and powers, to the display's rounding.
TEST_P(MethodUnitsTest, EnglishAndMetricAgree) {
    const int method = GetParam();
    // The user's road in one unit system, with loads windows of their own:
    // Design Day first, then the method.
    auto calculateIn = [&](bool metric) {
        enterBlockLoads(method == 2);
        if (HasFatalFailure()) return;
        newLinkedDesign();
        host.activeCaption = design->Caption(); // the window is the active one: its unit switch rules
        design->MetricCheckBox->setChecked(metric);
        EXPECT_EQ(design->metricCheck(), metric);
        if (method == 2)
            type(design, QStringLiteral("SOTimeText_2"), QStringLiteral("1")); // one year of hours
        click(design, QStringLiteral("CACalculateCommand_1"));
        if (method != 0) chooseMethod(method);
        messages.clear();
        click(design, QStringLiteral("CACalculateCommand_1"));
        EXPECT_FALSE(stale()) << messages.join(QStringLiteral(" | ")).toStdString();
    };
    calculateIn(false);
    if (HasFatalFailure()) return;
    const std::map<QString, double> english = englishNumbers();
    ASSERT_GT(english.at(QStringLiteral("total length 0")), 0.0);
    // The same window switched to metric shows the same numbers ...
    design->MetricCheckBox->setChecked(true);
    ASSERT_TRUE(design->metricCheck());
    const std::map<QString, double> switched = englishNumbers();
    // ... and calculates them again.
    click(design, QStringLiteral("CACalculateCommand_1"));
    const std::map<QString, double> recalculated = englishNumbers();
    delete design;
    design = nullptr;
    delete loads;
    loads = nullptr;
    // A window in metric units from the start.
    calculateIn(true);
    if (HasFatalFailure()) return;
    const std::map<QString, double> metric = englishNumbers();
    for (const auto& [name, value] : english) {
        EXPECT_NEAR(switched.at(name), value, tolerance(name, true))
            << "after the switch: " << name.toStdString();
        EXPECT_NEAR(recalculated.at(name), value, tolerance(name, true))
            << "calculated after the switch: " << name.toStdString();
        EXPECT_NEAR(metric.at(name), value, tolerance(name, true))
            << "metric throughout: " << name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Methods, MethodUnitsTest, ::testing::Values(0, 1, 2), [](const ::testing::TestParamInfo<int>& i) {
        return std::string(i.param == 0 ? "DesignDay" : i.param == 1 ? "Monthly" : "Hourly");
    });

// The rows boxes take only what can be a grid, and the bore count is always
// the grid's: rows across x rows down as the boxes show them.
TEST_F(BoreholeNumbersTest, BoreCountIsAlwaysTheGridShown) {
    enterBlockLoads();
    if (HasFatalFailure()) return;
    newLinkedDesign();
    const BoreholeDesign& d = design->designValues();
    struct Case {
        const char* across;
        const char* down;
        const char* acrossShown; // after leaving both boxes
        const char* downShown;
        int bores;
    };
    const Case cases[] = {
        {"5", "3", "5", "3", 15},        // a grid
        {"0.4", "4", "1", "4", 4},       // a fraction of a row is refused
        {"2.5", "3", "1", "3", 3},       // so is a half row
        {"200", "200", "200", "1", 200}, // 40000 bores cannot be counted: the second box is refused
        {"abc", "6", "1", "6", 6},       // letters read as nothing: 1 row, and 6 bores, not 0
        {"-3", "2", "1", "2", 2},        // below one row
    };
    for (const Case& c : cases) {
        type(design, QStringLiteral("PAPatternRowsText_0"), QStringLiteral("1"));
        type(design, QStringLiteral("PAPatternRowsText_1"), QStringLiteral("1"));
        type(design, QStringLiteral("PAPatternRowsText_0"), QLatin1String(c.across));
        type(design, QStringLiteral("PAPatternRowsText_1"), QLatin1String(c.down));
        const QString across = in<QLineEdit>(design, QStringLiteral("PAPatternRowsText_0"))->text();
        const QString down = in<QLineEdit>(design, QStringLiteral("PAPatternRowsText_1"))->text();
        EXPECT_EQ(across, QLatin1String(c.acrossShown)) << c.across << " x " << c.down;
        EXPECT_EQ(down, QLatin1String(c.downShown)) << c.across << " x " << c.down;
        EXPECT_EQ(d.numberOfBoreholes, c.bores) << c.across << " x " << c.down;
        EXPECT_EQ(d.numberOfBoreholes, d.rowsAcross * d.rowsDown) << c.across << " x " << c.down;
        EXPECT_EQ(in<QLabel>(design, QStringLiteral("CABoreholeNumberLabel_6"))->text(),
                  QString::number(c.bores));
        // The top panel's twin boxes show the same.
        EXPECT_EQ(in<QLineEdit>(design, QStringLiteral("PAPatternRowsText_2"))->text(), across);
        EXPECT_EQ(in<QLineEdit>(design, QStringLiteral("PAPatternRowsText_3"))->text(), down);
    }
}

// Inputs that cannot be calculated are refused with the program's message
// before any step: the results shown stay, the Calculate buttons stay stale
// and no result file (the EnergyPlus object) is written.
TEST_F(BoreholeNumbersTest, UnsoundInputsAreRefusedBeforeAnyStep) {
    enterBlockLoads();
    if (HasFatalFailure()) return;
    struct Case {
        const char* what;
        std::function<void(BoreholeNumbersTest&)> make;
        const char* message;
    };
    // Typed into a box, with Calculate clicked before the box is left.
    auto typing = [](const char* box, const char* text) {
        return [box, text](BoreholeNumbersTest& t) {
            t.in<QLineEdit>(t.design, QLatin1String(box))->setText(QLatin1String(text));
        };
    };
    auto fixedLength = [](BoreholeNumbersTest& t) {
        t.in<QCheckBox>(t.design, QStringLiteral("PAFixedLengthModeCheck"))->setChecked(true);
    };
    // No bores: rows of 0 no longer reach the design, in either mode: the
    // rows' box refuses them while they are typed, and the design keeps its
    // rows for Calculate.
    for (const bool fixed : {false, true}) {
        newLinkedDesign();
        if (fixed) fixedLength(*this);
        const auto rows = design->designValues().patternRows;
        typing(fixed ? "PAPatternRowsText_1" : "PAPatternRowsText_0", "0")(*this);
        EXPECT_EQ(design->designValues().patternRows, rows) << (fixed ? "fixed length" : "sizing");
    }
    const Case cases[] = {
        // A bore length of 0 no longer reaches the design: its box's rule
        // refuses it while it is typed (BHInputRulesWindowTest).
        {"pipe known by its outer diameter only",
         [](BoreholeNumbersTest& t) {
             auto* types = t.in<QComboBox>(t.design, QStringLiteral("PIPipeResistanceCombo_0"));
             const int od = types->findText(QStringLiteral("SCH40-OD"));
             ASSERT_GE(od, 0);
             types->setCurrentIndex(od);
         },
         "outer diameter"},
    };
    const QString idf = joinPath(documentsPath(), QStringLiteral("IDF Files/GFunct5.idf"));
    for (const Case& c : cases) {
        newLinkedDesign();
        click(design, QStringLiteral("CACalculateCommand_1"));
        ASSERT_FALSE(stale()) << c.what;
        c.make(*this);
        if (HasFatalFailure()) return;
        const std::map<QString, QString> before = screen(design);
        EXPECT_TRUE(stale()) << c.what;
        QFile::remove(idf);
        messages.clear();
        click(design, QStringLiteral("CACalculateCommand_1"));
        ASSERT_EQ(messages.size(), 1) << c.what << ": " << messages.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(messages[0].contains(QLatin1String(c.message)))
            << c.what << ": " << messages[0].toStdString();
        EXPECT_TRUE(stale()) << c.what;
        EXPECT_FALSE(QFile::exists(idf)) << c.what;
        const std::map<QString, QString> after = screen(design);
        for (const char* label : {"CATotalLengthLabel_0", "CATotalLengthLabel_1", "CAUnitInletLabel_0",
                                  "CAUnitInletLabel_1", "CAPeakDemandLabel_0", "CAFlowRateLabel_0"})
            EXPECT_EQ(after.at(QLatin1String(label)), before.at(QLatin1String(label)))
                << c.what << " " << label;
        delete design;
        design = nullptr;
    }
}

// A Monthly or Hourly run compares its own extreme inlet temperatures with
// the rated range of the Average Block window's heat pump: the warning and the
// red labels follow the temperatures the panel shows.
TEST_F(BoreholeNumbersTest, TimeStepRunsCompareTheirOwnExtremes) {
    struct Case {
        int method;
        const char* across;
        const char* down;
    };
    // The new design's 24 bores, and a field of 6 bores that the same loads
    // overheat beyond the heat pump's range (2 bores take the fluid beyond
    // what any heat pump takes: that run is refused, BHInputRulesWindowTest).
    const Case cases[] = {{1, "6", "4"}, {1, "3", "2"}, {2, "6", "4"}, {2, "3", "2"}};
    int warnings = 0, clean = 0;
    for (const Case& c : cases) {
        enterBlockLoads(c.method == 2);
        if (HasFatalFailure()) return;
        newLinkedDesign();
        if (c.method == 2) type(design, QStringLiteral("SOTimeText_2"), QStringLiteral("1"));
        click(design, QStringLiteral("CACalculateCommand_1"));
        chooseMethod(c.method);
        // The range warning is not shown before anything is calculated.
        EXPECT_TRUE(design->rangeErrorLbl->isHidden()) << c.method;
        type(design, QStringLiteral("PAPatternRowsText_0"), QLatin1String(c.across));
        type(design, QStringLiteral("PAPatternRowsText_1"), QLatin1String(c.down));
        messages.clear();
        click(design, QStringLiteral("CACalculateCommand_1"));
        ASSERT_FALSE(stale()) << messages.join(QStringLiteral(" | ")).toStdString();
        pump p;
        ASSERT_TRUE(loads->LOGetActivePump(p));
        const BoreholeDesign& d = design->designValues();
        const double high = shown(design, QStringLiteral("CAUnitInletLabel_0"));
        const double low = shown(design, QStringLiteral("CAUnitInletLabel_1"));
        EXPECT_NEAR(d.extremeInletTemps[0], high, 0.05);
        EXPECT_NEAR(d.extremeInletTemps[1], low, 0.05);
        const bool hot = d.extremeInletTemps[0] > p.ewt[5].temperature;
        const bool cold = d.extremeInletTemps[1] < p.ewt[0].temperature;
        const QColor method = c.method == 1 ? QColor(128, 0, 128) : QColor(0, 128, 0);
        auto colour = [this](int i) {
            return in<QWidget>(design, QStringLiteral("CAUnitInletLabel_%1").arg(i))
                ->palette()
                .color(QPalette::Text);
        };
        EXPECT_EQ(!design->rangeErrorLbl->isHidden(), hot || cold)
            << high << " / " << low << " against " << p.ewt[0].temperature << " - " << p.ewt[5].temperature;
        EXPECT_EQ(colour(0), hot ? QColor(Qt::red) : method);
        EXPECT_EQ(colour(6), hot ? QColor(Qt::red) : method);
        EXPECT_EQ(colour(1), cold ? QColor(Qt::red) : method);
        EXPECT_EQ(colour(7), cold ? QColor(Qt::red) : method);
        (hot || cold ? warnings : clean) += 1;
        delete design;
        design = nullptr;
        delete loads;
        loads = nullptr;
    }
    // Both outcomes were met.
    EXPECT_GT(warnings, 0);
    EXPECT_GT(clean, 0);
}

// Every input the calculation reads marks the results stale when it changes:
// the boxes of each page, the soil layers, and what the loads window hands
// over (monthly and hourly loads, design flow and inlet temperatures).
TEST_F(BoreholeNumbersTest, EveryInputKindMarksTheResultsStale) {
    enterBlockLoads(true);
    if (HasFatalFailure()) return;
    using Edit = std::function<void(BoreholeNumbersTest&)>;
    auto typing = [](const char* box, const char* text) -> Edit {
        return [box, text](BoreholeNumbersTest& t) {
            t.type(t.design, QLatin1String(box), QLatin1String(text));
        };
    };
    // A change made in the loads window, seen when the borehole window is activated again.
    auto inLoads = [](std::function<void(frmAvgBlock&)> change) -> Edit {
        return [change](BoreholeNumbersTest& t) {
            change(*t.loads);
            t.design->Form_Activate();
        };
    };
    const std::pair<const char*, Edit> cases[] = {
        {"fluid flow", typing("FLFlowRateText", "2.5")},
        {"soil conductivity", typing("SOThermalConductivityText", "1.7")},
        {"grout conductivity", typing("PIGroutConductivityText_0", "1.2")},
        {"rows", typing("PAPatternRowsText_0", "5")},
        {"separation", typing("PASeparationText_0", "25")},
        {"prediction time", typing("SOTimeText_0", "5")},
        {"soil layers",
         [](BoreholeNumbersTest& t) {
             t.click(t.design, QStringLiteral("SOConductivityLayerCommand_0"));
             EXPECT_FALSE(t.stale()) << "a layer without thickness changes nothing";
             t.type(t.design, QStringLiteral("SOLayerThicknessText"), QStringLiteral("40"));
             t.type(t.design, QStringLiteral("SOLayerConductivityText"), QStringLiteral("2.2"));
         }},
        {"monthly loads in the loads window", inLoads([](frmAvgBlock& l) {
             l.ZoneList(0)->setTotalLoads(6, 0, l.ZoneList(0)->totalLoads(6, 0) * 2);
         })},
        {"hourly loads in the loads window", inLoads([](frmAvgBlock& l) {
             l.ZoneList(0)->setHourlyLoads(4000, 0, l.ZoneList(0)->hourlyLoads(4000, 0) + 10);
         })},
        {"flow in the loads window", inLoads([](frmAvgBlock& l) { l.setFlowRate(l.flowRate() + 0.5); })},
        {"inlet temperature in the loads window",
         inLoads([](frmAvgBlock& l) { l.setInletTemp(0, l.inletTemp(0) - 3); })},
    };
    for (const auto& [what, edit] : cases) {
        newLinkedDesign();
        click(design, QStringLiteral("CACalculateCommand_1"));
        ASSERT_FALSE(stale()) << what;
        design->Form_Activate(); // nothing changed: still current
        ASSERT_FALSE(stale()) << what;
        edit(*this);
        EXPECT_TRUE(stale()) << what;
        delete design;
        design = nullptr;
    }
}

// The graph command of the Design Day method runs one calculation per year
// before it charts the inlet temperatures by year: a refused run opens no
// chart, the runs can be cancelled, and the command says what it does.
TEST_F(BoreholeNumbersTest, ByYearGraphOpensOnlyOnCompletedRunsAndCanBeCancelled) {
    enterBlockLoads();
    if (HasFatalFailure()) return;
    int charts = 0;
    struct CountingCharts : ChartOpener {
        explicit CountingCharts(int& count) : count(count) {}
        void openResultsGraph(ResultsGraphKind, const QString&, const QString&) override { ++count; }
        void openCompareResults(QPointer<QObject>&, const QString&) override {}
        void openHybridSummary(const QString&) override {}
        int& count;
    } counting{charts};
    ChartOpener* const opener = chartOpener();
    setChartOpener(&counting);
    struct Restore {
        ChartOpener* f;
        ~Restore() { setChartOpener(f); }
    } restore{opener};

    newLinkedDesign();
    type(design, QStringLiteral("SOTimeText_2"), QStringLiteral("3"));
    click(design, QStringLiteral("CACalculateCommand_1"));
    auto* graph = in<QPushButton>(design, QStringLiteral("CATimeNewGraphCommand_1"));
    EXPECT_FALSE(graph->text().isEmpty());
    EXPECT_FALSE(graph->toolTip().isEmpty());
    auto* compare = in<QPushButton>(design, QStringLiteral("CARecallLast"));
    EXPECT_EQ(compare->text(), QStringLiteral("Compare Mode Results"));
    const double years = design->designValues().numberOfYears;

    // Completed runs: the chart opens.
    design->CATimeNewGraphCommand_Click(1);
    EXPECT_EQ(charts, 1);
    EXPECT_EQ(design->designValues().numberOfYears, years);

    // Cancelled after the first year: no chart, the design as it was.
    QTimer::singleShot(0, design->cmdCancelHrly, [this] { design->cmdCancelHrly->click(); });
    design->CATimeNewGraphCommand_Click(1);
    EXPECT_EQ(charts, 1);
    EXPECT_TRUE(design->cmdCancelHrly->isHidden());
    EXPECT_EQ(design->designValues().numberOfYears, years);
    EXPECT_FALSE(design->designValues().fixedLengthMode);

    // Refused runs (a pipe known by its outer diameter only): no chart.
    auto* types = in<QComboBox>(design, QStringLiteral("PIPipeResistanceCombo_0"));
    const int od = types->findText(QStringLiteral("SCH40-OD"));
    ASSERT_GE(od, 0);
    types->setCurrentIndex(od);
    messages.clear();
    design->CATimeNewGraphCommand_Click(1);
    EXPECT_EQ(charts, 1);
    EXPECT_EQ(messages.size(), 1) << messages.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(design->designValues().numberOfYears, years);
}

// A Monthly and an Hourly run with a catalogue pump chosen, on fields from
// short to very long, the Hourly one with loads that are zero in most hours:
// every heat pump EER and COP the panel shows is a number within the best
// rating row of the chosen unit (within its curves' fit), the peak demand is
// the units' power (above 0), and no heat pump is said to be missing.
TEST_F(BoreholeNumbersTest, TimeStepEfficienciesStayWithinTheChosenUnitsRatings) {
    struct Case {
        int method;
        const char* pumpName;
        const char* units;
        const char* boreLength;
    };
    const Case cases[] = {{1, "NV-036", "4", "300"},
                          {1, "NV-036", "4", "1000"},
                          {1, "NV-036", "4", "10000"},
                          {2, "NV-024", "5", "300"},
                          {2, "NV-024", "5", "1000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pumpName) + " at " + c.boreLength + " ft, method " +
                     std::to_string(c.method));
        enterBlockLoads(c.method == 2);
        if (HasFatalFailure()) return;
        auto* models = in<QComboBox>(loads, QStringLiteral("LOPumpNameCombo"));
        models->setCurrentIndex(models->findText(QLatin1String(c.pumpName), Qt::MatchContains));
        models->setEditText(QLatin1String(c.pumpName));
        in<QLineEdit>(loads, QStringLiteral("LONumberOfUnitsText_1"))->setText(QLatin1String(c.units));
        click(loads, QStringLiteral("LOSelectPumpCommand"));
        pump p;
        ASSERT_TRUE(loads->LOGetActivePump(p));
        ASSERT_EQ(p.name, QLatin1String(c.pumpName));
        newLinkedDesign();
        if (c.method == 2) type(design, QStringLiteral("SOTimeText_2"), QStringLiteral("1"));
        click(design, QStringLiteral("CACalculateCommand_1"));
        chooseMethod(c.method);
        type(design, QStringLiteral("PASeparationText_2"), QLatin1String(c.boreLength));
        messages.clear();
        click(design, QStringLiteral("CACalculateCommand_1"));
        ASSERT_FALSE(stale()) << messages.join(QStringLiteral(" | ")).toStdString();
        for (int m = 0; m < 2; ++m) {
            // The unit's best rating row: capacity / (power x 3.412) over its
            // three rating points of the mode and both rated flows.
            double best = 0;
            for (int point = m == 0 ? 3 : 0, last = point + 3; point < last; ++point)
                for (int f = 0; f < 2; ++f) {
                    const HeatMode& h = p.ewt[point].flowRate[f].HeatMode[m];
                    if (h.watts > 0) best = std::max(best, h.capacity / (h.watts * 3.412));
                }
            const double eer = m == 0 ? 3.412 : 1.0; // cooling shows its EER in English units
            for (const char* label : {"CAPumpCOPLabel", "CASystemCOPLabel"}) {
                const QString text =
                    in<QLabel>(design, QStringLiteral("%1_%2").arg(QLatin1String(label)).arg(m))->text();
                SCOPED_TRACE(std::string(label) + " " + std::to_string(m) + ": " + text.toStdString());
                EXPECT_NE(text, GetResourceText(18703));
                EXPECT_GT(Val(text), 0.0);
                EXPECT_LE(Val(text) / eer, best * (1.0 + kFitAllowance) + 0.05);
            }
            EXPECT_GT(shown(design, QStringLiteral("CAPeakDemandLabel_%1").arg(m)), 0.0) << m;
        }
        EXPECT_TRUE(in<QLabel>(design, QStringLiteral("CACapacityNoteLabel"))->text().isEmpty());
        delete design;
        design = nullptr;
        delete loads;
        loads = nullptr;
    }
}
