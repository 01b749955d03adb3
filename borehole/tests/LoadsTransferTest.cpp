// A borehole design's loads pulled from and pushed back into a linked loads
// window (the transfers of designframe/core/LinkedLoads.h by borehole's rules).
#include "borehole/core/BoreholeDesign.h"
#include "designframe/core/LinkedLoads.h"
#include "designframe/tests/FakeLoadsModule.h"
#include "loads/core/Zone.h"

#include <gtest/gtest.h>

using namespace cvn;
using cvn::test::FakeLoadsModule;

namespace {

// Stands in for the borehole window during a transfer: it counts or stores each request made of
// the host, so a test can read afterwards what was asked and how often.
struct FakeHost : LinkedLoadsHost {
    std::map<int, bool> lights;
    int pauses = 0;
    int stale = 0;
    int resets = 0;
    bool totalsEnabled = true;
    // Both start at -1, which no percentage can be, so an expected 0 shows that the slider really
    // was set to 0 and not merely left alone.
    int sliders[2] = {-1, -1};
    bool commercial = true;
    // Null unless a test sets it; showPulledDesignConditions checks for that before it looks at
    // the design.
    BoreholeDesign* design = nullptr;
    bool transferringSeen = false;
    // The map keeps only the last state of each light, while this log keeps the order: light 4
    // switched on and then off leaves "4+", "4-".
    std::vector<QString> lightLog;

    void setLinkLight(int i, bool v) override {
        lights[i] = v;
        lightLog.push_back(QStringLiteral("%1%2").arg(i).arg(v ? "+" : "-"));
    }
    void pause() override { ++pauses; }
    QString zoneWord() const override { return QStringLiteral("Zone"); }
    void setHybridTotalControlsEnabled(bool on) override { totalsEnabled = on; }
    void setHybridTotalSlider(int m, int v) override { sliders[m] = v; }
    // Samples transferringLoads in the middle of a pull, the only moment the flag can be seen
    // raised, as it is down again once pullLoads returns.
    void showPulledDesignConditions() override { transferringSeen = design && design->transferringLoads; }
    void markCalculationStale() override { ++stale; }
    bool commercialView() const override { return commercial; }
    void resetHybridLoads() override { ++resets; }
};

} // namespace

// One pull with a distinct value in nearly every field, so that a value copied to the wrong place
// or mode shows up. Loads travel from the window to the design, project information the other way.
TEST(LoadsTransfer, PullCopiesZonesPumpsConditionsAndTotals) {
    FakeLoadsModule loads;
    loads.fill(2);
    loads.series = QStringLiteral("Maker Series");
    loads.zoneDir = QStringLiteral("/z");
    loads.zoneFile = QStringLiteral("a.zon");
    loads.fileCheck = true;
    loads.flow = 2.5;
    loads.inlet[0] = 85;
    loads.inlet[1] = 38;
    loads.selected = {true, true};
    loads.saveEnabled = true;
    loads.sums[2][1] = 77;
    loads.peaks[1][0] = 55;
    loads.hoursR[0][1] = 1800;
    loads.info.comments = QStringLiteral("theirs");
    loads.info.designerPhone = QStringLiteral("their phone");

    BoreholeDesign d;
    // These differ from the window's own texts, so the checks at the end can tell which fields the
    // pull overwrote there and which it left.
    d.project.projectName = QStringLiteral("Mine");
    d.project.comments = QStringLiteral("my comments");
    d.project.designerPhone = QStringLiteral("my phone");
    FakeHost host;
    host.design = &d;
    pullLoads(d, loads, boreholeLoadsRules(d), host);

    // An assertion that ends the test, because the lines below dereference ZoneList[1]. Two filled
    // zones give three entries, 0 to 2, while zoneCount stays 2.
    ASSERT_EQ(d.ZoneList.size(), 3u); // indexes 0..listCount
    EXPECT_EQ(d.zoneCount, 2);
    EXPECT_EQ(d.zoneNumber, 2);
    const Zone& z1 = *d.ZoneList[1];
    EXPECT_EQ(z1.name(), "Zone 2"); // named by position, not taken over
    EXPECT_EQ(z1.title(), "Title 1");
    EXPECT_EQ(z1.gains(3, 1), 123);
    EXPECT_EQ(z1.hours(1), 1002);
    EXPECT_EQ(z1.totalLoads(11, 0), 511);
    EXPECT_EQ(z1.origTotalLoads(0, 1), 600);
    EXPECT_EQ(z1.pump()->capacity[1], 37);
    EXPECT_EQ(z1.pump()->name, "GT036");
    EXPECT_EQ(z1.days(), 5);
    EXPECT_NE(d.ZoneList[1].get(), loads.zones[1].get()); // own copies
    EXPECT_EQ(d.activeSeries, "Maker Series");
    EXPECT_EQ(d.workingZoneFile, "a.zon");
    EXPECT_TRUE(d.workingFileCheck);
    EXPECT_EQ(d.flowRate, 2.5);
    EXPECT_EQ(d.inletTemp[0], 85);
    EXPECT_EQ(d.inletTemp[1], 38);
    // The two checks belong together: the flag was up while the design conditions were being shown
    // and is lowered by the end of the pull.
    EXPECT_TRUE(host.transferringSeen);
    EXPECT_FALSE(d.transferringLoads);
    EXPECT_EQ(d.selectedZoneIndex, 1); // the highest selected line
    EXPECT_TRUE(d.loadsSaveEnabled);
    EXPECT_EQ(d.totalSum[2][1], 77);
    EXPECT_EQ(d.peakMaxRef[1][0], 55);
    EXPECT_EQ(d.peakSum[1][0], 55); // the design's peakSum is the pulled peakMaxRef
    EXPECT_EQ(d.hoursRef[0][1], 1800);
    // Lights on during the pull and out afterwards.
    EXPECT_FALSE(host.lights[2]);
    EXPECT_FALSE(loads.lights[4]);
    // Reading the map gives false even for a light that was never touched, so the log is what
    // proves that light 2 came on, and before any other.
    EXPECT_EQ(host.lightLog.front(), "2+");
    EXPECT_EQ(host.pauses, 1);
    // Project information goes to the loads window, without comments and designer phone.
    EXPECT_EQ(loads.info.projectName, "Mine");
    EXPECT_EQ(loads.info.comments, "theirs");
    EXPECT_EQ(loads.info.designerPhone, "their phone");
    EXPECT_TRUE(loads.calls.contains(QStringLiteral("showHoursAndDaysControls")));
    EXPECT_EQ(host.stale, 1); // the first pull always changes the loads
}

