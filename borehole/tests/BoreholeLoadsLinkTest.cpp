// The borehole window and a real Average Block Loads window: the hybrid
// panel's split of the linked loads (the pull and the push themselves run
// over every kind: DesignFrameLink).
#include "borehole/tests/StandardDesign.h"
#include "borehole/ui/frmBHDesign.h"
#include "common/core/Folders.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/MessageBox.h"
#include "loads/core/Zone.h"
#include "loads/ui/AvgBlockHost.h"
#include "loads/ui/LoadsHost.h"
#include "loads/ui/frmAvgBlock.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <gtest/gtest.h>

using namespace cvn;

namespace {

class BoreholeLoadsLinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        setLoadsHost(&loadsHost);
        setAvgBlockHost(&blockHost);
        setMsgBoxAnswerer([](const MsgBoxCall&) { return int(vbNo); });
        // The sample heat pump catalogue the loads window reads.
        ASSERT_NO_FATAL_FAILURE(test::installSampleCatalogue());
        frmBHDesign::calculationSideFactory() = nullptr;
    }
    void TearDown() override {
        delete design;
        delete loads;
        frmBHDesign::calculationSideFactory() = frmBHDesign::defaultCalculationSide();
        setMsgBoxAnswerer({});
        setLoadsHost(nullptr);
        setAvgBlockHost(nullptr);
    }
    // Cooling blocks 20, 40, 30, 10 kBtu/h and 2250 hours, typed into the block zone.
    static void typeDesignDay(frmAvgBlock* w) {
        w->findChild<QAbstractButton*>(QStringLiteral("LONewCommand"))->click();
        const char* blocks[] = {"20", "40", "30", "10"};
        for (int k = 0; k < 4; ++k)
            type(w, QStringLiteral("LOGainsText_%1").arg(k), QLatin1String(blocks[k]));
        type(w, QStringLiteral("LOHoursText_0"), QStringLiteral("2250"));
    }
    static void type(frmAvgBlock* w, const QString& box, const QString& text) {
        auto* e = w->findChild<QLineEdit*>(box);
        ASSERT_NE(e, nullptr) << box.toStdString();
        e->setText(text);
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(e, &out);
    }

    StandaloneLoadsHost loadsHost;
    StandaloneAvgBlockHost blockHost;
    StandaloneDesignHost host;
    frmBHDesign* design = nullptr;
    frmAvgBlock* loads = nullptr;
};

} // namespace

// The hybrid panel's Update splits the loads in the Average Block Loads
// window by the ground shares of the sliders (peak 50 %, total 20 % to the
// cooling tower: fractions 0.5 and 0.8) and pulls the split loads back;
// Reset gives the loads window its loads again.
TEST_F(BoreholeLoadsLinkTest, HybridUpdateSplitsTheLinkedLoadsByTheSliders) {
    frmBHDesign::calculationSideFactory() = frmBHDesign::defaultCalculationSide();
    loads = frmAvgBlock::create();
    typeDesignDay(loads);
    host.avgBlockWindow = loads;
    design = new frmBHDesign(&host);
    design->setTransferPauseMs(0);
    design->setMyID(2);
    design->Form_Load();
    design->setLinkType(QStringLiteral("frmAvgBlock"));
    design->setLoadsHome(loads);
    design->TransferLoadsVariablesIn();

    design->findChild<QSlider*>(QStringLiteral("CAHybridPeakSlider_0"))->setValue(50);
    design->findChild<QSlider*>(QStringLiteral("CAHybridTotalSlider_0"))->setValue(20);
    design->findChild<QPushButton*>(QStringLiteral("cmdUpdateLoads"))->click();

    EXPECT_TRUE(loads->hybridModeOn());
    // The 40 kBtu/h cooling peak halved for the ground loop, 80 % of the
    // 2250 h x 40 kBtu/h = 90,000 kBtu a year kept on it.
    EXPECT_EQ(loads->peakMaxRef(1, 0), 20000);
    EXPECT_DOUBLE_EQ(loads->totalSum(1, 0), 72000);
    ASSERT_EQ(design->zoneNumber(), 1);
    EXPECT_EQ(design->ZoneList(0)->gains(1, 0), 20); // the design holds the ground share
    EXPECT_EQ(design->designValues().cbHybridOn, 1);
    EXPECT_TRUE(design->findChild<QPushButton*>(QStringLiteral("cmdSummaryLoads"))->isEnabled());

    design->findChild<QPushButton*>(QStringLiteral("cmdResetLoads"))->click();
    EXPECT_FALSE(loads->hybridModeOn());
    EXPECT_EQ(loads->ZoneList(0)->gains(1, 0), 40);
    EXPECT_EQ(design->designValues().cbHybridOn, 0);
}
