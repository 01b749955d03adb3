#include "loads/ui/LoadsTransfers.h"

#include "FakeLoadsWindow.h"
#include "loads/core/ImportedLoads.h"
#include "loads/core/LoadsTransfer.h"
#include "loads/ui/LoadsHost.h"
#include "loads/ui/LoadsPane.h"
#include "loads/ui/StandaloneLoadsHost.h"
#include "loads/ui/ZoneListOperations.h"
#include "loads/ui/frmImport1.h"

#include <gtest/gtest.h>

using namespace cvn;

using cvn::test::FakeLoadsWindow;
using Kind = cvn::LoadsWindow::Kind;

namespace {

TEST(LoadsTransferTest, PartLoadFactorRules) {
    // Peak 120000 Btu/h (120 kBtu/h): off-peak blocks (120 x 24 x F - 480) / 20.
    const struct {
        double plf;
        double offPeak;
        double plfAfter;
    } cases[] = {
        {0.5, 48, 0.5},
        {1.4, 120, 1.0},         // limited to 1: every block at the peak
        {0.1, 0, 7.0 * 4 / 168}, // below the minimum: raised to it, off-peak blocks 0
        {7.0 * 4 / 168, 0, 7.0 * 4 / 168},
    };
    for (const auto& c : cases) {
        cvn::Zone z;
        z.setGains(3, 1, 9);
        double totals[12], peaks[12];
        for (int m = 0; m < 12; ++m) {
            totals[m] = 100 + m;
            peaks[m] = 1000 * m;
        }
        double plf = c.plf;
        cvn::transferSideIntoZone(z, 1, 120000, 1500, totals, peaks, plf);
        EXPECT_DOUBLE_EQ(z.gains(0, 1), 120) << "heating peak block";
        EXPECT_NEAR(z.gains(1, 1), c.offPeak, 1e-9) << c.plf;
        EXPECT_NEAR(z.gains(3, 1), c.offPeak, 1e-9) << c.plf;
        EXPECT_NEAR(plf, c.plfAfter, 1e-12) << c.plf;
        EXPECT_EQ(z.hours(1), 1500);
        EXPECT_EQ(z.days(), 7);
        EXPECT_EQ(z.totalLoads(11, 1), 111);
        EXPECT_EQ(z.peakLoads(5, 1), 5000);
        EXPECT_EQ(z.gains(1, 0), 0) << "the other side is untouched";
    }
}

class LoadsTransfersTest : public ::testing::Test {
protected:
    void SetUp() override { cvn::setLoadsHost(&host); }
    void TearDown() override { cvn::setLoadsHost(nullptr); }
    cvn::StandaloneLoadsHost host;
};

TEST_F(LoadsTransfersTest, ImportWindowToTheSelectedZone) {
    frmImport1 win;
    for (int m = 0; m < 12; ++m) {
        win.setTotalLoads(m, 0, m == 0 ? 44640 : 10000);
        win.setPeakLoads(m, 0, m == 0 ? 120000 : 60000);
    }
    win.setPeakMax(0, 120000);
    win.setEqvHours(0, 2000);
    win.cmdCoolHeat_Click(0); // leaves the cooling part-load factor, 44640 / (120 x 24 x 31) = 0.5
    EXPECT_DOUBLE_EQ(host.import1TransferPLFm(0), 0.5);

    FakeLoadsWindow w(Kind::ZoneManager);
    cvn::AddNewZone(w.zoneList());
    cvn::AddNewZone(w.zoneList());
    w.pane.LOZoneList->setCurrentRow(0);
    cvn::TransferValuesFromImport1ToLoadsModule(win, w.transferTarget());
    const cvn::Zone& z = *w.data.ZoneList[0];
    EXPECT_DOUBLE_EQ(z.gains(1, 0), 120);
    EXPECT_DOUBLE_EQ(z.gains(0, 0), 48);
    EXPECT_EQ(z.hours(0), 2000);
    EXPECT_EQ(z.totalLoads(0, 0), 44640);
    EXPECT_EQ(w.data.ZoneList[1]->gains(1, 0), 0);
    EXPECT_EQ(w.pane.LOGainsText[1]->text(), "120.0") << "the zone is shown again";
    // the heating side had no loads: its factor is raised to the minimum
    EXPECT_DOUBLE_EQ(host.import1TransferPLFm(1), 7.0 * 4 / 168);
}

TEST_F(LoadsTransfersTest, BuffersIntoTheImportWindow) {
    for (int m = 0; m < 12; ++m) {
        cvn::SetImportedMonthlyTotal(m, 1, 100 * (m + 1));
        cvn::SetImportedMonthlyPeak(m, 1, 1000 * (m + 1));
    }
    cvn::SetImportedAnnualTotal(1, 7800);
    cvn::SetImportedAnnualPeak(1, 12000);
    cvn::SetImportedEquivalentHours(1, 650);
    frmImport1 win;
    win.cmdCoolHeat_Click(1);
    cvn::TransferValuesToImport1(win);
    EXPECT_EQ(win.totalLoads(11, 1), 1200);
    EXPECT_EQ(win.peakLoads(0, 1), 1000);
    EXPECT_EQ(win.peakMax(1), 12000);
    EXPECT_EQ(win.eqvHours(1), 650);
    EXPECT_EQ(win.shownSide(), 0) << "the cooling side is shown";
}

} // namespace
