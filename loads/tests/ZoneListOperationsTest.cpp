#include "loads/ui/ZoneListOperations.h"

#include "FakeLoadsWindow.h"
#include "heatpumps/core/PumpCatalogueFiles.h"
#include "loads/ui/LoadsHost.h"
#include "loads/ui/StandaloneLoadsHost.h"
#include "loads/ui/ZoneFileCommands.h"

#include <gtest/gtest.h>

using namespace cvn;

using cvn::test::FakeLoadsWindow;
using Kind = cvn::LoadsWindow::Kind;

namespace {

class ZoneListOperationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        cvn::setLoadsHost(&host);
        // A catalogue of one manufacturer with one water-to-water series.
        cvn::pump p;
        cvn::NewDefaultPump(p, 1);
        p.name = "WW040";
        cvn::PumpManufacturerInfo mfg;
        mfg.mfgName = "Acme";
        cvn::PumpSeriesInfo series;
        series.seriesName = "WW";
        series.FileName = "AcmeWW";
        ASSERT_TRUE(cvn::WritePumpSeriesFile(cvn::PumpSeriesFilePath("AcmeWW", true), mfg, series, {p}));
        catalogueEntry.mfgInfo = mfg;
        catalogueEntry.seriesInfo[0] = series;
        catalogueEntry.seriesCount = 1;
    }
    void TearDown() override { cvn::setLoadsHost(nullptr); }

    void withCatalogue(FakeLoadsWindow& w) {
        w.catalogue.ReDimcvnPumpNames(0);
        w.catalogue.cvnPumpNames(0) = catalogueEntry;
        w.catalogue.setcvnMfgCount(1);
        w.data.activeSeries = "AcmeWW";
    }

    cvn::StandaloneLoadsHost host;
    cvn::PumpList catalogueEntry;
};

TEST_F(ZoneListOperationsTest, NewZoneInAnEmptyZoneManager) {
    FakeLoadsWindow w(Kind::ZoneManager);
    withCatalogue(w);
    w.data.includesHourlyData = true;
    w.pane.cbxHourlyData->setChecked(true);
    for (const char* c : {"LOCopyCommand", "LORemoveCommand", "LOClearCommand"})
        w.control<QWidget>(c)->setEnabled(false);

    cvn::AddNewZone(w.zoneList());

    EXPECT_EQ(w.entries(), QStringList{"Zone 1"});
    EXPECT_EQ(w.pane.LOZoneList->currentRow(), 0);
    const cvn::Zone& z = *w.data.ZoneList[0];
    const cvn::MiniPump& p = *z.pump();
    EXPECT_EQ(z.name(), "Zone 1");
    EXPECT_EQ(z.days(), 7);
    EXPECT_EQ(z.hoursAtPeak(0), 3);
    EXPECT_EQ(z.hoursAtPeak(1), 3);
    EXPECT_EQ(p.number, 1);
    EXPECT_EQ(p.customPump, 1);
    EXPECT_EQ(p.name, "(Select)");
    EXPECT_EQ(p.mfgName, "Acme");
    EXPECT_EQ(p.seriesName, "WW");
    EXPECT_EQ(p.pumpType, 1);
    EXPECT_EQ(p.elt[0], 55) << "water-to-water: the load-side water temperatures";
    EXPECT_EQ(p.elt[1], 100);
    EXPECT_EQ(w.data.workingZoneFile, "Untitled.zon");
    EXPECT_EQ(w.pane.LOWorkingZoneText->text(), "Untitled.zon");
    EXPECT_FALSE(w.data.includesHourlyData);
    EXPECT_FALSE(w.pane.cbxHourlyData->isChecked());
    for (const char* c : {"LOCopyCommand", "LORemoveCommand", "LORenumberCommand", "LOSummaryCommand",
                          "LOAutoSelectAllCommand", "LOUpdatePumpsCommand", "LOClearCommand",
                          "LOPrintCommand", "LOImportCommand"})
        EXPECT_TRUE(w.enabled(c)) << c;
    EXPECT_TRUE(cvn::holdsUnsavedLoads(w.data, w.listCount())) << "a new zone is in no zone file";
    EXPECT_EQ(w.data.zoneCount, 1);
    EXPECT_EQ(w.data.zoneNumber, 1);
    EXPECT_TRUE(w.pane.LOZoneFrame->isVisibleTo(&w));
    EXPECT_EQ(w.pane.LOZoneFrame->title(), "Zone 1 Loads Panel");
}

