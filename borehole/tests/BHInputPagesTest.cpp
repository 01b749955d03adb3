// The borehole window's input pages filled through their boxes, lists and
// buttons, with a fake window behind them; the stored members are read back.

#include "app/ui/WindowOpeners.h"
#include "borehole/core/BoreholeDefaults.h"
#include "borehole/core/BoreholeDesign.h"
#include "borehole/core/GridFiles.h"
#include "borehole/ui/pages/BHBorePage.h"
#include "borehole/ui/pages/BHExtraPowerPage.h"
#include "borehole/ui/pages/BHFluidPage.h"
#include "borehole/ui/pages/BHPageSet.h"
#include "borehole/ui/pages/BHPageValues.h"
#include "borehole/ui/pages/BHPages.h"
#include "borehole/ui/pages/BHPatternPage.h"
#include "borehole/ui/pages/BHSoilPage.h"
#include "common/core/Folders.h"
#include "common/core/Format.h"
#include "common/core/Resources.h"
#include "common/core/TextFile.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/InputWidgets.h"
#include "common/ui/MessageBox.h"
#include "common/ui/NumericBox.h"
#include "designframe/tests/FakeLoadsModule.h"
#include "engineering/core/PipeDiameterList.h"
#include "engineering/core/Soils.h"
#include "engineering/ui/frmGridFileData.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

using namespace cvn;

namespace {

// A linked loads window that also records the temperatures and flows it is given.
class RecordingLoads : public test::FakeLoadsModule {
public:
    void setInletTemp(int m, double f) override {
        FakeLoadsModule::setInletTemp(m, f);
        calls << QStringLiteral("setInletTemp %1 %2").arg(m).arg(f);
    }
    void setFlowRate(double f) override {
        FakeLoadsModule::setFlowRate(f);
        calls << QStringLiteral("setFlowRate %1").arg(f);
    }
};

// What the window gives the pages: the design, the switches and what the
// pages' hooks ask of it, recorded.
struct FakeWindow {
    BoreholeDesign des;
    QWidget window;
    bool metric = false;
    bool opening = false;
    int staleMarks = 0;
    bool gFunctionCheck = false;
    bool exportGridEnabled = false;
    QStringList browser;
    QStringList calls;
    RecordingLoads loads;
    bool linked = false;
    BHPageSet pageSet;

    BHPageSet& pages() { return pageSet; }
    void ShowResults() { calls << QStringLiteral("ShowResults"); }
    void HighlightControllingSide(int v) { calls << QStringLiteral("HighlightControllingSide %1").arg(v); }
    void HighlightFixedLengthResults(int v) {
        calls << QStringLiteral("HighlightFixedLengthResults %1").arg(v);
    }
    void setGFunctionCheck(bool on) { gFunctionCheck = on; }
    LoadsModule* linkedLoadsWindow() { return linked ? &loads : nullptr; }
    void ShowLinkedPumpRangeError() {
        if (linked && des.leavingInletBox && !des.transferringLoads) {
            loads.setInletTemp(0, des.inletTemp[0]);
            loads.setInletTemp(1, des.inletTemp[1]);
            loads.LOUpdatePumpsCommand_Click();
        }
    }
    void CheckHeatPumpInletRange() { calls << QStringLiteral("CheckHeatPumpInletRange"); }
    void setExportAutoCadGridEnabled(bool on) { exportGridEnabled = on; }

    // What each page reads of the window.
    BHPageValues values() {
        return {des, [this] { return metric; }, [this] { ++staleMarks; }};
    }
};

class InputPagesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_NE(loadResourceLibrary(1033), 0) << "the English language library must be built";
        modPipeDiameterList::InitializePipeDiameterList();
        modSoils::RedimSoilList(modSoils::shippedSoilCount());
        modSoils::InitializeSoilList();
    }

    void SetUp() override {
        // The grid browser's list window opens through the program's openers.
        app::installWindowOpeners();
        clearMsgBoxLog();
        setMsgBoxAnswerer([](const MsgBoxCall&) { return vbOK; });
        applyBuiltInDefaults(w.des, false, documentsPath());
        fluid = new BHFluidPage(
            w.values(),
            {[this](bool m) { w.metric = m; }, [this] { return w.metric; }, [this] { return &w.window; },
             [this](const QString& address, int) { w.browser << address; },
             [this] { return w.linkedLoadsWindow(); }, [this] { w.ShowLinkedPumpRangeError(); },
             [this] {
                 if (bore) bore->calculateResistance();
             }},
            &w.window);
        w.pages().fluid = fluid;
        soil = new BHSoilPage(
            w.values(), {[this](const QString& address, int) { w.browser << address; }, nullptr, nullptr},
            &w.window);
        w.pages().soil = soil;
        soil->setAnimationPause(0);
        bore = new BHBorePage(w.values(),
                              {[this] { return w.opening; }, [this] { return w.metric; },
                               [this] { return &w.window; },
                               [this](const QString& address, int) { w.browser << address; }},
                              &w.window);
        w.pages().bore = bore;
        pattern = new BHPatternPage(
            w.values(),
            {[this] { return w.metric; }, [this] { return &w.window; },
             [this] { return w.linkedLoadsWindow(); }, [this] { w.CheckHeatPumpInletRange(); }, nullptr,
             [this](bool on) { w.setExportAutoCadGridEnabled(on); },
             [this](bool on) { w.setGFunctionCheck(on); }, [this] { w.ShowResults(); },
             [this](int v) { w.HighlightControllingSide(v); },
             [this](int v) { w.HighlightFixedLengthResults(v); }, nullptr, nullptr, nullptr},
            fluid, &w.window);
        w.pages().pattern = pattern;
        extra = new BHExtraPowerPage(w.values(), {}, &w.window);
        w.pages().extraPower = extra;
        BHTopPanelControls top;
        for (int i = 0; i < 2; ++i) {
            inletTop[i] = new QLineEdit(&w.window);
            rowsTop[i] = new QLineEdit(&w.window);
            top.inletTempText[i] = inletTop[i];
            top.patternRowsText[i] = rowsTop[i];
        }
        top.separationText = new QLineEdit(&w.window);
        top.lengthText = new QLineEdit(&w.window);
        top.predictionTimeText = new QLineEdit(&w.window);
        top.useExternalFileCheck = new QCheckBox(&w.window);
        top.fileNameText = new QLineEdit(&w.window);
        top.boreCountLabel = new QLabel(&w.window);
        attachTopPanel(w.pages(), top);
        loadPages(w.pages(), w.des);
        w.staleMarks = 0;
        clearMsgBoxLog();
    }

    void TearDown() override {
        setMsgBoxAnswerer(nullptr);
        setFileDialogAnswerer(nullptr);
        app::removeWindowOpeners();
    }

    template <typename T> T* find(const char* name) {
        T* c = w.window.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    QLineEdit* box(const char* name) { return find<QLineEdit>(name); }
    // Types a text and leaves the box, as the designer would.
    void type(const char* name, const QString& text) {
        QLineEdit* e = box(name);
        e->setText(text);
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(e, &out);
    }
    QStringList messages() const {
        QStringList out;
        for (const MsgBoxCall& c : msgBoxLog())
            out << c.text;
        return out;
    }

    FakeWindow w;
    BHFluidPage* fluid = nullptr;
    BHSoilPage* soil = nullptr;
    BHBorePage* bore = nullptr;
    BHPatternPage* pattern = nullptr;
    BHExtraPowerPage* extra = nullptr;
    QLineEdit* inletTop[2] = {};
    QLineEdit* rowsTop[2] = {};
};

} // namespace