// Each case pulls twice into the same design and changes the loads window in between. Only a
// change that affects the calculated result may mark it stale; titles, model names and the custom
// flag may not.
TEST(LoadsTransfer, WhatMarksTheCalculationStale) {
    struct Case {
        const char* what;
        std::function<void(FakeLoadsModule&)> change;
        bool stale;
    };
    // The "nothing" case is the control: it fails if a repeated pull of equal loads counts as a
    // change. A new case expected to be stale must set a value that differs from what fill(2)
    // gives, or the second pull finds no difference.
    const Case cases[] = {
        {"nothing", [](FakeLoadsModule&) {}, false},
        {"title", [](FakeLoadsModule& l) { l.zones[0]->setTitle(QStringLiteral("new")); }, false},
        {"model name", [](FakeLoadsModule& l) { l.zones[1]->pump()->name = QStringLiteral("X"); }, false},
        {"custom flag", [](FakeLoadsModule& l) { l.zones[1]->pump()->customPump = 1; }, false},
        // The Monthly method reads the monthly loads, and every method the
        // design flow and inlet temperatures.
        {"monthly load", [](FakeLoadsModule& l) { l.zones[0]->setTotalLoads(3, 0, 1); }, true},
        {"monthly peak", [](FakeLoadsModule& l) { l.zones[0]->setPeakLoads(3, 1, 1); }, true},
        {"inlet temperature", [](FakeLoadsModule& l) { l.inlet[0] = 70; }, true},
        {"design flow", [](FakeLoadsModule& l) { l.flow = 2.5; }, true},
        {"block gain", [](FakeLoadsModule& l) { l.zones[1]->setGains(2, 0, 1); }, true},
        {"hours", [](FakeLoadsModule& l) { l.zones[0]->setHours(1, 1); }, true},
        {"days", [](FakeLoadsModule& l) { l.zones[0]->setDays(7); }, true},
        {"pump power", [](FakeLoadsModule& l) { l.zones[0]->pump()->watts[1] = 9; }, true},
        {"units", [](FakeLoadsModule& l) { l.zones[0]->pump()->number = 3; }, true},
        {"nominal flow", [](FakeLoadsModule& l) { l.zones[0]->pump()->nominalFlow = 1; }, true},
        {"a zone more", [](FakeLoadsModule& l) { l.fill(3); }, true},
        {"no zones", [](FakeLoadsModule& l) { l.fill(0); }, true},
    };
    for (const Case& c : cases) {
        // Fresh objects for every case, so that no change carries over into the next one.
        FakeLoadsModule loads;
        loads.fill(2);
        BoreholeDesign d;
        FakeHost host;
        pullLoads(d, loads, boreholeLoadsRules(d), host);
        c.change(loads);
        // The first pull into an empty design marks the calculation stale by itself; clearing the
        // count leaves only what the second pull adds.
        host.stale = 0;
        pullLoads(d, loads, boreholeLoadsRules(d), host);
        // Compares the count and not just a yes or no, so a change must mark the calculation stale
        // exactly once.
        EXPECT_EQ(host.stale, c.stale ? 1 : 0) << c.what;
    }
}