TEST_F(ZoneListOperationsTest, NewZoneWithoutMatchingSeriesIsWaterToAir) {
    FakeLoadsWindow w(Kind::ZoneManager);
    w.data.activeSeries = "NobodyNothing";
    cvn::AddNewZone(w.zoneList());
    const cvn::MiniPump& p = *w.data.ZoneList[0]->pump();
    EXPECT_EQ(p.mfgName, "");
    EXPECT_EQ(p.pumpType, 0);
    EXPECT_EQ(p.elt[0], 67);
    EXPECT_EQ(p.elt[1], 70);
}

TEST_F(ZoneListOperationsTest, RemoveRenumberAndTheNameCounter) {
    FakeLoadsWindow w(Kind::ZoneManager);
    for (int i = 0; i < 3; ++i)
        cvn::AddNewZone(w.zoneList());
    w.data.ZoneList[2]->setTotalLoads(4, 0, 777);
    w.pane.LOZoneList->setCurrentRow(1);
    cvn::RemoveZone(w.zoneList());
    EXPECT_EQ(w.entries(), QStringList({"Zone 1", "Zone 3"}));
    EXPECT_EQ(w.pane.LOZoneList->currentRow(), 1);
    EXPECT_EQ(w.data.ZoneList[1]->name(), "Zone 3");
    EXPECT_EQ(w.data.ZoneList[1]->totalLoads(4, 0), 777) << "the zone moves with its monthly loads";
    EXPECT_EQ(w.pane.LOZoneFrame->title(), "Zone 3 Loads Panel");
    EXPECT_EQ(w.data.zoneNumber, 2);

    cvn::AddNewZone(w.zoneList());
    EXPECT_EQ(w.entries().last(), "Zone 4");
    cvn::RenumberZones(w.zoneList());
    EXPECT_EQ(w.entries(), QStringList({"Zone 1", "Zone 2", "Zone 3"}));
    EXPECT_EQ(w.data.ZoneList[2]->name(), "Zone 3");
    EXPECT_EQ(w.pane.LOZoneList->currentRow(), 0);
    cvn::AddNewZone(w.zoneList());
    EXPECT_EQ(w.entries().last(), "Zone 5");
}

TEST_F(ZoneListOperationsTest, RemoveSelectsTheZoneInThePlace) {
    FakeLoadsWindow w(Kind::ZoneManager);
    for (int i = 0; i < 3; ++i)
        cvn::AddNewZone(w.zoneList());
    w.pane.LOZoneList->setCurrentRow(2);
    cvn::RemoveZone(w.zoneList());
    EXPECT_EQ(w.pane.LOZoneList->currentRow(), 1) << "the last entry removed: the new last one";
    w.pane.LOZoneList->setCurrentRow(0);
    cvn::RemoveZone(w.zoneList());
    EXPECT_EQ(w.entries(), QStringList{"Zone 2"});
    EXPECT_EQ(w.pane.LOZoneList->currentRow(), 0);
}

TEST_F(ZoneListOperationsTest, RemovingTheOnlyZone) {
    FakeLoadsWindow w(Kind::ZoneManager);
    cvn::AddNewZone(w.zoneList());
    w.data.includesHourlyData = true;
    cvn::RemoveZone(w.zoneList());
    EXPECT_TRUE(w.entries().isEmpty());
    EXPECT_EQ(w.pane.LOWorkingZoneText->text(), "Untitled.zon");
    EXPECT_EQ(w.data.workingZoneFile, "");
    EXPECT_FALSE(w.data.workingFileCheck);
    EXPECT_TRUE(w.data.includesHourlyData) << "the hourly mark is left";
    EXPECT_FALSE(w.pane.LOZoneFrame->isVisibleTo(&w));
    for (const char* c : {"LOCopyCommand", "LORemoveCommand", "LOClearCommand", "LOPrintCommand"})
        EXPECT_FALSE(w.enabled(c)) << c;
    EXPECT_FALSE(cvn::holdsUnsavedLoads(w.data, w.listCount())) << "no zones: nothing to save";
    EXPECT_TRUE(w.enabled("LONewCommand"));
    cvn::AddNewZone(w.zoneList());
    EXPECT_EQ(w.entries(), QStringList{"Zone 1"});
}

