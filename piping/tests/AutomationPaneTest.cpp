// The automation panel of the piping window, driven through its controls.
// Shown and stored values are worked out by hand from the unit factors
// (0.3048 m per ft, 2.9890669 kPa per ft of head, 0.2931 kW per kBtu/h).
#include "piping/ui/AutomationPane.h"

#include "common/ui/NumericBox.h"
#include "piping/tests/PipingTestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace cvn::piping {
namespace {

class AutomationPaneTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::loadPipingTexts();
        pane = std::make_unique<AutomationPane>(design);
        load();
    }
    void load() {
        pane->updatingControls = true;
        pane->SetAutomationPaneVariables();
        pane->SetAutomationPaneSwitchVariables();
        pane->updatingControls = false;
    }
    void switchUnits(bool metric) {
        pane->setMetric(metric);
        pane->updatingControls = true;
        pane->SetAutomationPaneSwitchVariables();
        pane->updatingControls = false;
    }
    template <typename W> W* c(const QString& name) {
        W* w = pane->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QString shown(const QString& name) { return c<QLineEdit>(name)->text(); }
    // Types into a box and leaves it, as the user does.
    void type(const QString& name, const QString& text) {
        c<QLineEdit>(name)->setText(text);
        pane->box(name)->leave();
    }
    void choose(const QString& name, const QString& item) {
        auto* combo = c<QComboBox>(name);
        const int i = combo->findText(item);
        ASSERT_GE(i, 0) << item.toStdString();
        combo->setCurrentIndex(i);
        emit combo->activated(i);
    }

    PipingDesign design;
    std::unique_ptr<AutomationPane> pane;
};

TEST_F(AutomationPaneTest, ShowsThePresetsCaptionsAndLists) {
    EXPECT_EQ(pane->AUTabs->count(), 6);
    EXPECT_EQ(pane->AUTabs->tabText(3), QStringLiteral("Pipe Sizes"));
    EXPECT_EQ(c<QLabel>("lblGHXTitle_0")->text(),
              QStringLiteral(" GHX Module Supply-Return Runout Information"));
    EXPECT_EQ(c<QLabel>("lblCircuitNumber_1")->text(), QStringLiteral("Number of Outlets:"));
    EXPECT_EQ(c<QLabel>("lblCircuitSeparation_0")->text(), QStringLiteral("Circuit Separation (ft):"));
    EXPECT_EQ(c<QLabel>("lblMaxPurgePD")->text(), QStringLiteral("Maximum Purging Pressure Drop  (ft. hd):"));
    EXPECT_EQ(c<QLabel>("lblPressureDropMaxWarning")->text(),
              QStringLiteral("Maximum GHX Module Pressure Drop (ft.hd.):"));
    // Defaults: 8 circuits, 5 outlets, 20 ft separation, 300 ft circuits.
    EXPECT_EQ(shown("txtCircuitNumber_0"), QStringLiteral("8"));
    EXPECT_EQ(shown("txtCircuitNumber_2"), QStringLiteral("5"));
    EXPECT_EQ(shown("txtSectionOutletSeparation_0"), QStringLiteral("20.0"));
    EXPECT_EQ(shown("txtCircuitLength"), QStringLiteral("300.0"));
    EXPECT_EQ(shown("txtPurgePumpMotorEfficiency"), QStringLiteral("60"));
    EXPECT_EQ(shown("txtBalancingValve_1"), QStringLiteral("1000"));
    // Every size list holds the 24 sizes, every type list the 26 types of a non-Japanese library.
    auto* sizes = c<QComboBox>("cbxLeadPipeSize_2");
    EXPECT_EQ(sizes->count(), 24);
    EXPECT_EQ(sizes->currentText(), QStringLiteral("4 in. (100 mm)"));
    EXPECT_EQ(c<QComboBox>("cbxSectionOutletPipeType_0")->count(), 26);
    EXPECT_EQ(c<QComboBox>("cbxSectionOutletPipeType_0")->currentText(), QStringLiteral("SDR11"));
    EXPECT_EQ(c<QComboBox>("cbxReturnType_0")->currentText(), QStringLiteral("Reverse Return"));
    EXPECT_EQ(c<QComboBox>("cbxReturnType_1")->currentText(), QStringLiteral("Direct Return"));
    // A second run leaves the lists as long as before.
    load();
    EXPECT_EQ(sizes->count(), 24);
    // The list of available sizes: 3/8 in. to 20 in., SDR11 up to 2 1/2 in., SDR13.5 above.
    QListWidget* list = pane->lsvPipeSizes;
    ASSERT_EQ(list->count(), 22);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("3/8\" - SDR11"));
    EXPECT_EQ(list->item(9)->text().section(QStringLiteral(" - "), 1), QStringLiteral("SDR13.5"));
    EXPECT_EQ(list->item(21)->checkState(), Qt::Checked);
}

