#include "borehole/core/BoreholeCalculation.h"
#include "borehole/core/BoreholeInputRules.h"
#include "borehole/core/BoreholeResistance.h"
#include "borehole/core/MonthlySimulation.h"
#include "borehole/core/ResultsDisplay.h"
#include "borehole/tests/StandardDesign.h"
#include "engineering/core/FluidEntry.h"

#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/TextFile.h"
#include "common/core/VbError.h"
#include "engineering/core/GFunction.h"
#include "finance/core/FinanceImport.h"
#include "heatpumps/core/PumpCatalogueFiles.h"
#include "heatpumps/core/PumpFields.h"
#include "horizontal/core/HorizontalCalculation.h"
#include "horizontal/core/HorizontalResults.h"
#include "horizontal/tests/HorizontalFixture.h"
#include "loads/core/AvgBlockPerformance.h"
#include "loads/core/LoadsInputRules.h"
#include "loads/core/LoadsModel.h"
#include "loads/core/LoadsWindowData.h"
#include "loads/core/Zone.h"
#include "loads/core/ZoneManagePumps.h"
#include "loads/core/ZoneManageSummary.h"
#include "surfacewater/core/SurfaceWaterResults.h"
#include "surfacewater/tests/SurfaceWaterFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "borehole/core/QuendraRun.h"
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <optional>

using namespace cvn;
using namespace cvn::bh;

namespace {

struct FakeHost : CalculationHost {
    QTemporaryDir docs;
    std::vector<QString> messages;
    int answer = 6; // Yes
    bool avgOpen = true;
    int events = 0;
    int idfWrites = 0;
    std::function<void()> onEvents;
    std::vector<std::pair<double, double>> sentInlets;
    bool apsEnabled = false;
    // The Average Block Loads window's loads: one block zone with hourly
    // data and annual totals of 1 kBtu per mode, no peaks and no pump.
    LoadsModel block;
    FakeHost() { test::fillBlockLoads(block); }
    // The catalogue holds p as the block zone's pump, and the zone is selected.
    void setCataloguePump(pump p) { test::setBlockCataloguePump(block, p); }

    std::function<void()> onMessage; // called as each message is told
    int message(const QString& t, int) override {
        messages.push_back(t);
        if (onMessage) onMessage();
        return answer;
    }
    void animateLinkLights(int) override {}
    void processEvents() override {
        ++events;
        if (onEvents) onEvents();
    }
    bool zoneManagerOpen() const override { return false; }
    bool averageBlockOpen() const override { return avgOpen; }
    std::vector<bool> pulls; // each pull of the loads: true when it held its lights' pause
    void transferLoadsVariablesIn() override { pulls.push_back(true); }
    void transferLoadsVariablesInWithoutPause() override { pulls.push_back(false); }
    void sendInletTemperatures(double c, double h) override { sentInlets.push_back({c, h}); }
    LoadsModel* averageBlockLoads() override { return avgOpen ? &block : nullptr; }
    QString workingZoneFile() override { return QStringLiteral("block.zon"); }
    CalcStatus resistanceStatus;
    int resistanceCalls = 0;
    int resistanceFailsFromCall = 0; // the call (1 the first) from which resistanceStatus fails; 0: every
    CalcStatus recalculateBoreholeResistance() override {
        ++resistanceCalls;
        if (resistanceFailsFromCall > 0 && resistanceCalls < resistanceFailsFromCall)
            return CalcStatus::success();
        return resistanceStatus;
    }
    void refreshFluidAndPatternPages() override {}
    int failRangeCheckWith = 0; // an error number the range check raises
    void checkHeatPumpInletRange() override {
        if (failRangeCheckWith) throw VbError(failRangeCheckWith);
    }
    void writeEnergyPlusFile() override { ++idfWrites; }
    void setExportApsEnabled(bool e) override { apsEnabled = e; }
    bool stripGraphButtonVisible() const override { return false; }
    QString documentsFolder() const override { return docs.path(); }
};

struct FakeView : CalculationView {
    bool busyNow = false;
    int shows = 0;
    int stateShown = 0; // times the Calculate buttons were told to show the results' state
    bool metric() const override { return false; }
    void setResultsCaptions() override {}
    void showResults() override { ++shows; }
    void highlightControllingSide(int) override {}
    void highlightFixedLengthResults() override {}
    void clearCalculationStale() override { ++stateShown; }
    void hidePreviousTimeStepResults() override {}
    void resetLoadBalanceControls() override {}
    void arrangeTimeStepButtons(bool, bool, bool) override {}
    void colourTimeStepResults() override {}
    void showGraphButton() override {}
    void setProcessing(bool) override {}
    // The values bar 1 showed under each caption, in order.
    std::vector<std::pair<QString, std::vector<double>>> phases;
    void setProgress(int bar, bool visible, double value) override {
        if (bar == 1 && visible && !phases.empty()) phases.back().second.push_back(value);
    }
    void setProgressCaption(const QString& caption) override { phases.push_back({caption, {}}); }
    bool cancelVisible = false;
    void setCancelVisible(bool v) override { cancelVisible = v; }
    void setInletBoxes(double, double) override {}
    void setAnnualEnergy(double, double) override {}
    void copyBoreholeNumberCaption() override {}
    bool writeQuendraInput = false;
    bool quendraInputBoxTicked() const override { return writeQuendraInput; }
    void setBusy(bool b) override { busyNow = b; }
    void setDesignMethod(int) override {}
    void showComparison() override {}
};

// A block of one zone: design-day blocks, monthly totals and a year of hourly loads.
QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

BoreholeDesign blockDesign() {
    BoreholeDesign d;
    d.linkType = QStringLiteral("frmAvgBlock");
    test::standardBlockDesign(d);
    const auto& z = d.ZoneList[0];
    for (int c = 0; c < 12; ++c) {
        z->setTotalLoads(c, 0, 8000.0 * (1 + (c >= 4 && c <= 8)));
        z->setTotalLoads(c, 1, 6000.0 * (1 + (c <= 2 || c >= 10)));
    }
    z->ReDimHourlyLoads(8760);
    for (int h = 0; h < 8760; ++h) {
        z->setHourlyLoads(h, 0, (h / 24) % 365 > 120 && (h / 24) % 365 < 270 ? 40.0 : 5.0);
        z->setHourlyLoads(h, 1, (h / 24) % 365 < 90 || (h / 24) % 365 > 300 ? 35.0 : 3.0);
    }
    d.numberOfYears = 2;
    return d;
}

} // namespace

TEST(BoreholeCalculation, DesignDayCalculateSizesStoresAndWritesTheObjectFile) {
    BoreholeDesign d = blockDesign();
    FakeHost host;
    FakeView view;
    BoreholeCalculation calc(d, host, view);
    calc.calculate(0);
    EXPECT_TRUE(host.messages.empty()) << (host.messages.empty() ? "" : host.messages[0].toStdString());
    EXPECT_GT(d.totalLength[0], 100.0);
    EXPECT_GT(d.totalLength[1], 100.0);
    EXPECT_EQ(resultsStateOf(d), ResultsState::Current);
    EXPECT_EQ(host.idfWrites, 1);
    EXPECT_EQ(d.gFunctionTable.size(), 41u); // computed once for the field
    EXPECT_FALSE(d.gFunctionStale);
    EXPECT_EQ(calc.saved().savedNumOfBoreholes[0], 9);
    EXPECT_DOUBLE_EQ(calc.saved().savedPeakLoad[0][0], 80.0);
    EXPECT_FALSE(view.busyNow);
}

// A field of 300 bores or more shows its tables' progress on the first bar:
// the chain's and each the length iteration builds again at a trial depth
// start at 0 there (the progress object is Calculate's, and lives as long
// as both), and the bar is hidden once the sizing is done.
TEST(BoreholeCalculation, ABigFieldsTablesShowTheirProgressOnTheFirstBar) {
    struct BarView : FakeView {
        int starts = 0; // bar 0 shown at 0
        bool shown = false;
        void setProgress(int bar, bool visible, double value) override {
            if (bar != 0) return FakeView::setProgress(bar, visible, value);
            if (visible && value == 0.0) ++starts;
            shown = visible;
        }
    };
    BoreholeDesign d = blockDesign();
    d.patternRows = {20, 15};
    d.numberOfBoreholes = 300;
    d.useGFunction = true;
    d.gFunctionStale = true;
    d.numberOfYears = 10;
    FakeHost host;
    BarView view;
    BoreholeCalculation calc(d, host, view);
    const long tables = modGFunction::tablesSummedOnThisThread();
    calc.calculate(0);
    ASSERT_EQ(resultsStateOf(d), ResultsState::Current);
    const long built = modGFunction::tablesSummedOnThisThread() - tables;
    ASSERT_GE(built, 2) << "the trial depths build tables again";
    // Each table starts the bar, and so do the chain and the iteration.
    EXPECT_GE(view.starts, built + 1);
    EXPECT_FALSE(view.shown);
}

// With the g-function, the length iteration shows the results of its trial
// lengths and lets the window repaint at most once an interval: with none,
// after the chain and after each trial's penalty; with one longer than the
// run, never before the end, where the results shown are the same.
TEST(BoreholeCalculation, TrialLengthsAreShownAtMostOnceAnInterval) {
    struct Run {
        int shows = 0, events = 0;
        ModeValues lengths{};
    };
    const auto run = [](std::chrono::milliseconds interval) {
        BoreholeDesign d = blockDesign();
        d.useGFunction = true;
        d.gFunctionStale = true;
        FakeHost host;
        FakeView view;
        BoreholeCalculation calc(d, host, view);
        calc.setIntermediateResultsInterval(interval);
        calc.calculate(0);
        EXPECT_EQ(resultsStateOf(d), ResultsState::Current);
        return Run{view.shows, host.events, d.totalLength};
    };
    const Run every = run(std::chrono::milliseconds(0));
    const Run none = run(std::chrono::hours(1));
    // The chain and at least two trial lengths (the iteration runs until
    // two lengths in a row agree).
    EXPECT_GE(every.shows - none.shows, 3);
    EXPECT_EQ(every.events - none.events, every.shows - none.shows) << "each shown trial is repainted";
    EXPECT_GE(none.shows, 1) << "the results are shown at the end";
    EXPECT_EQ(every.lengths, none.lengths);
}

// The sizing's messages speak of the lengths the run keeps: a side that
// needs no length of its own is told over the run's results, never over the
// values of the trial lengths the iteration passed through (a heating side
// of a few feet and a ground change of millions of degrees). 9 bores cooled
// 2000 hours a year for 20 years: the heating side needs none.
TEST(BoreholeCalculation, TheSizingsMessagesAreToldOverTheResultsTheyName) {
    ASSERT_EQ(cvn::loadResourceLibrary(1033), 1033);
    struct Unload {
        ~Unload() { cvn::unloadResourceLibrary(); }
    } unload;
    struct Told {
        QString text;
        ResultsState state;
        ModeValues lengths, penalty;
        int shows;
    };
    struct TellingHost : FakeHost {
        const BoreholeDesign* design = nullptr;
        const FakeView* view = nullptr;
        std::vector<Told> told;
        int message(const QString& t, int style) override {
            told.push_back(
                {t, resultsStateOf(*design), design->totalLength, design->temperaturePenalty, view->shows});
            return FakeHost::message(t, style);
        }
    };
    BoreholeDesign d;
    test::standardBlockDesign(d);
    d.ZoneList[0]->setHours(0, 2000);
    d.ZoneList[0]->setHours(1, 200);
    d.numberOfYears = 20;
    d.inletTemp = {90, 40};
    d.useGFunction = true;
    TellingHost host;
    host.avgOpen = false;
    FakeView view;
    host.design = &d;
    host.view = &view;
    BoreholeCalculation calc(d, host, view);
    calc.calculate(0);
    ASSERT_EQ(resultsStateOf(d), ResultsState::Current);
    EXPECT_GT(d.totalLength[0], 1000.0);
    EXPECT_EQ(d.totalLength[1], 0.0) << "the heating side needs no length";
    ASSERT_FALSE(host.told.empty()) << "the run says why";
    for (const Told& t : host.told) {
        SCOPED_TRACE(t.text.toStdString());
        EXPECT_EQ(t.state, ResultsState::Current);
        EXPECT_EQ(t.lengths, d.totalLength);
        EXPECT_EQ(t.penalty, d.temperaturePenalty);
        EXPECT_EQ(t.shows, view.shows) << "told over the results shown last";
    }
}

// A completed run whose fluid goes below its freezing point stands and says
// so once, naming the fluid, its freezing point, the coldest temperature and
// what raises it: the heating inlet or the flow where the inlets are
// inputs, more bores or bore length where the field gives them (a fixed
// length, the Monthly method). Water freezes at 32 F, the standard fluid
// (propylene glycol, 32 % by weight) at 5 F. The standard heating side
// drops the fluid by (50 - 3.412 x 6 x 50 / 72) x 1000 / (12.5 x 0.1337 x
// 62.4 x 60) = 5.7 F: 35 F in leaves at 29.3 F, 45 F at 39.3 F.
TEST(BoreholeCalculation, FluidBelowItsFreezingPointIsTold) {
    ASSERT_EQ(cvn::loadResourceLibrary(1033), 1033);
    struct Unload {
        ~Unload() { cvn::unloadResourceLibrary(); }
    } unload;
    struct Case {
        const char* regime;
        bool water;
        double heatingInlet;
        double fixedBoreLength; // 0: sized
        int method;
        std::vector<const char*> told;
    };
    const Case cases[] = {
        {"water sized at 35 F in",
         true,
         35,
         0,
         0,
         {"Water freezes at 32.0 °F", "heat pump outlet temperature in heating is 29.3 °F",
          "Heating inlet temperature", "Flow rate"}},
        {"water sized at 45 F in", true, 45, 0, 0, {}},
        {"propylene glycol sized at 35 F in", false, 35, 0, 0, {}},
        {"water, a fixed field of 9 bores of 60 ft",
         true,
         45,
         60,
         0,
         {"Water freezes at 32.0 °F", "Add bores"}},
        {"water, the Monthly method on 9 bores of 30 ft",
         true,
         45,
         30,
         1,
         {"Water freezes at 32.0 °F", "at its lowest over the run", "Add bores"}},
        {"propylene glycol, the Monthly method on 9 bores of 200 ft", false, 45, 200, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.regime);
        BoreholeDesign d = blockDesign();
        if (c.water) {
            d.fluidType = 0;
            d.percentAntifreeze = 100;
            d.fluidName = QStringLiteral("Water");
        }
        d.inletTemp[1] = c.heatingInlet;
        FakeHost host;
        FakeView view;
        for (int month = 0; month < 12; ++month) {
            host.block.blockZone()->setPeakLoads(month, 0, 80000);
            host.block.blockZone()->setPeakLoads(month, 1, 50000);
        }
        BoreholeCalculation calc(d, host, view);
        if (c.fixedBoreLength > 0) {
            d.fixedLengthMode = true;
            d.fixedBoreLength = c.fixedBoreLength;
        }
        if (c.method != 0) calc.selectDesignMethod(c.method);
        host.messages.clear();
        calc.calculate(0);
        ASSERT_EQ(resultsStateOf(d), ResultsState::Current);
        QStringList told;
        for (const QString& m : host.messages)
            if (m.contains(QStringLiteral("freezes at"))) told << m;
        if (c.told.empty()) {
            EXPECT_TRUE(told.isEmpty()) << told.join(u'\n').toStdString();
            continue;
        }
        ASSERT_EQ(told.size(), 1) << told.join(u'\n').toStdString();
        for (const char* part : c.told)
            EXPECT_TRUE(told[0].contains(QString::fromUtf8(part))) << part << ": " << told[0].toStdString();
    }
}