TEST_F(InputPagesTest, LoadShowsTheNewDesign) {
    EXPECT_EQ(box("FLInletTempText_0")->text(), "90.0");
    EXPECT_EQ(inletTop[1]->text(), "40.0");
    EXPECT_EQ(box("FLFlowRateText")->text(), "3.0");
    EXPECT_EQ(box("SOGroundTempText")->text(), "62.0");
    EXPECT_EQ(box("PIBoreholeDiameterText")->text(), "5.00");
    EXPECT_EQ(box("PIGroutConductivityText_0")->text(), "0.85");
    EXPECT_EQ(find<QLabel>("CABoreholeNumberLabel_6")->text(), "24");
    EXPECT_EQ(w.des.numberOfBoreholes, 24);
    EXPECT_EQ(find<QComboBox>("FLFluidTypeCombo")->currentText(), "Water");
    EXPECT_EQ(find<QComboBox>("PIPipeDiameterCombo_0")->currentText(), "1 1/2 in. (40 mm)");
    EXPECT_EQ(find<QComboBox>("PIPipeResistanceCombo_0")->currentText(), "SDR11");
    EXPECT_EQ(find<QComboBox>("PIPileCombo")->currentText(), "1000mm | 130mm");
    // The loaded pages keep the design's diameters.
    EXPECT_EQ(w.des.borePipeDiameter[0][0], 1.9);
    EXPECT_EQ(w.des.borePipeDiameter[1][1], 3.67);
    EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
}

// Typing into the boxes of every page stores US values in the design.
TEST_F(InputPagesTest, TypedValuesAreStored) {
    type("FLInletTempText_0", "85");
    type("FLFlowRateText", "2.5");
    type("SOGroundTempText", "55");
    type("SOThermalConductivityText", "1.5");
    w.des.gFunctionStale = false;
    type("SOThermalDiffusivityText", "0.9");
    EXPECT_TRUE(w.des.gFunctionStale);
    type("PAPatternRowsText_0", "5");
    type("PAPatternRowsText_1", "3");
    type("PASeparationText_0", "25");
    type("PABoresPerParallelLoopText", "3");
    type("PIGroutConductivityText_1", "1.2");
    type("EKWPumpPowerText_2", "4");
    type("SOTimeText_0", "20");

    EXPECT_EQ(w.des.inletTemp[0], 85);
    EXPECT_EQ(inletTop[0]->text(), "85.0"); // the twin on the top panel, by its pattern
    EXPECT_EQ(w.des.flowRate, 2.5);
    EXPECT_EQ(w.des.groundTemp, 55);
    EXPECT_EQ(w.des.soilConductivity, 1.5);
    EXPECT_EQ(w.des.soilDiffusivity, 0.9);
    EXPECT_EQ(w.des.patternRows[0], 5);
    EXPECT_EQ(rowsTop[1]->text(), "3");
    EXPECT_EQ(w.des.numberOfBoreholes, 15);
    EXPECT_EQ(find<QLabel>("CABoreholeNumberLabel_4")->text(), "15");
    EXPECT_EQ(w.des.separationDistance, 25);
    EXPECT_EQ(w.des.parallelLoop, 3);
    EXPECT_EQ(w.des.groutConductivity, 1.2);
    EXPECT_EQ(w.des.extraKW[2], 4);
    EXPECT_EQ(w.des.numberOfYears, 20);
    EXPECT_EQ(box("SOTimeText_2")->text(), "20.0");
    EXPECT_GE(w.staleMarks, 10);

    // The top panel's twin edits the same member.
    inletTop[1]->setText("45");
    EXPECT_EQ(w.des.inletTemp[1], 45);
    EXPECT_EQ(box("FLInletTempText_1")->text(), "45");
}

// Ranges, zero defaults and the rule that a value shown is never read back.
TEST_F(InputPagesTest, RangesAndDisplayedValues) {
    w.metric = true;
    setPagesUnits(w.pages());
    // -20 C is -4 F, below the range: 90 F, shown 32.2, and 90 F stays stored.
    type("FLInletTempText_0", "-20");
    EXPECT_EQ(w.des.inletTemp[0], 90.0);
    EXPECT_EQ(box("FLInletTempText_0")->text(), "32.2");
    EXPECT_EQ(inletTop[0]->text(), "32.2");
    // Metric specific heat converts with the exact 4.1868; density with 16.01846.
    type("FLSpecificHeatText", "4.1868");
    EXPECT_DOUBLE_EQ(w.des.specificHeat, 1.0);
    type("FLFluidDensityText", "1000");
    EXPECT_NEAR(w.des.fluidDensity, 62.42797, 5e-6);
    // Flow out of range: 3.0 gpm per ton, shown 11.4, kept at 3.0.
    type("FLFlowRateText", "1000");
    EXPECT_EQ(w.des.flowRate, 3.0);
    EXPECT_EQ(box("FLFlowRateText")->text(), "11.4");
    // Separation 31 m = 101.7 ft: replaced by 20 ft, shown 6.1 in both boxes.
    type("PASeparationText_0", "31");
    EXPECT_EQ(w.des.separationDistance, 20.0);
    EXPECT_EQ(box("PASeparationText_1")->text(), "6.1");
    w.metric = false;
    setPagesUnits(w.pages());

    // Zero on leaving: the flow becomes 3.0, the ground temperature 32 F. Text
    // that is no number is never stored: leaving shows the rule's 3.0.
    type("FLFlowRateText", "abc");
    fluid->FLFlowRateText_LostFocus();
    EXPECT_EQ(w.des.flowRate, 3.0);
    EXPECT_EQ(box("FLFlowRateText")->text(), "3.0");
    type("SOGroundTempText", "0");
    soil->groundTempBox()->leave();
    EXPECT_EQ(w.des.groundTemp, 32.0);
    EXPECT_EQ(box("SOGroundTempText")->text(), "32.0");
    // Bores per circuit: 3.5 rounds to 4, refused: the count held stays;
    // 2.5 rounds to 2.
    const int loopsHeld = w.des.parallelLoop;
    type("PABoresPerParallelLoopText", "3.5");
    EXPECT_EQ(w.des.parallelLoop, loopsHeld);
    type("PABoresPerParallelLoopText", "2.5");
    EXPECT_EQ(w.des.parallelLoop, 2);
    // Rows: 2.5 rows cannot be a grid: refused, the box shows the rows
    // held, and the count is the grid's rows x 3 (not 8 bores on a grid of
    // 2 x 3).
    const double rowsHeld = w.des.patternRows[0];
    type("PAPatternRowsText_0", "2.5");
    type("PAPatternRowsText_1", "3");
    EXPECT_EQ(box("PAPatternRowsText_0")->text(), QString::number(rowsHeld));
    EXPECT_EQ(w.des.numberOfBoreholes, rowsHeld * 3);
    pattern->PAPatternRowsText_LostFocus(0);
    EXPECT_EQ(w.des.rowsAcross, rowsHeld);
    // Prediction time 1001: refused, the years held stay, in both boxes.
    const double yearsHeld = w.des.numberOfYears;
    type("SOTimeText_0", "1001");
    EXPECT_EQ(w.des.numberOfYears, yearsHeld);
    EXPECT_EQ(box("SOTimeText_2")->text(), Format(yearsHeld, u"###0.0"));
}

