// The fluid information panel of the piping window, driven through its
// controls.
#include "piping/ui/PipingFluidPanel.h"

#include "piping/core/FluidInformation.h"

#include "common/core/Format.h"
#include "common/core/Resources.h"
#include "common/ui/MessageBox.h"
#include "common/ui/NumericBox.h"
#include "engineering/core/FluidFreezing.h"
#include "engineering/core/FluidsList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::piping;

namespace {

class FluidPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
#ifdef PIPING_TEST_TEXTS
        static const bool loaded = loadResourceLibraryFile(QStringLiteral(PIPING_TEST_TEXTS));
        ASSERT_TRUE(loaded);
#endif
        clearMsgBoxLog();
        setMsgBoxAnswerer([](const MsgBoxCall&) { return 1; });
        panel = std::make_unique<PipingFluidPanel>(design, options);
    }
    template <typename W> W* child(const char* name) {
        W* w = panel->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    PipingDesign design;
    HydraulicOptions options;
    std::unique_ptr<PipingFluidPanel> panel;
};

} // namespace

TEST_F(FluidPanelTest, ShowsValuesInEitherUnitSystem) {
    EXPECT_EQ(child<QLineEdit>("FLFlowRateText_0")->text(), QStringLiteral("30.00"));
    EXPECT_EQ(child<QLabel>("FLFlowRateLabel_0")->text(), QStringLiteral("Peak Load Flow Rate (gpm):"));
    panel->setMetric(true);
    // 30 gpm x 3.785412 / 60 = 1.893 L/s; 3.73849e-05 lbf s/ft2 x 47880.259 = 1.790 cP.
    EXPECT_EQ(child<QLineEdit>("FLFlowRateText_0")->text(), QStringLiteral("1.89"));
    EXPECT_EQ(child<QLabel>("FLFlowRateLabel_0")->text(), QStringLiteral("Peak Load Flow Rate (L/s):"));
    EXPECT_EQ(child<QLineEdit>("FLViscosityText")->text(), QStringLiteral("1.790"));
    EXPECT_EQ(child<QLineEdit>("FLPurgingVelocityText_0")->text(), QStringLiteral("0.61"));
    EXPECT_EQ(child<QComboBox>("FLFreezePointCombo")->itemText(2), QStringLiteral("-3.89"));
    EXPECT_EQ(design.flowRate[0], 30.0) << "a value shown is never read back";
}

TEST_F(FluidPanelTest, FlowAndVelocityBoxes) {
    QLineEdit* flow = child<QLineEdit>("FLFlowRateText_1");
    const double held = design.flowRate[1];
    flow->setText(QStringLiteral("45.678"));
    EXPECT_DOUBLE_EQ(design.flowRate[1], 45.68) << "read to two decimals";
    // An emptied box stores nothing while it is edited; left empty, the
    // entry is refused: the flow held before it (a new design's 60 gpm)
    // stays, and the box says why.
    flow->setText(QString());
    EXPECT_DOUBLE_EQ(design.flowRate[1], 45.68);
    clearMsgBoxLog();
    panel->flowBox(1)->leave();
    EXPECT_EQ(design.flowRate[1], 60.0);
    EXPECT_EQ(flow->text(), QStringLiteral("60.00"));
    EXPECT_EQ(msgBoxLog().size(), 1);
    // Metric entry: 1.89 L/s x 60 / 3.785412 = 29.957 gpm.
    panel->setMetric(true);
    flow->setText(QStringLiteral("1.89"));
    EXPECT_NEAR(design.flowRate[1], 29.957, 1e-3);

    // A minimum above the maximum: the maximum becomes ten times the minimum.
    panel->setMetric(false);
    clearMsgBoxLog();
    child<QLineEdit>("FLPurgingVelocityText_1")->setText(QStringLiteral("1"));
    ASSERT_EQ(msgBoxLog().size(), 1);
    EXPECT_EQ(msgBoxLog()[0].text, QStringLiteral("Adjust Maximum first.")) << "from the library";
    EXPECT_EQ(design.fluid.purgingTargetVelocity[1], 20.0);
    EXPECT_EQ(child<QLineEdit>("FLPurgingVelocityText_1")->text(), QStringLiteral("20.00"));
}