TEST(BoreholeCalculation, DesignDayLengthCarriesIntoTheFixedBoreLength) {
    BoreholeDesign d = blockDesign();
    d.fixedBoreLength = 300;
    FakeHost host;
    FakeView view;
    BoreholeCalculation calc(d, host, view);
    calc.calculate(0);
    ASSERT_GT(d.totalLength[0], 0.0);
    // The longer mode's length over the 9 bores, exactly (not a rounded display).
    EXPECT_DOUBLE_EQ(d.fixedBoreLength, std::max(d.totalLength[0], d.totalLength[1]) / 9);
    // In fixed length mode the calculation works for the given length and keeps it.
    d.fixedLengthMode = true;
    d.fixedBoreLength = 250;
    calc.calculate(0);
    EXPECT_EQ(d.fixedBoreLength, 250);
    EXPECT_DOUBLE_EQ(d.totalLength[0], 9 * 250.0);
}

namespace {

// The record of the last run without the per-method table (which the runs
// in between fill for their own methods).
BoreholeResults runResults(const BoreholeDesign& d) {
    BoreholeResults r = d.results.value();
    r.methods = {};
    return r;
}

// Names the first number in which two records differ.
std::string firstDifference(BoreholeResults a, BoreholeResults b) {
    std::vector<double> x, y;
    forEachResultNumber(a, [&](double v) { x.push_back(v); });
    forEachResultNumber(b, [&](double v) { y.push_back(v); });
    for (std::size_t i = 0; i < x.size(); ++i)
        if (std::memcmp(&x[i], &y[i], sizeof(double)) != 0)
            return "number " + std::to_string(i) + ": " + std::to_string(x[i]) + " vs " +
                   std::to_string(y[i]);
    return "whole values";
}

} // namespace

// A record applied to a design and captured again is the same record, down
// to the last number: both directions walk one list, so no value is captured
// and then lost on reopening, or applied and never captured.
TEST(BoreholeResultsRecord, AppliedAndCapturedAgainIsTheSameRecord) {
    BoreholeResults r;
    double next = 1.5;
    forEachResultNumber(r, [&](double& v) { v = next++; });
    r.methods = {}; // the per-method table lives beside the design, not in it
    r.method = 2;
    r.fixedLengthMode = true;
    r.numberOfBoreholes = 12;
    r.cbHybridOn = 1;
    BoreholeDesign d;
    DesignDayState s;
    SimulationResults sim;
    applyResults(r, d, s, sim);
    const BoreholeResults back = captureResults(d, s, sim);
    EXPECT_EQ(back, r) << firstDifference(back, r);
}

// A Calculate is a function of the design's inputs alone: nothing a previous
// run left (its temperatures, the field table built for its depth) changes
// the next run's results by a single bit.
TEST(BoreholeCalculation, IdenticalCalculatesGiveIdenticalResults) {
    struct Case {
        const char* what;
        bool fixedLength, gFunction;
        // A calculation of other inputs run in between; the inputs are put back after it.
        std::function<void(BoreholeDesign&, BoreholeCalculation&)> between;
    } cases[] = {
        {"fixed length, line source", true, false,
         [](BoreholeDesign& d, BoreholeCalculation& c) {
             d.fixedLengthMode = false;
             c.calculate(0);
         }},
        {"fixed length, g-function", true, true,
         [](BoreholeDesign& d, BoreholeCalculation& c) {
             d.fixedLengthMode = false;
             c.calculate(0);
         }},
        {"fixed length, g-function, after a longer field", true, true,
         [](BoreholeDesign& d, BoreholeCalculation& c) {
             d.fixedBoreLength *= 1.5;
             c.calculate(0);
         }},
        {"sizing, g-function, after a fixed field", false, true,
         [](BoreholeDesign& d, BoreholeCalculation& c) {
             d.fixedLengthMode = true;
             d.fixedBoreLength = 400;
             c.calculate(0);
         }},
        {"sizing, line source, after a fixed field", false, false,
         [](BoreholeDesign& d, BoreholeCalculation& c) {
             d.fixedLengthMode = true;
             d.fixedBoreLength = 150;
             c.calculate(0);
         }},
    };
    for (const Case& c : cases) {
        BoreholeDesign d = blockDesign();
        d.useGFunction = c.gFunction;
        d.fixedLengthMode = c.fixedLength;
        d.fixedBoreLength = 260;
        FakeHost host;
        FakeView view;
        BoreholeCalculation calc(d, host, view);
        const BoreholeDesign inputs = d;
        calc.calculate(0);
        ASSERT_TRUE((resultsStateOf(d) == ResultsState::Current)) << c.what;
        const BoreholeResults first = runResults(d);
        calc.calculate(0);
        EXPECT_TRUE(runResults(d) == first) << c.what << ", again: " << firstDifference(runResults(d), first);

        c.between(d, calc);
        ASSERT_TRUE((resultsStateOf(d) == ResultsState::Current)) << c.what;
        d.fixedLengthMode = inputs.fixedLengthMode;
        d.fixedBoreLength = inputs.fixedBoreLength;
        if (!d.fixedLengthMode) d.inletTemp = inputs.inletTemp; // an input of a sizing alone
        calc.calculate(0);
        EXPECT_TRUE(runResults(d) == first)
            << c.what << ", after another calculation: " << firstDifference(runResults(d), first);
        EXPECT_TRUE(host.messages.empty()) << c.what << ": " << host.messages[0].toStdString();
    }
}

TEST(BoreholeCalculation, NoLoadsIsReportedAndNothingIsSized) {
    BoreholeDesign d = blockDesign();
    d.zoneNumber = 0;
    FakeHost host;
    FakeView view;
    BoreholeCalculation calc(d, host, view);
    calc.calculate(0);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(d.totalLength[0], 0.0);
    EXPECT_NE(resultsStateOf(d), ResultsState::Current); // the buttons stay stale
}

TEST(BoreholeCalculation, UnsoundResistanceOrFluidStopsCalculateWithoutResults) {
    struct Case {
        const char* what;
        std::function<void(BoreholeDesign&, FakeHost&)> spoil;
        const char* messagePart;
    } cases[] = {
        {"pipes wider than the bore",
         [](BoreholeDesign&, FakeHost& h) {
             h.resistanceStatus =
                 CalcStatus::fail(CalcFailure::InvalidPipeDiameters, QStringLiteral("too wide"));
         },
         "too wide"},
        {"no grout conductivity",
         [](BoreholeDesign&, FakeHost& h) {
             h.resistanceStatus = CalcStatus::fail(CalcFailure::NonPositiveConductivity);
         },
         "conductivity"},
        // Sodium chloride protecting to 5 F at a design temperature of 25 F:
        // the tables' brine rows end at 30 F.
        {"fluid without table data",
         [](BoreholeDesign& d, FakeHost&) {
             d.FLAutoEntryCheck = 1;
             d.fluidType = 5;
             d.byWeightOn = true;
             d.freezingTemp = 5;
             d.percentAntifreeze = automaticPercent(5, 6, true);
             d.designTemp = 25;
         },
         "No Data Available"},
        // A file's resistance saved as not calculated, which working the
        // bore out again left so (a ready-made probe is not worked out).
        {"a resistance held as not calculated",
         [](BoreholeDesign& d, FakeHost&) { d.boreholeResistance = kResistanceNotCalculated; },
         "could not be calculated"},
    };
    for (const Case& c : cases) {
        BoreholeDesign d = blockDesign();
        FakeHost host;
        FakeView view;
        c.spoil(d, host);
        BoreholeCalculation calc(d, host, view);
        calc.calculate(0);
        ASSERT_EQ(host.messages.size(), 1u) << c.what;
        EXPECT_TRUE(host.messages[0].contains(QLatin1String(c.messagePart))) << c.what;
        EXPECT_EQ(d.totalLength[0], 0.0) << c.what; // nothing sized
        EXPECT_EQ(d.peakLoad[0], 0.0) << c.what;
        EXPECT_NE(resultsStateOf(d), ResultsState::Current) << c.what; // the results stay stale
        EXPECT_EQ(host.idfWrites, 0) << c.what;                        // no EnergyPlus object for it
        EXPECT_EQ(calc.saved().savedNumOfBoreholes[0], 0) << c.what;
        // The direct monthly run refuses the same way.
        host.messages.clear();
        calc.selectDesignMethod(1);
        calc.monthlySimulation();
        EXPECT_EQ(host.messages.size(), 1u) << c.what;
        EXPECT_EQ(d.numberOfTimeSteps, 0) << c.what;
    }
}

TEST(BoreholeCalculation, EveryCalculateComputesTheResistanceFirst) {
    BoreholeDesign d = blockDesign();
    FakeHost host;
    FakeView view;
    BoreholeCalculation calc(d, host, view);
    calc.calculate(0);
    EXPECT_EQ(host.resistanceCalls, 1);
    calc.calculate(1);
    EXPECT_EQ(host.resistanceCalls, 2);
}

TEST(BoreholeCalculation, AMonthlyCalculateThatCannotRunKeepsTheStaleMarkAndTheObjectFile) {
    BoreholeDesign d = blockDesign();
    FakeHost host;
    FakeView view;
    BoreholeCalculation calc(d, host, view);
    calc.calculate(0);
    ASSERT_EQ(host.idfWrites, 1);
    const double designDayLength = calc.saved().savedTotalLength[0][0];
    calc.selectDesignMethod(1);
    EXPECT_TRUE((resultsStateOf(d) == ResultsState::Stale)); // the method is an input
    host.block.blockZone()->setTotalLoads(0, 0, 0);          // no monthly loads in the block window
    host.block.blockZone()->setTotalLoads(0, 1, 0);
    host.messages.clear();
    calc.calculate(0);
    ASSERT_EQ(host.messages.size(), 1u); // 9047
    EXPECT_NE(resultsStateOf(d), ResultsState::Current);
    EXPECT_EQ(host.idfWrites, 1);
    EXPECT_EQ(calc.saved().savedNumOfBoreholes[1], 0); // nothing stored for the Monthly method
    EXPECT_EQ(calc.saved().savedTotalLength[0][0], designDayLength);
}

TEST(BoreholeCalculation, MonthlyMethodPublishesTheSeriesAndTheResultFile) {
    BoreholeDesign d = blockDesign();
    FakeHost host;
    FakeView view;
    for (int c = 0; c < 12; ++c) {
        host.block.blockZone()->setPeakLoads(c, 0, 80000);
        host.block.blockZone()->setPeakLoads(c, 1, 50000);
    }
    BoreholeCalculation calc(d, host, view);
    calc.calculate(0); // Design Day first, then the method switch takes its bore length
    const double boreLength = std::max(d.totalLength[0], d.totalLength[1]) / 9;
    calc.selectDesignMethod(1);
    EXPECT_NEAR(d.fixedBoreLength, boreLength, 1e-9);
    EXPECT_TRUE(d.fixedLengthMode);
    host.messages.clear();
    calc.calculate(0);
    // 9021 (no catalogue pump: the run goes on without heat pump power).
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(d.numberOfTimeSteps, 24);
    EXPECT_EQ(d.timeCountIn[24], 24);
    EXPECT_DOUBLE_EQ(d.TBoreIn[1], 55.0); // month 1 shows the undisturbed ground
    EXPECT_GT(d.inletPkMaxMin[0][0], 55.0);
    EXPECT_LT(d.inletPkMaxMin[1][0], 55.0);
    ASSERT_FALSE(d.resultDataFileName.isEmpty());
    const QStringList lines = readTextLines(
        QDir(host.docs.path()).filePath(QStringLiteral("Monthly Data/") + d.resultDataFileName));
    EXPECT_EQ(lines.size(), 10 + 24);
    // The loads window starts the run from its design inlets and ends it with
    // the run's inlet temperatures.
    ASSERT_EQ(host.sentInlets.size(), 2u);
    EXPECT_DOUBLE_EQ(host.sentInlets.back().first, d.inletPkMaxMin[0][0]);
}

// A Calculate pulls the linked loads once, with the pause that holds its
// lights lit, except before an hourly run: that run lights them itself, and
// the pause would only hold it.
TEST(BoreholeCalculation, OnlyTheHourlyRunPullsItsLoadsWithoutThePause) {
    for (const int method : {0, 1, 2}) {
        SCOPED_TRACE(method);
        BoreholeDesign d = blockDesign();
        d.numberOfYears = 1;
        FakeHost host;
        FakeView view;
        BoreholeCalculation calc(d, host, view);
        calc.calculate(0);
        if (method != 0) calc.selectDesignMethod(method);
        host.pulls.clear();
        calc.calculate(0);
        EXPECT_EQ(host.pulls, std::vector<bool>{method != 2});
        EXPECT_EQ(resultsStateOf(d), ResultsState::Current); // the run gave its results
    }
}

TEST(BoreholeCalculation, HourlyRunCanBeCancelledAndCannotBeReentered) {
    BoreholeDesign d = blockDesign();
    FakeHost host;
    FakeView view;
    BoreholeCalculation calc(d, host, view);
    calc.calculate(0);
    calc.selectDesignMethod(2);
    int calculationsInside = 0;
    host.onEvents = [&] {
        if (calc.busy()) {
            ++calculationsInside;
            calc.calculate(0);       // ignored: a run is under way
            calc.hourlySimulation(); // ignored too
            calc.cancelHourly();
        }
    };
    host.messages.clear();
    d.numberOfTimeSteps = 0;
    calc.calculate(0);
    EXPECT_GT(calculationsInside, 0);
    // The question, 9021 and then the cancellation (6610).
    ASSERT_EQ(host.messages.size(), 3u);
    EXPECT_EQ(d.numberOfTimeSteps, 0); // no series published
    EXPECT_EQ(calc.hourlyCancelRequested(), 0);
    EXPECT_FALSE(view.busyNow);
}

// Both phases of an hourly run, the hours and the rows of its files, show
// their caption and a bar that moves from 0 to 100 %; Cancel in the second
// phase stops the run with nothing shown or written.
TEST(BoreholeCalculation, HourlyRunShowsTheProgressOfEachPhaseAndCancelsInTheSecond) {
    const QString hours = QStringLiteral("Simulating hour by hour...");
    const QString rows = QStringLiteral("Writing the hourly results...");
    BoreholeDesign d = blockDesign();
    d.numberOfYears = 1;
    FakeHost host;
    FakeView view;
    BoreholeCalculation calc(d, host, view);
    calc.calculate(0);
    calc.selectDesignMethod(2);
    calc.calculate(0);
    ASSERT_TRUE((resultsStateOf(d) == ResultsState::Current));
    ASSERT_EQ(view.phases.size(), 2u);
    for (const auto& [caption, values] : view.phases) {
        EXPECT_GE(values.size(), 50u) << caption.toStdString();
        EXPECT_TRUE(std::is_sorted(values.begin(), values.end())) << caption.toStdString();
        EXPECT_EQ(values.front(), 0.0) << caption.toStdString();
        EXPECT_EQ(values.back(), 100.0) << caption.toStdString();
    }
    EXPECT_EQ(view.phases[0].first, hours);
    EXPECT_EQ(view.phases[1].first, rows);

    // Cancel half-way through the rows: the results, the series and the
    // files stay those of the run before.
    const BoreholeResults shown = d.results.value();
    const QString file = d.resultDataFileName;
    const int steps = d.numberOfTimeSteps;
    const QDir docs(host.docs.path());
    const QStringList hourlyFiles = QDir(docs.filePath(QStringLiteral("Hourly Data"))).entryList(QDir::Files);
    const QByteArray aps = readBytes(docs.filePath(QStringLiteral("APS_tempData.txt")));
    view.phases.clear();
    bool cancelVisibleWhenCancelled = false;
    host.onEvents = [&] {
        if (!view.phases.empty() && view.phases.back().first == rows && !view.phases.back().second.empty() &&
            view.phases.back().second.back() >= 50 && calc.hourlyCancelRequested() == 0) {
            cancelVisibleWhenCancelled = view.cancelVisible;
            calc.cancelHourly();
        }
    };
    d.soilConductivity *= 1.1; // another run, of other inputs
    host.messages.clear();
    calc.hourlySimulation();
    EXPECT_TRUE(cancelVisibleWhenCancelled);
    ASSERT_EQ(view.phases.size(), 2u);
    EXPECT_LT(view.phases[1].second.back(), 100.0);
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages.back(), GetResourceText(6610));
    EXPECT_TRUE((resultsStateOf(d) == ResultsState::Stale));
    EXPECT_EQ(d.results.value(), shown);
    EXPECT_EQ(d.resultDataFileName, file);
    EXPECT_EQ(d.numberOfTimeSteps, steps);
    EXPECT_EQ(QDir(docs.filePath(QStringLiteral("Hourly Data"))).entryList(QDir::Files), hourlyFiles);
    EXPECT_EQ(readBytes(docs.filePath(QStringLiteral("APS_tempData.txt"))), aps);
    EXPECT_FALSE(view.cancelVisible);
    EXPECT_FALSE(view.busyNow);
}

