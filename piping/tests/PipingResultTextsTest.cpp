// The result texts of the piping window: node captions, review list, list
// of required pipes, summary and circuit monitor, and the comma-separated
// exports. Values come from small networks whose results are worked out by
// hand beside each test.
#include "HydraulicsTestNetwork.h"

#include "piping/core/PipingListExport.h"
#include "piping/core/PipingResultTexts.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::piping;
using namespace cvn::piping::test;

namespace {

// A locale for the duration of a test.
class LocaleScope {
public:
    explicit LocaleScope(const QLocale& l) : m_old(QLocale()) { QLocale::setDefault(l); }
    ~LocaleScope() { QLocale::setDefault(m_old); }

private:
    QLocale m_old;
};

PipingDisplayOptions shownCircuits() {
    PipingDisplayOptions o;
    o.circuit = true;
    o.supply = true;
    o.ret = true;
    return o;
}

QStringList texts(const ResultRow& row) {
    QStringList t;
    for (const auto& c : row.cells)
        t << c.text;
    return t;
}

} // namespace

// The caption grammar: the name, "     |", then per option " " and its text.
TEST(PipingCaptions, CaptionGrammarByOption) {
    LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    TestNetwork t;
    PipingUnit& c = t.add({}, CircuitUnit, QStringLiteral("Circuit 1"), 250);
    auto& f0 = *c.pipeSection[0]->pipeFlowInfo[0];
    f0.flowRate = 10;
    f0.pressureDrop = 10;
    f0.reynoldsNumber = 2999.6;
    c.pipeSection[1]->pipeFlowInfo[0]->flowRate = 10;
    c.branchTotalPressureDrop[0] = 12.34;

    struct Case {
        const char* what;
        std::function<void(PipingDisplayOptions&)> set;
        bool metric;
        const char* caption;
    };
    const Case cases[] = {
        {"both pipes, length, English", [](auto& o) { o.length = true; }, false,
         "Circuit 1     | 250.0 ft | (250.0 ft) | "},
        {"pipe 2 only, metric: 250 x 0.3048 = 76.2",
         [](auto& o) {
             o.supply = false;
             o.length = true;
         },
         true, "Circuit 1     | (76.2 m) | "},
        {"10 gpm in English", [](auto& o) { o.flowRate = true, o.ret = false; }, false,
         "Circuit 1     | 10.00 gpm | "},
        {"10 gpm x 3.785412 / 60 = 0.63 L/s", [](auto& o) { o.flowRate = true, o.ret = false; }, true,
         "Circuit 1     | 0.63 L/s | "},
        {"10 ft of head in English", [](auto& o) { o.pressureDrop = true, o.ret = false; }, false,
         "Circuit 1     | 10.0 ft. hd | "},
        {"10 ft of head x 2.9890669 = 29.9 kPa", [](auto& o) { o.pressureDrop = true, o.ret = false; }, true,
         "Circuit 1     | 29.9 kPa | "},
        {"Reynolds 2999.6 shows 3000 without a unit", [](auto& o) { o.reynoldsNumber = true, o.ret = false; },
         false, "Circuit 1     | 3000 | "},
        {"neither pipe: flow adds nothing, the total stays",
         [](auto& o) {
             o.supply = o.ret = false;
             o.flowRate = o.totalBranchPressureDrop = true;
         },
         false, "Circuit 1     | [12.3 ft. hd] | "},
        {"neither pipe: size drops the separator",
         [](auto& o) {
             o.supply = o.ret = false;
             o.pipeSize = o.totalBranchPressureDrop = true;
         },
         false, "Circuit 1 [12.3 ft. hd] | "},
        {"size index 4, type SDR11", [](auto& o) { o.pipeSize = o.pipeType = true, o.ret = false; }, false,
         "Circuit 1     | 1\" |  SDR11 | "},
        {"metric size name", [](auto& o) { o.pipeSize = true, o.ret = false; }, true,
         "Circuit 1     | 25 mm | "},
        {"no value option: the bare name", [](auto&) {}, false, "Circuit 1"},
        {"circuits not shown: the bare name", [](auto& o) { o.circuit = false, o.length = true; }, false,
         "Circuit 1"},
    };
    for (const Case& k : cases) {
        PipingDisplayOptions o = shownCircuits();
        k.set(o);
        EXPECT_EQ(PipingElementCaption(c, o, PeakLoadFlowMode, k.metric), QString::fromUtf8(k.caption))
            << k.what;
    }
    // A shown unit without values keeps the separator in its displayName only.
    PipingDisplayOptions o = shownCircuits();
    EXPECT_EQ(PipingElementCaption(c, o, 0, false), QStringLiteral("Circuit 1"));
    EXPECT_EQ(c.displayName, QStringLiteral("Circuit 1     |"));
    o.circuit = false;
    PipingElementCaption(c, o, 0, false);
    EXPECT_EQ(c.displayName, QStringLiteral("Circuit 1"));
}