TEST_F(FluidPanelTest, AntifreezeFromTheTables) {
    QComboBox* fluid = child<QComboBox>("FLFluidTypeCombo");
    fluid->setCurrentIndex(1); // Methanol
    panel->FLFluidTypeCombo_Click();
    EXPECT_EQ(design.fluid.fluidType, MethanolFluid);
    EXPECT_EQ(design.fluid.freezingTemp, 5.0);
    EXPECT_EQ(child<QComboBox>("FLFreezePointCombo")->currentIndex(), 6);
    const double percent = 20.0; // methanol protected to 5 F by its published freezing point
    EXPECT_EQ(child<QLabel>("FLFreezingPointLabel_2")->text(),
              Format(percent, u"##0.0") + QStringLiteral("% by Weight"));
    EXPECT_NEAR(design.fluid.percentAntifreeze, percent, 0.05);
    // Properties at design temperature 32 F (entry 2) of 20.0 %, past the
    // tables' strongest methanol row (18.7 %): at 50 F along the two
    // strongest rows, 60.86 + 4.3 / 3.0 x (60.59 - 60.86) = 60.473 lb/ft3
    // (both rows' viscosity there 5.1938987968e-05), then as the strongest
    // row runs to 32 F: 60.673 lb/ft3 and its 7.5264880768e-05 lbf s/ft2.
    EXPECT_EQ(child<QComboBox>("PIDesignTemperatureCombo")->currentIndex(), 2);
    EXPECT_NEAR(design.fluid.viscosity, 7.5264880768e-05, 1e-15);
    EXPECT_NEAR(design.fluid.fluidDensity, 60.673, 1e-9);
    EXPECT_TRUE(options.fluidDataAvailable);
}

// Water colder than 32 F has no data: the panel says so and the
// calculation refuses outside the purge mode.
TEST_F(FluidPanelTest, NoDataRefusesTheCalculation) {
    QComboBox* design30 = child<QComboBox>("PIDesignTemperatureCombo");
    design30->setCurrentIndex(3); // 30 F
    panel->PIDesignTemperatureCombo_Click();
    EXPECT_FALSE(options.fluidDataAvailable);
    EXPECT_FALSE(child<QFrame>("FLFrameNDA")->isHidden());
    EXPECT_EQ(child<QLabel>("lblNDAvail")->text(), QStringLiteral("No Data Available"));
    design.network.pipingUnits.clear();
    PipingCalculation calc(design, options);
    QStringList seen;
    calc.showMessage = [&](const QString& t, MessageIcon) { seen << t; };
    EXPECT_EQ(calc.Calculate(), CalculationOutcome::Refused);
    EXPECT_EQ(seen, QStringList{QStringLiteral("Check fluid selection.\r\n\r\nCalculation aborted.")});
    design30->setCurrentIndex(0); // 50 F
    panel->PIDesignTemperatureCombo_Click();
    EXPECT_TRUE(options.fluidDataAvailable);
    EXPECT_DOUBLE_EQ(design.fluid.viscosity, 2.7369047552e-05);
    EXPECT_TRUE(child<QFrame>("FLFrameNDA")->isHidden());
}

TEST_F(FluidPanelTest, PurgeOptions) {
    QCheckBox* flow = child<QCheckBox>("chkAutoFlow");
    QCheckBox* size = child<QCheckBox>("chkAutoSize");
    EXPECT_FALSE(size->isEnabled());
    flow->setChecked(true);
    EXPECT_TRUE(options.autoFlow);
    EXPECT_FALSE(child<QLineEdit>("FLFlowRateText_2")->isEnabled()) << "the calculation finds the purge flow";
    EXPECT_TRUE(size->isEnabled());
    size->setChecked(true);
    EXPECT_TRUE(options.autoSize);
    EXPECT_TRUE(child<QLineEdit>("FLPurgingVelocityText_1")->isEnabled());
    flow->setChecked(false);
    EXPECT_FALSE(options.autoFlow);
    EXPECT_FALSE(options.autoSize);
    EXPECT_FALSE(size->isChecked());
    EXPECT_FALSE(size->isEnabled());
    EXPECT_FALSE(child<QLineEdit>("FLPurgingVelocityText_1")->isEnabled());
    EXPECT_TRUE(child<QLineEdit>("FLFlowRateText_2")->isEnabled());
}