TEST(BoreholeCalculation, HourlyRunOfOneYearWritesTheApsFile) {
    BoreholeDesign d = blockDesign();
    FakeHost host;
    FakeView view;
    BoreholeCalculation calc(d, host, view);
    calc.calculate(0);
    calc.selectDesignMethod(2);
    d.numberOfYears = 1;
    calc.calculate(0);
    EXPECT_EQ(d.numberOfTimeSteps, 8760);
    EXPECT_TRUE(host.apsEnabled);
    EXPECT_EQ(readTextLines(QDir(host.docs.path()).filePath(QStringLiteral("APS_tempData.txt"))).size(),
              8770);
    EXPECT_EQ(
        readTextLines(QDir(host.docs.path()).filePath(QStringLiteral("Hourly Data/") + d.resultDataFileName))
            .size(),
        8770);
    EXPECT_DOUBLE_EQ(d.EWTIn[1], 55.0);
}

TEST(BoreholeCalculation, UndefinedSimulationsAreRefusedBeforeAnyStep) {
    struct Case {
        const char* what;
        std::function<void(BoreholeDesign&)> spoil;
    } cases[] = {
        {"zero bore length", [](BoreholeDesign& d) { d.fixedBoreLength = 0; }},
        {"no bores", [](BoreholeDesign& d) { d.numberOfBoreholes = 0; }},
        {"zero diffusivity",
         [](BoreholeDesign& d) {
             d.soilDiffusivity = 0;
             d.gFunctionStale = false;
         }},
        {"peak hours without base period",
         [](BoreholeDesign& d) {
             d.ZoneList[0]->setHoursAtPeak(0, 800);
             d.ZoneList[0]->setHoursAtPeak(1, 800);
         }},
    };
    for (const Case& c : cases) {
        BoreholeDesign d = blockDesign();
        FakeHost host;
        FakeView view;
        BoreholeCalculation calc(d, host, view);
        calc.calculate(0);
        calc.selectDesignMethod(1);
        c.spoil(d);
        host.messages.clear();
        calc.monthlySimulation();
        EXPECT_EQ(host.messages.size(), 1u) << c.what;
        EXPECT_EQ(d.numberOfTimeSteps, 0) << c.what;
    }
}

// The loads a time-step run reads pass the loads rules before any step,
// those the design holds and the block loads of its Average Block Loads
// window alike: an hourly load of NaN or 1e308, or a monthly total beyond
// its rule, refuses the run naming the input, and the results stay as they
// were.
TEST(BoreholeCalculation, TimeStepRunsRefuseLoadsOutsideTheirRules) {
    ASSERT_NE(loadResourceLibrary(1033), 0); // the inputs' names
    const double nan = std::nan("");
    struct Case {
        const char* what;
        bool hourly;
        bool inWindow; // the Average Block Loads window's block zone, not the design's own
        std::function<void(Zone&)> spoil;
        LoadsInput named;
    } cases[] = {
        {"held hourly load NaN", true, false, [nan](Zone& z) { z.setHourlyLoads(4000, 1, nan); },
         LoadsInput::HourlyLoad},
        {"held monthly total 1e9", false, false, [](Zone& z) { z.setTotalLoads(6, 0, 1e9); },
         LoadsInput::MonthlyLoad},
        {"window's hourly load 1e308", true, true,
         [](Zone& z) {
             z.ReDimHourlyLoads(8760);
             z.setHourlyLoads(10, 0, 1e308);
         },
         LoadsInput::HourlyLoad},
        {"window's hours NaN", false, true, [nan](Zone& z) { z.setHours(0, nan); },
         LoadsInput::FullLoadHours},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoreholeDesign d = blockDesign();
        FakeHost host;
        // The design's own loads are those the run reads while no loads window is open.
        host.avgOpen = c.inWindow;
        d.includesHourlyData = true;
        FakeView view;
        BoreholeCalculation calc(d, host, view);
        calc.calculate(0);
        ASSERT_TRUE((resultsStateOf(d) == ResultsState::Current));
        const BoreholeResults shown = d.results.value();
        c.spoil(c.inWindow ? *host.block.blockZone() : *d.ZoneList[0]);
        host.messages.clear();
        if (c.hourly)
            calc.hourlySimulation();
        else
            calc.monthlySimulation();
        ASSERT_FALSE(host.messages.empty());
        EXPECT_TRUE(host.messages.back().contains(loadsRule(c.named).name))
            << host.messages.back().toStdString();
        // The refused run changes nothing: the results are those of the
        // run before, stale where the design's own loads were spoiled.
        EXPECT_EQ(resultsStateOf(d), c.inWindow ? ResultsState::Current : ResultsState::Stale);
        EXPECT_EQ(d.results.value(), shown);
        EXPECT_EQ(d.numberOfTimeSteps, 0);
    }
}

TEST(BoreholeCalculation, PipingBuilderGetters) {
    BoreholeDesign d;
    FakeHost host;
    FakeView view;
    BoreholeCalculation calc(d, host, view);
    d.totalLength = {3000, 3000};
    d.peakLoad = {120, 90};
    d.systemFlow = {30, 22.5};
    EXPECT_EQ(calc.GetLongestIndex(), 0); // a tie names cooling
    EXPECT_EQ(calc.GetMaxLoads(), 90);    // while the load is the heating one
    EXPECT_EQ(calc.GetTotalInstallationLength(), 3000);
    EXPECT_EQ(calc.GetSystemFlowRate(), 30);
    d.fixedLengthMode = true;
    d.numberOfBoreholes = 16;
    d.fixedBoreLength = 300;
    EXPECT_EQ(calc.GetTotalInstallationLength(), 4800);
}

namespace {

// A stand-in coaxial simulator (a shell script; the real ones are separate programs).
void installSimulator(const QString& documents, const QByteArray& body) {
    const QuendraPaths p = quendraPaths(documents, 0);
    QDir().mkpath(p.binFolder);
    QFile f(QDir(p.binFolder).filePath(QStringLiteral("simQuendraCVN_true")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n" + body);
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

TEST(BoreholeCalculation, CoaxialSimulatorRunWritesItsInputAndReadsItsTable) {
    ASSERT_EQ(cvn::loadResourceLibrary(1033), 1033);
    BoreholeDesign d = blockDesign();
    FakeHost host;
    FakeView view;
    view.writeQuendraInput = true;
    BoreholeCalculation calc(d, host, view);
    calc.calculate(0);
    calc.selectDesignMethod(1);
    d.numberOfYears = 1;
    d.configuration = 3;
    d.coaxialSourceMode = 1;
    // Coaxial pipes the simulator takes: a design it would refuse is refused
    // before its file is written.
    d.borePipeDiameter = {{{1.66, 1.35}, {4.5, 4.0}}};
    d.pipeWallConductivity = {0.225, 0.225};
    d.groutConductivity = 1.0;
    d.quendraCycleTime = {3600, 3600};
    installSimulator(host.docs.path(),
                     "cp '" CORVANE_SOURCE_DIR "/borehole/tests/fixtures/Quendra-output.csv' "
                     "Quendra-output.csv\nexit 0\n");
    host.messages.clear();
    calc.calculate(0);
    const QuendraPaths paths = quendraPaths(host.docs.path(), 0);
    // Without a catalogue pump (9021) the heat pump's curves are 0: no COP
    // the simulator can take, so the design is refused naming them.
    EXPECT_FALSE(QFileInfo::exists(paths.inputFile));
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_TRUE(host.messages[1].contains(QStringLiteral("Quendra-input.txt, line 127:")))
        << host.messages[1].toStdString();
    host.setCataloguePump(test::coaxialSimulatorPump());
    host.messages.clear();
    calc.calculate(0);
    EXPECT_EQ(readTextLines(paths.inputFile).size(), 151);
    // Start and finish messages, then the block's units evaluated at the
    // brine the run reached: 8 to 14 C (46 to 57 F), below the cooling ratings.
    ASSERT_EQ(host.messages.size(), 3u);
    EXPECT_TRUE(host.messages[2].startsWith(
        QString::fromUtf8("Heat pump \"Block unit\", cooling: the source entering water temperature of ")))
        << host.messages[2].toStdString();
    EXPECT_TRUE(host.messages[2].contains(QString::fromUtf8("outside its rated 75.0 °F to 95.0 °F")))
        << host.messages[2].toStdString();
    // The table's largest outp_t_out_max of months 1 .. M-1 is 14 C.
    EXPECT_NEAR(d.inletPkMaxMin[0][0], 14 * 1.8 + 32, 1e-9);
    EXPECT_EQ(d.numberOfTimeSteps, 12);
}

namespace {

// The block sized for a design day, then turned into a coaxial design in
// fixed-length mode for the monthly method: 9 bores of 250 ft with a 1.66 in
// inner pipe in a 4.5 in outer pipe, and a catalogue heat pump whose curves
// the simulators take.
void makeCoaxial(BoreholeDesign& d, FakeHost& host, BoreholeCalculation& calc) {
    calc.calculate(0);
    calc.selectDesignMethod(1);
    d.configuration = 3;
    d.coaxialSourceMode = 1;
    d.fixedLengthMode = true;
    d.fixedBoreLength = 250;
    d.numberOfYears = 1;
    d.borePipeDiameter = {{{1.66, 1.35}, {4.5, 4.0}}};
    d.pipeWallConductivity = {0.225, 0.225};
    d.groutConductivity = 1.0;
    d.viscosity = 3.73849e-05; // water at 32 F, as the fluid tables give it
    d.designTemp = 32;
    d.quendraOption = {0, 0}; // cooling and heating Active
    d.quendraCycleTime = {3600, 3600};
    d.quendraCalculateBTR = 1; // Calculate BTR: the first simulator
    host.setCataloguePump(test::coaxialSimulatorPump());
}

} // namespace

TEST(BoreholeCalculation, CoaxialRunOfTheRealSimulatorGivesMonthlyResults) {
    ASSERT_EQ(cvn::loadResourceLibrary(1033), 1033);
    FakeHost host;
    BoreholeDesign d = blockDesign();
    FakeView view;
    view.writeQuendraInput = true;
    BoreholeCalculation calc(d, host, view);
    makeCoaxial(d, host, calc);
    test::installBuiltSimulators(host.docs.path());
    host.messages.clear();
    calc.calculate(0);
    const QuendraPaths paths = quendraPaths(host.docs.path(), 1);
    // Start and finish, and the units' notice of the brine below their cooling ratings.
    ASSERT_EQ(host.messages.size(), 3u) << host.messages.back().toStdString();
    EXPECT_TRUE(host.messages[2].startsWith(QStringLiteral("Heat pump \"Block unit\", cooling: ")))
        << host.messages[2].toStdString();
    // The simulator that works the resistance out is handed the calculated
    // Rb of the bore at its flow per bore (line 79, m K/W), not the value the
    // design holds for the bore page.
    const QStringList input = readTextLines(paths.inputFile);
    ASSERT_EQ(input.size(), 151);
    const double flowPerBore = std::max(d.systemFlow[0], d.systemFlow[1]) / d.numberOfBoreholes;
    const double rb = coaxialBoreResistances(d, flowPerBore).borehole;
    EXPECT_NEAR(input[78].toDouble(), rb * 0.5777892, 1e-9);
    EXPECT_GT(rb, 0.05);
    EXPECT_NE(rb, d.boreholeResistance);
    const QuendraReadOutcome table = readQuendraOutput(paths.outputFile, 12);
    ASSERT_TRUE(table.message.isEmpty()) << table.message.toStdString();
    ASSERT_EQ(table.results.rowsRead, 12);
    EXPECT_EQ(d.numberOfTimeSteps, 12);
    const QuendraResults& t = table.results;
    // The months of the extremes are months, not temperatures.
    for (int x = 0; x < 2; ++x) {
        const double month = d.inletPkMaxMin[x][1];
        EXPECT_EQ(month, std::floor(month));
        EXPECT_GE(month, 1);
        EXPECT_LE(month, 11);
        const int m = static_cast<int>(month);
        EXPECT_NEAR(d.inletPkMaxMin[x][0], (x == 0 ? t.outp_t_out_max[m] : t.outp_t_out_min[m]) * 1.8 + 32,
                    1e-9);
    }
    // Real temperatures around the 55 F ground, which the cooling-dominated
    // block warms.
    EXPECT_GT(d.inletPkMaxMin[0][0], 60.0);
    EXPECT_LT(d.inletPkMaxMin[0][0], 120.0);
    EXPECT_LT(d.inletPkMaxMin[1][0], d.inletPkMaxMin[0][0] - 5.0);
    EXPECT_GT(d.inletPkMaxMin[1][0], 20.0);
    // The seasonal COP is the block's unit's heat over its energy at the brine
    // of the months (CoaxialRunsShowTheUnitsOwnEvaluationWithinTheirRatings
    // works it out month by month): within the COPs of its heating ratings,
    // 30.5 x 0.2931 / 2 = 4.47 at 35 F to 41 x 0.2931 / 2 = 6.01 at 70 F.
    EXPECT_GE(d.seasonalCOP[1], 4.47);
    EXPECT_LE(d.seasonalCOP[1], 6.01);
    // The ground load of a month per foot of bore: kWh per bore over the
    // month's hours, in Btu/(h ft).
    for (int m = 1; m <= 12; ++m) {
        static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        const double w = (t.Q_heat[m] + t.Q_cool[m]) * 1000.0 / (24.0 * days[m - 1]);
        EXPECT_NEAR(d.Qin[m], w * 3.412 / 250.0, 1e-9) << m;
    }
}

TEST(BoreholeCalculation, EnteredResistanceRunsTheSecondSimulatorAndShowsARefusal) {
    // The refusal is worded in the language library's texts.
    ASSERT_EQ(cvn::loadResourceLibrary(1033), 1033);
    struct Unload {
        ~Unload() { cvn::unloadResourceLibrary(); }
    } unload;
    FakeHost host;
    BoreholeDesign d = blockDesign();
    FakeView view;
    view.writeQuendraInput = true;
    BoreholeCalculation calc(d, host, view);
    makeCoaxial(d, host, calc);
    d.quendraCalculateBTR = 0; // Manually Enter BTR
    test::installBuiltSimulators(host.docs.path());
    calc.calculate(0);
    const QuendraPaths paths = quendraPaths(host.docs.path(), 0);
    EXPECT_TRUE(paths.program.endsWith(QStringLiteral("simQuendraCVN_true")));
    ASSERT_EQ(readQuendraOutput(paths.outputFile, 12).results.rowsRead, 12);
    EXPECT_EQ(d.numberOfTimeSteps, 12);
    // A resistance below that of the outer pipe wall and the grout is
    // refused before the simulator starts: the window shows the refusal,
    // naming the input and the simulator's line, and no results.
    d.boreholeResistance = 0.05;
    d.numberOfTimeSteps = 0;
    host.messages.clear();
    calc.calculate(0);
    ASSERT_FALSE(host.messages.empty());
    EXPECT_TRUE(host.messages.back().startsWith(cvn::boreholeRule(cvn::BhInput::BoreholeResistance).name))
        << host.messages.back().toStdString();
    EXPECT_TRUE(host.messages.back().contains(QStringLiteral("line 79:")))
        << host.messages.back().toStdString();
    EXPECT_TRUE(host.messages.back().contains(QStringLiteral("borehole thermal resistance")))
        << host.messages.back().toStdString();
    EXPECT_EQ(d.numberOfTimeSteps, 0);
}

TEST(BoreholeCalculation, AFailedCoaxialRunShowsNoResults) {
    BoreholeDesign d = blockDesign();
    FakeHost host;
    FakeView view;
    BoreholeCalculation calc(d, host, view);
    calc.calculate(0);
    calc.selectDesignMethod(1);
    d.configuration = 3;
    d.coaxialSourceMode = 1;
    d.quendraCycleTime = {3600, 3600}; // a new design's (the simulators take no 0)
    // A previous output is in the data folder, but the run fails: it is not read.
    const QuendraPaths paths = quendraPaths(host.docs.path(), 0);
    QDir().mkpath(paths.dataFolder);
    QFile::copy(QStringLiteral(CORVANE_SOURCE_DIR "/borehole/tests/fixtures/Quendra-output.csv"),
                paths.outputFile);
    installSimulator(host.docs.path(), "exit 1\n");
    host.messages.clear();
    calc.calculate(0);
    ASSERT_FALSE(host.messages.empty());
    EXPECT_TRUE(host.messages.back().contains(QStringLiteral("exit code 1")));
    EXPECT_EQ(d.numberOfTimeSteps, 0);
    EXPECT_EQ(d.inletPkMaxMin[0][0], 32.0); // still the neutral value of the method switch
}

TEST(BoreholeCalculation, ASideThatNeedsNoLengthSaysWhy) {
    // 4000 cooling hours at an 80 kBtu/h peak put about 12/8760 x 1.25 x
    // 26,700 = 46 kBtu/h into the ground the year round; the small heating
    // load (10 kBtu/h peak, 50 hours) then needs no bore at all: its length
    // equation, 0.31 x (-46) + 0.45 x (10 - 2.8) = -11 in the numerator, gives
    // less than nothing. Cooling governs; the heating side has no length, and
    // the message says why instead of showing 0 ft as a length.
    ASSERT_NE(loadResourceLibrary(1033), 0);
    BoreholeDesign d = blockDesign();
    const double heat[4] = {10, 5, 5, 10};
    for (int b = 0; b < 4; ++b)
        d.ZoneList[0]->setGains(b, 1, heat[b]);
    d.ZoneList[0]->setHours(0, 4000);
    d.ZoneList[0]->setHours(1, 50);
    FakeHost host;
    FakeView view;
    BoreholeCalculation calc(d, host, view);
    calc.calculate(0);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], GetResourceText(18043));
    EXPECT_GT(d.totalLength[0], 1.0);
    EXPECT_EQ(d.totalLength[1], 0.0);
    EXPECT_EQ(calc.heatCoolIndex(), 0);
}

// After a sound run, a ground of 212 F with a heating inlet of 212 F leaves
// neither side a length: the cooling inlet of 90 F is below the ground and
// the heating inlet not below it. Both sides are said, each with its inlet
// and the ground, and where to change them once; the results stay those of
// the sound run.
TEST(BoreholeCalculation, BothSidesWithoutALengthAreSaidWithTheirValues) {
    ASSERT_NE(loadResourceLibrary(1033), 0);
    BoreholeDesign d = blockDesign();
    FakeHost host;
    FakeView view;
    BoreholeCalculation calc(d, host, view);
    calc.calculate(0);
    ASSERT_EQ(resultsStateOf(d), ResultsState::Current);
    const BoreholeResults sound = d.results.value();
    d.groundTemp = 212;
    d.inletTemp[1] = 212;
    host.messages.clear();
    calc.calculate(0);
    ASSERT_EQ(host.messages.size(), 1u);
    const QString said = host.messages[0];
    for (const char* part : {"The cooling side has no length", "Cooling inlet temperature: 90 °F",
                             "The heating side has no length", "Heating inlet temperature: 212 °F",
                             "Ground temperature: 212 °F", "on the Fluid page", "on the Soil page"})
        EXPECT_TRUE(said.contains(QString::fromUtf8(part))) << part << ": " << said.toStdString();
    EXPECT_EQ(said.count(QStringLiteral("on the Fluid page")), 1) << said.toStdString();
    EXPECT_EQ(resultsStateOf(d), ResultsState::Stale);
    EXPECT_EQ(d.results.value(), sound);
}

TEST(BoreholeCalculation, ASideWhoseFieldWarmsPastTwentyDegreesKeepsItsRootAndIsNotAFailure) {
    // A soil that takes little heat (the lowest its rule takes) and a cooling-dominated load: the
    // field warms by more than 20 F, which works for the heating side (its
    // penalty is negative), yet heating still has a length that satisfies its
    // equation. Cooling governs; heating shows that length; nothing is
    // reported as failed.
    BoreholeDesign d = blockDesign();
    d.soilConductivity = 0.1;
    d.separationDistance = 10;
    FakeHost host;
    FakeView view;
    BoreholeCalculation calc(d, host, view);
    calc.calculate(0);
    EXPECT_TRUE(host.messages.empty()) << (host.messages.empty() ? "" : host.messages[0].toStdString());
    EXPECT_GT(d.totalLength[0], d.totalLength[1]);
    EXPECT_GT(d.totalLength[1], 1.0);
    EXPECT_LT(d.temperaturePenalty[1], -20.0);
    EXPECT_EQ(calc.heatCoolIndex(), 0);
}

TEST(BoreholeCalculation, ASideWhosePenaltyRanAwayUnderSubstitutionIsSized) {
    // Poor soil (0.2 Btu/(h ft F)) at 5 ft spacing under a heating load that
    // runs 8000 hours a year: the field cools so much that repeating
    // penalty-then-length overshoots on the heating side, but the heating
    // length that satisfies its equation has a penalty below 20 F. The same
    // cooling of the ground covers the cooling demand: cooling needs no
    // length, and says so. Heating governs.
    ASSERT_NE(loadResourceLibrary(1033), 0);
    BoreholeDesign d = blockDesign();
    const double heat[4] = {20, 20, 20, 20};
    for (int b = 0; b < 4; ++b)
        d.ZoneList[0]->setGains(b, 1, heat[b]);
    d.ZoneList[0]->setHours(0, 200);
    d.ZoneList[0]->setHours(1, 8000);
    d.soilConductivity = 0.2;
    d.separationDistance = 5;
    FakeHost host;
    FakeView view;
    BoreholeCalculation calc(d, host, view);
    calc.calculate(0);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], GetResourceText(18042));
    EXPECT_EQ(d.totalLength[0], 0.0);
    EXPECT_EQ(d.temperaturePenalty[0], 0.0);
    EXPECT_GT(d.totalLength[1], 1.0);
    EXPECT_GT(d.temperaturePenalty[1], 0.0);
    EXPECT_LT(d.temperaturePenalty[1], 20.0);
    EXPECT_EQ(calc.heatCoolIndex(), 1);
}