// Balancing valves: only on a GHX module runout; the caption shows the last
// valve in list order, the review list the first; 10 ft of head is 4.3 psi.
TEST(PipingCaptions, BalancingValveOfModuleRunouts) {
    LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    TestNetwork t;
    PipingUnit& r = t.add({}, PipePairUnit, QStringLiteral("Runout"));
    r.includesBalancingValve = true;
    addFitting(r, 0, kBalancingValveFitting, 0).fittingFlowInfo[0]->pressureDrop = 10;
    addFitting(r, 1, kBalancingValveFitting, 0).fittingFlowInfo[0]->pressureDrop = 20;
    PipingDisplayOptions o;
    o.pipePair = true;
    o.balancingValvePressureDrop = true;
    EXPECT_EQ(PipingElementCaption(r, o, 0, false), QStringLiteral("Runout"))
        << "not a module runout: no valve text";
    EXPECT_EQ(r.displayName, QStringLiteral("Runout     |"));
    r.isModuleRunout = true;
    EXPECT_EQ(PipingElementCaption(r, o, 0, false), QStringLiteral("Runout     | ** 8.7 psi ** | "));
    EXPECT_EQ(PipingElementCaption(r, o, 0, true), QStringLiteral("Runout     | ** 59.8 kPa ** | "));
    const ResultTable table = ReviewListTable(t.design.network, o, 0, false);
    ASSERT_EQ(table.rows.size(), 1u);
    EXPECT_EQ(texts(table.rows[0]), (QStringList{QStringLiteral("Runout"), QStringLiteral("4.3 psi")}));
    // Without its valve the cell stays empty.
    r.includesBalancingValve = false;
    EXPECT_EQ(texts(ReviewListTable(t.design.network, o, 0, false).rows[0]),
              (QStringList{QStringLiteral("Runout"), QString()}));
}

// Columns follow the options; rows follow the node collection order and the kinds.
TEST(PipingReviewList, ColumnsAndRowsFollowTheOptions) {
    LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    TestNetwork t;
    PipingUnit& root = t.add({}, PipePairUnit, QStringLiteral("Header"), 100);
    root.groupName = QStringLiteral("GHX Module #01");
    t.add(root.key, ReverseReturnPipePairUnit, QStringLiteral("Ladder"), 20);
    PipingUnit& c = t.add(root.key, CircuitUnit, QStringLiteral("Circuit"), 100);
    c.pipeSection[0]->pipeSize = 3;
    c.pipeSection[1]->pipeSize = 3;
    PipingDisplayOptions o;
    o.pipeSize = o.length = true;
    o.supply = o.ret = true;
    o.groupName = true;
    o.totalBranchPressureDrop = true;

    // No kind shown: headers, no rows.
    ResultTable table = ReviewListTable(t.design.network, o, 0, false);
    EXPECT_EQ(table.headers, (QStringList{QStringLiteral("Name"), QStringLiteral("Group Name"),
                                          QStringLiteral("Pipe 1 Size"), QStringLiteral("Pipe 2 Size"),
                                          QStringLiteral("Pipe 1 Length"), QStringLiteral("Pipe 2 Length"),
                                          QStringLiteral("Total Branch Pressure Drop")}));
    EXPECT_TRUE(table.rows.empty());
    EXPECT_EQ(reviewSortColumn(o), 1);

    o.circuit = true;
    table = ReviewListTable(t.design.network, o, 0, false);
    ASSERT_EQ(table.rows.size(), 1u);
    EXPECT_EQ(table.rows[0].key, c.key);
    EXPECT_EQ(
        texts(table.rows[0]),
        (QStringList{QStringLiteral("Circuit"), QString(), QStringLiteral("3/4\""), QStringLiteral("3/4\""),
                     QStringLiteral("100.0 ft"), QStringLiteral("100.0 ft"), QStringLiteral("0.0 ft. hd")}));
    // Metric: 20 mm, 100 ft = 30.5 m.
    table = ReviewListTable(t.design.network, o, 0, true);
    EXPECT_EQ(table.rows[0].cells[2].text, QStringLiteral("20 mm"));
    EXPECT_EQ(table.rows[0].cells[4].text, QStringLiteral("30.5 m"));

    // Pipe pairs only: the header and the ladder, in node order; no pipe option: no pipe column.
    o.circuit = false;
    o.pipePair = true;
    o.supply = o.ret = false;
    o.groupName = false;
    table = ReviewListTable(t.design.network, o, 0, false);
    EXPECT_EQ(table.headers,
              (QStringList{QStringLiteral("Name"), QStringLiteral("Total Branch Pressure Drop")}));
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0].cells[0].text, QStringLiteral("Header"));
    EXPECT_EQ(table.rows[1].cells[0].text, QStringLiteral("Ladder"));
    EXPECT_EQ(reviewSortColumn(o), 0);

    // An empty network: headers only.
    TestNetwork empty;
    EXPECT_TRUE(ReviewListTable(empty.design.network, o, 0, false).rows.empty());
}