// Rows within their rule that make too many bores with the other count are
// refused saying so, with the count they make (32767 x 4 = 131068), never as
// the rule's range, which they are within; the rows held stay.
TEST_F(InputPagesTest, RowsThatMakeTooManyBoresSaySo) {
    type("PAPatternRowsText_1", "4");
    const double held = w.des.patternRows[0];
    clearMsgBoxLog();
    type("PAPatternRowsText_0", "32767");
    ASSERT_EQ(messages().size(), 1) << messages().join('|').toStdString();
    EXPECT_TRUE(messages()[0].contains(QStringLiteral("131068 bores"))) << messages()[0].toStdString();
    EXPECT_FALSE(messages()[0].contains(QStringLiteral("between"))) << messages()[0].toStdString();
    EXPECT_EQ(w.des.patternRows[0], held);
    EXPECT_EQ(box("PAPatternRowsText_0")->text(), QString::number(held));
    // Out of the rule itself: the rule's words.
    clearMsgBoxLog();
    type("PAPatternRowsText_0", "40000");
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].contains(QStringLiteral("between 1 and 32767"))) << messages()[0].toStdString();
}

// The borehole resistance of the Part's single U-tube, and the pile-weighted conductivity.
TEST_F(InputPagesTest, BoreholeResistanceWorkedValues) {
    w.des.pipeResistance[0] = 0.075;
    EXPECT_TRUE(bore->calculateResistance().ok());
    EXPECT_NEAR(w.des.boreholeResistance, 0.1961333, 5e-8);
    EXPECT_EQ(box("PIThermalResistanceText")->text(), "0.196");
    w.metric = true;
    bore->calculateResistance();
    EXPECT_EQ(box("PIThermalResistanceText")->text(), "0.113");
    w.metric = false;

    // Energy pile of 1000 mm with a 130 mm wall: k = 0.9882437 Btu/(h ft F).
    w.des.energyPileMode = true;
    w.des.boreholeDiameter = 39.37007874;
    bore->calculateResistance();
    const double s = 17.44268 * std::pow(39.37007874 / 1.9, -0.605154);
    EXPECT_NEAR(w.des.boreholeResistance, 1.0 / (0.9882437 * s) + 0.075, 1e-7);

    // A typed resistance lasts until the next computation; out of range it
    // is refused on leaving, and the resistance held stays.
    const double resistanceHeld = w.des.boreholeResistance;
    type("PIThermalResistanceText", "1200");
    bore->PIThermalResistanceText_LostFocus();
    EXPECT_EQ(w.des.boreholeResistance, resistanceHeld);
    EXPECT_EQ(box("PIThermalResistanceText")->text(), Format(resistanceHeld, u"###0.000"));
}

// Pipes that do not fit are said with the message, and refused: a kind of
// bore whose pipes the bore does not hold, a bore its pipes do not fit. The
// bore keeps its kind and its diameter, and nothing else moves.
TEST_F(InputPagesTest, PipesThatDoNotFit) {
    w.des.boreholeDiameter = 5.3;
    find<QRadioButton>("PIConfigurationOption_1")->click(); // Double U-tube
    EXPECT_EQ(w.des.configuration, 0);
    EXPECT_TRUE(find<QRadioButton>("PIConfigurationOption_0")->isChecked());
    ASSERT_FALSE(messages().isEmpty());
    // 2 x 1.9 x sqrt(2) = 5.374 in.
    EXPECT_EQ(
        messages().last(),
        "The selected pipes will not fit in a borehole of this diameter.\n\nBorehole Diameter:  5.30 in\n"
        "Diameter of Selected Pipe Configuration:  5.37 in");
    EXPECT_EQ(w.des.boreholeDiameter, 5.3);
    EXPECT_GT(w.des.boreholeResistance, 0.0);
    EXPECT_TRUE(bore->resistanceStatus().ok());

    // Single U-tube: a bore of 3.7 in (3.75 with the tolerance, below 2 x 1.9) is refused naming both.
    clearMsgBoxLog();
    type("PIBoreholeDiameterText", "3.7");
    bore->PIBoreholeDiameterText_LostFocus();
    ASSERT_EQ(msgBoxLog().size(), 1);
    EXPECT_EQ(
        msgBoxLog().front().text,
        "The selected pipes will not fit in a borehole of this diameter.\n\nBorehole Diameter:  3.70 in\n"
        "Diameter of Selected Pipe Configuration:  3.80 in\n\nBorehole Diameter was not set to 3.7 in, as "
        "Pipe outer diameter is 1.9 in.\nBorehole Diameter is kept at 5.30.");
    EXPECT_EQ(w.des.boreholeDiameter, 5.3);
    EXPECT_EQ(box("PIBoreholeDiameterText")->text(), "5.30");
    // 3.78 is within the tolerance: no message.
    clearMsgBoxLog();
    type("PIBoreholeDiameterText", "3.78");
    bore->PIBoreholeDiameterText_LostFocus();
    EXPECT_TRUE(msgBoxLog().isEmpty());
    EXPECT_DOUBLE_EQ(w.des.boreholeDiameter, 3.78);

    // A pipe size too large for a 5 in bore is refused and the old size comes back.
    type("PIBoreholeDiameterText", "5");
    bore->PIBoreholeDiameterText_LostFocus();
    clearMsgBoxLog();
    find<QComboBox>("PIPipeDiameterCombo_0")->setCurrentIndex(9); // 3 in.
    EXPECT_EQ(msgBoxLog().size(), 1);
    EXPECT_EQ(w.des.pipeSize[0], 6);
    EXPECT_EQ(find<QComboBox>("PIPipeDiameterCombo_0")->currentIndex(), 6);
    EXPECT_NEAR(w.des.borePipeDiameter[0][0], modPipeDiameterList::GetPipeDiameter(0, 6, 1), 1e-12);
}