// A calculation stopped by an error leaves the design's results as they were
// and shows them again: the screen and the next Save agree.
TEST(BoreholeCalculation, ACalculationStoppedByAnErrorKeepsTheResultsItHad) {
    for (int error : {int(ErrOverflow), int(ErrDivisionByZero)}) {
        BoreholeDesign d = blockDesign();
        FakeHost host;
        FakeView view;
        BoreholeCalculation calc(d, host, view);
        calc.calculate(0);
        ASSERT_TRUE(host.messages.empty());
        const BoreholeDesign::PerMode lengths = d.totalLength;
        const BoreholeDesign::PerMode inlet = d.inletTemp;
        ASSERT_GT(lengths[0], 0.0);
        d.soilConductivity *= 2; // another field: other lengths
        host.failRangeCheckWith = error;
        const int shows = view.shows;
        calc.calculate(0);
        ASSERT_EQ(host.messages.size(), 1u);
        // What to check, not the error's own words and number.
        EXPECT_TRUE(host.messages[0].startsWith(
            QStringLiteral("The bore field could not be sized with these inputs.")))
            << host.messages[0].toStdString();
        EXPECT_FALSE(host.messages[0].contains(QString::number(error))) << error;
        EXPECT_EQ(d.totalLength, lengths) << error;
        EXPECT_EQ(d.inletTemp, inlet) << error;
        EXPECT_EQ(d.soilConductivity, blockDesign().soilConductivity * 2); // the input stays as given
        EXPECT_NE(resultsStateOf(d), ResultsState::Current);               // still stale
        EXPECT_GT(view.shows, shows + 1); // shown again after the error, from the design
        EXPECT_EQ(host.idfWrites, 1);
    }
}

// A run refused or stopped once it has worked out trial lengths says why
// over the design put back: when the message is told, the design holds the
// lengths and results state it holds afterwards (those of the run before),
// not the refused run's. The resistance refused at a trial length, and an
// error of the run's last step.
TEST(BoreholeCalculation, ARunStoppedOnItsWaySaysWhyOverTheDesignPutBack) {
    const struct {
        const char* what;
        std::function<void(FakeHost&)> stop;
        const char* said; // a part of the one message told
    } cases[] = {
        {"a coaxial bore's resistance refused at a trial length",
         [](FakeHost& h) {
             h.resistanceFailsFromCall = h.resistanceCalls + 2; // the run's first call passes
             h.resistanceStatus = CalcStatus::fail(CalcFailure::NonPositiveConductivity);
         },
         "conductivity"},
        {"an error at the run's end", [](FakeHost& h) { h.failRangeCheckWith = ErrOverflow; },
         "could not be sized"},
    };
    for (const auto& c : cases)
        for (const bool calculatedBefore : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (calculatedBefore ? ", calculated before" : ""));
            BoreholeDesign d = blockDesign();
            FakeHost host;
            FakeView view;
            BoreholeCalculation calc(d, host, view);
            if (calculatedBefore) {
                calc.calculate(0);
                ASSERT_TRUE(host.messages.empty());
                d.soilConductivity *= 2; // another field: other lengths
            }
            const BoreholeDesign::PerMode lengths = d.totalLength;
            const ResultsState state = resultsStateOf(d);
            const int callsBefore = host.resistanceCalls;
            c.stop(host);
            if (host.resistanceFailsFromCall > 0) d.configuration = 3; // the coaxial bore follows its length
            std::vector<std::pair<BoreholeDesign::PerMode, ResultsState>> told;
            host.onMessage = [&] { told.push_back({d.totalLength, resultsStateOf(d)}); };
            calc.calculate(0);
            ASSERT_FALSE(calc.lastRunCompleted());
            ASSERT_EQ(told.size(), 1u);
            EXPECT_TRUE(host.messages[0].contains(QLatin1String(c.said))) << host.messages[0].toStdString();
            if (host.resistanceFailsFromCall > 0) // refused on the run's way, not before it
                EXPECT_GE(host.resistanceCalls, callsBefore + 2);
            EXPECT_EQ(told[0].first, lengths);
            EXPECT_EQ(told[0].second, state);
            EXPECT_EQ(d.totalLength, lengths);
            EXPECT_FALSE(calc.showsRunValues()); // the run is over
        }
}

// ---- Calculate on a loads model, with no window -----------------------------------------

namespace {

// A catalogue unit whose capacity C and power P (per mode) do not depend on
// the temperatures, with one rated source flow: its power for a load q is
// q P / C up to its capacity and P beyond it (it carries no more than C), so
// it runs at COP C / (3.412 P) whatever the field does.
constexpr double kUnitCapacity[2] = {48.0, 40.0}; // kBtu/h
constexpr double kUnitPower[2] = {3.0, 4.0};      // kW

pump constantCopUnit() {
    pump p;
    for (int m = 0; m < 2; ++m) {
        p.coefficients.capacity[0][m] = kUnitCapacity[m];
        p.coefficients.capacityCorrection[0][m] = 1.0;
        p.coefficients.watts[0][m] = kUnitPower[m];
        p.coefficients.wattsCorrection[0][m] = 1.0;
    }
    p.ewt[3].flowRate[0].flowRate = 9;
    p.ewt[3].flowRate[1].flowRate = 9;
    // Rated as its curves give it, from -40 to 140 F and 1 to 100 gpm (its
    // model's rated flows, on the first cooling point, stay 9): a mode
    // without ratings would give nothing.
    for (int m = 0; m < 2; ++m)
        for (int j = 0; j < 3; ++j) {
            const int at = (m == 0 ? 3 : 0) + j;
            ewt& point = p.ewt[at];
            point.temperature = -40 + 90 * j;
            for (int k = 0; k < 2; ++k) {
                if (at != 3) point.flowRate[k].flowRate = k == 0 ? 1 : 100;
                point.flowRate[k].HeatMode[m] = HeatMode{kUnitPower[m], kUnitCapacity[m]};
            }
        }
    return p;
}

} // namespace

TEST(BoreholeCalculationOnLoadsModel, DesignDayLengthSatisfiesTheLengthEquation) {
    BoreholeDesign d = blockDesign();
    FakeHost host;
    FakeView view;
    BoreholeCalculation calc(d, host, view);
    calc.calculate(0);
    ASSERT_EQ(host.idfWrites, 1);
    // L (tg - (tin + tout) / 2 - Tp) = 1000 [qa Rga + (Rb + PLF Rgm + Fsc Rgd)(s Q - 3.412 W)],
    // with one loop per bore at 3 gpm per ton (Fsc 1.04).
    const DesignDayState& s = calc.designDay();
    const double* R = s.groundResistances.data();
    int sized = 0;
    for (int m = 0; m < 2; ++m) {
        if (!(d.totalLength[m] > 0)) continue;
        ++sized;
        const double sign = m == 0 ? -1 : 1;
        const double N = 1000 * (R[0] * d.annualGroundLoad +
                                 (d.boreholeResistance + R[1] * s.partLoadFactor[m] + 1.04 * R[2]) *
                                     (sign * d.peakLoad[m] - 3.412 * d.heatPumpPower[m]));
        const double B =
            d.groundTemp - (d.inletTemp[m] + d.unitOutletTemp[m]) / 2.0 - d.temperaturePenalty[m];
        EXPECT_NEAR(d.totalLength[m] * B / N, 1.0, 0.02) << m;
    }
    EXPECT_GT(sized, 0);
}