TEST_F(AutomationPaneTest, MetricShowsConvertedValuesAndKeepsTheStoredOnes) {
    design.presets.leadPipeDistance[1] = 100;
    design.analytic.maxPurgePressureDrop = 10;
    design.analytic.maxPurgeFlowRate = 60;
    design.analytic.peakLoad = 100;
    struct Row {
        const char* box;
        const char* metric;
        const char* english;
    };
    // 100 ft = 30.48 m; 35 ft hd = 104.62 kPa; 10 ft hd = 29.89 kPa; 60 gpm x 3.78 / 60 = 3.78 L/s;
    // 100 kBtu/h = 29.31 kW; 20 ft = 6.096 m.
    const Row rows[] = {{"txtLeadPipeDistance_1", "30.5", "100.0"},
                        {"txtMaxPDperGHX", "104.6", "35.0"},
                        {"txtMaxPurgePD", "29.9", "10.0"},
                        {"txtMaxPurgeFlowRate", "3.8", "60.0"},
                        {"txtPeakLoad", "29.3", "100.0"},
                        {"txtSectionOutletSeparation_0", "6.1", "20.0"},
                        {"txtSectionOutletExtraSeparation_0", "0.0", "0.0"}};
    switchUnits(true);
    for (const Row& r : rows)
        EXPECT_EQ(shown(r.box), QString::fromLatin1(r.metric)) << r.box;
    EXPECT_EQ(c<QLabel>("lblLeadDistance_0")->text(), QStringLiteral("One Way Length (m):"));
    EXPECT_EQ(c<QLabel>("lblPeakLoad_2")->text(), QStringLiteral("Peak Load (kW):"));
    EXPECT_EQ(pane->lsvPipeSizes->item(3)->text(), QStringLiteral("20 mm - SDR11"));
    switchUnits(false);
    for (const Row& r : rows)
        EXPECT_EQ(shown(r.box), QString::fromLatin1(r.english)) << r.box;
    EXPECT_DOUBLE_EQ(design.presets.leadPipeDistance[1], 100);
    EXPECT_DOUBLE_EQ(design.analytic.maxGHXPressureDrop, 35);
    EXPECT_DOUBLE_EQ(design.analytic.maxPurgeFlowRate, 60);
}