// Each kind of bore chosen in a new design (the triple U-tube is offered in
// an energy pile) with the new design's pipes, 1.9 in outside: a bore that
// holds them (2 x 1.9 x sqrt(n) for n U-tubes, the outer pipe of 4.5 in for
// a coaxial bore, within the 0.05 in of the fit rule) takes the kind, and
// its resistance is then sound; one that does not refuses it, saying so,
// and keeps its kind and its diameter (the bore is never widened).
TEST_F(InputPagesTest, EachKindOfBoreChosenInANewDesignHoldsItsPipes) {
    struct Case {
        int option;
        const char* bore; // typed before the kind is chosen
        bool taken;
    } cases[] = {
        {0, "5", true},                    // 3.80 in needed
        {1, "5", false},                   // 2 x 1.9 x 1.41421356 = 5.374 in needed
        {1, "5.33", true},                 // 5.33 + 0.05 above 5.374
        {2, "6.5", false},                 // 2 x 1.9 x 1.73205081 = 6.582 in needed
        {2, "6.6", true},  {3, "5", true}, // the outer pipe, 4.5 in
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.option) + " in " + c.bore);
        applyBuiltInDefaults(w.des, false, documentsPath());
        w.des.energyPileMode = c.option == 2;
        bore->ReapplyBoreConfiguration();
        type("PIBoreholeDiameterText", QString::fromLatin1(c.bore));
        bore->PIBoreholeDiameterText_LostFocus();
        const double typed = QString::fromLatin1(c.bore).toDouble();
        ASSERT_DOUBLE_EQ(w.des.boreholeDiameter, typed);
        clearMsgBoxLog();
        find<QRadioButton>(QStringLiteral("PIConfigurationOption_%1").arg(c.option).toStdString().c_str())
            ->click();
        EXPECT_EQ(w.des.configuration, c.taken ? c.option : 0);
        EXPECT_EQ(
            find<QRadioButton>(
                QStringLiteral("PIConfigurationOption_%1").arg(c.taken ? c.option : 0).toStdString().c_str())
                ->isChecked(),
            true);
        EXPECT_EQ(msgBoxLog().size(), c.taken ? 0 : 1);
        if (!c.taken)
            EXPECT_TRUE(msgBoxLog().front().text.startsWith(
                QStringLiteral("The selected pipes will not fit in a borehole of this diameter.")));
        EXPECT_DOUBLE_EQ(w.des.boreholeDiameter, typed);
        EXPECT_NEAR(w.des.gapWidth, (typed - 4.5) / 2, 1e-12);
        EXPECT_GT(w.des.boreholeResistance, 0.0);
        EXPECT_TRUE(bore->resistanceStatus().ok());
        find<QRadioButton>("PIConfigurationOption_0")->click();
    }
}

TEST_F(InputPagesTest, EnergyPilesAndCoaxialSources) {
    // "600mm | 90mm": 23.622 in and 3.5433 in, also the bore; boxes grey and disabled.
    find<QComboBox>("PIPileCombo")->setCurrentIndex(6);
    EXPECT_EQ(w.des.pileSizeIndex, 6);
    EXPECT_NEAR(w.des.pileDimension[0], 23.622, 5e-4);
    EXPECT_NEAR(w.des.pileDimension[1], 3.5433, 5e-5);
    EXPECT_NEAR(w.des.boreholeDiameter, 23.622, 5e-4);
    EXPECT_EQ(box("PIPileDiameterText_0")->text(), "23.62");
    EXPECT_FALSE(box("PIPileDiameterText_0")->isEnabled());
    find<QComboBox>("PIPileCombo")->setCurrentIndex(0); // Other: the boxes are free again
    EXPECT_TRUE(box("PIPileDiameterText_1")->isEnabled());
    EXPECT_NEAR(w.des.pileDimension[1], 3.5433, 5e-5);

    // Coaxial with the QUENDRA source: presets, the 0.05 m K/W resistance and two reminders.
    find<QRadioButton>("PIConfigurationOption_3")->setChecked(true);
    w.des.boreholeDiameter = 8.0;
    clearMsgBoxLog();
    find<QComboBox>("PICoaxialSourceCombo")->setCurrentIndex(2);
    EXPECT_EQ(w.des.coaxialSourceMode, 2);
    EXPECT_NEAR(w.des.gapWidth, 1.244095, 1e-9);
    // The probe's preset resistance: above what its outer pipe wall and the
    // grout alone give (0.072 m K/W, as the simulator works it out), so a
    // new probe calculates.
    const double preset = w.des.boreholeResistance;
    EXPECT_GT(preset, 0.072 / 0.5778);
    EXPECT_EQ(msgBoxLog().size(), 2);
    EXPECT_EQ(messages().first(), "QUENDRA pipe calculations require 'FIXED LENGTH' Mode.");
    EXPECT_FALSE(box("PIPipeDiameterText_2")->isEnabled());
    bore->calculateResistance(); // a ready-made probe keeps its preset
    EXPECT_EQ(w.des.boreholeResistance, preset);
    // Back to a U-tube: the pipe inputs are free again.
    find<QRadioButton>("PIConfigurationOption_0")->setChecked(true);
    EXPECT_TRUE(box("PIPipeDiameterText_2")->isEnabled());
}

TEST_F(InputPagesTest, CycleTimeAndSingleBoreFlow) {
    struct Case {
        const char* typed;
        int stored;
    };
    for (const Case& c : {Case{"1200.5", 1200}, Case{"1201.5", 1202}, Case{"2000000", 1202}, Case{"500", 500},
                          Case{"40000", 500}, Case{"-3", 500}}) {
        // 40000 s is beyond the 16 bits the cycle time holds: refused like a
        // value out of range, so the box and the design both keep what they held.
        type("txtQuendraCycleTime_0", c.typed);
        EXPECT_EQ(w.des.quendraCycleTime[0], c.stored) << c.typed;
    }
    EXPECT_EQ(box("txtQuendraCycleTime_0")->text(), "500");
    type("txtQuendraCycleTime_1", "");
    bore->txtQuendraCycleTime_LostFocus(1);
    EXPECT_EQ(w.des.quendraCycleTime[1], 1200);
    EXPECT_EQ(box("txtQuendraCycleTime_1")->text(), "1200");

    // 200000 gpm is beyond the rule: refused on leaving, the flow held stays.
    const double flowHeld = w.des.boreFlowRate;
    type("txtSingleBoreFlowRate", "200000");
    bore->txtSingleBoreFlowRate_LostFocus();
    EXPECT_EQ(w.des.boreFlowRate, flowHeld);
    EXPECT_EQ(box("txtSingleBoreFlowRate")->text(), Format(flowHeld, u"###0.00"));
    // 1 L/s with the main window in metric units: 15.8503230745 gpm, shown 1.0000.
    w.metric = true;
    type("txtSingleBoreFlowRate", "1");
    EXPECT_DOUBLE_EQ(w.des.boreFlowRate, 15.8503230745);
    bore->txtSingleBoreFlowRate_LostFocus();
    EXPECT_EQ(box("txtSingleBoreFlowRate")->text(), "1.0000");
}