TEST(BoreholeCalculationOnLoadsModel, MonthlyAndHourlyRunsReadLoadsAndHeatPumpFromTheModel) {
    BoreholeDesign d = blockDesign();
    FakeHost host;
    FakeView view;
    host.setCataloguePump(constantCopUnit());
    for (int c = 0; c < 12; ++c) {
        host.block.blockZone()->setPeakLoads(c, 0, 80000);
        host.block.blockZone()->setPeakLoads(c, 1, 50000);
    }
    BoreholeCalculation calc(d, host, view);
    calc.setTextSource([](int id) { return QString::number(id); }); // messages by number
    calc.calculate(0);
    const std::shared_ptr<Zone> zone = d.ZoneList[0];

    // Monthly: the model's pump was found (no 9021), its power follows the
    // monthly loads over the run (all below the unit's capacity), and the
    // peak power is the unit's own for the model's peaks, which are above
    // its capacity: its full power, not the peak over its COP.
    calc.selectDesignMethod(1);
    host.messages.clear();
    calc.calculate(0);
    ASSERT_TRUE(calc.lastRunCompleted());
    EXPECT_TRUE(host.messages.empty()) << host.messages.front().toStdString();
    const double peak[2] = {80.0, 50.0}; // kBtu/h
    for (int m = 0; m < 2; ++m) {
        double annual = 0; // kBtu
        for (int c = 0; c < 12; ++c)
            annual += zone->totalLoads(c, m);
        const double kwPerKbtuh = kUnitPower[m] / kUnitCapacity[m];
        EXPECT_NEAR(calc.simulation().energyUsed[m], d.numberOfYears * annual * kwPerKbtuh, 1e-6 * annual)
            << m;
        EXPECT_NEAR(d.seasonalCOP[m], kUnitCapacity[m] / (3.412 * kUnitPower[m]), 1e-9) << m;
        ASSERT_GT(peak[m], kUnitCapacity[m]);
        EXPECT_NEAR(calc.simulation().monthlyPeakPower[m], kUnitPower[m], 1e-9) << m;
        EXPECT_NEAR(calc.simulation().peakPumpCOP[m], kUnitCapacity[m] / (3.412 * kUnitPower[m]), 1e-9) << m;
    }

    // Hourly: the model says the loads carry hourly data; the power follows
    // the year of hourly loads.
    calc.selectDesignMethod(2);
    host.messages.clear();
    calc.calculate(0);
    ASSERT_TRUE(calc.lastRunCompleted());
    // The model's pump was found: no 9021.
    EXPECT_EQ(std::count(host.messages.begin(), host.messages.end(), QStringLiteral("9021")), 0);
    for (int m = 0; m < 2; ++m) {
        double annual = 0; // kBtu
        for (int h = 0; h < 8760; ++h)
            annual += zone->hourlyLoads(h, m);
        const double kwPerKbtuh = kUnitPower[m] / kUnitCapacity[m];
        EXPECT_NEAR(calc.simulation().annualEnergy[m], annual * kwPerKbtuh, 1e-6 * annual) << m;
        EXPECT_NEAR(d.seasonalCOP[m], kUnitCapacity[m] / (3.412 * kUnitPower[m]), 1e-6) << m;
    }

    // Without hourly data in the model the hourly run is refused (6535).
    host.block.data.includesHourlyData = false;
    host.messages.clear();
    calc.calculate(0);
    EXPECT_FALSE(calc.lastRunCompleted());
    EXPECT_EQ(host.messages.size(), 1u);
}

// Without a heat pump chosen (no capacity, no power in the zone, no
// catalogue pump in the loads window) every design method says so the same
// way and goes on without heat pump power: the ground takes the building's
// load alone.
TEST(BoreholeCalculation, EveryMethodSaysWhenNoHeatPumpIsChosen) {
    ASSERT_NE(loadResourceLibrary(1033), 0);
    BoreholeDesign d = blockDesign();
    for (int m = 0; m < 2; ++m) {
        d.ZoneList[0]->pump()->capacity[m] = 0;
        d.ZoneList[0]->pump()->watts[m] = 0;
    }
    FakeHost host;
    for (int c = 0; c < 12; ++c) {
        host.block.blockZone()->setPeakLoads(c, 0, 80000);
        host.block.blockZone()->setPeakLoads(c, 1, 50000);
    }
    FakeView view;
    BoreholeCalculation calc(d, host, view);
    const QString noPump = GetResourceText(9021);
    for (int method : {0, 1, 2}) {
        SCOPED_TRACE(method);
        if (method != 0) calc.selectDesignMethod(method);
        host.messages.clear();
        calc.calculate(0);
        EXPECT_EQ(std::count(host.messages.begin(), host.messages.end(), noPump), 1);
        EXPECT_TRUE(calc.lastRunCompleted());
        if (method == 0) {
            EXPECT_EQ(host.messages.size(), 1u);
            EXPECT_EQ(d.heatPumpPower, (BoreholeDesign::PerMode{0, 0}));
            EXPECT_GT(d.totalLength[0], 0.0);
            EXPECT_GT(d.totalLength[1], 0.0);
        }
        // What the units would give is no result on the panel: their
        // efficiencies, the demand and the energy (Design Day: the capacity too).
        const ResultsPanelTexts t = resultsPanelTexts(d, calc.designDay(), calc.simulation(), {false, true},
                                                      [](int id) { return GetResourceText(id); });
        const QString notComputed = GetResourceText(18703);
        for (int m = 0; m < 2; ++m) {
            const ModeResultTexts& v = t.mode[m];
            std::vector<const QString*> fromPumps{&v.systemCOP, &v.peakDemand, &v.energyUsage};
            if (method == 0) fromPumps.insert(fromPumps.end(), {&v.totalCapacity, &v.pumpCOP});
            for (size_t i = 0; i < fromPumps.size(); ++i)
                EXPECT_EQ(*fromPumps[i], notComputed) << "mode " << m << " field " << i;
        }
        // The method's saved values carry no efficiency: the comparison and
        // the imports read them as not computed.
        const SavedDesignResults& saved = d.results.value().methods;
        for (int m = 0; m < 2; ++m)
            EXPECT_FALSE((method == 0 ? saved.savedPumpCOP : saved.savedSystemCOP)[m][method] > 0) << m;
    }
}

// A block zone naming a catalogue pump its series does not hold: the time-step
// runs name the pump and why, and do not go on without it (nor say only that
// no pump data was found).
TEST(BoreholeCalculationOnLoadsModel, AnUnreadablePumpIsNamedAndTheRunRefused) {
    ASSERT_EQ(cvn::loadResourceLibrary(1033), 1033);
    for (const int method : {1, 2}) {
        SCOPED_TRACE(method);
        BoreholeDesign d = blockDesign();
        FakeHost host;
        FakeView view;
        host.setCataloguePump(constantCopUnit());
        host.block.blockZone()->pump()->name = QStringLiteral("Gone unit");
        BoreholeCalculation calc(d, host, view);
        calc.calculate(0);
        calc.selectDesignMethod(method);
        host.messages.clear();
        calc.calculate(0);
        EXPECT_FALSE(calc.lastRunCompleted());
        // (the hourly run asks first whether to go on with a long run)
        ASSERT_EQ(host.messages.size(), method == 1 ? 1u : 2u);
        EXPECT_EQ(host.messages.back(),
                  QStringLiteral("The heat pump \"Gone unit\" could not be read from the "
                                 "catalogue: the series \"Block series\" holds no pump of "
                                 "that name."));
    }
}

// A block zone whose units are a custom pump has no catalogue data to run
// with: each time-step run goes on without heat pump power and says so
// naming the units ("Own unit" x 3), not only that no pump data was found.
TEST(BoreholeCalculationOnLoadsModel, ARunWithoutPumpDataNamesTheUnits) {
    ASSERT_EQ(cvn::loadResourceLibrary(1033), 1033);
    for (const int method : {1, 2}) {
        SCOPED_TRACE(method);
        BoreholeDesign d = blockDesign();
        FakeHost host;
        FakeView view;
        host.setCataloguePump(constantCopUnit());
        MiniPump& units = *host.block.blockZone()->pump();
        units.customPump = 1;
        units.name = QStringLiteral("Own unit");
        units.number = 3;
        BoreholeCalculation calc(d, host, view);
        calc.calculate(0);
        calc.selectDesignMethod(method);
        host.messages.clear();
        calc.calculate(0);
        EXPECT_TRUE(calc.lastRunCompleted());
        const QString named =
            QStringLiteral("No pump data found for the heat pump \"Own unit\" × 3 of the loads "
                           "window: it is no catalogue pump the run can evaluate (a custom "
                           "pump, or one whose series could not be read). No pump used.");
        EXPECT_EQ(std::count(host.messages.begin(), host.messages.end(), named), 1);
        EXPECT_EQ(std::count(host.messages.begin(), host.messages.end(), GetResourceText(9021)), 0);
    }
}

// A Design Day run whose block zone's units take a source flow beyond their
// pump's rated flows says so once, naming the pump, the flow, the unit count
// and the loop flow (one NV-024, rated 4.5 to 6 gpm, carrying 38.4 gpm): the
// load that takes 38.4 gpm at 3 gpm/ton, 153.6 kBtu/h, is far more than 1.2
// times the unit's 24 kBtu/h, so its capacity is that at its first rated
// flow, 4.5 gpm, as the loads window's choice of it says too.
TEST(BoreholeCalculationOnLoadsModel, DesignDayNamesAFlowPerUnitBeyondTheRatings) {
    ASSERT_EQ(cvn::loadResourceLibrary(1033), 1033);
    const PumpSeriesFileContents shipped =
        ParsePumpSeriesFile(QStringLiteral(CORVANE_SOURCE_DIR "/heatpumps/catalogue/pumps/NorvaleNV.hpd"));
    ASSERT_FALSE(shipped.pumps.empty());
    ASSERT_EQ(shipped.pumps[0].name, QStringLiteral("NV-024"));
    for (const double flow : {38.4, 6.0}) {
        SCOPED_TRACE(flow);
        BoreholeDesign d = blockDesign();
        FakeHost host;
        FakeView view;
        host.setCataloguePump(shipped.pumps[0]);
        host.block.data.flowRate = 3;
        MiniPump& p = *host.block.blockZone()->pump();
        p.flowRate[0] = flow;
        p.capacity[0] = 1e4;        // carries its load: only the flow is beyond
        for (int b = 0; b < 4; ++b) // the load that takes that flow at 3 gpm/ton
            host.block.blockZone()->setGains(b, 0, flow * 12 / 3);
        BoreholeCalculation calc(d, host, view);
        host.messages.clear();
        calc.calculate(0);
        const QString notice = QStringLiteral(
            "Heat pump \"Block unit\", cooling: a loop flow of 3 gpm/ton over a unit count of 1 gives a "
            "source flow per unit of "
            "38.4 gpm, outside its rated 4.5 gpm to 6.0 gpm; the rating at 4.5 gpm is used.");
        EXPECT_EQ(std::count(host.messages.begin(), host.messages.end(), notice), flow > 6 ? 1 : 0)
            << QStringList(host.messages.begin(), host.messages.end())
                   .join(QStringLiteral("|"))
                   .toStdString();
    }
}

// A Design Day run at entering temperatures outside the block pump's rated
// ones (NV-024: 75 to 95 °F cooling, 35 to 70 °F heating) says so once, in
// one message, for each mode that carries a load; at rated ones it says
// nothing of the pump.
TEST(BoreholeCalculationOnLoadsModel, DesignDayNamesAnEnteringTemperatureBeyondTheRatings) {
    ASSERT_EQ(cvn::loadResourceLibrary(1033), 1033);
    const PumpSeriesFileContents shipped =
        ParsePumpSeriesFile(QStringLiteral(CORVANE_SOURCE_DIR "/heatpumps/catalogue/pumps/NorvaleNV.hpd"));
    ASSERT_FALSE(shipped.pumps.empty());
    const QString cooling = QStringLiteral("Heat pump \"Block unit\", cooling: the source entering water "
                                           "temperature of 100.0 °F is outside its rated 75.0 °F to 95.0 °F; "
                                           "the rating at 95.0 °F is used.");
    const QString heating = QStringLiteral("Heat pump \"Block unit\", heating: the source entering water "
                                           "temperature of 30.0 °F is outside its rated 35.0 °F to 70.0 °F; "
                                           "the rating at 35.0 °F is used.");
    const struct {
        double cooling, heating;
        QStringList notices; // the lines of the one message, none at rated temperatures
    } cases[] = {
        {90, 40, {}},
        {100, 40, {cooling}},
        {90, 30, {heating}},
        {100, 30, {cooling, heating}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cooling);
        SCOPED_TRACE(c.heating);
        BoreholeDesign d = blockDesign();
        d.inletTemp = {c.cooling, c.heating};
        FakeHost host;
        FakeView view;
        host.setCataloguePump(shipped.pumps[0]);
        host.block.data.flowRate = 3;
        MiniPump& p = *host.block.blockZone()->pump();
        for (int m = 0; m < 2; ++m) {
            host.block.blockZone()->setGains(1, m, 20); // a load in both modes
            p.flowRate[m] = 5;                          // inside the rated flows
            p.capacity[m] = 1e4;
        }
        BoreholeCalculation calc(d, host, view);
        host.messages.clear();
        calc.calculate(0);
        int pumpMessages = 0;
        for (const QString& m : host.messages)
            if (m.startsWith(QStringLiteral("Heat pump \""))) {
                ++pumpMessages;
                EXPECT_EQ(m.split(u'\n'), c.notices);
            }
        EXPECT_EQ(pumpMessages, c.notices.isEmpty() ? 0 : 1);
    }
}

// ---- Time-step efficiencies -----------------------------------------------------------------

namespace {

// The best COP of a mode's catalogue rating rows: capacity / (power x 3.412)
// over its three rating points and two flows (cooling at the upper three
// source temperatures, heating at the lower three).
double bestRatingRowCOP(const pump& p, int mode) {
    double best = 0;
    for (int point = mode == 0 ? 3 : 0, last = point + 3; point < last; ++point)
        for (int flow = 0; flow < 2; ++flow) {
            const HeatMode& h = p.ewt[point].flowRate[flow].HeatMode[mode];
            if (h.watts > 0) best = std::max(best, h.capacity / (h.watts * 3.412));
        }
    return best;
}

// The largest capacity of any of a mode's catalogue rating rows (kBtu/h of one unit).
double bestRatingRowCapacity(const pump& p, int mode) {
    double best = 0;
    for (int point = 0; point < 6; ++point)
        for (int flow = 0; flow < 3; ++flow)
            best = std::max(best, p.ewt[point].flowRate[flow].HeatMode[mode].capacity);
    return best;
}

// What the units did over a run, worked out step by step from the run's
// published entering water temperatures, the loads and the units' own
// evaluation: the heat and energy of the whole run and the heat, power and
// the units' capacity of the step of the largest power (kBtu, kWh; kBtu/h,
// kW, kBtu/h).
struct ExpectedDuty {
    double heat = 0, energy = 0;
    double peakHeat = 0, peakPower = 0, peakCapacity = 0;
    void step(double load, double power, double hours) {
        heat += load * hours;
        energy += power * hours;
    }
    void peak(double load, double power, double capacity) {
        if (power > peakPower) {
            peakPower = power;
            peakHeat = load;
            peakCapacity = capacity;
        }
    }
    // One step of the units as their evaluation gives it, worked out here:
    // they carry the load up to their capacity, and draw their full power
    // for the share of it they carry.
    void step(const PumpStep& s, double hours) { step(carriedBy(s), drawnBy(s), hours); }
    void peak(const PumpStep& s) { peak(carriedBy(s), drawnBy(s), s.capacity); }
    static double carriedBy(const PumpStep& s) {
        return s.capacity > 0 ? std::min(std::max(s.load, 0.0), s.capacity) : 0.0;
    }
    static double drawnBy(const PumpStep& s) {
        return s.capacity > 0 ? s.fullPower * carriedBy(s) / s.capacity : 0.0;
    }
};

} // namespace

// Every shipped pump, 1 to 8 units carrying 0.1 to 9 times their rating, on
// short and long fields, Monthly and Hourly, with seasonal loads (each mode
// in its own half of the year) and loads that are zero in most hours: every EER and COP the panel shows (the
// peak one and the seasonal one, both modes) is the heat the units moved over the power they drew over the
// same steps, recomputed here step by step, and never above the unit's best catalogue rating row (within the
// curves' fit). The Total Unit Capacity is the units' own at the step of the peak power, never the load;
// where it is below the peak load the panel names the units and the shortfall.
namespace {
double mostRatedCOP(const pump& p, int mode);
} // namespace