// One pipe pair of 2 x 100 ft of 2 in. bore feeding two circuits of
// 2 x 50 ft of 1 in. bore at 20 gpm, with a viscosity that puts 10 gpm in
// 1 in. at Reynolds number 3000. By hand: each circuit takes 10 gpm at
// 0.4085 x 10 / 1 = 4.085 ft/s; the header carries 20 gpm at 0.4085 x 20 / 4
// = 2.0425 ft/s, and since V D is the same, also at Reynolds number 3000
// (friction factor 0.0331655, in the transition zone). 100 ft of 1 in. at
// 4.085 ft/s loses 10.317 ft of head (Darcy-Weisbach, f L/D V^2/2g); the
// header's 200 ft of 2 in. at half the velocity loses 10.317 x 2 x 1/2 x 1/4
// = 2.579 ft. Pump head 12.896 ft; at 60 % the pump needs 20 x 12.896 /
// (3960 x 0.6) = 0.1086 hp, and with 240 kBtu/h (20 tons) the score is
// 0.1086 x 100 / 20 = 0.54 hp per 100 tons.
struct HandNetwork : TestNetwork {
    HandNetwork() {
        PipingUnit& root = add({}, PipePairUnit, QStringLiteral("PKey - 0"), 100, 2.0);
        root.name = QStringLiteral("Header");
        add(root.key, CircuitUnit, QStringLiteral("CKey - 1"), 50, 1.0).name = QStringLiteral("Circuit 1");
        add(root.key, CircuitUnit, QStringLiteral("CKey - 2"), 50, 1.0).name = QStringLiteral("Circuit 2");
        setFlows(20, 20, 20);
        design.fluid.viscosity = viscosityForReynolds(62.4, 10, 1.0, 3000);
        root.circulationPumpExists = true;
        auto pump = std::make_shared<CirculationPumpInfo>();
        pump->name = QStringLiteral("Pump 1");
        pump->associationKey = root.key;
        pump->pumpMotorEfficiency = 60;
        design.network.circPump.push_back(pump);
        design.analytic.peakLoad = 240;
    }
};