TEST_F(FluidPanelTest, FluidTablesPageFollowsTheUnits) {
    QSignalSpy asked(panel.get(), &PipingFluidPanel::fluidTablesRequested);
    panel->FLTablesButton_Click();
    ASSERT_EQ(asked.count(), 1);
    EXPECT_TRUE(asked[0][0].toString().endsWith(QStringLiteral("HelpFiles/FluidTables.html")));
    panel->setMetric(true);
    EXPECT_TRUE(panel->fluidTablesPage().endsWith(QStringLiteral("HelpFiles/FluidTablesMetric.html")));
}

#ifdef PIPING_TEST_TEXTS_JP
TEST_F(FluidPanelTest, FluidTablesPageIsTheOneOfTheLanguage) {
    ASSERT_TRUE(loadResourceLibraryFile(QStringLiteral(PIPING_TEST_TEXTS_JP)));
    const QString page = panel->fluidTablesPage();
    panel->setMetric(true);
    const QString metric = panel->fluidTablesPage();
    ASSERT_TRUE(loadResourceLibraryFile(QStringLiteral(PIPING_TEST_TEXTS)));
    EXPECT_TRUE(page.endsWith(QStringLiteral("/ヘルプ_JP/FluidTables_JP.html"))) << page.toStdString();
    EXPECT_TRUE(metric.endsWith(QStringLiteral("/ヘルプ_JP/FluidTablesMetric_JP.html")))
        << metric.toStdString();
    EXPECT_FALSE(page.contains(QStringLiteral("//")));
}
#endif

TEST_F(FluidPanelTest, ThePercentSpinControlStepsTheBoxAndFollowsItsState) {
    QWidget* upDown = child<QWidget>("FLPercentAntifreezeUpDown");
    QLineEdit* box = child<QLineEdit>("FLPercentAntifreezeText");
    panel->SetFluidInformationPaneVariables();
    // Water: the box and its spin control are disabled; a step changes nothing.
    EXPECT_FALSE(box->isEnabled());
    EXPECT_FALSE(upDown->isEnabled());
    panel->FLPercentAntifreezeUpDown_Click(1);
    EXPECT_EQ(design.fluid.percentAntifreeze, 100.0);

    QComboBox* fluid = child<QComboBox>("FLFluidTypeCombo");
    fluid->setCurrentIndex(1); // Methanol
    panel->FLFluidTypeCombo_Click();
    ASSERT_TRUE(box->isEnabled());
    EXPECT_TRUE(upDown->isEnabled());
    box->setText("20");
    child<QToolButton>("FLPercentAntifreezeUp")->click();
    EXPECT_EQ(box->text(), "21");
    EXPECT_EQ(design.fluid.percentAntifreeze, 21.0);
    child<QToolButton>("FLPercentAntifreezeDown")->click();
    child<QToolButton>("FLPercentAntifreezeDown")->click();
    EXPECT_EQ(design.fluid.percentAntifreeze, 19.0);
    // The steps stop at 0 and at the strongest solution whose freezing point
    // is published (methanol by weight: 47.4 %).
    box->setText("47");
    panel->FLPercentAntifreezeUpDown_Click(1);
    EXPECT_DOUBLE_EQ(design.fluid.percentAntifreeze, *strongestPublishedPercent(MethanolFluid, true));
    panel->FLPercentAntifreezeUpDown_Click(1);
    EXPECT_DOUBLE_EQ(design.fluid.percentAntifreeze, *strongestPublishedPercent(MethanolFluid, true));
    box->setText("0");
    panel->FLPercentAntifreezeUpDown_Click(-1);
    EXPECT_EQ(design.fluid.percentAntifreeze, 0.0);
}