TEST(BoreholeCalculationOnLoadsModel, TimeStepEfficienciesAreHeatOverPowerOfTheSameSteps) {
    ASSERT_EQ(cvn::loadResourceLibrary(1033), 1033);
    std::vector<pump> shipped;
    for (const char* file : {"NorvaleNV.hpd", "BrightwaterBWH.hpd", "BrightwaterBWS.hpd"}) {
        const PumpSeriesFileContents series = ParsePumpSeriesFile(
            QStringLiteral(CORVANE_SOURCE_DIR "/heatpumps/catalogue/pumps/") + QLatin1String(file));
        shipped.insert(shipped.end(), series.pumps.begin(), series.pumps.end());
    }
    ASSERT_EQ(shipped.size(), 10u);
    struct Loads {
        const char* what;
        double factor; // peak load over the units' best rated capacity
        // Share of the peak in month c (0..11) and hour h (0..23) of a mode.
        std::function<double(int mode, int c, int h)> share;
    };
    const Loads loads[] = {
        {"seasonal", 0.8,
         [](int mode, int c, int) { return (c >= 4 && c <= 8) == (mode == 0) ? 0.5 + 0.1 * (c % 5) : 0.0; }},
        {"zero in most hours", 1.5,
         [](int mode, int c, int h) {
             const bool summer = c >= 4 && c <= 8;
             if (mode == 0) return summer && h >= 10 && h < 16 ? 1.0 : 0.0;
             return !summer && h < 6 ? 1.0 : 0.0;
         }},
    };
    const QString notComputed = GetResourceText(18703);
    int shown = 0, runs = 0, short_ = 0;
    // Units and the load they carry against the kind's: three units at it;
    // eight at an eighth of it (0.1 to 0.19 times their rating); one at six
    // times it (4.8 to 9 times its rating).
    const struct {
        int units;
        double times;
    } counts[] = {{3, 1.0}, {8, 0.125}, {1, 6.0}};
    for (const pump& model : shipped)
        for (const Loads& kind : loads)
            for (const auto& [units, times] : counts)
                for (const double boreLength : {200.0, 1200.0})
                    for (const int method : {1, 2}) {
                        SCOPED_TRACE(model.name.toStdString() + " x " + std::to_string(units) + ", " +
                                     kind.what + " x " + std::to_string(times) + ", " +
                                     std::to_string(int(boreLength)) + " ft, method " +
                                     std::to_string(method));
                        BoreholeDesign d = blockDesign();
                        d.numberOfYears = method == 1 ? 2.5 : 1; // the last year a part one
                        FakeHost host;
                        FakeView view;
                        host.setCataloguePump(model);
                        const pump& listed = host.block.catalogue.PumpList(0, 0);
                        Zone& block = *host.block.blockZone();
                        double peak[2];
                        for (int m = 0; m < 2; ++m) {
                            double rated = 0;
                            for (int point = 0; point < 6; ++point)
                                rated = std::max(rated, listed.ewt[point].flowRate[1].HeatMode[m].capacity);
                            peak[m] = kind.factor * times * units * rated; // kBtu/h
                            block.setGains(0, m, peak[m]);
                        }
                        avgBlockSetPumpValues(listed, units, block, AvgBlockConditions{});
                        const std::shared_ptr<Zone> zone = d.ZoneList[0];
                        zone->setPump(std::make_shared<MiniPump>(*block.pump())); // as the link hands it over
                        for (int c = 0; c < 12; ++c)
                            for (int m = 0; m < 2; ++m) {
                                double total = 0, top = 0;
                                for (int h = 0; h < 24; ++h) {
                                    total += kind.share(m, c, h) * peak[m];
                                    top = std::max(top, kind.share(m, c, h) * peak[m]);
                                }
                                zone->setTotalLoads(c, m, total * MonthDays[c]); // kBtu
                                block.setPeakLoads(c, m, top * 1000.0);          // Btu/h
                                zone->setPeakLoads(c, m, top * 1000.0); // as the link hands them over
                            }
                        for (int hour = 0; hour < 8760; ++hour) {
                            int c = 0;
                            for (int day = hour / 24; day >= MonthDays[c]; day -= MonthDays[c])
                                ++c;
                            for (int m = 0; m < 2; ++m)
                                zone->setHourlyLoads(hour, m, kind.share(m, c, hour % 24) * peak[m]);
                        }
                        BoreholeCalculation calc(d, host, view);
                        calc.calculate(0);
                        calc.selectDesignMethod(method);
                        d.fixedBoreLength = boreLength;
                        calc.calculate(0);
                        if (!calc.lastRunCompleted())
                            continue; // a field refused as too short, with its message
                        ++runs;

                        // The run step by step, at the temperatures it published.
                        const LoadsModel::Performance evaluate =
                            host.block.performance(*host.block.representativePump());
                        ExpectedDuty expected[2];
                        if (method == 2) {
                            for (long i = 1; i <= long(d.numberOfTimeSteps); ++i) {
                                const int h = int(i % 8760);
                                const double q[2] = {zone->hourlyLoads(h, 0), zone->hourlyLoads(h, 1)};
                                const PumpSteps w = evaluate(std::min(d.EWTIn[size_t(i)], 120.0), q[0], q[1]);
                                for (int m = 0; m < 2; ++m) {
                                    expected[m].step(w.mode[m], 1.0);
                                    expected[m].peak(w.mode[m]);
                                }
                            }
                        } else {
                            // Month k's base period is evaluated at the previous
                            // month's base temperature, its peak period at its own
                            // (the last one is where the run left the evaluation).
                            const int months = d.numberOfTimeSteps;
                            for (int k = 1; k <= months; ++k) {
                                const int c = (k - 1) % 12;
                                const double t = std::clamp(d.EWTIn[size_t(k)], 15.0, 120.0);
                                const double tPeak = std::clamp(
                                    k < months ? d.EWTIn[size_t(k + 1)] : calc.simulation().pumpEvaluationEWT,
                                    15.0, 120.0);
                                const double hours = 24.0 * MonthDays[c];
                                const double q[2] = {zone->totalLoads(c, 0) / hours,
                                                     zone->totalLoads(c, 1) / hours};
                                const double Q[2] = {block.peakLoads(c, 0) / 1000.0,
                                                     block.peakLoads(c, 1) / 1000.0};
                                const PumpSteps base = evaluate(t, q[0], q[1]),
                                                top = evaluate(tPeak, Q[0], Q[1]);
                                for (int m = 0; m < 2; ++m) {
                                    expected[m].step(base.mode[m], hours);
                                    expected[m].peak(top.mode[m]);
                                }
                            }
                        }
                        const ResultsPanelTexts t =
                            resultsPanelTexts(d, calc.designDay(), calc.simulation(), {false, true},
                                              [](int id) { return GetResourceText(id); });
                        for (int m = 0; m < 2; ++m) {
                            SCOPED_TRACE(m == 0 ? "cooling" : "heating");
                            const double eer = m == 0 ? 3.412 : 1.0; // the panel shows the cooling EER
                            // The best rating row with its best load-side
                            // correction: a unit carrying part of its capacity
                            // runs at a rated flow and a load-side temperature
                            // whose correction points may raise its COP.
                            const double bound = mostRatedCOP(listed, m);
                            ASSERT_GT(bound, 0.0);
                            const double seasonal = expected[m].heat / (expected[m].energy * 3.412);
                            const double atPeak = expected[m].peakHeat / (expected[m].peakPower * 3.412);
                            ASSERT_GT(expected[m].peakPower, 0.0) << "every mode carries a load";
                            EXPECT_NEAR(d.seasonalCOP[m], seasonal, 1e-9 * seasonal);
                            EXPECT_NEAR(calc.simulation().peakPumpCOP[m], atPeak, 1e-9 * atPeak);
                            const double peakPower = method == 1 ? calc.simulation().monthlyPeakPower[m]
                                                                 : calc.simulation().hourlyPeakPower[m];
                            EXPECT_NEAR(peakPower, expected[m].peakPower, 1e-9 * expected[m].peakPower);
                            for (const auto& [text, value] : {std::pair{t.mode[m].pumpCOP, atPeak},
                                                              std::pair{t.mode[m].systemCOP, seasonal}}) {
                                EXPECT_NE(text, notComputed);
                                if (text == notComputed) continue;
                                EXPECT_NEAR(Val(text), value * eer, 0.05 + 1e-9);
                                EXPECT_LE(Val(text) / eer, bound + 0.05);
                                EXPECT_LE(value, bound);
                                ++shown;
                            }
                            // The units' own capacity at that step, never the
                            // load: within what their ratings allow and, below
                            // the peak load, said so naming them and the shortfall.
                            const double capacity = expected[m].peakCapacity;
                            EXPECT_NEAR(calc.simulation().peakUnitCapacity[m], capacity, 1e-9 * capacity);
                            EXPECT_NEAR(Val(t.mode[m].totalCapacity), capacity, 0.05 + 1e-9);
                            EXPECT_LE(Val(t.mode[m].totalCapacity),
                                      units * bestRatingRowCapacity(listed, m) * (1.0 + kFitAllowance) +
                                          0.05);
                            const bool unitsShort = capacity < d.peakLoad[m];
                            if (unitsShort) {
                                ++short_;
                                EXPECT_LT(Val(t.mode[m].totalCapacity), Val(t.mode[m].peakLoad) + 0.05);
                                const QString note = t.mode[m].capacityNote;
                                EXPECT_TRUE(
                                    note.contains(QStringLiteral("\"%1\" × %2").arg(listed.name).arg(units)))
                                    << note.toStdString();
                                EXPECT_TRUE(note.contains(QString::number(d.peakLoad[m] - capacity, 'f', 1) +
                                                          QStringLiteral(" kBtu/h")))
                                    << note.toStdString();
                            } else {
                                EXPECT_TRUE(t.mode[m].capacityNote.isEmpty())
                                    << t.mode[m].capacityNote.toStdString();
                            }
                        }
                    }
    // Most fields carried their loads: the property was met on both methods,
    // by units short of their peak and by units enough for it.
    EXPECT_GE(runs, 180);
    EXPECT_EQ(shown, runs * 4);
    EXPECT_GT(short_, 0);
    EXPECT_LT(short_, runs * 2);
}

// The evaluator a run takes holds its pump's copy with the copy's envelope.
// Made for one shipped pump, then another, then the first again (the block's
// pump changed between runs, its name the same), each gives what the copy of
// its own pump gives evaluated afresh, to the last bit, at entering
// temperatures inside and on both sides of the ratings and at loads from none
// to beyond the units' capacity.
TEST(BoreholeCalculationOnLoadsModel, EachEvaluatorGivesItsOwnPumpsNumbers) {
    ASSERT_EQ(cvn::loadResourceLibrary(1033), 1033);
    std::vector<pump> shipped;
    for (const char* file : {"NorvaleNV.hpd", "BrightwaterBWS.hpd"}) {
        const PumpSeriesFileContents series = ParsePumpSeriesFile(
            QStringLiteral(CORVANE_SOURCE_DIR "/heatpumps/catalogue/pumps/") + QLatin1String(file));
        ASSERT_FALSE(series.pumps.empty());
        shipped.push_back(series.pumps.front());
    }
    FakeHost host;
    int compared = 0;
    for (const pump& model : {shipped[0], shipped[1], shipped[0]}) {
        SCOPED_TRACE(model.name.toStdString());
        host.setCataloguePump(model);
        const pump& listed = host.block.catalogue.PumpList(0, 0);
        Zone& block = *host.block.blockZone();
        for (int m = 0; m < 2; ++m)
            block.setGains(0, m, 2 * listed.ewt[4].flowRate[0].HeatMode[m].capacity);
        avgBlockSetPumpValues(listed, 2, block, AvgBlockConditions{});
        const std::optional<pump> representative = host.block.representativePump();
        ASSERT_TRUE(representative);
        const LoadsModel::Performance evaluate = host.block.performance(*representative);
        const pump fresh = activePumpCopy(listed);
        for (const double ewt : {20.0, 45.0, 60.0, 85.0, 110.0})
            for (const double share : {0.0, 0.4, 1.0, 3.0}) {
                const double q[2] = {share * block.gains(0, 0), share * 0.7 * block.gains(0, 1)};
                const PumpSteps held = evaluate(ewt, q[0], q[1]);
                const PumpSteps afresh =
                    avgBlockUnitsAtStep(RatedPump(fresh), block, ewt, q[0], q[1], host.block.data.flowRate);
                EXPECT_TRUE(held == afresh) << ewt << " F, " << share;
                for (int m = 0; m < 2; ++m)
                    EXPECT_EQ(held.mode[m].power(), afresh.mode[m].power())
                        << ewt << " F, " << share << ", mode " << m;
                ++compared;
            }
    }
    EXPECT_EQ(compared, 3 * 5 * 4);
}

// A Design Day run whose chosen pump gives nothing in a mode for its data's
// sake (here NV-024 with its cooling ratings taken away, its curves kept, as
// no reader or editor now lets through) names that pump, once, and never says
// that no pump was chosen.
TEST(BoreholeCalculationOnLoadsModel, DesignDayNamesAChosenPumpThatGivesNothingInAMode) {
    ASSERT_EQ(cvn::loadResourceLibrary(1033), 1033);
    const PumpSeriesFileContents shipped =
        ParsePumpSeriesFile(QStringLiteral(CORVANE_SOURCE_DIR "/heatpumps/catalogue/pumps/NorvaleNV.hpd"));
    ASSERT_FALSE(shipped.pumps.empty());
    pump p = shipped.pumps[0];
    for (int e = 0; e <= 5; ++e)
        for (int f = 0; f <= 2; ++f)
            p.ewt[e].flowRate[f].HeatMode[0] = HeatMode{};
    BoreholeDesign d = blockDesign();
    FakeHost host;
    FakeView view;
    host.setCataloguePump(p);
    for (int b = 0; b < 4; ++b) // a cooling load for the units to carry
        host.block.blockZone()->setGains(b, 0, 30);
    BoreholeCalculation calc(d, host, view);
    host.messages.clear();
    calc.calculate(0);
    const QString named = QStringLiteral(
        "Heat pump \"Block unit\" has no cooling ratings: no cooling capacity is credited to it.");
    int told = 0;
    for (const QString& m : host.messages) {
        told += static_cast<int>(m.split(u'\n').count(named));
        EXPECT_FALSE(m.contains(QStringLiteral("pump chosen"))) << m.toStdString();
    }
    EXPECT_EQ(told, 1) << QStringList(host.messages.begin(), host.messages.end()).join(u'|').toStdString();
}

// ---- The coaxial simulators' heat pump quantities -------------------------------------------

