// The surface water window driven as a user drives it: boxes typed into and
// left, buttons clicked, a real Average Block Loads window linked, the
// design file and the settings file written and read back through windows.
#include "surfacewater/ui/frmSWDesign.h"
#include "common/core/Folders.h"
#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/TextFile.h"
#include "common/tests/RuleCoverage.h"
#include "common/ui/InputWidgets.h"
#include "common/ui/MessageBox.h"
#include "common/ui/NumericBox.h"
#include "designframe/core/DesignFrameTexts.h"
#include "designframe/core/LinkedLoads.h"
#include "engineering/core/FluidEntry.h"
#include "loads/tests/LoadsTestSupport.h"
#include "loads/ui/AvgBlockHost.h"
#include "loads/ui/LoadsHost.h"
#include "loads/ui/StandaloneLoadsHost.h"
#include "loads/ui/frmAvgBlock.h"
#include "surfacewater/core/SurfaceWaterEngine.h"
#include "surfacewater/core/SurfaceWaterFiles.h"
#include "surfacewater/core/SurfaceWaterInputRules.h"
#include "surfacewater/tests/SurfaceWaterFixture.h"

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
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace cvn {
namespace {

// A cooling-dominated building month by month (cooling total and peak,
// heating total and peak): July carries the cooling peak of 100 kBtu/h.
const char* const kMonthlyTable[12] = {"3000\t30\t20000\t60", "3000\t30\t18000\t55", "8000\t50\t12000\t45",
                                       "15000\t70\t6000\t35", "20000\t80\t2000\t20", "28000\t95\t0\t0",
                                       "30000\t100\t0\t0",    "29000\t98\t0\t0",     "20000\t80\t1000\t15",
                                       "12000\t60\t6000\t35", "5000\t40\t12000\t45", "3000\t30\t18000\t55"};

class SurfaceWaterWindow : public ::testing::Test {
public:
    void SetUp() override {
        if (loadResourceLibrary(1033) == 0) GTEST_SKIP() << "the English language library is not built";
        QDir(documentsPath()).removeRecursively();
        QDir().mkpath(documentsPath());
        setLoadsHost(&loadsHost);
        setAvgBlockHost(&blockHost);
        setMsgBoxAnswerer([this](const MsgBoxCall& c) {
            messages << c.text;
            return answer;
        });
    }
    void TearDown() override {
        for (frmSWDesign* w : windows)
            delete w;
        delete loads;
        setMsgBoxAnswerer({});
        setLoadsHost(nullptr);
        setAvgBlockHost(nullptr);
    }

    template <typename T = QWidget> T* in(QWidget* window, const QString& name) const {
        T* t = window->findChild<T*>(name);
        EXPECT_NE(t, nullptr) << name.toStdString();
        return t;
    }
    QString text(QWidget* window, const QString& name) const {
        if (auto* e = window->findChild<QLineEdit*>(name)) return e->text();
        if (auto* l = window->findChild<QLabel*>(name)) return l->text();
        ADD_FAILURE() << name.toStdString();
        return {};
    }
    void click(QWidget* window, const QString& name) { in<QAbstractButton>(window, name)->click(); }
    // Typed into a box and left, as a user does it.
    void type(QWidget* window, const QString& box, const QString& t) {
        auto* e = in<QLineEdit>(window, box);
        ASSERT_NE(e, nullptr);
        e->setText(t);
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(e, &out);
    }

    frmSWDesign* newWindow() {
        auto* w = new frmSWDesign(&host);
        windows << w;
        w->setTransferPauseMs(0);
        w->setMyID(51);
        w->setCounter(1);
        w->Form_Load();
        w->setCaption(QStringLiteral("Surface Water Design Project #1"));
        return w;
    }
    frmSWDesign* openWindow(const QString& path) {
        host.opening = true;
        host.openingFile = path;
        auto* w = new frmSWDesign(&host);
        windows << w;
        w->setTransferPauseMs(0);
        w->setMyID(52);
        w->setCounter(2);
        w->Form_Load();
        host.opening = false;
        return w;
    }

    // The block's monthly table pasted and taken as its loads; then a catalogue model chosen.
    void enterBlockLoads() {
        ASSERT_NO_FATAL_FAILURE(test::installSampleCatalogue());
        loads = frmAvgBlock::create();
        ASSERT_TRUE(loads->catalogueHasSeries());
        click(loads, QStringLiteral("LONewCommand"));
        click(loads, QStringLiteral("LOEqvHoursCommand_2"));
        QStringList rows;
        for (const char* r : kMonthlyTable)
            rows << QString::fromLatin1(r);
        QGuiApplication::clipboard()->setText(rows.join(QLatin1Char('\n')) + QLatin1Char('\n'));
        click(loads, QStringLiteral("cmdImport_3"));
        click(loads, QStringLiteral("cmdImport_1"));
        click(loads, QStringLiteral("LOSelectCommand"));
        auto* models = in<QComboBox>(loads, QStringLiteral("LOPumpNameCombo"));
        ASSERT_GT(models->count(), 1);
        models->setEditText(models->itemText(1));
        in<QLineEdit>(loads, QStringLiteral("LONumberOfUnitsText_1"))->setText(QStringLiteral("4"));
        click(loads, QStringLiteral("LOSelectPumpCommand"));
    }
    // The window linked to the loads window as the main window's Link does it.
    void link(frmSWDesign* w) {
        host.avgBlockWindow = loads;
        LoadsModule& l = *loads;
        w->setLinkType(l.name());
        w->setLoadsHome(&l);
        l.setCaption(QStringLiteral("Average Block Loads - Surface Water Design Project #1"));
        w->setImgLinkLight(8, true);
        w->setImgLinkLight(6, false);
        w->TransferLoadsVariablesIn();
        l.InitializeHeatPumpLists();
        w->Form_Activate();
    }

    StandaloneLoadsHost loadsHost;
    StandaloneAvgBlockHost blockHost;
    StandaloneSWHost host;
    frmAvgBlock* loads = nullptr;
    QList<frmSWDesign*> windows;
    QStringList messages;
    int answer = vbNo;
};

TEST_F(SurfaceWaterWindow, NewWindowShowsTheBuiltInDesignOnEveryPage) {
    frmSWDesign* w = newWindow();
    auto* tabs = in<QTabWidget>(w, QStringLiteral("SWTabs"));
    ASSERT_EQ(tabs->count(), 7);
    const char* captions[7] = {"Results",       "Fluid",    "Soil",       "Piping",
                               "Surface Water", "Extra kW", "Information"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(tabs->tabText(i), QString::fromLatin1(captions[i]));
    EXPECT_EQ(text(w, QStringLiteral("FLInletTempText_0")), QStringLiteral("55.0"));
    EXPECT_EQ(text(w, QStringLiteral("FLInletTempText_3")), QStringLiteral("36.0"));
    EXPECT_EQ(text(w, QStringLiteral("FLMinFlowText_1")), QStringLiteral("4.2"));
    EXPECT_EQ(text(w, QStringLiteral("WALoopTempText_1")), QStringLiteral("39.2"));
    EXPECT_EQ(text(w, QStringLiteral("WASurfaceAreaText")), QStringLiteral("4000"));
    EXPECT_EQ(text(w, QStringLiteral("PIHeaderLengthText_1")), QStringLiteral("50.0"));
    EXPECT_EQ(text(w, QStringLiteral("EKWPumpEfficiencyText")), QStringLiteral("80"));
    // Average soil after loading: diffusivity 0.6, corrected 74.9 / 49.9 F.
    EXPECT_EQ(w->design().soilDiffusivity, 0.6);
    EXPECT_EQ(text(w, QStringLiteral("SOCorrectedTempText_0")), QStringLiteral("74.9"));
    EXPECT_EQ(text(w, QStringLiteral("SOCorrectedTempText_1")), QStringLiteral("49.9"));
    EXPECT_EQ(in<QComboBox>(w, QStringLiteral("WASurfaceWaterTypeCombo"))->currentText(),
              QStringLiteral(" Pond"));
    EXPECT_TRUE(w->calculationStale());
    EXPECT_TRUE(w->summaryShown());
    // The full layout: the summary's Calculate button, not the results page's.
    EXPECT_FALSE(in<QWidget>(w, QStringLiteral("CACalculateCommand_0"))->isVisibleTo(w));
    EXPECT_TRUE(in<QWidget>(w, QStringLiteral("CACalculateCommand_1"))->isVisibleTo(w));
    EXPECT_EQ(w->design().project.currentDate, QDate::currentDate());
}

// A minimum circuit flow the rule refuses is told what the rule takes on the
// side it leaves: more than no flow, at most 212 gpm (802.5 L/min); the
// design keeps the flow it held.
TEST_F(SurfaceWaterWindow, MinimumCircuitFlowRefusalsSayWhatIsTaken) {
    const struct {
        bool metric;
        const char* typed;
        const char* told;
    } cases[] = {
        {false, "0",
         "Minimum circuit flow rate must be greater than 0 gpm.\nMinimum circuit flow rate is kept at 2.8."},
        {false, "-1",
         "Minimum circuit flow rate must be greater than 0 gpm.\nMinimum circuit flow rate is kept at 2.8."},
        {false, "213",
         "Minimum circuit flow rate must be at most 212 gpm.\nMinimum circuit flow rate is kept at 2.8."},
        // 212 gpm x 3.785412 L/gal = 802.507 L/min, said and held at the
        // box's one decimal, inward: 802.5. The 2.8 gpm held show as 10.6 L/min.
        {true, "803",
         "Minimum circuit flow rate must be at most 802.5 L/min.\nMinimum circuit flow rate is kept at "
         "10.6."},
        {true, "0",
         "Minimum circuit flow rate must be greater than 0 L/min.\nMinimum circuit flow rate is kept at "
         "10.6."},
    };
    for (const auto& c : cases) {
        frmSWDesign* w = newWindow();
        if (c.metric) w->setMetricCheck(1);
        const double held = w->design().minflowRate[0];
        messages.clear();
        type(w, QStringLiteral("FLMinFlowText_0"), QString::fromLatin1(c.typed));
        EXPECT_EQ(w->design().minflowRate[0], held) << c.typed;
        EXPECT_EQ(messages.join(u'|').toStdString(), c.told) << c.typed;
    }
}

// An entry out of range (or text that is no number) is refused: the design
// keeps the value it held, and every box showing it shows it. No default of
// the box's or of its rule takes its place; an emptied box gets its zero rule.
TEST_F(SurfaceWaterWindow, OutOfRangeEntriesKeepTheValuesHeld) {
    frmSWDesign* w = newWindow();
    const SurfaceWaterDesign before = w->design();
    // Inlet 250 in the top strip: both cooling boxes show the inlet held.
    type(w, QStringLiteral("FLInletTempText_2"), QStringLiteral("250"));
    EXPECT_EQ(w->design().inletTemp[0], before.inletTemp[0]);
    const QString cooling = Format(before.inletTemp[0], u"###0.0");
    EXPECT_EQ(text(w, QStringLiteral("FLInletTempText_0")), cooling);
    EXPECT_EQ(text(w, QStringLiteral("FLInletTempText_2")), cooling);
    type(w, QStringLiteral("FLInletTempText_1"), QStringLiteral("250"));
    EXPECT_EQ(w->design().inletTemp[1], before.inletTemp[1]);
    // An emptied inlet box becomes 32 F on leaving.
    type(w, QStringLiteral("FLInletTempText_1"), QString());
    EXPECT_EQ(w->design().inletTemp[1], 32);
    EXPECT_EQ(text(w, QStringLiteral("FLInletTempText_3")), QStringLiteral("32.0"));
    // A flow of 2.5 gpm/ton is taken; letters keep it.
    type(w, QStringLiteral("FLFlowRateText"), QStringLiteral("2.5"));
    EXPECT_EQ(w->design().flowRate, 2.5);
    type(w, QStringLiteral("FLFlowRateText"), QStringLiteral("abc"));
    EXPECT_EQ(w->design().flowRate, 2.5);
    EXPECT_EQ(text(w, QStringLiteral("FLFlowRateText")), QStringLiteral("2.5"));
    type(w, QStringLiteral("FLMinFlowText_0"), QStringLiteral("300"));
    EXPECT_EQ(w->design().minflowRate[0], before.minflowRate[0]);
    // Soil: -5 F ground and day 400 keep what is held; an emptied winter day 34.
    type(w, QStringLiteral("SOGroundTempText"), QStringLiteral("-5"));
    EXPECT_EQ(w->design().groundTemp, before.groundTemp);
    type(w, QStringLiteral("SODayText_0"), QStringLiteral("400"));
    EXPECT_EQ(w->design().extremeDay[0], before.extremeDay[0]);
    type(w, QStringLiteral("SODayText_1"), QString());
    EXPECT_EQ(w->design().extremeDay[1], 34);
    // Water: winter 250 F keeps the winter water held.
    type(w, QStringLiteral("WALoopTempText_1"), QStringLiteral("250"));
    EXPECT_EQ(w->design().loopWaterTemp[1], before.loopWaterTemp[1]);
    // Power: 20000 kW additional and an efficiency of 120 % keep what is held.
    type(w, QStringLiteral("EKWPumpPowerText_2"), QStringLiteral("20000"));
    EXPECT_EQ(w->design().extraKW[2], before.extraKW[2]);
    type(w, QStringLiteral("EKWPumpEfficiencyText"), QStringLiteral("120"));
    EXPECT_EQ(w->design().pumpMotorEfficiency, before.pumpMotorEfficiency);
    // Piping: 0 parallel circuits in the summary copy keep the 1 held in both boxes; 2.5 rounds to 2, 3.5
    // to 4.
    type(w, QStringLiteral("PIParallelLoopsText_3"), QStringLiteral("0"));
    EXPECT_EQ(w->design().parallelLoopNumber[1], 1);
    EXPECT_EQ(text(w, QStringLiteral("PIParallelLoopsText_1")), QStringLiteral("1"));
    type(w, QStringLiteral("PIParallelLoopsText_0"), QStringLiteral("2.5"));
    EXPECT_EQ(w->design().parallelLoopNumber[0], 2);
    type(w, QStringLiteral("PIParallelLoopsText_0"), QStringLiteral("3.5"));
    EXPECT_EQ(w->design().parallelLoopNumber[0], 4);
    type(w, QStringLiteral("PIHeaderLengthText_2"), QStringLiteral("-4"));
    EXPECT_EQ(w->design().headerLength[2], 0);
}

// A season's water and its mode's inlet are held apart by refusing the entry
// that would bring them together, from either side, naming both: neither
// is moved to make room for the other.
TEST_F(SurfaceWaterWindow, WaterAndInletTemperaturesStayApart) {
    frmSWDesign* w = newWindow();
    type(w, QStringLiteral("FLInletTempText_0"), QStringLiteral("90"));
    messages.clear();
    type(w, QStringLiteral("WALoopTempText_0"), QStringLiteral("92"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0],
              QStringLiteral("The cooling inlet temperature cannot be less than the summer surface water "
                             "temperature. Summer water temperature was not set to 92 °F, as Cooling inlet "
                             "temperature is 90 °F.\nSummer water temperature is kept at 46.0."));
    EXPECT_EQ(w->design().loopWaterTemp[0], 46);
    EXPECT_EQ(w->design().inletTemp[0], 90);
    EXPECT_EQ(text(w, QStringLiteral("WALoopTempText_0")), QStringLiteral("46.0"));
    // The inlet's side of the same rule: a cooling inlet at the summer water.
    messages.clear();
    type(w, QStringLiteral("FLInletTempText_0"), QStringLiteral("46"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].endsWith(
        QStringLiteral("Cooling inlet temperature was not set to 46 °F, as Summer "
                       "water temperature is 46 °F.\nCooling inlet temperature is kept at 90.0.")))
        << messages[0].toStdString();
    EXPECT_EQ(w->design().inletTemp[0], 90);
    EXPECT_EQ(w->design().loopWaterTemp[0], 46);
    // The winter water above the heating inlet is taken as typed, without a word.
    messages.clear();
    type(w, QStringLiteral("WALoopTempText_1"), QStringLiteral("60"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    EXPECT_EQ(w->design().loopWaterTemp[1], 60);
}

TEST_F(SurfaceWaterWindow, HeaderLinesAndLengthsExcludeEachOther) {
    frmSWDesign* w = newWindow();
    // No branch lines: the branch inputs are disabled.
    EXPECT_FALSE(in<QLineEdit>(w, QStringLiteral("PIHeaderLengthText_3"))->isEnabled());
    type(w, QStringLiteral("PIHeaderNumberText_1"), QStringLiteral("2"));
    EXPECT_EQ(w->design().headerNumber[1], 2);
    EXPECT_TRUE(in<QLineEdit>(w, QStringLiteral("PIHeaderLengthText_2"))->isEnabled());
    // A primary length in water keeps the branch length in soil off.
    type(w, QStringLiteral("PIHeaderLengthText_0"), QStringLiteral("20"));
    EXPECT_FALSE(in<QLineEdit>(w, QStringLiteral("PIHeaderLengthText_3"))->isEnabled());
    type(w, QStringLiteral("PIHeaderLengthText_0"), QStringLiteral("0"));
    EXPECT_TRUE(in<QLineEdit>(w, QStringLiteral("PIHeaderLengthText_3"))->isEnabled());
    type(w, QStringLiteral("PIHeaderLengthText_3"), QStringLiteral("10"));
    EXPECT_EQ(w->design().headerLength[3], 10);
    EXPECT_FALSE(in<QLineEdit>(w, QStringLiteral("PIHeaderLengthText_0"))->isEnabled());
    // Back to no branch lines: their boxes are off, and their values stay
    // (the calculation reads them only while there are branches).
    type(w, QStringLiteral("PIHeaderNumberText_1"), QStringLiteral("0"));
    EXPECT_EQ(w->design().headerNumber[1], 0);
    EXPECT_EQ(w->design().headerLength[3], 10);
    EXPECT_EQ(text(w, QStringLiteral("PIHeaderLengthText_3")), QStringLiteral("10.0"));
    EXPECT_FALSE(in<QLineEdit>(w, QStringLiteral("PIHeaderLengthText_3"))->isEnabled());
    // A primary count below 1 is 1. Header lines are whole lines: a fraction
    // (once kept as 2.5 while the box showed "3") is refused with a message,
    // and the box shows the number held.
    type(w, QStringLiteral("PIHeaderNumberText_0"), QStringLiteral("0"));
    EXPECT_EQ(w->design().headerNumber[0], 1);
    messages.clear();
    type(w, QStringLiteral("PIHeaderNumberText_0"), QStringLiteral("2.5"));
    EXPECT_EQ(w->design().headerNumber[0], 1);
    EXPECT_EQ(text(w, QStringLiteral("PIHeaderNumberText_0")), QStringLiteral("1"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("2.5"))) << messages[0].toStdString();
    // The message names the input as its rule does.
    EXPECT_TRUE(messages[0].startsWith(surfaceWaterRule(SwInput::HeaderLines).name + QStringLiteral(": ")))
        << messages[0].toStdString();
    type(w, QStringLiteral("PIHeaderNumberText_0"), QStringLiteral("3"));
    EXPECT_EQ(w->design().headerNumber[0], 3);
    EXPECT_EQ(text(w, QStringLiteral("PIHeaderNumberText_0")), QStringLiteral("3"));
    // Choosing the 5 in. branch header takes its coefficients.
    auto* branch = in<QComboBox>(w, QStringLiteral("PIHeaderPipeSizeCombo_1"));
    branch->setCurrentIndex(9);
    emit branch->activated(9);
    EXPECT_EQ(w->design().headerPipeSize[1], 12);
    EXPECT_EQ(w->design().headerWaterCoefficient[1], 0.022);
    EXPECT_EQ(w->design().headerSoilCoefficient[1], 0.0024);
}

TEST_F(SurfaceWaterWindow, PumpPowerGivesTheRequiredInputPower) {
    frmSWDesign* w = newWindow();
    type(w, QStringLiteral("EKWPumpPowerText_1"), QStringLiteral("2")); // hP
    EXPECT_NEAR(w->design().extraKW[1], 2 * 0.74571, 1e-12);
    EXPECT_NEAR(w->design().extraKW[0], 2 * 0.74571 / 0.8, 1e-12);
    EXPECT_EQ(text(w, QStringLiteral("EKWPumpPowerText_0")), QStringLiteral("1.9"));
    // Metric: the same pump shows in kW, nothing stored changes.
    w->setMetricCheck(1);
    EXPECT_EQ(text(w, QStringLiteral("EKWPumpPowerText_1")), QStringLiteral("1.5"));
    EXPECT_NEAR(w->design().extraKW[1], 2 * 0.74571, 1e-12);
}

TEST_F(SurfaceWaterWindow, UnitSwitchShowsMetricWithoutChangingStoredValues) {
    frmSWDesign* w = newWindow();
    const SurfaceWaterDesign before = w->design();
    w->setMetricCheck(1);
    EXPECT_EQ(text(w, QStringLiteral("FLInletTempText_1")), QStringLiteral("2.2"));   // 36 F
    EXPECT_EQ(text(w, QStringLiteral("FLFlowRateText")), QStringLiteral("11.4"));     // 3 gpm/ton
    EXPECT_EQ(text(w, QStringLiteral("SOHeaderDepthText")), QStringLiteral("1.22"));  // 4 ft
    EXPECT_EQ(text(w, QStringLiteral("SOAirTempSwingText")), QStringLiteral("12.2")); // 22 F difference
    EXPECT_EQ(text(w, QStringLiteral("WASurfaceAreaText")), QStringLiteral("371.8")); // 4000 x 0.09294
    EXPECT_EQ(text(w, QStringLiteral("WALoopPipeDepthText")), QStringLiteral("3.7"));
    EXPECT_EQ(text(w, QStringLiteral("SOCorrectedTempText_0")), QStringLiteral("23.8"));
    w->setMetricCheck(0);
    test::expectSameStoredValues(before, w->design());
    EXPECT_EQ(w->design().headerDepth, 4);
    EXPECT_EQ(w->design().airTempSwing, 22);
}

TEST_F(SurfaceWaterWindow, LinkedLoadsCalculateEndToEnd) {
    ASSERT_NO_FATAL_FAILURE(enterBlockLoads());
    frmSWDesign* w = newWindow();
    link(w);
    EXPECT_EQ(w->zoneNumber(), 1);
    EXPECT_EQ(static_cast<LoadsModule*>(loads)->designLinkID(), 51);
    EXPECT_TRUE(w->imgLinkLight(8));
    // The design's project information goes to the loads window.
    type(w, QStringLiteral("INProjectNameText"), QStringLiteral("Lake House"));
    EXPECT_EQ(w->design().project.projectName, QStringLiteral("Lake House"));
    // Describe the water body and the headers, then calculate.
    type(w, QStringLiteral("FLInletTempText_0"), QStringLiteral("80"));
    type(w, QStringLiteral("FLInletTempText_1"), QStringLiteral("35")); // below the 39.2 F winter water
    type(w, QStringLiteral("WALoopTempText_0"), QStringLiteral("70"));
    type(w, QStringLiteral("PIHeaderLengthText_1"), QStringLiteral("100"));
    click(w, QStringLiteral("CACalculateCommand_1"));
    EXPECT_FALSE(w->calculationStale());
    const SurfaceWaterDesign& d = w->design();
    EXPECT_EQ(static_cast<LoadsModule*>(loads)->projectInformation().projectName,
              QStringLiteral("Lake House"));
    // July's peak of 100 kBtu/h leads the cooling design day block.
    ASSERT_GT(d.peakLoad[0], 0);
    EXPECT_NEAR(d.systemFlowRate[0], 3.0 * d.peakLoad[0] / 12, 1e-9);
    EXPECT_GT(d.totalCircuitLength[0], 0);
    // The same inputs through the engine alone give the same lengths.
    SurfaceWaterDesign again = d;
    calculateSurfaceWater(again, false);
    EXPECT_EQ(again.totalCircuitLength, d.totalCircuitLength);
    EXPECT_EQ(text(w, QStringLiteral("CATotalLengthLabel_0")), Format(d.totalCircuitLength[0], u"###0.0"));
    EXPECT_EQ(text(w, QStringLiteral("CATotalLengthLabel_4")), Format(d.totalCircuitLength[0], u"###0.0"));
    EXPECT_EQ(text(w, QStringLiteral("CAFlowRateLabel_0")), Format(d.systemFlowRate[0], u"###0.0"));
    EXPECT_EQ(text(w, QStringLiteral("CAUnitInletLabel_6")), QStringLiteral("80.0"));
    // A changed input marks the results stale until the next Calculate.
    type(w, QStringLiteral("PILoopHeadLossText_0"), QStringLiteral("4"));
    EXPECT_TRUE(w->calculationStale());
}

TEST_F(SurfaceWaterWindow, DesignFileRoundTripThroughWindows) {
    QTemporaryDir dir;
    frmSWDesign* w = newWindow();
    SurfaceWaterDesign values = test::everyValueSet();
    values.workingZoneFile.clear(); // unlinked: no zone file to look for
    values.linkType.clear();
    values.zoneNumber = 0;
    values.zoneCount = 0;
    values.ReDimZoneList(0);
    takeRunResults(values); // calculated as it is: without loads of its own
    SurfaceWaterDesign& d = w->design();
    const int id = d.myID, slot = d.Counter;
    d = values;
    d.myID = id;
    d.Counter = slot;
    const QString path = dir.filePath(QStringLiteral("a.b.cvn"));
    ASSERT_TRUE(w->saveCVNFile(path));
    frmSWDesign* back = openWindow(path);
    ASSERT_TRUE(back->openedOk());
    SurfaceWaterDesign expected = values;
    expected.workingZoneDirectory = values.workingZoneDirectory;
    test::expectSameStoredValues(expected, back->design());
    EXPECT_EQ(back->Caption(), QStringLiteral("Surface Water Design Project - a"));
    EXPECT_EQ(back->FileName(), QStringLiteral("a.b.cvn"));
    EXPECT_FALSE(back->calculationStale());
    // The pages show what was read.
    EXPECT_EQ(text(back, QStringLiteral("INProjectNameText")), QStringLiteral("Lake House"));
    EXPECT_EQ(text(back, QStringLiteral("FLInletTempText_0")), QStringLiteral("85.5"));
    EXPECT_EQ(text(back, QStringLiteral("PIHeaderNumberText_0")), QStringLiteral("2"));
    EXPECT_TRUE(in<QAbstractButton>(back, QStringLiteral("PISlinkyOption_0"))->isChecked());
    EXPECT_TRUE(in<QAbstractButton>(back, QStringLiteral("FLAutoEntryCheck"))->isChecked());
    EXPECT_EQ(in<QComboBox>(back, QStringLiteral("WASurfaceWaterTypeCombo"))->currentText(),
              QStringLiteral(" River"));
    EXPECT_EQ(text(back, QStringLiteral("CATotalLengthLabel_0")),
              Format(values.totalCircuitLength[0], u"###0.0"));
    // The file written again by the reopened window is the same file, but
    // for the line before the last: the digest of the loads the window holds
    // (none here, its zone file is not there).
    const QString again = dir.filePath(QStringLiteral("again.cvn"));
    ASSERT_TRUE(back->saveCVNFile(again));
    const QStringList written = readTextLines(again);
    const QStringList first = readTextLines(path);
    ASSERT_EQ(written.size(), first.size());
    EXPECT_EQ(written.mid(17, written.size() - 19), first.mid(17, first.size() - 19));
    EXPECT_EQ(written.last(), first.last());
    EXPECT_EQ(written[written.size() - 2].toLatin1(),
              loadsDigest(back->design(), surfaceWaterLoadsRules(back->design())));
}

// The defaults file handed to the next window (and one cut short) is tested
// over every kind (app DefaultsKinds); the surface water's own part: its
// water and the summary's copy of the inlet box.
TEST_F(SurfaceWaterWindow, SettingsFileGivesTheNextNewWindowItsWater) {
    frmSWDesign* w = newWindow();
    type(w, QStringLiteral("FLInletTempText_0"), QStringLiteral("85"));
    type(w, QStringLiteral("WASurfaceAreaText"), QStringLiteral("2500"));
    ASSERT_TRUE(w->saveINIFile());
    frmSWDesign* next = newWindow();
    EXPECT_EQ(next->design().surfaceArea, 2500);
    EXPECT_EQ(text(next, QStringLiteral("FLInletTempText_2")), QStringLiteral("85.0"));
}

TEST_F(SurfaceWaterWindow, ResidentialViewShowsTheShortForm) {
    frmSWDesign* w = newWindow();
    // Manual entry first: the residential view hides it and leaves it as it is.
    if (in<QCheckBox>(w, "FLAutoEntryCheck")->isChecked()) click(w, QStringLiteral("FLAutoEntryCheck"));
    ASSERT_FALSE(w->design().autoFluidEntryOn);
    const struct {
        const char* name;
        bool residential; // shown in the residential view
    } cases[] = {
        {"FLAutoEntryCheck", false},
        {"EKWFrame_2", false},
        {"WAHeaderTempFrame", false},
        {"SOTempCorrectionsFrame", false},
        {"SOSoilCommand_0", false},
        {"FLSpecificHeatText", false},
        {"FLFluidDensityText", false},
        {"FLSpecificHeatLabel", false},
        {"FLDensityLabel", false},
        {"PIHeaderFrame_1", false},
        {"CABranchHeaderFlowRateLabel_0", false},
        {"FLFreezePointCombo", true},
        {"FLFlowRateText", true},
        {"EKWFrame_1", true},
    };
    // Shown on its page: itself and its frames up to the page are not hidden
    // (the pages of the other tabs are hidden by the tab control itself).
    auto shown = [&](const char* name) {
        for (QWidget* p = in(w, QString::fromLatin1(name)); p && p != w; p = p->parentWidget()) {
            if (qobject_cast<QStackedWidget*>(p->parentWidget())) return true;
            if (p->isHidden()) return false;
        }
        return true;
    };
    host.residential = true;
    w->Form_Activate();
    EXPECT_FALSE(w->design().autoFluidEntryOn) << "a view changes no input";
    for (const auto& c : cases)
        EXPECT_EQ(shown(c.name), c.residential) << "residential " << c.name;
    // Back in the commercial view everything shows again (the branch header
    // flow shows once there is a branch header; the freezing point list
    // follows the design's entry mode, here manual).
    host.residential = false;
    w->Form_Activate();
    for (const auto& c : cases) {
        if (!QLatin1String(c.name).startsWith(QLatin1String("CABranch")) &&
            !QLatin1String(c.name).startsWith(QLatin1String("FLFreez"))) {
            EXPECT_TRUE(shown(c.name)) << "commercial " << c.name;
        }
    }
    EXPECT_FALSE(in(w, "FLAutoEntryCheck")->isHidden());
    EXPECT_FALSE(in(w, "SOSoilCommand_0")->isHidden());
    // In automatic entry the freezing point list and its percentage show in
    // both views.
    click(w, QStringLiteral("FLAutoEntryCheck"));
    for (bool residential : {true, false}) {
        host.residential = residential;
        w->Form_Activate();
        for (const char* name : {"FLFreezePointCombo", "FLFreezingPointLabel_2"})
            EXPECT_TRUE(shown(name)) << residential << " " << name;
    }
}

TEST_F(SurfaceWaterWindow, PercentageHasItsUpDownAndNoDataShowsItsNotice) {
    frmSWDesign* w = newWindow();
    auto* upDown = in<QSpinBox>(w, "FLPercentAntifreezeUpDown");
    ASSERT_NE(upDown, nullptr);
    auto entry = [&](bool automatic) {
        if (in<QCheckBox>(w, "FLAutoEntryCheck")->isChecked() != automatic)
            click(w, QStringLiteral("FLAutoEntryCheck"));
        ASSERT_EQ(w->design().autoFluidEntryOn, automatic);
    };
    auto choose = [&](const char* list, int index) {
        auto* c = in<QComboBox>(w, QString::fromLatin1(list));
        c->setCurrentIndex(index);
        emit c->activated(index);
    };
    // Water in automatic entry: 100 % by weight beside the freezing point;
    // the box, its up-down control and "%" are hidden and disabled.
    entry(true);
    ASSERT_EQ(w->design().fluidType, 0);
    EXPECT_EQ(text(w, "FLFreezingPointLabel_2"), "100.0% by Weight");
    EXPECT_FALSE(upDown->isEnabled());
    EXPECT_TRUE(upDown->isHidden());
    EXPECT_TRUE(in(w, "FLPercentLabel")->isHidden());

    // Manual entry with an antifreeze: the up-down control steps the stored percentage.
    entry(false);
    choose("FLFluidTypeCombo", 1);
    ASSERT_EQ(w->design().fluidType, 1);
    EXPECT_FALSE(upDown->isHidden());
    EXPECT_TRUE(upDown->isEnabled());
    EXPECT_TRUE(in(w, "FLFreezingPointLabel_2")->isHidden());
    EXPECT_EQ(in<QLabel>(w, "FLPercentLabel")->text(), "%");
    upDown->setValue(30);
    EXPECT_EQ(w->design().percentAntifreeze, 30);
    EXPECT_EQ(text(w, "FLPercentAntifreezeText"), "30");
    upDown->stepBy(1);
    EXPECT_EQ(w->design().percentAntifreeze, 31);

    // Water at a design temperature of 25 F: the built-in water values stop
    // at 32 F, the notice shows and the label reads "--".
    ASSERT_FALSE(lookUpFluidProperties(0, 0, 4, FluidState{1.0, 62.4, 1e-5, true}, 100.0).dataFound);
    entry(true);
    choose("FLFluidTypeCombo", 0);
    choose("PIDesignTemperatureCombo", 4); // 25 F
    EXPECT_FALSE(w->design().fluidDataAvailable);
    EXPECT_FALSE(in(w, "FLFrameNDA")->isHidden());
    EXPECT_EQ(text(w, "lblNDAvail"), "No Data Available");
    EXPECT_EQ(text(w, "FLFreezingPointLabel_2"), "--% by Weight");
    // 32 F has data again: the notice goes.
    choose("PIDesignTemperatureCombo", 2);
    EXPECT_TRUE(w->design().fluidDataAvailable);
    EXPECT_TRUE(in(w, "FLFrameNDA")->isHidden());
    EXPECT_EQ(text(w, "FLFreezingPointLabel_2"), "100.0% by Weight");
}

// Every numeric box of the window is bound to the rule of its input, and
// the rule decides on leaving: a refused or unreadable entry is not stored
// while typing and leaves the value held before, never a default.
TEST_F(SurfaceWaterWindow, EveryBoxIsBoundToItsInputsRuleAndDecidesByIt) {
    frmSWDesign* w = newWindow();
    const QList<NumericBox*> boxes = w->findChildren<NumericBox*>();
    EXPECT_GT(boxes.size(), 30);
    for (NumericBox* b : boxes) {
        const QString name = b->edit() ? b->edit()->objectName() : QStringLiteral("?");
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(b->config().inputRule.has_value());
        EXPECT_TRUE(b->config().variants & VariantL);
        const InputRule& held = *b->config().inputRule;
        bool found = false;
        for (const SwInput input : everyInput<SwInput>()) {
            const InputRule r = surfaceWaterRule(input);
            found = found || (r.name == held.name && r.min == held.min && r.max == held.max &&
                              r.integer == held.integer && r.replacement == held.replacement);
        }
        EXPECT_TRUE(found) << "a rule of no input: " << held.name.toStdString();
    }
    // The entries of the brief: a negative surface area keeps the area held,
    // letters keep it too, and no circuits keep the one circuit held.
    type(w, QStringLiteral("WASurfaceAreaText"), QStringLiteral("-5"));
    EXPECT_EQ(w->design().surfaceArea, 4000);
    type(w, QStringLiteral("WASurfaceAreaText"), QStringLiteral("abc"));
    EXPECT_EQ(w->design().surfaceArea, 4000);
    type(w, QStringLiteral("PIParallelLoopsText_0"), QStringLiteral("0"));
    EXPECT_EQ(w->design().parallelLoopNumber[0], 1);
    // An efficiency below the rule's 1 % keeps the efficiency held.
    const double efficiency = w->design().pumpMotorEfficiency;
    type(w, QStringLiteral("EKWPumpEfficiencyText"), QStringLiteral("0.5"));
    EXPECT_EQ(w->design().pumpMotorEfficiency, efficiency);
}

} // namespace
} // namespace cvn