// 10 ft of 1.0 and 30 ft of 2.0 Btu/(h ft F) average to 1.75.
TEST_F(InputPagesTest, SoilLayersAverageByThickness) {
    auto* plus = find<QPushButton>("SOConductivityLayerCommand_0");
    const double typed = w.des.soilConductivity;
    const QString shown = box("SOThermalConductivityText")->text();
    plus->click();
    EXPECT_EQ(w.des.soilLayerCount, 1);
    EXPECT_EQ(w.des.selectedSoilLayer, 0);
    // A layer without thickness describes no ground: the page's soil stays.
    EXPECT_EQ(w.des.soilConductivity, typed);
    EXPECT_EQ(box("SOThermalConductivityText")->text(), shown);
    type("SOLayerThicknessText", "10");
    type("SOLayerConductivityText", "1");
    soil->layerConductivityBox()->leave();
    plus->click();
    EXPECT_EQ(w.des.selectedSoilLayer, 1);
    type("SOLayerThicknessText", "30");
    type("SOLayerConductivityText", "2");
    type("SOLayerNameText", "Clay");
    soil->layerConductivityBox()->leave();
    EXPECT_DOUBLE_EQ(w.des.soilConductivity, 1.75);
    EXPECT_EQ(box("SOThermalConductivityText")->text(), "1.75");
    EXPECT_EQ(w.des.soilLayers[1].name, "Clay");
    EXPECT_EQ(find<QListWidget>("SOConductivityLayerList")->item(1)->text(), "Layer # 2");

    // A negative thickness is refused: the 30 ft held stay.
    type("SOLayerThicknessText", "-5");
    EXPECT_EQ(w.des.soilLayers[1].thickness, 30.0);
    EXPECT_EQ(box("SOLayerThicknessText")->text(), "30.0");

    // "Granite" copies 1.70 and 1.15 from the soil list and locks the boxes.
    type("SOLayerThicknessText", "30");
    find<QComboBox>("SOLayerSoilTypeCombo")->setCurrentIndex(9);
    EXPECT_EQ(w.des.soilLayers[1].soilType.ID, 9);
    EXPECT_EQ(w.des.soilLayers[1].soilType.thermalDiffusivity, 1.15);
    EXPECT_FALSE(box("SOLayerConductivityText")->isEnabled());
    EXPECT_DOUBLE_EQ(w.des.soilConductivity, 1.0 * 10 / 40 + 1.70 * 30 / 40);

    // Review: two layers, an empty row and the total.
    soil->SOSoilLayersSummaryCommand_Click();
    EXPECT_EQ(soil->SOConductivityLayersListView->topLevelItemCount(), 4);
    EXPECT_EQ(soil->SOConductivityLayersListView->topLevelItem(3)->text(3), "40.0");
    soil->SOSoilLayersSummaryCommand_Click();

    // Removing both layers leaves no layer; the last average stays as the
    // soil of the page (no layers average to nothing).
    find<QPushButton>("SOConductivityLayerCommand_1")->click();
    EXPECT_EQ(w.des.selectedSoilLayer, 0);
    find<QPushButton>("SOConductivityLayerCommand_1")->click();
    EXPECT_EQ(w.des.soilLayerCount, 0);
    EXPECT_EQ(w.des.selectedSoilLayer, -1);
    EXPECT_DOUBLE_EQ(w.des.soilConductivity, 1.0);
    EXPECT_FALSE(find<QPushButton>("SOConductivityLayerCommand_1")->isEnabled());
}

TEST_F(InputPagesTest, FluidAutomaticEntry) {
    find<QCheckBox>("FLAutoEntryCheck")->setChecked(true);
    EXPECT_EQ(w.des.FLAutoEntryCheck, 1);
    EXPECT_TRUE(w.des.byWeightOn);
    // Water at the 30 F design temperature has no data.
    find<QComboBox>("PIDesignTemperatureCombo")->setCurrentIndex(3);
    EXPECT_FALSE(w.des.fluidDataFound);
    EXPECT_EQ(find<QLabel>("FLFreezingPointLabel_2")->text(), "--% by Weight");
    // At 40 F: the built-in water values, and its strength shown again.
    find<QComboBox>("PIDesignTemperatureCombo")->setCurrentIndex(1);
    EXPECT_TRUE(w.des.fluidDataFound);
    EXPECT_EQ(find<QLabel>("FLFreezingPointLabel_2")->text(), "100.0% by Weight");
    EXPECT_EQ(w.des.viscosity, 3.2345238016e-05);
    EXPECT_EQ(w.des.specificHeat, 1.005);
    EXPECT_EQ(w.des.fluidDensity, 62.42);

    // Methanol: the 5 F entry is chosen and its percentage taken from the tables.
    find<QComboBox>("FLFluidTypeCombo")->setCurrentIndex(1);
    EXPECT_EQ(w.des.fluidType, 1);
    EXPECT_EQ(w.des.freezingTemp, 5.0);
    EXPECT_NE(w.des.percentAntifreeze, 100.0);
    EXPECT_DOUBLE_EQ(w.des.antifreezeSpecificGravity, 0.791); // pure methanol at 20 C
    // Choosing 32 F makes the fluid water again.
    find<QComboBox>("FLFreezePointCombo")->setCurrentIndex(0);
    EXPECT_EQ(w.des.fluidType, 0);
    EXPECT_EQ(w.des.percentAntifreeze, 100.0);
    EXPECT_FALSE(find<QComboBox>("FLFreezePointCombo")->isEnabled());

    // A typed name that matches no fluid is a named fluid, kept on leaving the list.
    find<QCheckBox>("FLAutoEntryCheck")->setChecked(false);
    QLineEdit* typed = find<QComboBox>("FLFluidTypeCombo")->lineEdit();
    typed->setText(QStringLiteral("Brine X"));
    emit typed->textEdited(typed->text());
    fluid->FLFluidTypeCombo_LostFocus();
    EXPECT_EQ(w.des.fluidType, 7);
    EXPECT_EQ(w.des.fluidName, "Brine X");
    // Sodium chloride chosen from the list is given by weight.
    w.des.byWeightOn = false;
    find<QComboBox>("FLFluidTypeCombo")->setCurrentIndex(5);
    EXPECT_EQ(w.des.fluidType, 5);
    EXPECT_TRUE(w.des.byWeightOn);
}