TEST(LoadsTransfer, HourlyLoadsOnlyWithASingleZone) {
    FakeLoadsModule loads;
    loads.fill(1);
    loads.hourly = true;
    loads.zones[0]->ReDimHourlyLoads(8760);
    loads.zones[0]->ReDimOrigHourlyLoads(8760);
    loads.zones[0]->setHourlyLoads(8759, 1, 42);
    // The original table gets another hour, mode and value than the current one, so a pull that
    // mixed up the two tables would be noticed.
    loads.zones[0]->setOrigHourlyLoads(100, 0, 7);
    loads.sums[0][0] = 200;
    loads.sums[2][0] = 50;
    loads.sums[0][1] = 0;
    loads.sums[2][1] = 10;
    BoreholeDesign d;
    FakeHost host;
    pullLoads(d, loads, boreholeLoadsRules(d), host);
    EXPECT_TRUE(d.includesHourlyData);
    EXPECT_FALSE(host.totalsEnabled);
    EXPECT_EQ(d.ZoneList[0]->hourlyLoads(8759, 1), 42);
    EXPECT_EQ(d.ZoneList[0]->origHourlyLoads(100, 0), 7);
    EXPECT_EQ(d.ZoneList[0]->hourlyLoadsUBound(), 8760);
    // The second index of sums is the mode, row 0 the unsplit total and row 2 the part taken from
    // it: 50 of 200 gives 25 percent. Mode 1 has 10 over a total of 0, where no ratio exists, and
    // must give 0.
    EXPECT_EQ(d.percentTotalHybrid[0], 25);
    EXPECT_EQ(d.percentTotalHybrid[1], 0); // no unsplit total
    EXPECT_EQ(host.sliders[0], 25);
    EXPECT_EQ(host.sliders[1], 0);

    // Two zones, the first with hourly data: the design ends without it.
    FakeLoadsModule two;
    two.fill(2);
    two.hourly = true;
    two.zones[0]->ReDimHourlyLoads(8760);
    BoreholeDesign e;
    FakeHost host2;
    pullLoads(e, two, boreholeLoadsRules(e), host2);
    EXPECT_FALSE(e.includesHourlyData);
    EXPECT_TRUE(host2.totalsEnabled);
    // The window's first zone has 8760 entries, but the design's copy stays at the bound of a zone
    // without hourly data.
    EXPECT_EQ(e.ZoneList[0]->hourlyLoadsUBound(), 1);
}

// The design is first filled by a pull from one window and then pushed into another, so zone
// values checked at the end have passed through both transfers.
TEST(LoadsTransfer, PushRebuildsTheLoadsWindow) {
    FakeLoadsModule source;
    source.fill(3);
    BoreholeDesign d;
    d.myID = 4;
    d.linkType = QStringLiteral("frmZoneManage");
    FakeHost host;
    pullLoads(d, source, boreholeLoadsRules(d), host);
    // Changed after the pull, so the values expected in the second window can only come from the
    // design and not from the source.
    d.selectedZoneIndex = 1;
    d.loadsSaveEnabled = false;
    d.flowRate = 3.25;
    d.inletTemp = {91, 39};
    d.workingZoneFile = QStringLiteral("b.zon");
    d.project.projectName = QStringLiteral("Pushed");

    FakeLoadsModule loads(QStringLiteral("frmZoneManage"));
    loads.fill(1);
    // Differs from the design's myID of 4. With nothing unsaved in the window the push makes no
    // TransferCall and leaves this id as it is.
    loads.linkId = 9;
    loads.saveEnabled = false;
    // The same host served the pull, whose lights would otherwise stand ahead of those of the
    // push.
    host.lightLog.clear();
    pushLoads(d, loads, boreholeLoadsRules(d), host);

    EXPECT_FALSE(loads.calls.contains(QStringLiteral("TransferCall 4"))); // nothing unsaved to hand back
    EXPECT_EQ(loads.linkId, 9);
    // The reset must come before every other recorded call; the list then holds just the three
    // pushed zones, with the window's single earlier zone gone.
    EXPECT_EQ(loads.calls.first(), "ResetLoadsModule");
    EXPECT_EQ(loads.listLines, (QStringList{"Zone 1", "Zone 2", "Zone 3"}));
    // At least three, not exactly three, since a zone list may hold an entry beyond the filled
    // ones, as the pulled ZoneList does.
    ASSERT_GE(loads.zones.size(), 3u);
    EXPECT_EQ(loads.zones[2]->name(), "Zone 3");
    EXPECT_EQ(loads.zones[2]->gains(1, 1), 131);
    EXPECT_EQ(loads.zones[2]->origTotalLoads(4, 0), 604);
    EXPECT_EQ(loads.zones[2]->pump()->capacity[0], 38);
    EXPECT_EQ(loads.zones[2]->title(), "Title 2");
    EXPECT_NE(loads.zones[2].get(), d.ZoneList[2].get());
    EXPECT_EQ(loads.zoneNum, 3);
    EXPECT_EQ(loads.zoneFile, "b.zon");
    EXPECT_EQ(loads.zoneText, "b.zon");
    EXPECT_EQ(loads.flow, 3.25);
    EXPECT_EQ(loads.inlet[0], 91);
    EXPECT_TRUE(loads.commands[LoadsCommand::LORemoveCommand]); // zone manager commands
    EXPECT_TRUE(loads.commands[LoadsCommand::LOImportCommand]);
    EXPECT_FALSE(loads.saveEnabled); // restored from the last pull
    EXPECT_TRUE(loads.calls.contains(QStringLiteral("SelectZone 1")));
    EXPECT_TRUE(loads.LOZoneListSelected(1));
    EXPECT_FALSE(loads.hybrid);
    EXPECT_EQ(host.resets, 1); // Hybrid On unchecked: the hybrid panel resets
    EXPECT_EQ(loads.cbxHourly, 0);
    EXPECT_EQ(loads.zones[0]->hourlyLoadsUBound(), 1);
    EXPECT_EQ(loads.info.projectName, "Pushed");
    EXPECT_EQ(host.lightLog, (std::vector<QString>{"4+", "4-"}));
}