TEST(PipingResults, HandCalculatedNetworkInCaptionsReviewAndSummary) {
    LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    HandNetwork t;
    ASSERT_EQ(t.calc.Calculate(), CalculationOutcome::Completed);

    PipingDisplayOptions o;
    o.pipePair = o.circuit = o.supply = true;
    o.flowRate = o.velocity = o.reynoldsNumber = o.pressureDrop = o.totalBranchPressureDrop = true;
    DisplayPipingElementNames(t.design.network, o, PeakLoadFlowMode, false);
    EXPECT_EQ(
        t.design.network.tree.node(QStringLiteral("CKey - 1")).text,
        QStringLiteral("Circuit 1     | 10.00 gpm |  4.09 ft/s |  3000 |  5.2 ft. hd |  [10.3 ft. hd] | "));
    EXPECT_EQ(
        t.design.network.tree.node(QStringLiteral("PKey - 0")).text,
        QStringLiteral("Header     | 20.00 gpm |  2.04 ft/s |  3000 |  1.3 ft. hd |  [12.9 ft. hd] | "));
    EXPECT_EQ(t.unit(QStringLiteral("PKey - 0")).displayName,
              t.design.network.tree.node(QStringLiteral("PKey - 0")).text);

    // Review list in metric units: 20 gpm = 1.26 L/s, 1.290 ft = 3.9 kPa, 12.896 ft = 38.5 kPa.
    const ResultTable review = ReviewListTable(t.design.network, o, PeakLoadFlowMode, true);
    ASSERT_EQ(review.rows.size(), 3u);
    EXPECT_EQ(texts(review.rows[0]),
              (QStringList{QStringLiteral("Header"), QStringLiteral("1.26 L/s"), QStringLiteral("0.62 m/s"),
                           QStringLiteral("3000"), QStringLiteral("3.9 kPa"), QStringLiteral("38.5 kPa")}));

    // Summary, English units.
    SummaryState s;
    s.results = &t.calc.results;
    s.fluidName = QStringLiteral("Water");
    PipingSummary sum = BuildPipingSummary(t.design, s);
    EXPECT_EQ(sum.text(QStringLiteral("lblResultsSystemPressureDrop_1")), QStringLiteral("12.9"));
    EXPECT_EQ(sum.text(QStringLiteral("lblResultsSystemFlowRate_1")), QStringLiteral("20.0"));
    EXPECT_EQ(sum.text(QStringLiteral("lblResultsTotalPipeLength_1")), QStringLiteral("400.0"));
    EXPECT_EQ(sum.text(QStringLiteral("lblResultsTotalPipeLength_3")), QStringLiteral("200.0"));
    // Volume: pi/4 (1/12)^2 ft2 x 7.48052 gal/ft3 = 0.0408 gal per ft of 1 in.
    // bore: 200 ft of 1 in. and 200 ft of 2 in. hold 8.16 + 32.64 = 40.8 gal.
    EXPECT_EQ(sum.text(QStringLiteral("lblResultsSystemFluidVolume_1")), QStringLiteral("40.8"));
    EXPECT_EQ(sum.text(QStringLiteral("lblTotalCircPumpPower_1")), QStringLiteral("0.11"));
    EXPECT_EQ(sum.text(QStringLiteral("lblDesignScore_1")), QStringLiteral("0.5"));
    EXPECT_EQ(sum.goldStars, 5);
    EXPECT_EQ(sum.text(QStringLiteral("lblResultsReynoldsRange_1")), QStringLiteral("3000"));
    EXPECT_EQ(sum.labels[QStringLiteral("lblResultsReynoldsRange_1")].colour, ResultColour::Within);
    EXPECT_EQ(sum.text(QStringLiteral("lblResultsReynoldsRange_2")), QStringLiteral(" <--> 3000"));
    EXPECT_EQ(sum.text(QStringLiteral("lblNumberofGHXModules_1")), QStringLiteral("0 | 0 | 0"));
    EXPECT_EQ(sum.text(QStringLiteral("lblResultsNumberofCircuits_1")), QStringLiteral("2"));
    EXPECT_EQ(sum.text(QStringLiteral("lblPeakLoad_1")), QStringLiteral("240.0"));
    EXPECT_EQ(sum.text(QStringLiteral("lblOperations")),
              QStringLiteral("Operational Performance - PEAK LOAD Mode"));

    // Metric: 12.896 x 2.9890669 = 38.5 kPa, 0.1086 x 0.74571 = 0.08 kW, 240 x 0.2931 = 70.3 kW.
    s.metric = true;
    sum = BuildPipingSummary(t.design, s);
    EXPECT_EQ(sum.text(QStringLiteral("lblResultsSystemPressureDrop_1")), QStringLiteral("38.5"));
    EXPECT_EQ(sum.text(QStringLiteral("lblResultsSystemPressureDrop_0")),
              QStringLiteral("System Pressure Drop (kPa):"));
    EXPECT_EQ(sum.text(QStringLiteral("lblTotalCircPumpPower_1")), QStringLiteral("0.08"));
    EXPECT_EQ(sum.text(QStringLiteral("lblPeakLoad_1")), QStringLiteral("70.3"));
    EXPECT_EQ(sum.text(QStringLiteral("lblResultsTotalPipeLength_1")), QStringLiteral("121.9"));
    EXPECT_EQ(sum.text(QStringLiteral("lblDesignScore_1")), QStringLiteral("0.5")) << "the score has no unit";

    // Purge mode: the per-mode values read N/A, no score and no stars.
    s.metric = false;
    s.mode = PurgeFlowMode;
    sum = BuildPipingSummary(t.design, s);
    for (const char* name :
         {"lblResultsSystemPressureDrop_1", "lblResultsSystemPressureDrop_3", "lblResultsSystemFlowRate_1",
          "lblTotalCircPumpPower_1", "lblResultsReynoldsRange_1", "lblDesignScore_1"})
        EXPECT_EQ(sum.text(QLatin1String(name)), QStringLiteral("N/A")) << name;
    EXPECT_EQ(sum.text(QStringLiteral("lblResultsReynoldsRange_2")), QString());
    EXPECT_EQ(sum.goldStars, 0);
    EXPECT_FALSE(sum.greyStars);

    // The same network before its calculation shows no results of it.
    HandNetwork fresh;
    s.mode = PeakLoadFlowMode;
    s.results = &fresh.calc.results;
    t.calc.results.available = false;
    sum = BuildPipingSummary(t.design, s);
    EXPECT_EQ(sum.text(QStringLiteral("lblResultsSystemPressureDrop_1")), QStringLiteral("0.0"));
    EXPECT_EQ(sum.text(QStringLiteral("lblResultsTotalPipeLength_1")), QStringLiteral("0.0"));
    EXPECT_EQ(sum.text(QStringLiteral("lblDesignScore_1")), QStringLiteral("N/A"));
}