TEST_F(InputPagesTest, InletTemperaturesGoToTheLinkedLoadsWindow) {
    w.linked = true;
    type("FLInletTempText_0", "88");
    w.loads.calls.clear();
    fluid->FLInletTempText_Enter(0);
    // Enter sends the cooling temperature and updates the pumps; the leaving that follows sends both.
    ASSERT_GE(w.loads.calls.size(), 5);
    EXPECT_EQ(w.loads.calls[0], "setInletTemp 0 88");
    EXPECT_EQ(w.loads.calls[1], "LOUpdatePumpsCommand_Click");
    EXPECT_TRUE(w.loads.calls.contains("setInletTemp 1 40"));
    // During a loads transfer, leaving pushes nothing.
    w.loads.calls.clear();
    w.des.transferringLoads = true;
    fluid->FLInletTempText_LostFocus(0);
    EXPECT_TRUE(w.loads.calls.isEmpty());
    w.des.transferringLoads = false;
    // Not linked: nothing leaves the window.
    w.linked = false;
    fluid->FLFlowRateText_Enter();
    EXPECT_TRUE(w.loads.calls.isEmpty());
}

TEST_F(InputPagesTest, FixedLengthModeKeepsTheDesignTemperatures) {
    w.linked = true;
    type("FLInletTempText_0", "85");
    type("FLInletTempText_1", "50");
    find<QCheckBox>("PAFixedLengthModeCheck")->setChecked(true);
    EXPECT_TRUE(w.des.fixedLengthMode);
    EXPECT_EQ(w.des.inletTemp[0], 90.0);
    EXPECT_EQ(w.des.inletTemp[1], 40.0);
    EXPECT_EQ(box("FLInletTempText_0")->text(), "90.0");
    EXPECT_FALSE(box("FLInletTempText_1")->isEnabled());
    EXPECT_TRUE(find<QRadioButton>("PALengthModeOption_0")->isChecked());
    EXPECT_EQ(w.loads.inlet[0], 90.0);
    find<QRadioButton>("PALengthModeOption_1")->setChecked(true);
    EXPECT_FALSE(w.des.fixedLengthMode);
    EXPECT_EQ(w.des.inletTemp[0], 85.0);
    EXPECT_EQ(w.des.inletTemp[1], 50.0);
    EXPECT_TRUE(box("FLInletTempText_1")->isEnabled());
    EXPECT_EQ(w.loads.inlet[1], 50.0);
}

TEST_F(InputPagesTest, ExtraPowerDerivesInputPower) {
    type("EKWPumpPowerText_1", "10"); // hP
    EXPECT_NEAR(w.des.extraKW[1], 7.4571, 1e-12);
    EXPECT_NEAR(w.des.extraKW[0], 7.4571 / 0.85, 1e-12); // kept exactly, shown rounded
    EXPECT_EQ(box("EKWPumpPowerText_0")->text(), "8.8");
    // Refused entries keep the values held (85 %, 0 kW).
    type("EKWPumpEfficiencyText_1", "150");
    EXPECT_EQ(w.des.towerMotorEfficiency[0], 85.0);
    EXPECT_EQ(box("EKWPumpEfficiencyText_1")->text(), "85");
    type("EKWPumpPowerText_4", "13411"); // 10000.7 kW
    EXPECT_EQ(w.des.extraKW[4], 0.0);
    type("EKWPumpPowerText_4", "13410");
    EXPECT_NEAR(w.des.extraKW[4], 13410 * 0.74571, 1e-9);
    EXPECT_NEAR(w.des.extraKW[3], 13410 * 0.74571 / 0.85, 1e-9); // at the 85 % held
    // 0 % is no efficiency: refused, the 85 % held stay.
    type("EKWPumpEfficiencyText_0", "0");
    extra->EKWPumpEfficiencyText_LostFocus(0);
    EXPECT_EQ(w.des.pumpMotorEfficiency, 85.0);
    EXPECT_NEAR(w.des.extraKW[0], 7.4571 / 0.85, 1e-12);
}

TEST_F(InputPagesTest, GridFilesCreateSelectAndClear) {
    type("PAPatternRowsText_0", "2");
    type("PAPatternRowsText_1", "3");
    type("PASeparationText_0", "20");
    pattern->PAGridBrowseCommand_Click(3); // Create
    const QString folder = gridFilesFolder();
    const QStringList lines = readTextLines(QDir(folder).filePath("gridfile.txt"));
    EXPECT_EQ(lines, QStringList({"english", "0.00,0.00", "0.00,20.00", "0.00,40.00", "20.00,0.00",
                                  "20.00,20.00", "20.00,40.00"}));
    EXPECT_EQ(w.des.gridFileName, "gridfile.txt");
    EXPECT_EQ(w.des.useExternalGrid, 1);
    EXPECT_EQ(w.des.numberOfBoreholes, 6);
    EXPECT_EQ(w.des.rowsAcross, 1);
    EXPECT_EQ(w.des.rowsDown, 6);
    EXPECT_NEAR(w.des.gridCoordinates[5][1], 40 * 0.304799, 1e-12);
    EXPECT_TRUE(w.gFunctionCheck);
    EXPECT_TRUE(w.exportGridEnabled);
    EXPECT_FALSE(box("PAPatternRowsText_0")->isEnabled());
    EXPECT_EQ(box("PAFileNameText_1")->text(), "gridfile.txt");

    // An unreadable file is refused with one message naming the file and the
    // line; the layout in use stays.
    QFile bad(QDir(folder).filePath("bad.txt"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("Metres\r\n1,2\r\n");
    bad.close();
    setFileDialogAnswerer([&](const FileDialogCall&) { return QDir(folder).filePath("bad.txt"); });
    clearMsgBoxLog();
    pattern->PAGridBrowseCommand_Click(0);
    EXPECT_EQ(messages(),
              QStringList(
                  {"The file \"bad.txt\" was not opened: line 1: The unit line must be English or Metric."}));
    EXPECT_EQ(w.des.gridFileName, "gridfile.txt");
    EXPECT_EQ(w.des.numberOfBoreholes, 6);
    EXPECT_EQ(w.des.gridCoordinates.size(), 7u);

    // A file outside the folder is refused.
    clearMsgBoxLog();
    setFileDialogAnswerer(
        [&](const FileDialogCall&) { return QDir(documentsPath()).filePath("elsewhere.txt"); });
    pattern->PAGridBrowseCommand_Click(0);
    EXPECT_EQ(messages(), QStringList({"Must select from the 'Grid Files' directory."}));
    EXPECT_EQ(w.des.gridFileName, "gridfile.txt");

    // A name in the folder whose link leads out of it is refused naming the
    // name and the folder (it once read 'The file "" was not opened'); the
    // layout in use stays.
    const QString outside = QDir(documentsPath()).filePath("outside.txt");
    {
        QFile f(outside);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("english\r\n0,0\r\n0,20\r\n");
    }
    ASSERT_TRUE(QFile::link(outside, QDir(folder).filePath("linked.txt")));
    clearMsgBoxLog();
    setFileDialogAnswerer([&](const FileDialogCall&) { return QDir(folder).filePath("linked.txt"); });
    pattern->PAGridBrowseCommand_Click(0);
    EXPECT_EQ(messages(),
              QStringList({QStringLiteral("Grid file: \"linked.txt\" does not stay in the folder \"%1\".")
                               .arg(QDir::toNativeSeparators(QDir::cleanPath(folder)))}));
    EXPECT_EQ(w.des.gridFileName, "gridfile.txt");
    EXPECT_EQ(w.des.numberOfBoreholes, 6);
    QFile::remove(QDir(folder).filePath("linked.txt"));

    // Show lists the points in feet.
    QTimer closer;
    QStringList shown;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* dlg = qobject_cast<frmGridFileData*>(top); dlg && dlg->isVisible()) {
                for (int i = 0; i < dlg->List1->count(); ++i)
                    shown << dlg->List1->item(i)->text();
                dlg->accept();
            }
    });
    closer.start(10);
    pattern->PAGridBrowseCommand_Click(2);
    closer.stop();
    ASSERT_EQ(shown.size(), 7);
    EXPECT_EQ(shown[0], "Point\tX\tY");
    EXPECT_EQ(shown[6], "6:\t20.00,\t40.00");

    // Clear: back to the rectangular grid.
    pattern->PAGridBrowseCommand_Click(1);
    EXPECT_EQ(w.des.gridFileName, QString(kNoGridFile));
    EXPECT_EQ(w.des.useExternalGrid, 0);
    EXPECT_EQ(w.des.numberOfBoreholes, 6);
    EXPECT_EQ(w.des.rowsAcross, 2);
    EXPECT_EQ(w.des.rowsDown, 3);
    EXPECT_FALSE(w.gFunctionCheck);
    EXPECT_TRUE(box("PAPatternRowsText_0")->isEnabled());
    EXPECT_EQ(box("PAFileNameText_0")->text(), "No File");
    EXPECT_FALSE(find<QCheckBox>("PAUseExternalFileCheck_1")->isChecked());
}