TEST_F(AutomationPaneTest, EntriesAreStoredInUSUnitsWithTheirRanges) {
    struct Case {
        const char* regime;
        const char* box;
        const char* text;
        bool metric;
        std::function<double(const PipingDesign&)> field;
        double stored;
    };
    const Case cases[] = {
        {"metric length", "txtLeadPipeDistance_0", "30", true,
         [](const PipingDesign& d) { return d.presets.leadPipeDistance[0]; }, 30 / 0.3048},
        // Refused entries keep what the design held (a new design's 200 ft, 8 circuits).
        {"length beyond the reader's 1e6 ft", "txtLeadPipeDistance_0", "2000000", false,
         [](const PipingDesign& d) { return d.presets.leadPipeDistance[0]; }, 200},
        {"separation left at 0", "txtSectionOutletSeparation_2", "0", false,
         [](const PipingDesign& d) { return d.presets.sectionOutletSeparation[2]; }, 10},
        {"circuit length not a number", "txtCircuitLength", "abc", false,
         [](const PipingDesign& d) { return d.presets.oneWayCircuitLength; }, 300},
        {"count halves to even", "txtCircuitNumber_1", "2.5", false,
         [](const PipingDesign& d) { return d.presets.sectionOutletNumber[1]; }, 2},
        {"negative count", "txtCircuitsPerParallelLoop", "-3", false,
         [](const PipingDesign& d) { return d.presets.circuitsPerParallelLoop; }, 1},
        {"count beyond 16 bits: refused, the count held", "txtCircuitNumber_0", "40000", false,
         [](const PipingDesign& d) { return d.presets.sectionOutletNumber[0]; }, 8},
        {"metric pressure drop", "txtMaxPDperGHX", "29.890669", true,
         [](const PipingDesign& d) { return d.analytic.maxGHXPressureDrop; }, 10},
        {"metric purge flow typed with 3.785412 L/gal", "txtMaxPurgeFlowRate", "6.30902", true,
         [](const PipingDesign& d) { return d.analytic.maxPurgeFlowRate; }, 6.30902 * 60 / 3.785412},
        {"metric peak load", "txtPeakLoad", "58.62", true,
         [](const PipingDesign& d) { return d.analytic.peakLoad; }, 200},
        {"efficiency 0 is out of range", "txtPurgePumpMotorEfficiency", "0", false,
         [](const PipingDesign& d) { return d.analytic.purgePumpMotorEfficiency; }, 60},
        {"iteration limit beyond 1000", "txtBalancingValve_2", "5000", false,
         [](const PipingDesign& d) { return double(d.analytic.balancingValveIterationLimit); }, 20},
    };
    for (const Case& k : cases) {
        design = PipingDesign();
        switchUnits(k.metric);
        type(QString::fromLatin1(k.box), QString::fromLatin1(k.text));
        EXPECT_NEAR(k.field(design), k.stored, 1e-9) << k.regime;
    }
    // A balancing-valve text that is no number is refused: all three keep
    // what they held (none is reset by another's entry).
    design = PipingDesign();
    switchUnits(false);
    design.analytic.balancingValveThreshold = 50;
    design.analytic.balancingValveFittingRate = 2000;
    design.analytic.balancingValveIterationLimit = 500;
    const double fittingRate = design.analytic.balancingValveFittingRate;
    type(QStringLiteral("txtBalancingValve_1"), QStringLiteral("x"));
    EXPECT_EQ(design.analytic.balancingValveThreshold, 50);
    EXPECT_EQ(design.analytic.balancingValveFittingRate, 2000);
    EXPECT_EQ(design.analytic.balancingValveIterationLimit, 500);
    // Texts the window writes itself change nothing.
    pane->updatingControls = true;
    c<QLineEdit>("txtCircuitLength")->setText(QStringLiteral("12"));
    pane->updatingControls = false;
    EXPECT_DOUBLE_EQ(design.presets.oneWayCircuitLength, 300);
}

TEST_F(AutomationPaneTest, ListsSetSizesTypesReturnStylesAndAvailableSizes) {
    choose(QStringLiteral("cbxSectionOutletPipeSize_1"), QStringLiteral("3 in. (80 mm)"));
    EXPECT_EQ(design.presets.sectionOutletPipeSize[1], 9);
    choose(QStringLiteral("cbxLeadPipeType_2"), QStringLiteral("SDR13.5"));
    EXPECT_EQ(design.presets.leadPipeType[2], 22);
    choose(QStringLiteral("cbxReturnType_1"), QStringLiteral("Reverse Return"));
    EXPECT_EQ(design.presets.returnType[1], 0);
    // Type assignment: 3 1/2 in. shows its SDR13.5; choosing SDR17 reassigns it.
    choose(QStringLiteral("cbxPipeTypeAssignmentSize"), QStringLiteral("3 1/2 in. (90 mm)"));
    EXPECT_EQ(design.sizeOptions.pipeTypeAssignmentSize, 10);
    EXPECT_EQ(c<QComboBox>("cbxPipeTypeAssignmentType")->currentText(), QStringLiteral("SDR13.5"));
    choose(QStringLiteral("cbxPipeTypeAssignmentType"), QStringLiteral("SDR17"));
    EXPECT_EQ(design.sizeOptions.pipeTypeBySize[10], 2);
    EXPECT_TRUE(pane->lsvPipeSizes->item(10)->text().endsWith(QStringLiteral(" - SDR17")));
    pane->lsvPipeSizes->item(3)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(design.sizeOptions.pipeSizeAvailable[3]);
    EXPECT_TRUE(design.sizeOptions.pipeSizeAvailable[4]);
}

} // namespace
} // namespace cvn::piping