TEST(PipingSummary, EmptyWindowShowsItsFixedTexts) {
    TestNetwork t;
    const PipingSummary sum = BuildPipingSummary(t.design, SummaryState{});
    EXPECT_EQ(sum.text(QStringLiteral("lblNumberofGHXModules_1")), QStringLiteral("0 | 0 | 0"));
    EXPECT_EQ(sum.text(QStringLiteral("lblResultsNumberofCircuits_1")), QStringLiteral("0"));
    EXPECT_EQ(sum.text(QStringLiteral("lblResultsSystemFluidType_1")), QStringLiteral("Water"));
    EXPECT_EQ(sum.text(QStringLiteral("lblResultsSystemFluidType_2")), QString());
    EXPECT_EQ(sum.text(QStringLiteral("lblResultsReynoldsRange_1")), QStringLiteral("0"));
    EXPECT_EQ(sum.labels.value(QStringLiteral("lblResultsReynoldsRange_1")).colour, ResultColour::Within);
    EXPECT_EQ(sum.text(QStringLiteral("lblDesignScore_1")), QStringLiteral("--"));
    EXPECT_TRUE(sum.greyStars);
    EXPECT_EQ(sum.goldStars, 0);
    EXPECT_EQ(sum.text(QStringLiteral("lblResultsBalancingValves_1")), QStringLiteral("--"));
    EXPECT_EQ(sum.text(QStringLiteral("lblResultsRecFlowRate_1")), QStringLiteral("--"));
    EXPECT_EQ(sum.text(QStringLiteral("lblPeakLoad_1")), QStringLiteral("0.0"));
    EXPECT_EQ(sum.text(QStringLiteral("lblResultsTotalPipeLength_1")), QStringLiteral("0"));
    EXPECT_EQ(sum.text(QStringLiteral("lblIncludedBalancingValves_0")), QStringLiteral("No"));
    EXPECT_EQ(sum.text(QStringLiteral("lblFlushingPerformance")),
              QStringLiteral("Purging Performance (Fluid:Water)"));
}