TEST_F(InputPagesTest, GridBuilderHandOver) {
    GridImportTarget& target = *pattern;
    auto handOver = [&](const QString& name, std::vector<std::pair<double, double>> feet) {
        target.setModuleConnected(true);
        target.setGridFileNameGB(name);
        target.setBoreNumGB(static_cast<int>(feet.size()));
        target.RedimGridArray(static_cast<int>(feet.size()));
        for (size_t i = 0; i < feet.size(); ++i) {
            target.setGridFileData2(static_cast<int>(i), 0, feet[i].first * 0.3048);
            target.setGridFileData2(static_cast<int>(i), 1, feet[i].second * 0.3048);
        }
        target.importGridBuilder();
    };
    handOver("field.txt", {{0, 0}, {10, 0}, {20, 0}});
    EXPECT_EQ(w.des.numberOfBoreholes, 3);
    EXPECT_EQ(w.des.rowsDown, 3);
    EXPECT_EQ(w.des.circuitNumber, 3);
    EXPECT_DOUBLE_EQ(w.des.gridCoordinates[1][0], 3.048);
    EXPECT_DOUBLE_EQ(w.des.gridCoordinates[2][0], 6.096);
    EXPECT_EQ(box("PAFileNameText_0")->text(), "field.txt");
    EXPECT_EQ(box("PAFileNameText_1")->text(), "field.txt");
    EXPECT_TRUE(w.exportGridEnabled);
    EXPECT_FALSE(target.moduleConnected());
    EXPECT_TRUE(w.gFunctionCheck);

    // The same name with moved points still makes the g-function stale.
    w.des.gFunctionStale = false;
    handOver("field.txt", {{0, 0}, {12, 0}, {20, 0}});
    EXPECT_TRUE(w.des.gFunctionStale);
    // The same points under the same name leave it as it was.
    w.des.gFunctionStale = false;
    handOver("field.txt", {{0, 0}, {12, 0}, {20, 0}});
    EXPECT_FALSE(w.des.gFunctionStale);

    // The AutoCAD export copy and its bounds.
    target.RedimACGridArray(3);
    EXPECT_DOUBLE_EQ(target.ACGridData(1, 0), 12 * 0.3048);
    EXPECT_EQ(target.ACGridData(3, 2), 0.0);
    EXPECT_THROW(target.ACGridData(4, 0), VbError);

    // "Grid Builder" as the name: positions taken, no file in use.
    handOver("Grid Builder", {{1, 1}});
    EXPECT_EQ(w.des.useExternalGrid, 0);
    EXPECT_EQ(w.des.gridFileName, QString(kNoGridFile));
    EXPECT_EQ(w.des.numberOfBoreholes, 1);

    // Without a running hand-over: refused with the verification message.
    clearMsgBoxLog();
    target.importGridBuilder();
    EXPECT_EQ(messages(), QStringList({"Grid file verification error."}));
}