namespace {

// What the ratings allow n units of a mode, worked from the rating rows
// alone: the largest rated capacity of the mode times the largest load-side
// correction factor, plus 5 % for a fitted curve (kBtu/h of all units).
double mostRatedCapacity(const pump& p, int mode, int units) {
    double most = 0, correction = 1;
    for (int point = mode == 0 ? 3 : 0, last = point + 3; point < last; ++point)
        for (int flow = 0; flow < 2; ++flow)
            most = std::max(most, p.ewt[point].flowRate[flow].HeatMode[mode].capacity);
    for (int k = 0; k <= 4; ++k) {
        correction = std::max(correction, p.eat[k].capacityCorrection[mode]);
        if (p.nominalFlow != 0) correction = std::max(correction, p.elf[k].capacityCorrection[mode]);
    }
    return units * most * correction * 1.05;
}

// The best COP the ratings allow a mode: the best rating row times the best
// capacity-to-power ratio of the load-side correction points, plus 5 %.
double mostRatedCOP(const pump& p, int mode) {
    double ratio = 1;
    for (int k = 0; k <= 4; ++k) {
        if (p.eat[k].temperature[mode] != 0 && p.eat[k].wattsCorrection[mode] > 0)
            ratio = std::max(ratio, p.eat[k].capacityCorrection[mode] / p.eat[k].wattsCorrection[mode]);
        if (p.nominalFlow != 0 && p.elf[k].percent[mode] > 0 && p.elf[k].wattsCorrection[mode] > 0)
            ratio = std::max(ratio, p.elf[k].capacityCorrection[mode] / p.elf[k].wattsCorrection[mode]);
    }
    return bestRatingRowCOP(p, mode) * ratio * 1.05;
}

// A coaxial run's monthly table as the simulator writes it (months 1 .. 12):
// the brine leaving the bores at `outlet` C in the month's mean, 3 K either
// side at its extremes; the simulator's own heat and power of a month, which
// no pump quantity shown may come from, far from what any unit draws.
QStringList coaxialTable(double outlet) {
    QStringList rows{QStringLiteral("month;outp_t;outp_t_min;outp_t_max;outp_t_min2;outp_t_max2;outp_t_in;"
                                    "outp_t_out;outp_t_out_min;outp_t_out_max;Q_heat;Q_cool;P_heat;P_cool"),
                     QStringLiteral("#;[degC];[degC];[degC];[degC];[degC];[degC];[degC];[degC];[degC];[kWh];"
                                    "[kWh];[kWh];[kWh]")};
    for (int m = 1; m <= 12; ++m)
        rows << QStringLiteral("%1;%2;%3;%4;%3;%4;%2;%2;%3;%4;900;-700;1;1")
                    .arg(m)
                    .arg(outlet)
                    .arg(outlet - 3)
                    .arg(outlet + 3);
    return rows;
}

} // namespace

// Every shipped pump, 1 and 3 units, loads of 0.3 and 3 times the units'
// rating, seasonal loads and loads zero in most months, the brine of a
// coaxial run at 0, 20 and 40 C (below, within and above the ratings): the
// heat pump COP, EER, seasonal COP, peak demand and Total Unit Capacity the
// panel shows are the block's units' own, evaluated as the Monthly run
// evaluates them at the brine the run reached (worked out here month by
// month), never the simulator's curves: no efficiency above the unit's best
// rating row (times its best load-side correction, within the fit), no
// capacity above the units' count times the largest rated capacity, no power
// below what the heat takes at that best COP.
TEST(BoreholeCalculationOnLoadsModel, CoaxialRunsShowTheUnitsOwnEvaluationWithinTheirRatings) {
    ASSERT_EQ(cvn::loadResourceLibrary(1033), 1033);
    std::vector<pump> shipped;
    for (const char* file : {"NorvaleNV.hpd", "BrightwaterBWH.hpd", "BrightwaterBWS.hpd"}) {
        const PumpSeriesFileContents series = ParsePumpSeriesFile(
            QStringLiteral(CORVANE_SOURCE_DIR "/heatpumps/catalogue/pumps/") + QLatin1String(file));
        shipped.insert(shipped.end(), series.pumps.begin(), series.pumps.end());
    }
    ASSERT_EQ(shipped.size(), 10u);
    const QString notComputed = GetResourceText(18703);
    int runs = 0, shown = 0;
    for (const pump& model : shipped)
        for (const int units : {1, 3})
            for (const double factor : {0.3, 3.0})
                for (const bool seasonal : {true, false})
                    for (const double outlet : {0.0, 20.0, 40.0}) {
                        SCOPED_TRACE(model.name.toStdString() + " x " + std::to_string(units) + ", load " +
                                     std::to_string(factor) + (seasonal ? ", seasonal" : ", most months 0") +
                                     ", brine " + std::to_string(int(outlet)) + " C");
                        BoreholeDesign d = blockDesign();
                        FakeHost host;
                        FakeView view;
                        view.writeQuendraInput = true;
                        BoreholeCalculation calc(d, host, view);
                        makeCoaxial(d, host, calc);
                        host.setCataloguePump(model);
                        const pump& listed = host.block.catalogue.PumpList(0, 0);
                        Zone& block = *host.block.blockZone();
                        double peak[2];
                        for (int m = 0; m < 2; ++m) {
                            double rated = 0;
                            for (int point = 0; point < 6; ++point)
                                rated = std::max(rated, listed.ewt[point].flowRate[0].HeatMode[m].capacity);
                            peak[m] = factor * units * rated;
                            for (int b = 0; b < 4; ++b) // the block's, as the link hands them over
                                for (Zone* z : {&block, d.ZoneList[0].get()})
                                    z->setGains(b, m, b == 1 ? peak[m] : peak[m] / 2);
                        }
                        avgBlockSetPumpValues(listed, units, block, AvgBlockConditions{});
                        const std::shared_ptr<Zone> zone = d.ZoneList[0];
                        for (int c = 0; c < 12; ++c) {
                            const bool summer = c >= 4 && c <= 8;
                            const double share = seasonal ? 0.4 : (c == 6 || c == 0 ? 0.8 : 0.0);
                            zone->setTotalLoads(
                                c, 0, (seasonal ? summer : c == 6) * share * peak[0] * 24 * MonthDays[c]);
                            zone->setTotalLoads(
                                c, 1, (seasonal ? !summer : c == 0) * share * peak[1] * 24 * MonthDays[c]);
                        }
                        const QString table = QDir(host.docs.path()).filePath(QStringLiteral("table.csv"));
                        ASSERT_TRUE(writeFileAtomically(
                            table, coaxialTable(outlet).join(QStringLiteral("\r\n")).toUtf8()));
                        installSimulator(host.docs.path(),
                                         ("cp '" + table + "' Quendra-output.csv\nexit 0\n").toUtf8());
                        d.quendraCalculateBTR = 0; // the stand-in is the second simulator's name
                        d.boreholeResistance = 0.3;
                        host.messages.clear();
                        calc.calculate(0);
                        if (!calc.lastRunCompleted()) continue; // refused before the run, saying why
                        ++runs;

                        // Month by month, at the brine of the table, for the peak load the panel shows.
                        ASSERT_NEAR(d.peakLoad[0], peak[0], 1e-9);
                        ASSERT_NEAR(d.peakLoad[1], peak[1], 1e-9);
                        const LoadsModel::Performance evaluate =
                            host.block.performance(*host.block.representativePump());
                        ExpectedDuty expected[2];
                        for (int k = 1; k <= 11; ++k) {
                            const int c = k - 1;
                            const double hours = 24.0 * MonthDays[c];
                            const double q[2] = {zone->totalLoads(c, 0) / hours,
                                                 zone->totalLoads(c, 1) / hours};
                            const double F = outlet * 1.8 + 32;
                            const PumpSteps base = evaluate(F, q[0], q[1]);
                            const PumpSteps warm = evaluate(F + 3 * 1.8, peak[0], 0);
                            const PumpSteps cold = evaluate(F - 3 * 1.8, 0, peak[1]);
                            for (int m = 0; m < 2; ++m) {
                                expected[m].step(base.mode[m], hours);
                                expected[m].peak((m == 0 ? warm : cold).mode[m]);
                            }
                        }
                        const ResultsPanelTexts t =
                            resultsPanelTexts(d, calc.designDay(), calc.simulation(), {false, true},
                                              [](int id) { return GetResourceText(id); });
                        for (int m = 0; m < 2; ++m) {
                            SCOPED_TRACE(m == 0 ? "cooling" : "heating");
                            const double eer = m == 0 ? 3.412 : 1.0;
                            const double bound = mostRatedCOP(listed, m);
                            const double seasonal = expected[m].heat / (expected[m].energy * 3.412);
                            const double atPeak = expected[m].peakHeat / (expected[m].peakPower * 3.412);
                            EXPECT_NEAR(d.seasonalCOP[m], seasonal, 1e-9 * seasonal);
                            EXPECT_NEAR(calc.simulation().quendraCOP[m], atPeak, 1e-9 * atPeak);
                            EXPECT_NEAR(calc.simulation().monthlyPeakPower[m], expected[m].peakPower,
                                        1e-9 * expected[m].peakPower);
                            EXPECT_NEAR(calc.simulation().energyUsed[m], expected[m].energy,
                                        1e-9 * expected[m].energy);
                            for (const auto& [text, value] : {std::pair{t.mode[m].pumpCOP, atPeak},
                                                              std::pair{t.mode[m].systemCOP, seasonal}}) {
                                ASSERT_NE(text, notComputed);
                                EXPECT_NEAR(Val(text), value * eer, 0.05 + 1e-9);
                                EXPECT_LE(value, bound);
                                ++shown;
                            }
                            // The power for the heat at no better than the best row.
                            EXPECT_GE(expected[m].energy * bound * 3.412, expected[m].heat * (1 - 1e-9));
                            EXPECT_GE(Val(t.mode[m].peakDemand) + 0.05,
                                      expected[m].peakHeat / (bound * 3.412));
                            // The units' own capacity, at the peak month's brine.
                            EXPECT_NEAR(calc.simulation().peakUnitCapacity[m], expected[m].peakCapacity,
                                        1e-9 * expected[m].peakCapacity);
                            EXPECT_LE(Val(t.mode[m].totalCapacity),
                                      mostRatedCapacity(listed, m, units) + 0.05);
                        }
                    }
    // Most fields ran: the property was met over them.
    EXPECT_GE(runs, 150);
    EXPECT_EQ(shown, runs * 4);
}

// ---- Every listed heat pump figure -----------------------------------------------