TEST(PipingSummary, StarsForScores) {
    const std::pair<double, int> cases[] = {{15.01, 1}, {15, 2},   {10, 3}, {7.5, 4},
                                            {5, 5},     {0.01, 5}, {0, 0}};
    for (const auto& [score, stars] : cases)
        EXPECT_EQ(pumpingPowerStars(score), stars) << score;
}

// Limits are strict: a value equal to its limit is within it.
TEST(PipingSummary, LimitColours) {
    LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    TestNetwork t;
    t.add({}, CircuitUnit, QStringLiteral("CKey - 0"));
    HydraulicResults r;
    r.available = true;
    r.minCircuitReynoldsNumber[0] = 2500; // the minimum itself
    r.maxCircuitReynoldsNumber[0] = 4001; // above the maximum 4000
    r.maxModulePressureDrop[0] = 35;      // the limit itself
    r.purgeFlowRate = 165.5;              // above 165
    r.systemPurgeFlowRate = 171.4;        // the system's: no limit applies
    SummaryState s;
    s.results = &r;
    const PipingSummary sum = BuildPipingSummary(t.design, s);
    EXPECT_EQ(sum.labels.value(QStringLiteral("lblResultsReynoldsRange_1")).colour, ResultColour::Within);
    EXPECT_EQ(sum.labels.value(QStringLiteral("lblResultsReynoldsRange_2")).colour, ResultColour::Beyond);
    EXPECT_EQ(sum.labels.value(QStringLiteral("lblResultsSystemPressureDrop_3")).colour,
              ResultColour::Within);
    EXPECT_EQ(sum.labels.value(QStringLiteral("lblResultsPurgeFlowRate_2")).colour, ResultColour::Beyond);
    EXPECT_EQ(sum.labels.value(QStringLiteral("lblResultsPurgePressureDrop_2")).colour, ResultColour::Within);
    EXPECT_EQ(sum.labels.value(QStringLiteral("lblResultsPurgeFlowRate_1")).colour, ResultColour::Black);
}

// The purge rows: the System column holds the whole system's purge flow and
// head, the GHX Modules column those of the module that purges slowest. The
// pumping-power score has a caption of its own.
TEST(PipingSummary, PurgeColumnsAndScoreCaption) {
    LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    TestNetwork t;
    t.add({}, CircuitUnit, QStringLiteral("CKey - 0"));
    HydraulicResults r;
    r.available = true;
    r.systemPurgeFlowRate = 171.4;
    r.systemPurgePressureDrop = 52.26;
    r.purgeFlowRate = 45.4;
    r.purgePressureDrop = 31.0;
    SummaryState s;
    s.results = &r;
    PipingSummary sum = BuildPipingSummary(t.design, s);
    EXPECT_EQ(sum.text(QStringLiteral("lblResultsPurgeFlowRate_1")), QStringLiteral("171.4"));
    EXPECT_EQ(sum.text(QStringLiteral("lblResultsPurgeFlowRate_2")), QStringLiteral("45.4"));
    EXPECT_EQ(sum.text(QStringLiteral("lblResultsPurgePressureDrop_1")), QStringLiteral("52.3"));
    EXPECT_EQ(sum.text(QStringLiteral("lblResultsPurgePressureDrop_2")), QStringLiteral("31.0"));
    EXPECT_EQ(sum.text(QStringLiteral("lblDesignScore_0")),
              QStringLiteral("Pumping Power Score (hp/100 tons):"));
    // Metric: 171.4 gpm x 3.785411784 / 60 = 10.8 l/s; 52.26 ft x 2.98907 kPa/ft = 156.2 kPa.
    s.metric = true;
    sum = BuildPipingSummary(t.design, s);
    EXPECT_EQ(sum.text(QStringLiteral("lblResultsPurgeFlowRate_1")), QStringLiteral("10.8"));
    EXPECT_EQ(sum.text(QStringLiteral("lblResultsPurgePressureDrop_1")), QStringLiteral("156.2"));
}