// One row per box: what is typed (in English or metric units), the member
// then held in US units, and the text the box shows after leaving.
// Each row is typed into its box and the box left: an entry the box's rule
// takes is held and shown by the box's pattern; an entry it refuses (or text
// that is no number) leaves the value held before it, shown as the box shows
// it. No default of the box's or of its rule takes the place of a refused
// entry; a 0 or an empty entry the rule takes gets the box's own value where
// it has one.
TEST_F(InputPagesTest, BoxRangesAndDefaultsTable) {
    struct Row {
        const char* box;
        bool metric;
        const char* typed;
        std::function<double(const BoreholeDesign&)> member;
        std::optional<double> stored; // none: refused, the value held before stays
        const char* shownAfterLeave;  // nullptr: the value held before, as the box shows it
    };
    const auto designTemp = [](const BoreholeDesign& d) { return d.designTemp; };
    const auto density = [](const BoreholeDesign& d) { return d.fluidDensity; };
    const auto percent = [](const BoreholeDesign& d) { return d.percentAntifreeze; };
    const auto soilK = [](const BoreholeDesign& d) { return d.soilConductivity; };
    const auto soilA = [](const BoreholeDesign& d) { return d.soilDiffusivity; };
    const auto limit = [](const BoreholeDesign& d) { return d.diffusionLimit; };
    const auto insulation = [](const BoreholeDesign& d) { return d.insulationDepth; };
    const auto length = [](const BoreholeDesign& d) { return d.fixedBoreLength; };
    const auto grout = [](const BoreholeDesign& d) { return d.groutConductivity; };
    const auto cement = [](const BoreholeDesign& d) { return d.cementConductivity; };
    const auto outside = [](const BoreholeDesign& d) { return d.borePipeDiameter[0][0]; };
    const auto power = [](const BoreholeDesign& d) { return d.extraKW[2]; };
    const auto ground = [](const BoreholeDesign& d) { return d.groundTemp; };
    const std::optional<double> refused;
    const Row rows[] = {
        {"FLDesignTemperatureText", false, "212", designTemp, 212, "212"},
        {"FLDesignTemperatureText", false, "212.1", designTemp, refused, "212"},
        {"FLDesignTemperatureText", true, "-18", designTemp, refused, "100.0"},
        {"FLFluidDensityText", false, "10000.5", density, refused, "62.4"},
        {"FLFluidDensityText", false, "0", density, refused, "62.4"},
        {"FLPercentAntifreezeText", false, "150", percent, refused, nullptr},
        {"FLPercentAntifreezeText", false, "-1", percent, refused, nullptr},
        {"FLPercentAntifreezeText", false, "100", percent, 100, "100"},
        {"FLPercentAntifreezeText", false, "", percent, 20, "20"}, // an emptied box: the page's 20
        {"FLPercentAntifreezeText", false, "0", percent, 0, "0"},
        {"SOGroundTempText", false, "-0.1", ground, refused, "62.0"},
        {"SOGroundTempText", true, "100.1", ground, refused, "16.7"},
        {"SOThermalConductivityText", false, "1001", soilK, refused, "1.30"},
        {"SOThermalConductivityText", true, "0", soilK, refused, "2.25"},
        {"SOThermalDiffusivityText", true, "0", soilA, refused, "0.070"},
        {"SOTimeText_1", true, "305", limit, refused, "9.1"},
        {"SOTimeText_1", false, "x", limit, refused, "30.0"},
        {"PADepthOfInsulationText", false, "100001", insulation, refused, "0.00"},
        {"PASeparationText_2", false, "y", length, refused, "300.0"},
        {"PASeparationText_2", false, "0", length, refused, "300.0"},
        {"PIGroutConductivityText_0", true, "20", grout, refused, "1.47"},
        {"PIGroutConductivityText_0", true, "12", grout, 12 * 0.5777892, "12.00"},
        {"PIGroutConductivityText_1", false, "0", grout, refused, "6.93"},
        {"PICementConductivityText", false, "-1", cement, refused, nullptr},
        {"PICementConductivityText", true, "-1", cement, refused, nullptr},
        {"PIPipeDiameterText_0", false, "2000", outside, refused, "1.900"},
        {"PIPipeDiameterText_0", true, "40", outside, 40 * 12 / 304.8, nullptr},
        {"EKWPumpPowerText_2", false, "10000.1", power, refused, "0.0"},
        {"EKWPumpPowerText_2", false, "10000", power, 10000, "10000.0"},
    };
    w.des.fluidType = 1; // an antifreeze: the percentage box takes 0..100
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.box) + " \"" + r.typed + "\"");
        w.metric = r.metric;
        QLineEdit* e = box(r.box);
        ASSERT_NE(e, nullptr);
        NumericBox* held = numericBoxOf(e);
        ASSERT_NE(held, nullptr);
        const double before = r.member(w.des);
        e->setText(r.typed);
        QFocusEvent leaving(QEvent::FocusOut);
        QApplication::sendEvent(e, &leaving);
        EXPECT_NEAR(r.member(w.des), r.stored.value_or(before), 1e-9);
        EXPECT_EQ(e->text(), held->displayText()) << "the box shows what its member holds";
        if (r.shownAfterLeave) {
            EXPECT_EQ(e->text(), QString::fromLatin1(r.shownAfterLeave));
        }
    }
    EXPECT_EQ(box("PASeparationText_3")->text(), "300"); // the top-panel length box, by its own pattern
}

TEST_F(InputPagesTest, SoilTypesViewsAndHelpPages) {
    // Choosing "Dense Rock" fills 2.0 and 1.2; "Heavy Soil, Dry" gives Light Soil, Damp's values.
    auto* soilType = find<QComboBox>("SOSoilTypeCombo");
    soilType->setCurrentIndex(8);
    EXPECT_EQ(w.des.soilTypeIndex, 8);
    EXPECT_EQ(w.des.soilConductivity, 2.0);
    EXPECT_EQ(w.des.soilDiffusivity, 1.2);
    EXPECT_EQ(box("SOThermalConductivityText")->text(), "2.00");
    soilType->setCurrentIndex(2);
    EXPECT_EQ(w.des.soilConductivity, 0.5);
    EXPECT_EQ(w.des.soilDiffusivity, 0.48);
    // A text that matches none of the nine: index 3 with 0.75 and 0.6, the text kept.
    soilType->setEditText("Peat");
    soil->SOSoilTypeCombo_Click();
    EXPECT_EQ(w.des.soilTypeIndex, 3);
    EXPECT_EQ(w.des.soilConductivity, 0.75);
    EXPECT_EQ(soil->soilTypeName(), "Peat");

    // The residential view shows the design as it is: switching to it
    // changes no input (a soil type chosen in it sets the soil values).
    w.des.soilTypeIndex = 7;
    w.des.soilConductivity = 3.3;
    const double diffusivity = w.des.soilDiffusivity;
    const auto autoEntry = w.des.FLAutoEntryCheck;
    applyPagesView(w.pages(), true);
    EXPECT_EQ(w.des.FLAutoEntryCheck, autoEntry);
    EXPECT_TRUE(find<QCheckBox>("FLAutoEntryCheck")->isHidden());
    EXPECT_EQ(w.des.soilConductivity, 3.3);
    EXPECT_EQ(w.des.soilDiffusivity, diffusivity);
    EXPECT_TRUE(find<QCheckBox>("chkUseLayerCalculator")->isHidden());
    EXPECT_TRUE(find<QPushButton>("GBCommand")->isHidden());
    applyPagesView(w.pages(), false);
    EXPECT_FALSE(find<QCheckBox>("FLAutoEntryCheck")->isHidden());
    EXPECT_TRUE(find<QPushButton>("PAGridBrowseCommand_2")->isHidden());

    // Help pages follow the main window's units.
    find<QPushButton>("FLTablesButton")->click();
    EXPECT_TRUE(w.browser.last().endsWith("/HelpFiles/FluidTables.html")) << w.browser.last().toStdString();
    w.metric = true;
    find<QPushButton>("PIPipeTablesCommand")->click();
    EXPECT_TRUE(w.browser.last().endsWith("/HelpFiles/PipeTablesMetric.html"))
        << w.browser.last().toStdString();
}

TEST_F(InputPagesTest, LayerCalculatorOpensAndCloses) {
    auto* check = find<QCheckBox>("chkUseLayerCalculator");
    check->setChecked(true);
    EXPECT_EQ(w.des.chkUseLayerCalculator, 1);
    EXPECT_EQ(soil->layerFrameHeightTwips(), 2401); // 0, 22, 67, 135, ... 2080, 2401
    EXPECT_FALSE(soil->frmConductivityLevels->isHidden());
    check->setChecked(false);
    EXPECT_EQ(soil->layerFrameHeightTwips(), 215); // 2295, 2273, 2228, ... 513, 215
    EXPECT_TRUE(soil->frmConductivityLevels->isHidden());
}