namespace {

// The most power n units of a mode may draw by their rating rows alone: the
// largest row's power times the largest power correction of the load-side
// points, plus 5 % for a fitted curve between its points.
double mostRatedPower(const pump& p, int mode, int units) {
    double most = 0, correction = 1;
    for (int point = mode == 0 ? 3 : 0, last = point + 3; point < last; ++point)
        for (int flow = 0; flow < 2; ++flow)
            most = std::max(most, p.ewt[point].flowRate[flow].HeatMode[mode].watts);
    for (int k = 0; k <= 4; ++k) {
        if (p.eat[k].temperature[mode] != 0)
            correction = std::max(correction, p.eat[k].wattsCorrection[mode]);
        if (p.nominalFlow != 0 && p.elf[k].percent[mode] > 0)
            correction = std::max(correction, p.elf[k].wattsCorrection[mode]);
    }
    return units * most * correction * 1.05;
}

// A pump with one mode's ratings and curves taken away.
pump withoutMode(pump p, int gone) {
    p.name += gone == 0 ? QStringLiteral("-H") : QStringLiteral("-C");
    for (auto& point : p.ewt)
        for (auto& f : point.flowRate)
            f.HeatMode[gone].capacity = f.HeatMode[gone].watts = 0;
    for (int i = 0; i <= 2; ++i)
        p.coefficients.capacity[i][gone] = p.coefficients.watts[i][gone] = 0;
    return p;
}

// The number a shown text holds (thousands separators dropped); none for a
// text that is no number ("not computed", empty).
std::optional<double> shownNumber(const QString& text) {
    QString t = text.trimmed();
    t.remove(QLatin1Char(','));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

// What one reader showed of one evaluation: each of its fields' numbers (a
// field is absent when the source does not reach it, nullopt when it showed
// no number), with what the bounds are for.
struct ShownFigures {
    PumpFieldReader reader;
    std::string where;
    const pump* model;
    int units;
    double peak[2];              // kBtu/h of each mode's peak load
    double stepHours = 1;        // of an Energy field: hours of the step (8760: a year)
    bool englishEer = true;      // a cooling efficiency shown as an EER
    bool lowerPowerBound = true; // the power is that of the peak load, which its bound is for
    std::map<const PumpFigureField*, std::optional<double>> value;
};

// A design's panel texts as the results panel and the design report show them.
void addDesignFigures(std::vector<ShownFigures>& out, const ShownFigures& base, const ResultsPanelTexts& t,
                      const BoreholeDesign& d) {
    ShownFigures panel = base;
    panel.reader = PumpFieldReader::DesignResultsPanel;
    panel.stepHours = 8760;
    // (a label left empty, as the Design Day's energy, shows no number)
    for (const PumpFigureField& f : pumpFields(panel.reader))
        panel.value[&f] = shownNumber(pumpFieldText(t, f));
    ShownFigures report = panel;
    report.reader = PumpFieldReader::DesignReport;
    report.value.clear();
    // A report control prints the panel label it copies, of its own mode and figure.
    for (const PumpFigureField& f : pumpFields(report.reader)) {
        const PumpFigureField* shown =
            f.copies ? findPumpField(PumpFieldReader::DesignResultsPanel, f.copies, f.mode) : nullptr;
        if (shown && shown->figure == f.figure && panel.value.count(shown))
            report.value[&f] = panel.value[shown];
    }
    // The finance import of the design, as its window offers it.
    ShownFigures finance = base;
    finance.reader = PumpFieldReader::FinanceImport;
    finance.englishEer = false; // the import takes the COP
    fin::FinanceImportSource source;
    source.formName = QStringLiteral("frmBHDesign");
    source.caption = QStringLiteral("Borehole 1");
    source.linked = true;
    source.linkType = QStringLiteral("frmAvgBlock");
    source.resultsState = ResultsState::Current;
    const Zone& zone = *d.ZoneList[0];
    source.zones.resize(1);
    for (int m = 0; m < 2; ++m) {
        source.zones[0].hours[size_t(m)] = zone.hours(m);
        for (int b = 0; b < 4; ++b)
            source.zones[0].gains[size_t(b)][size_t(m)] = zone.gains(b, m);
        source.seasonalCOP[size_t(m)] = d.results.value().seasonalCOP[size_t(m)];
        const UnitsOfRun u = unitsOfRun(d, m);
        source.units[size_t(m)] = {{}, u.capacity, u.summed, u.energy, u.heat};
    }
    fin::FinanceModel model;
    const bool imported = fin::importFromDesign(model, source).ok;
    for (const PumpFigureField& f : pumpFields(finance.reader))
        finance.value[&f] =
            imported ? std::optional<double>(fin::financeImportFigure(model.geoSystem, f)) : std::nullopt;
    out.push_back(panel);
    out.push_back(report);
    out.push_back(finance);
}

// The rows of a time-step run's result data file: each listed column's
// number in every row (the step, the load, then the listed columns).
void addResultFileFigures(std::vector<ShownFigures>& out, const ShownFigures& base, const QString& path,
                          double stepHours) {
    const auto fields = pumpFields(PumpFieldReader::TimeStepResultFile);
    int rows = 0;
    for (const QString& line : readTextLines(path)) {
        const QStringList cells = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool step = false;
        if (cells.size() < 2 + qsizetype(fields.size()) || (cells[0].toInt(&step), !step)) continue;
        ShownFigures row = base;
        row.reader = PumpFieldReader::TimeStepResultFile;
        row.stepHours = stepHours;
        for (std::size_t i = 0; i < fields.size(); ++i)
            row.value[&fields[i]] = shownNumber(cells[qsizetype(2 + i)]);
        out.push_back(row);
        ++rows;
    }
    EXPECT_GT(rows, 0) << base.where << ": no rows in " << path.toStdString();
}

// The rows of the APS data file an hourly run of a year leaves: each listed
// column's number in every row (the hour, then the listed columns).
void addApsFileFigures(std::vector<ShownFigures>& out, const ShownFigures& base, const QString& path) {
    const auto fields = pumpFields(PumpFieldReader::ApsDataFile);
    int rows = 0;
    const QStringList lines = readTextLines(path);
    for (qsizetype l = 10; l < lines.size(); ++l) {
        const QStringList cells = lines[l].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ASSERT_GE(cells.size(), 1 + qsizetype(fields.size())) << lines[l].toStdString();
        ShownFigures row = base;
        row.reader = PumpFieldReader::ApsDataFile;
        row.stepHours = 1;
        row.englishEer = false; // the file is metric: a COP in both modes
        for (std::size_t i = 0; i < fields.size(); ++i)
            row.value[&fields[i]] = shownNumber(cells[qsizetype(1 + i)]);
        out.push_back(row);
        ++rows;
    }
    EXPECT_EQ(rows, 8760) << base.where << ": rows of " << path.toStdString();
}

} // namespace

// Every heat pump figure the program lists (heatpumps/core/PumpFields.h), of
// every reader, walked from the list: the loads windows' evaluation of a
// zone's units (both windows) and the Zone Manager's summary, over every
// shipped pump (and one of each made to one mode) x 1 to 8 units x loads of
// 0.1 to 10 times the units' rating x loop entering water and flows inside
// and outside the ratings; the results panel, the design report, the result
// data files, the APS data file and the finance import of a borehole design's Design Day,
// Monthly, Hourly and coaxial Monthly runs over every shipped pump x 1 and 8
// units x 0.1 and 10 times the rating, and the results panel of a
// horizontal and a surface water design's Design Day over the same. Each
// number shown is bounded by the rating rows alone: a capacity by n x the
// largest row, a power or demand by n x the largest row's power and by what
// the capacity or the load takes at the best row's COP, an energy by that
// power over the step's hours, an efficiency by the best row, a part-load
// factor by 0 and 1. A reader or a field no source here reaches fails, and so
// does a field that never shows a number.
TEST(PumpFigureFields, EveryListedFigureStaysWithinTheUnitsRatings) {
    ASSERT_EQ(cvn::loadResourceLibrary(1033), 1033);
    std::vector<pump> shipped;
    for (const char* file : {"NorvaleNV.hpd", "BrightwaterBWH.hpd", "BrightwaterBWS.hpd"}) {
        const PumpSeriesFileContents series = ParsePumpSeriesFile(
            QStringLiteral(CORVANE_SOURCE_DIR "/heatpumps/catalogue/pumps/") + QLatin1String(file));
        shipped.insert(shipped.end(), series.pumps.begin(), series.pumps.end());
    }
    ASSERT_EQ(shipped.size(), 10u);
    std::vector<pump> pumps = shipped;
    pumps.push_back(withoutMode(shipped.front(), 0));
    pumps.push_back(withoutMode(shipped.front(), 1));
    std::vector<ShownFigures> shown;

    // The loads windows.
    for (const pump& model : pumps)
        for (int units = 1; units <= 8; ++units)
            for (const double factor : {0.1, 0.5, 1.0, 2.0, 10.0})
                for (const std::array<double, 2> inlet : {std::array<double, 2>{85, 50}, {60, 20}, {115, 80}})
                    for (const double loopFlow : {1.0, 3.0, 20.0}) {
                        ShownFigures base{};
                        base.model = &model;
                        base.units = units;
                        for (int m = 0; m < 2; ++m)
                            base.peak[m] =
                                factor * units *
                                std::max(bestRatingRowCapacity(model, 0), bestRatingRowCapacity(model, 1));
                        base.where = model.name.toStdString() + " x " + std::to_string(units) + " at " +
                                     std::to_string(factor) + " x, inlet " + std::to_string(inlet[0]) + "/" +
                                     std::to_string(inlet[1]) + ", loop " + std::to_string(loopFlow);
                        for (const bool zoneManager : {true, false}) {
                            auto z = std::make_shared<Zone>();
                            z->setPump(std::make_shared<MiniPump>());
                            for (int m = 0; m < 2; ++m)
                                for (int b = 0; b < 4; ++b)
                                    z->setGains(b, m, b == 1 ? base.peak[m] : base.peak[m] / 3);
                            if (zoneManager) {
                                LoadsWindowData w;
                                w.flowRate = loopFlow;
                                for (int m = 0; m < 2; ++m)
                                    w.inletTemp[m] = inlet[m];
                                SetPumpValues(model, units, *z, w, {});
                            } else {
                                AvgBlockConditions a;
                                a.flowRate = loopFlow;
                                for (int m = 0; m < 2; ++m)
                                    a.inletTemp[m] = inlet[m];
                                avgBlockSetPumpValues(model, units, *z, a);
                            }
                            ShownFigures zone = base;
                            zone.reader = PumpFieldReader::ZonePump;
                            zone.where += zoneManager ? ", Zone Manager" : ", Average Block";
                            zone.englishEer = false; // the zone's units hold a COP
                            for (const PumpFigureField& f : pumpFields(zone.reader))
                                zone.value[&f] = zonePumpFigure(*z->pump(), f);
                            shown.push_back(zone);
                            if (!zoneManager) continue;
                            const ZoneSummaryValues v = summarizeZones(ZoneRefs{z});
                            ShownFigures summary = base;
                            summary.reader = PumpFieldReader::ZoneSummary;
                            summary.where += ", Zone Manager summary";
                            summary.englishEer = false;
                            for (const PumpFigureField& f : pumpFields(summary.reader))
                                summary.value[&f] = zoneSummaryFigure(v, f);
                            shown.push_back(summary);
                        }
                    }

    // A borehole design's runs, each method on its own design.
    int completed[4] = {0, 0, 0, 0};
    for (const pump& model : shipped)
        for (const int units : {1, 8})
            for (const double factor : {0.1, 10.0})
                for (const int method : {0, 1, 2, 3}) { // 3: the coaxial Monthly run
                    BoreholeDesign d = blockDesign();
                    d.numberOfYears = 1;
                    FakeHost host;
                    FakeView view;
                    BoreholeCalculation calc(d, host, view);
                    view.writeQuendraInput = method == 3;
                    if (method == 3) makeCoaxial(d, host, calc);
                    host.setCataloguePump(model);
                    const pump& listed = host.block.catalogue.PumpList(0, 0);
                    Zone& block = *host.block.blockZone();
                    const std::shared_ptr<Zone> zone = d.ZoneList[0];
                    ShownFigures base{};
                    base.model = &model;
                    base.units = units;
                    base.where = model.name.toStdString() + " x " + std::to_string(units) + " at " +
                                 std::to_string(factor) + " x, method " + std::to_string(method);
                    for (int m = 0; m < 2; ++m) {
                        base.peak[m] = factor * units * bestRatingRowCapacity(listed, m);
                        for (int b = 0; b < 4; ++b)
                            for (Zone* z : {&block, zone.get()})
                                z->setGains(b, m, b == 1 ? base.peak[m] : base.peak[m] / 2);
                    }
                    avgBlockSetPumpValues(listed, units, block, AvgBlockConditions{});
                    zone->setPump(std::make_shared<MiniPump>(*block.pump()));
                    for (int c = 0; c < 12; ++c) {
                        const bool summer = c >= 4 && c <= 8;
                        for (int m = 0; m < 2; ++m) {
                            const double share = (summer == (m == 0)) ? 0.4 : 0.0;
                            zone->setTotalLoads(c, m, share * base.peak[m] * 24 * MonthDays[c]);
                            for (Zone* z : {&block, zone.get()})
                                z->setPeakLoads(c, m, base.peak[m] * 1000.0);
                        }
                    }
                    for (int hour = 0; hour < 8760; ++hour) {
                        const bool summer = hour >= 3000 && hour < 6600;
                        const bool day = hour % 24 >= 8 && hour % 24 < 20;
                        zone->setHourlyLoads(hour, 0, summer && day ? base.peak[0] : 0.0);
                        zone->setHourlyLoads(hour, 1, !summer && !day ? base.peak[1] : 0.0);
                    }
                    if (method == 3) {
                        const QString table = QDir(host.docs.path()).filePath(QStringLiteral("table.csv"));
                        ASSERT_TRUE(writeFileAtomically(
                            table, coaxialTable(10).join(QStringLiteral("\r\n")).toUtf8()));
                        installSimulator(host.docs.path(),
                                         ("cp '" + table + "' Quendra-output.csv\nexit 0\n").toUtf8());
                        d.quendraCalculateBTR = 0;
                        d.boreholeResistance = 0.3;
                    } else if (method != 0) {
                        calc.calculate(0);
                        calc.selectDesignMethod(method);
                    }
                    calc.calculate(0);
                    if (!calc.lastRunCompleted()) continue; // refused, saying why
                    ++completed[method];
                    const ResultsPanelTexts t =
                        resultsPanelTexts(d, calc.designDay(), calc.simulation(), {false, true},
                                          [](int id) { return GetResourceText(id); });
                    // The Design Day's demand is for its peak load; a run's, for its peak step's.
                    base.lowerPowerBound = method == 0;
                    addDesignFigures(shown, base, t, d);
                    if (method == 1 || method == 2) {
                        const QString folder =
                            method == 1 ? QStringLiteral("Monthly Data/") : QStringLiteral("Hourly Data/");
                        addResultFileFigures(shown, base,
                                             QDir(host.docs.path()).filePath(folder + d.resultDataFileName),
                                             method == 1 ? 744 : 1);
                    }
                    if (method == 2)
                        addApsFileFigures(
                            shown, base, QDir(host.docs.path()).filePath(QStringLiteral("APS_tempData.txt")));
                }

    // The horizontal and surface water designs' Design Day, their zones'
    // units evaluated as the Zone Manager hands them over (each zone of a
    // horizontal design with its own units of the model).
    int otherKinds[2] = {0, 0};
    for (const pump& model : shipped)
        for (const int units : {1, 8})
            for (const double factor : {0.1, 10.0})
                for (const int kind : {0, 1}) { // 0 horizontal, 1 surface water
                    hz::HorizontalDesign h;
                    SurfaceWaterDesign w;
                    if (kind == 0)
                        h = hz::test::standardDesign();
                    else
                        w = test::standardSurfaceWaterDesign();
                    auto& zones = kind == 0 ? h.ZoneList : w.ZoneList;
                    // The extra power items are no unit's: left out of the demand.
                    (kind == 0 ? h.extraKW : w.extraKW) = {};
                    LoadsWindowData loop;
                    loop.flowRate = 3;
                    for (int m = 0; m < 2; ++m)
                        loop.inletTemp[m] = kind == 0 ? h.inletTemp[m] : (m == 0 ? 85.0 : 50.0);
                    ShownFigures base{};
                    base.model = &model;
                    base.units = units * int(std::count_if(zones.begin(), zones.end(),
                                                           [](const auto& z) { return z != nullptr; }));
                    base.lowerPowerBound = true;
                    base.stepHours = 8760;
                    base.where = model.name.toStdString() + " x " + std::to_string(units) + " at " +
                                 std::to_string(factor) +
                                 (kind == 0 ? " x, horizontal" : " x, surface water");
                    for (const std::shared_ptr<Zone>& z : zones) {
                        if (!z) continue; // (a list sized as the windows size it, from 1)
                        for (int m = 0; m < 2; ++m) {
                            const double peak = factor * units * bestRatingRowCapacity(model, m);
                            base.peak[m] += peak;
                            for (int b = 0; b < 4; ++b)
                                z->setGains(b, m, b == 1 ? peak : peak / 2);
                        }
                        SetPumpValues(model, units, *z, loop, {});
                    }
                    ShownFigures panel = base;
                    panel.reader = PumpFieldReader::DesignResultsPanel;
                    if (kind == 0) {
                        if (!hz::Calculate(h).ok()) continue;
                        const hz::ResultsPanelTexts t =
                            hz::resultsPanelTexts(h, false, [](int id) { return GetResourceText(id); });
                        for (const PumpFigureField& f : pumpFields(panel.reader))
                            panel.value[&f] = shownNumber(hz::pumpFieldText(t, f));
                    } else {
                        if (!runSurfaceWaterCalculate(w, false, false).completed) continue;
                        const SurfaceWaterResultTexts t = surfaceWaterResultTexts(w, false);
                        for (const PumpFigureField& f : pumpFields(panel.reader))
                            panel.value[&f] = shownNumber(pumpFieldText(t, f));
                    }
                    ++otherKinds[kind];
                    shown.push_back(panel);
                }
    EXPECT_GE(otherKinds[0], 20);
    EXPECT_GE(otherKinds[1], 20);

    // Most runs of each method complete (the others refused as too much for
    // the field, saying so).
    for (int method = 0; method < 4; ++method)
        EXPECT_GE(completed[method], 20) << "method " << method;
    // Every reader and every one of its fields reached, each field showing a number somewhere.
    std::map<const PumpFigureField*, int> numbers;
    for (const PumpFieldReader reader : kPumpFieldReaders) {
        const bool reached = std::any_of(shown.begin(), shown.end(),
                                         [&](const ShownFigures& s) { return s.reader == reader; });
        EXPECT_TRUE(reached) << "reader " << int(reader) << " is reached by no source here";
    }
    for (const ShownFigures& s : shown) {
        SCOPED_TRACE(s.where + ", reader " + std::to_string(int(s.reader)));
        for (const PumpFigureField& f : pumpFields(s.reader)) {
            const auto it = s.value.find(&f);
            ASSERT_NE(it, s.value.end()) << f.name << " mode " << f.mode << " is reached by no source here";
            if (!it->second) continue;
            const double v = *it->second;
            ++numbers[&f];
            const std::string field = std::string(f.name) + " mode " + std::to_string(f.mode);
            ASSERT_TRUE(std::isfinite(v)) << field;
            ASSERT_GE(v, 0) << field;
            const int m = f.mode == 1 ? 1 : 0;
            const double power =
                f.mode == 2 ? mostRatedPower(*s.model, 0, s.units) + mostRatedPower(*s.model, 1, s.units)
                            : mostRatedPower(*s.model, m, s.units);
            const double cop = mostRatedCOP(*s.model, m);
            const double eer =
                s.englishEer && m == 0 && s.reader != PumpFieldReader::ZoneSummary ? 3.412 : 1.0;
            // The text's last digit: the panel shows one decimal.
            const double rounding =
                s.reader == PumpFieldReader::DesignResultsPanel || s.reader == PumpFieldReader::DesignReport
                    ? 0.05
                    : 0.0051;
            switch (f.figure) {
            case PumpFigure::Capacity:
                ASSERT_LE(v, mostRatedCapacity(*s.model, m, s.units) + rounding) << field;
                break;
            case PumpFigure::Power:
            case PumpFigure::Demand: {
                ASSERT_LE(v, power + rounding) << field;
                // (a mode without ratings shows no capacity: its upper bounds are 0)
                if (!s.lowerPowerBound || f.mode == 2 || cop == 0) break;
                // The capacity shown or the load carried, at no better than the best row.
                const PumpFigureField* capacity = nullptr;
                for (const PumpFigureField& c : pumpFields(s.reader))
                    if (c.figure == PumpFigure::Capacity && c.mode == f.mode) capacity = &c;
                const auto c = capacity ? s.value.find(capacity) : s.value.end();
                if (c == s.value.end() || !c->second) break;
                const double carried =
                    f.figure == PumpFigure::Power ? *c->second : std::min(*c->second, s.peak[m]);
                ASSERT_GE(v + rounding, carried / (cop * 3.412) * (1 - 1e-6)) << field;
                break;
            }
            case PumpFigure::Energy:
                ASSERT_LE(v, power * s.stepHours * 1.0001 + (rounding > 0.01 ? 0.05 * v : 0.0051)) << field;
                break;
            case PumpFigure::Efficiency:
                ASSERT_LE(v, cop * eer + rounding) << field;
                break;
            case PumpFigure::PartLoadFactor:
                ASSERT_LE(v, 1.0) << field;
                break;
            }
        }
    }
    for (const PumpFieldReader reader : kPumpFieldReaders)
        for (const PumpFigureField& f : pumpFields(reader))
            EXPECT_GT(numbers[&f], 0) << "reader " << int(reader) << ": " << f.name << " mode " << f.mode
                                      << " never showed a number";
}