TEST(LoadsTransfer, PushHandsAnotherWindowsUnsavedLoadsBackFirst) {
    // The loads window shows design 2's loads with unsaved changes; design 5 is activated.
    FakeLoadsModule loads;
    loads.fill(1);
    loads.linkId = 2;
    loads.saveEnabled = true;
    // Neither design has the id 0, so this value would remain if the callback never ran.
    int handedBackTo = 0;
    loads.onTransferCall = [&](int id) { handedBackTo = id; };

    BoreholeDesign d;
    d.myID = 5;
    d.zoneNumber = 0;
    d.cbHybridOn = 1;
    d.loadsSaveEnabled = true;
    FakeHost host;
    pushLoads(d, loads, boreholeLoadsRules(d), host);
    EXPECT_EQ(handedBackTo, 2);
    // The log records the id of the design being activated, 5, while the callback received the id
    // of the design whose loads were showing, 2. It must come first, before the push replaces
    // those loads.
    EXPECT_EQ(loads.calls.first(), "TransferCall 5");
    EXPECT_EQ(loads.linkId, 5);
    EXPECT_TRUE(loads.hybrid);
    EXPECT_TRUE(loads.saveEnabled); // this window's remembered state
}

TEST(LoadsTransfer, PushCarriesHourlyLoadsAndTheHybridLook) {
    FakeLoadsModule source;
    source.fill(1);
    source.hourly = true;
    source.zones[0]->ReDimHourlyLoads(8760);
    source.zones[0]->ReDimOrigHourlyLoads(8760);
    source.zones[0]->setHourlyLoads(5, 0, 3.5);
    source.zones[0]->setOrigHourlyLoads(8759, 1, 8.5);
    BoreholeDesign d;
    d.linkType = QStringLiteral("frmAvgBlock");
    FakeHost host;
    pullLoads(d, source, boreholeLoadsRules(d), host);
    // Set on the design alone, so the hybrid look of the target window has to come from the design
    // and not from the source window.
    d.cbHybridOn = 1;

    // Not filled beforehand: the zone and its hourly tables, 8760 entries long, have to come from
    // the push.
    FakeLoadsModule loads;
    pushLoads(d, loads, boreholeLoadsRules(d), host);
    EXPECT_TRUE(loads.hourly);
    EXPECT_EQ(loads.cbxHourly, 1);
    EXPECT_EQ(loads.zones[0]->hourlyLoads(5, 0), 3.5);
    EXPECT_EQ(loads.zones[0]->origHourlyLoads(8759, 1), 8.5);
    EXPECT_EQ(loads.zones[0]->hourlyLoadsUBound(), 8760);
    EXPECT_TRUE(loads.hybrid);
    EXPECT_EQ(loads.framesColour, 0xFF0000u);
    // Captions are only required to be present, which leaves their wording free.
    EXPECT_FALSE(loads.framesCaption.isEmpty());
    EXPECT_FALSE(loads.importCaption.isEmpty());
    EXPECT_FALSE(loads.commands[LoadsCommand::LORemoveCommand]); // not a zone manager
    // The count covers the pull and the push: with Hybrid On checked neither may reset the hybrid
    // panel.
    EXPECT_EQ(host.resets, 0);
}
