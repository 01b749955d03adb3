// A design's loads pulled from and pushed back into a linked loads window
// (the transfers of designframe/core/LinkedLoads.h), by the rules of every
// kind of design: borehole, horizontal and surface water. Where the kinds'
// rules differ, the table of kinds says what each does.
#include "borehole/core/BoreholeDesign.h"
#include "designframe/core/LinkedLoads.h"
#include "designframe/tests/FakeLoadsModule.h"
#include "horizontal/core/HorizontalDesign.h"
#include "loads/core/Zone.h"
#include "surfacewater/core/SurfaceWaterDesign.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>

using namespace cvn;
using cvn::test::FakeLoadsModule;

namespace {

struct FakeHost : LinkedLoadsHost {
    std::map<int, bool> lights;
    int pauses = 0;
    int stale = 0;
    int resets = 0;
    bool totalsEnabled = true;
    int sliders[2] = {-1, -1};
    bool commercial = true;
    DesignCommon* design = nullptr;
    bool transferringSeen = false;
    std::vector<QString> lightLog;

    void setLinkLight(int i, bool v) override {
        lights[i] = v;
        lightLog.push_back(QStringLiteral("%1%2").arg(i).arg(v ? "+" : "-"));
    }
    void pause() override { ++pauses; }
    QString zoneWord() const override { return QStringLiteral("Zone"); }
    QString untitledWord() const override { return QStringLiteral("Untitled"); }
    void setHybridTotalControlsEnabled(bool on) override { totalsEnabled = on; }
    void setHybridTotalSlider(int m, int v) override { sliders[m] = v; }
    void showPulledDesignConditions() override { transferringSeen = design && design->transferringLoads; }
    void calculatedLoadsChanged() override { ++stale; }
    bool commercialView() const override { return commercial; }
    void resetHybridLoads() override { ++resets; }
};

// One kind of design and what its transfers do differently.
struct TransferKind {
    const char* what;
    std::function<std::unique_ptr<DesignCommon>()> make;
    std::function<LoadsRules(DesignCommon&)> rules;
    // Turns the kind's Hybrid On on or off; none for a kind without a split.
    std::function<void(DesignCommon&, bool)> setSplit;
    // What a pull in the Commercial view asks of the loads window's hours and days boxes.
    const char* hoursAndDays;
    bool hourly;     // takes a single zone's hourly loads
    bool claims;     // gives the loads window its link id at every transfer
    bool namesFiles; // names the loads window's files after the design
};

const TransferKind kTransferKinds[] = {
    {"borehole", [] { return std::unique_ptr<DesignCommon>(new BoreholeDesign); },
     [](DesignCommon& d) { return boreholeLoadsRules(static_cast<BoreholeDesign&>(d)); },
     [](DesignCommon& d, bool on) { static_cast<BoreholeDesign&>(d).cbHybridOn = on ? 1 : 0; },
     "showHoursAndDaysControls", true, false, false},
    {"horizontal", [] { return std::unique_ptr<DesignCommon>(new hz::HorizontalDesign); },
     [](DesignCommon& d) { return hz::horizontalLoadsRules(static_cast<hz::HorizontalDesign&>(d)); },
     [](DesignCommon& d, bool on) { static_cast<hz::HorizontalDesign&>(d).hybridOn = on; },
     "showHoursAndDaysControls", true, false, false},
    {"surfacewater", [] { return std::unique_ptr<DesignCommon>(new SurfaceWaterDesign); },
     [](DesignCommon& d) { return surfaceWaterLoadsRules(static_cast<SurfaceWaterDesign&>(d)); }, nullptr,
     "hideHoursAndDaysControls", false, true, true},
};

std::ostream& operator<<(std::ostream& os, const TransferKind& k) {
    return os << k.what;
}

// One zone with a year of hourly loads (and of hourly loads as entered), all 0.
void withHourlyYear(FakeLoadsModule& loads) {
    loads.fill(1);
    loads.hourly = true;
    loads.zones[0]->ReDimHourlyLoads(8760);
    loads.zones[0]->ReDimOrigHourlyLoads(8760);
}

struct LoadsTransferKinds : ::testing::TestWithParam<TransferKind> {
    const TransferKind& kind() const { return GetParam(); }
    void pull(DesignCommon& d, LoadsModule& loads, FakeHost& host) {
        pullLoads(d, loads, kind().rules(d), host);
    }
    void push(DesignCommon& d, LoadsModule& loads, FakeHost& host) {
        pushLoads(d, loads, kind().rules(d), host);
    }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Kinds, LoadsTransferKinds, ::testing::ValuesIn(kTransferKinds),
                         [](const ::testing::TestParamInfo<TransferKind>& i) {
                             return std::string(i.param.what);
                         });

TEST_P(LoadsTransferKinds, PullCopiesZonesPumpsConditionsAndTotals) {
    FakeLoadsModule loads;
    loads.fill(2);
    loads.linkId = 9;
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

    const std::unique_ptr<DesignCommon> design = kind().make();
    DesignCommon& d = *design;
    d.myID = 4;
    d.project.projectName = QStringLiteral("Mine");
    d.project.comments = QStringLiteral("my comments");
    d.project.designerPhone = QStringLiteral("my phone");
    FakeHost host;
    host.design = &d;
    pull(d, loads, host);

    ASSERT_EQ(d.ZoneList.size(), 3u); // indexes 0..listCount
    EXPECT_EQ(d.zoneCount, 2);
    EXPECT_EQ(d.zoneNumber, 2);
    const Zone& z1 = *d.ZoneList[1];
    EXPECT_EQ(z1.name(), "Zone 2"); // named by position, not taken over
    EXPECT_EQ(z1.title(), "Title 1");
    EXPECT_EQ(z1.gains(3, 1), 123);
    EXPECT_EQ(z1.hours(1), 1002);
    EXPECT_EQ(z1.totalLoads(11, 0), 511);
    // The loads as entered before a split go with a kind that splits.
    if (kind().setSplit) {
        EXPECT_EQ(z1.origTotalLoads(0, 1), 600);
    }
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
    EXPECT_TRUE(host.transferringSeen);
    EXPECT_FALSE(d.transferringLoads);
    EXPECT_EQ(d.selectedZoneIndex, 1); // the highest selected line
    EXPECT_EQ(d.totalSum[2][1], 77);
    EXPECT_EQ(d.peakMaxRef[1][0], 55);
    EXPECT_EQ(d.peakSum[1][0], 55); // the design's peakSum is the pulled peakMaxRef
    EXPECT_EQ(d.hoursRef[0][1], 1800);
    // Lights on during the pull and out afterwards.
    EXPECT_FALSE(host.lights[2]);
    EXPECT_FALSE(loads.lights[4]);
    EXPECT_EQ(host.lightLog.front(), "2+");
    EXPECT_EQ(host.pauses, 1);
    // Project information goes to the loads window, without comments and designer phone.
    EXPECT_EQ(loads.info.projectName, "Mine");
    EXPECT_EQ(loads.info.comments, "theirs");
    EXPECT_EQ(loads.info.designerPhone, "their phone");
    EXPECT_TRUE(loads.calls.contains(QLatin1String(kind().hoursAndDays)))
        << loads.calls.join('|').toStdString();
    EXPECT_EQ(loads.linkId, kind().claims ? 4 : 9);
    EXPECT_EQ(host.stale, 1); // the first pull always changes the loads
}

// What a second pull finds changed in the loads window marks the results
// stale for every kind alike: the monthly loads, the design conditions and
// the block loads, never a name or a way of entry; the borehole's own cases
// besides (every quantity of every kind is walked through the real windows:
// DesignFrameFiles.EveryLoadsInputChangeMarksTheResultsStaleAtThePull).
TEST_P(LoadsTransferKinds, WhatMarksTheCalculationStale) {
    struct Case {
        const char* what;
        std::function<void(FakeLoadsModule&)> change;
        bool stale;
    };
    const Case cases[] = {
        {"nothing", [](FakeLoadsModule&) {}, false},
        {"title", [](FakeLoadsModule& l) { l.zones[0]->setTitle(QStringLiteral("new")); }, false},
        {"model name", [](FakeLoadsModule& l) { l.zones[1]->pump()->name = QStringLiteral("X"); }, false},
        {"custom flag", [](FakeLoadsModule& l) { l.zones[1]->pump()->customPump = 1; }, false},
        {"monthly load", [](FakeLoadsModule& l) { l.zones[0]->setTotalLoads(3, 0, 1); }, true},
        {"monthly peak", [](FakeLoadsModule& l) { l.zones[0]->setPeakLoads(3, 1, 1); }, true},
        {"inlet temperature", [](FakeLoadsModule& l) { l.inlet[0] = 70; }, true},
        {"design flow", [](FakeLoadsModule& l) { l.flow = 2.5; }, true},
        {"block gain", [](FakeLoadsModule& l) { l.zones[1]->setGains(2, 0, 1); }, true},
        {"a zone more", [](FakeLoadsModule& l) { l.fill(3); }, true},
        {"no zones", [](FakeLoadsModule& l) { l.fill(0); }, true},
    };
    // What enters a borehole's Design Day run besides: the hours and days, and
    // the pumps' performance at the design inlets.
    const Case borehole[] = {
        {"hours", [](FakeLoadsModule& l) { l.zones[0]->setHours(1, 1); }, true},
        {"days", [](FakeLoadsModule& l) { l.zones[0]->setDays(7); }, true},
        {"pump power", [](FakeLoadsModule& l) { l.zones[0]->pump()->watts[1] = 9; }, true},
        {"units", [](FakeLoadsModule& l) { l.zones[0]->pump()->number = 3; }, true},
        {"nominal flow", [](FakeLoadsModule& l) { l.zones[0]->pump()->nominalFlow = 1; }, true},
    };
    std::vector<Case> all(std::begin(cases), std::end(cases));
    if (QLatin1String(kind().what) == QLatin1String("borehole"))
        all.insert(all.end(), std::begin(borehole), std::end(borehole));
    for (const Case& c : all) {
        FakeLoadsModule loads;
        loads.fill(2);
        const std::unique_ptr<DesignCommon> d = kind().make();
        FakeHost host;
        pull(*d, loads, host);
        c.change(loads);
        host.stale = 0;
        pull(*d, loads, host);
        EXPECT_EQ(host.stale, c.stale ? 1 : 0) << c.what;
    }
}

// A single zone's year of hourly loads comes with the pull for a kind that
// takes hourly loads, and the supplemental share of the annual loads is set
// from the totals; with two zones, or for a kind without hourly loads, the
// design holds none.
TEST_P(LoadsTransferKinds, HourlyLoadsOnlyWithASingleZone) {
    FakeLoadsModule loads;
    withHourlyYear(loads);
    loads.zones[0]->setHourlyLoads(8759, 1, 42);
    loads.zones[0]->setOrigHourlyLoads(100, 0, 7);
    loads.sums[0][0] = 200;
    loads.sums[2][0] = 50;
    loads.sums[0][1] = 0;
    loads.sums[2][1] = 10;
    const std::unique_ptr<DesignCommon> design = kind().make();
    DesignCommon& d = *design;
    FakeHost host;
    pull(d, loads, host);
    if (!kind().hourly) {
        EXPECT_FALSE(d.includesHourlyData);
        EXPECT_LE(d.ZoneList[0]->hourlyLoadsUBound(), 1);
        EXPECT_TRUE(host.totalsEnabled);
        EXPECT_EQ(host.sliders[0], -1);
        return;
    }
    EXPECT_TRUE(d.includesHourlyData);
    EXPECT_FALSE(host.totalsEnabled);
    EXPECT_EQ(d.ZoneList[0]->hourlyLoads(8759, 1), 42);
    EXPECT_EQ(d.ZoneList[0]->origHourlyLoads(100, 0), 7);
    EXPECT_EQ(d.ZoneList[0]->hourlyLoadsUBound(), 8760);
    const std::array<double, 2>* share = kind().rules(d).hybridTotalPercent;
    ASSERT_NE(share, nullptr);
    EXPECT_EQ((*share)[0], 25); // 50 of 200
    EXPECT_EQ((*share)[1], 0);  // no unsplit total
    EXPECT_EQ(host.sliders[0], 25);
    EXPECT_EQ(host.sliders[1], 0);

    // Two zones, the first with hourly data: the design ends without it.
    FakeLoadsModule two;
    two.fill(2);
    two.hourly = true;
    two.zones[0]->ReDimHourlyLoads(8760);
    const std::unique_ptr<DesignCommon> e = kind().make();
    FakeHost host2;
    pull(*e, two, host2);
    EXPECT_FALSE(e->includesHourlyData);
    EXPECT_TRUE(host2.totalsEnabled);
    EXPECT_EQ(e->ZoneList[0]->hourlyLoadsUBound(), 1);
}

TEST_P(LoadsTransferKinds, PushRebuildsTheLoadsWindow) {
    FakeLoadsModule source;
    source.fill(3);
    const std::unique_ptr<DesignCommon> design = kind().make();
    DesignCommon& d = *design;
    d.myID = 4;
    d.linkType = QStringLiteral("frmZoneManage");
    FakeHost host;
    pull(d, source, host);
    d.selectedZoneIndex = 1;
    d.flowRate = 3.25;
    d.inletTemp = {91, 39};
    d.workingZoneFile = QStringLiteral("b.zon");
    d.project.projectName = QStringLiteral("Pushed");

    FakeLoadsModule loads(QStringLiteral("frmZoneManage"));
    loads.fill(1);
    loads.linkId = 9;
    loads.saveEnabled = false;
    loads.setFileName(QStringLiteral("Other.zon"));
    host.lightLog.clear();
    push(d, loads, host);

    EXPECT_FALSE(loads.calls.contains(QStringLiteral("TransferCall 4"))); // nothing unsaved to hand back
    EXPECT_EQ(loads.linkId, kind().claims ? 4 : 9);
    EXPECT_EQ(loads.calls.first(), "ResetLoadsModule");
    EXPECT_EQ(loads.listLines, (QStringList{"Zone 1", "Zone 2", "Zone 3"}));
    ASSERT_GE(loads.zones.size(), 3u);
    EXPECT_EQ(loads.zones[2]->name(), "Zone 3");
    EXPECT_EQ(loads.zones[2]->gains(1, 1), 131);
    if (kind().setSplit) {
        EXPECT_EQ(loads.zones[2]->origTotalLoads(4, 0), 604);
    }
    EXPECT_EQ(loads.zones[2]->pump()->capacity[0], 38);
    EXPECT_EQ(loads.zones[2]->title(), "Title 2");
    EXPECT_NE(loads.zones[2].get(), d.ZoneList[2].get());
    EXPECT_EQ(loads.zoneNum, 3);
    EXPECT_EQ(loads.zoneFile, "b.zon");
    EXPECT_EQ(loads.zoneText, "b.zon");
    // A design without a file of its own names the loads window "Untitled.zon".
    EXPECT_EQ(loads.FileName(),
              kind().namesFiles ? QStringLiteral("Untitled.zon") : QStringLiteral("Other.zon"));
    EXPECT_EQ(loads.flow, 3.25);
    EXPECT_EQ(loads.inlet[0], 91);
    EXPECT_TRUE(loads.commands[LoadsCommand::LORemoveCommand]); // zone manager commands
    EXPECT_TRUE(loads.commands[LoadsCommand::LOImportCommand]);
    // The push sets no Save state: the loads window judges its loads by its own zone files.
    EXPECT_EQ(loads.commands.count(LoadsCommand::LOSaveCommand), 0u);
    EXPECT_TRUE(loads.calls.contains(QStringLiteral("SelectZone 1")));
    EXPECT_TRUE(loads.LOZoneListSelected(1));
    EXPECT_FALSE(loads.hybrid);
    // Hybrid On unchecked: a kind with a split has its hybrid panel reset.
    EXPECT_EQ(host.resets, kind().setSplit ? 1 : 0);
    EXPECT_EQ(loads.cbxHourly, 0);
    EXPECT_LE(loads.zones[0]->hourlyLoadsUBound(), 1) << "no hourly loads";
    EXPECT_EQ(loads.info.projectName, "Pushed");
    EXPECT_EQ(host.lightLog, (std::vector<QString>{"4+", "4-"}));
}

TEST_P(LoadsTransferKinds, PushHandsAnotherWindowsUnsavedLoadsBackFirst) {
    // The loads window shows design 2's loads with unsaved changes; design 5 is activated.
    FakeLoadsModule loads;
    loads.fill(1);
    loads.linkId = 2;
    loads.saveEnabled = true;
    int handedBackTo = 0;
    loads.onTransferCall = [&](int id) { handedBackTo = id; };

    const std::unique_ptr<DesignCommon> design = kind().make();
    DesignCommon& d = *design;
    d.myID = 5;
    d.zoneNumber = 0;
    if (kind().setSplit) kind().setSplit(d, true);
    FakeHost host;
    push(d, loads, host);
    EXPECT_EQ(handedBackTo, 2);
    EXPECT_EQ(loads.calls.first(), "TransferCall 5");
    EXPECT_EQ(loads.linkId, 5);
    EXPECT_EQ(loads.hybrid, kind().setSplit != nullptr) << "the design's Hybrid On goes with its loads";
    EXPECT_EQ(loads.commands.count(LoadsCommand::LOSaveCommand), 0u) << "no Save state pushed";
}

// The hourly loads and the split's look go with the push of a kind that
// carries both (surface water takes no hourly loads: HourlyLoadsOnlyWithASingleZone).
TEST_P(LoadsTransferKinds, PushCarriesHourlyLoadsAndTheHybridLook) {
    if (!kind().hourly || !kind().setSplit) GTEST_SKIP() << "no hourly loads or split in this kind";
    FakeLoadsModule source;
    withHourlyYear(source);
    source.zones[0]->setHourlyLoads(5, 0, 3.5);
    source.zones[0]->setOrigHourlyLoads(8759, 1, 8.5);
    const std::unique_ptr<DesignCommon> design = kind().make();
    DesignCommon& d = *design;
    d.linkType = QStringLiteral("frmAvgBlock");
    FakeHost host;
    pull(d, source, host);
    kind().setSplit(d, true);

    FakeLoadsModule loads;
    push(d, loads, host);
    EXPECT_TRUE(loads.hourly);
    EXPECT_EQ(loads.cbxHourly, 1);
    EXPECT_EQ(loads.zones[0]->hourlyLoads(5, 0), 3.5);
    EXPECT_EQ(loads.zones[0]->origHourlyLoads(8759, 1), 8.5);
    EXPECT_EQ(loads.zones[0]->hourlyLoadsUBound(), 8760);
    EXPECT_TRUE(loads.hybrid);
    EXPECT_EQ(loads.framesColour, 0xFF0000u);
    EXPECT_FALSE(loads.framesCaption.isEmpty());
    EXPECT_FALSE(loads.importCaption.isEmpty());
    EXPECT_FALSE(loads.commands[LoadsCommand::LORemoveCommand]); // not a zone manager
    EXPECT_EQ(host.resets, 0);
}