// Lengths by pipe type and size in order of first appearance; pipe lengths
// only, extra equivalent lengths left out.
TEST(PipingRequiredPipes, TotalsByTypeAndSize) {
    LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    TestNetwork t;
    PipingUnit& root = t.add({}, PipePairUnit, QStringLiteral("PKey - 0"), 100);
    for (int p = 0; p < 2; ++p) {
        root.pipeSection[p]->pipeSize = 7; // 2 in.
        root.pipeSection[p]->extraEqvLength = 30;
    }
    PipingUnit& c1 = t.add(root.key, CircuitUnit, QStringLiteral("CKey - 1"), 250);
    PipingUnit& c2 = t.add(root.key, CircuitUnit, QStringLiteral("CKey - 2"), 300);
    c2.pipeSection[1]->pipeType = 0; // SDR9
    (void)c1;
    const RequiredPipes r = CalculateRequiredPipes(t.design.network);
    // SDR11: 2 in. 2 x 100 = 200 ft, 1 in. 250 + 250 + 300 = 800 ft; SDR9: 1 in. 300 ft.
    ASSERT_EQ(r.types, (std::vector<int16_t>{1, 0}));
    EXPECT_EQ(r.sizes[0], (std::vector<int16_t>{7, 4}));
    EXPECT_EQ(r.lengths[0], (std::vector<double>{200, 800}));
    EXPECT_EQ(r.lengths[1], (std::vector<double>{300}));
    EXPECT_DOUBLE_EQ(r.totalLength(), 2 * 100 + 2 * 250 + 2 * 300);
    ResultTable table = RequiredPipesTable(r, false);
    EXPECT_EQ(table.headers,
              (QStringList{QStringLiteral("Type"), QStringLiteral("Size"), QStringLiteral("Length (ft)")}));
    ASSERT_EQ(table.rows.size(), 3u);
    EXPECT_EQ(texts(table.rows[1]), (QStringList{QStringLiteral("SDR11"), QStringLiteral("1 in. (25 mm)"),
                                                 QStringLiteral("800.0")}));
    // 300 ft x 0.3048 = 91.4 m.
    table = RequiredPipesTable(r, true);
    EXPECT_EQ(table.headers[2], QStringLiteral("Length (m)"));
    EXPECT_EQ(texts(table.rows[2]).last(), QStringLiteral("91.4"));
    // No units: no rows.
    TestNetwork empty;
    EXPECT_TRUE(RequiredPipesTable(CalculateRequiredPipes(empty.design.network), false).rows.empty());
}

TEST(PipingCircuitMonitor, IncludedAndRemaining) {
    LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    TestNetwork t;
    for (int i = 0; i < 3; ++i)
        t.add({}, CircuitUnit, QStringLiteral("CKey - %1").arg(i), 150);
    t.add({}, ReverseReturnPipePairUnit, QStringLiteral("PRRKey - 9"), 500);
    CircuitMonitor& m = t.design.network.monitor;
    m.requiredCircuitLength = 1000;
    m.requiredCircuitNumber = 4;
    t.design.network.CountIncludedCircuits();
    CircuitMonitorTexts x = circuitMonitorTexts(m, false);
    EXPECT_EQ(x.included[0].text, QStringLiteral("900.0"));
    EXPECT_EQ(x.included[1].text, QStringLiteral("3"));
    EXPECT_EQ(x.remaining[0].text, QStringLiteral("100.0"));
    EXPECT_EQ(x.remaining[1].text, QStringLiteral("1"));
    EXPECT_EQ(x.remaining[1].colour, ResultColour::Black);
    m.requiredCircuitNumber = 2;
    t.design.network.CountIncludedCircuits();
    x = circuitMonitorTexts(m, true);
    EXPECT_EQ(x.remaining[1].text, QStringLiteral("-1"));
    EXPECT_EQ(x.remaining[1].colour, ResultColour::Beyond);
    EXPECT_EQ(x.included[0].text, QStringLiteral("274.3")); // 900 x 0.3048
    EXPECT_EQ(x.lengthHeading, QStringLiteral("Total Circuit Length (m):"));
}