TEST_F(ZoneListOperationsTest, CopyTakesLoadsAndPumpButNoMonthlyLoads) {
    FakeLoadsWindow w(Kind::ZoneManager);
    cvn::AddNewZone(w.zoneList());
    cvn::Zone& src = *w.data.ZoneList[0];
    src.setGains(2, 1, 12.5);
    src.setHours(0, 1500);
    src.setDays(5);
    src.setTitle("East wing");
    src.setTotalLoads(3, 0, 4000);
    src.setPeakLoads(3, 0, 90000);
    src.pump()->name = "AX036";
    src.pump()->capacity[1] = 33;
    src.pump()->nominalFlow = 1200;
    w.pane.LOZoneList->setCurrentRow(0);
    cvn::CopyZone(w.zoneList());
    EXPECT_EQ(w.entries(), QStringList({"Zone 1", "Zone 2"}));
    const cvn::Zone& copy = *w.data.ZoneList[1];
    EXPECT_EQ(copy.gains(2, 1), 12.5);
    EXPECT_EQ(copy.hours(0), 1500);
    EXPECT_EQ(copy.days(), 5);
    EXPECT_EQ(copy.title(), "East wing");
    EXPECT_EQ(copy.pump()->name, "AX036");
    EXPECT_EQ(copy.pump()->capacity[1], 33);
    EXPECT_EQ(copy.pump()->nominalFlow, 1200);
    EXPECT_NE(copy.pump(), src.pump()) << "the copy has a pump of its own";
    EXPECT_EQ(copy.totalLoads(3, 0), 0);
    EXPECT_EQ(copy.peakLoads(3, 0), 0);
    EXPECT_EQ(copy.hoursAtPeak(0), 0);
    EXPECT_EQ(w.pane.LOZoneList->currentRow(), 1);
}

TEST_F(ZoneListOperationsTest, AverageBlockHoldsOneZone) {
    FakeLoadsWindow w(Kind::AverageBlock);
    cvn::AddNewZone(w.zoneList());
    EXPECT_FALSE(w.enabled("LONewCommand"));
    w.pane.LONewCommand->setEnabled(true); // as after a design window pushed its zone
    cvn::AddNewZone(w.zoneList());
    EXPECT_EQ(w.entries(), QStringList{"Zone 1"}) << "New adds nothing while a zone is held";

    w.pane.LOMonthlyLoadsFrame->setVisible(true);
    cvn::ResetLoadsModule(w.zoneList());
    EXPECT_FALSE(w.pane.LOMonthlyLoadsFrame->isVisibleTo(&w));
}

TEST_F(ZoneListOperationsTest, ResetEmptiesTheWindow) {
    FakeLoadsWindow w(Kind::ZoneManager);
    cvn::AddNewZone(w.zoneList());
    w.data.workingFileCheck = true;
    w.data.includesHourlyData = true;
    w.data.flowRate = 2.5;
    w.data.activeSeries = "AcmeAX";
    cvn::ResetLoadsModule(w.zoneList());
    EXPECT_TRUE(w.entries().isEmpty());
    EXPECT_FALSE(w.data.workingFileCheck);
    EXPECT_EQ(w.data.workingZoneFile, "");
    EXPECT_EQ(w.pane.LOWorkingZoneText->text(), "");
    EXPECT_FALSE(w.data.includesHourlyData);
    EXPECT_EQ(w.data.zoneCount, 0);
    EXPECT_EQ(w.data.zoneNumber, 0);
    EXPECT_EQ(w.data.flowRate, 2.5) << "design conditions stay";
    EXPECT_EQ(w.data.activeSeries, "AcmeAX");
    EXPECT_TRUE(w.enabled("LONewCommand"));
    for (const char* c :
         {"LOClearCommand", "LOPrintCommand", "LOImportCommand", "LOCopyCommand", "LOSummaryCommand"})
        EXPECT_FALSE(w.enabled(c)) << c;
    EXPECT_FALSE(cvn::holdsUnsavedLoads(w.data, w.listCount()))
        << "a cleared window holds what a new one does";
    EXPECT_EQ(w.calls, QStringList({"SetFluidsTabbedPaneVariables", "SetFluidsTabbedPaneSwitchVariables"}));
}

} // namespace