// The export writes the list as shown, every field quoted and followed by a
// comma, '.' decimals under a German locale, and no line break at the end.
TEST(PipingListExport, GermanLocaleQuotedFields) {
    LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    HandNetwork t;
    ASSERT_EQ(t.calc.Calculate(), CalculationOutcome::Completed);
    PipingDisplayOptions o;
    o.circuit = true;
    o.supply = true;
    o.flowRate = true;
    o.groupName = true;
    t.unit(QStringLiteral("CKey - 1")).groupName = QStringLiteral("Module \"A\", north");
    const ResultTable table = ReviewListTable(t.design.network, o, 0, false);
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0].cells[2].text, QStringLiteral("10,00 gpm")) << "the screen keeps the user's mark";
    PipingListRows rows;
    rows.headers = table.headers;
    for (const auto& r : table.rows) {
        QStringList fields;
        for (const auto& c : r.cells)
            fields << c.fileText;
        rows.rows.push_back(fields);
    }
    EXPECT_EQ(QString::fromUtf8(PipingListExportText(rows)),
              QStringLiteral("\"Name\",\"Group Name\",\"Pipe 1 Flow Rate\",\r\n"
                             "\"Circuit 1\",\"Module \"\"A\"\", north\",\"10.00 gpm\",\r\n"
                             "\"Circuit 2\",\"\",\"10.00 gpm\","));
    // Remove Units on Export cuts sub-items at their first blank, never the name.
    EXPECT_EQ(QString::fromUtf8(PipingListExportText(rows, true)),
              QStringLiteral("\"Name\",\"Group Name\",\"Pipe 1 Flow Rate\",\r\n"
                             "\"Circuit 1\",\"Module\",\"10.00\",\r\n"
                             "\"Circuit 2\",\"\",\"10.00\","));
    // An empty list: the heading line alone.
    PipingListRows empty;
    empty.headers = QStringList{QStringLiteral("A"), QStringLiteral("B")};
    EXPECT_EQ(PipingListExportText(empty), QByteArray("\"A\",\"B\","));

    // Written whole; a folder that does not exist fails with a reason and leaves nothing.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pipes.csv"));
    QString error;
    ASSERT_TRUE(WritePipingListExport(path, rows, false, &error)) << error.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), PipingListExportText(rows));
    const QString bad = dir.filePath(QStringLiteral("missing/pipes.csv"));
    EXPECT_FALSE(WritePipingListExport(bad, rows, false, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(bad));
}

// Results of earlier inputs keep their numbers, each marked stale; a run of
// another mode than purging worked out no purge values: dashes, not zeros.
TEST(PipingSummary, StaleNumbersAreShownMarkedAndUncalculatedPurgeIsADash) {
    LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    TestNetwork t;
    t.add({}, CircuitUnit, QStringLiteral("CKey - 0"));
    HydraulicResults r;
    r.available = true;
    r.maxModulePressureDrop[0] = 12.5;
    r.systemPumpPower[0] = 0.18;
    r.minCircuitReynoldsNumber[0] = 3000;
    r.maxCircuitReynoldsNumber[0] = 3100;
    SummaryState s;
    s.results = &r;
    PipingSummary current = BuildPipingSummary(t.design, s);
    for (const char* name :
         {"lblResultsPurgeFlowRate_1", "lblResultsPurgePressureDrop_1", "lblResultsPurgeFlowRate_2",
          "lblResultsPurgePressureDrop_2", "lblRequiredPurgePumpPower_1"})
        EXPECT_EQ(current.text(QLatin1String(name)), QStringLiteral("--")) << name;
    EXPECT_EQ(current.text(QStringLiteral("lblTotalCircPumpPower_1")), QStringLiteral("0.18"));
    EXPECT_FALSE(current.stale);

    s.stale = true;
    const PipingSummary stale = BuildPipingSummary(t.design, s);
    EXPECT_TRUE(stale.stale);
    for (const char* name :
         {"lblResultsSystemPressureDrop_3", "lblTotalCircPumpPower_1", "lblResultsReynoldsRange_1"}) {
        EXPECT_EQ(stale.text(QLatin1String(name)), current.text(QLatin1String(name))) << name;
        EXPECT_NE(current.text(QLatin1String(name)), QStringLiteral("0.0")) << name;
        EXPECT_EQ(stale.labels.value(QLatin1String(name)).colour, ResultColour::Stale) << name;
        EXPECT_NE(current.labels.value(QLatin1String(name)).colour, ResultColour::Stale) << name;
    }
}
