// The hydraulic calculation over small networks, checked against worked
// values and against the laws the results must obey (flows add up at every
// junction, parallel branches lose the same pressure, every path through a
// reverse-return ladder loses the same pressure).
#include "HydraulicsTestNetwork.h"
#include "PipingCalculationFixtures.h"
#include "SmallStack.h"

#include "builder/core/BuilderModel.h"
#include "engineering/core/PipeDiameterList.h"
#include "piping/core/PipingFiles.h"
#include "piping/core/PipingGeneration.h"

#include <array>
#include <bit>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <string_view>

using namespace cvn;
using namespace cvn::piping;
using namespace cvn::piping::test;

namespace {
const QString kOpenLoop = QStringLiteral("Open loop detected.\rPlease close all loops by adding circuits.");
const QString kCircuitWithoutFlow = QStringLiteral("Calculation aborted: a circuit carries no flow.  The "
                                                   "header beside it loses more than the circuits, or a "
                                                   "branch beside it loses nothing.  Enlarge the header pipe "
                                                   "size, put fewer circuits on the module or check "
                                                   "the pipes of this circuit:\r");
} // namespace

// One circuit of 2 x 50 ft of 1 in. bore at 10 gpm, with a viscosity that
// puts 10 gpm at Reynolds number 3000: the circuit loses what 100 ft of that
// pipe loses at 3000, in the transition zone (f = 0.0331655), 10.3168 ft.
TEST(PipingCalculation, SingleCircuitReproducesTheWorkedPressureDrop) {
    TestNetwork t;
    t.add({}, CircuitUnit, QStringLiteral("CKey - 0"));
    t.setFlows(10, 10, 10);
    t.design.fluid.viscosity = viscosityForReynolds(62.4, 10, 1.0, 3000);
    ASSERT_EQ(t.calc.Calculate(), CalculationOutcome::Completed);
    EXPECT_TRUE(t.calc.results.available);
    PipingUnit& c = t.unit(QStringLiteral("CKey - 0"));
    for (int m : {0, 1}) {
        EXPECT_NEAR(t.pipe(c.key, 0, m).reynoldsNumber, 3000, 1e-6) << m;
        EXPECT_NEAR(c.localPressureDrop[m], 10.3168, 5e-4) << m;
        EXPECT_NEAR(c.branchTotalPressureDrop[m], c.localPressureDrop[m], 1e-12);
        EXPECT_EQ(c.childPressureDrop[m], 0.0);
        EXPECT_EQ(c.childPressureDropMax[m], 0.0);
    }
    // Purge mode: water of 62.42 lb/ft3 and 0.000037384927 lbf s/ft2 whatever
    // the fluid: 4.085 ft/s in 1 in. is Reynolds number 17666.
    EXPECT_NEAR(t.pipe(c.key, 1, PurgeFlowMode).velocity, 4.085, 1e-12);
    EXPECT_NEAR(t.pipe(c.key, 1, PurgeFlowMode).reynoldsNumber, 17666, 1.0);
    EXPECT_EQ(t.calc.lastCycleCount, 1);
}

// A key units share belongs to the first of them: the circuit of 2 x 50 ft
// is calculated (10.3168 ft at Reynolds number 3000, as above), and the
// one or three of 2 x 200 ft after it under the same key are not.
TEST(PipingCalculation, SharedKeyBelongsToTheFirstUnit) {
    const QString key = QStringLiteral("CKey - 0");
    for (const int others : {1, 3}) {
        TestNetwork t;
        t.add({}, CircuitUnit, key);
        for (int i = 0; i < others; ++i)
            t.design.network.pipingUnits.push_back(makeUnit(CircuitUnit, key, 200, 1.0));
        t.setFlows(10, 10, 10);
        t.design.fluid.viscosity = viscosityForReynolds(62.4, 10, 1.0, 3000);
        ASSERT_EQ(t.calc.Calculate(), CalculationOutcome::Completed) << others;
        const auto& units = t.design.network.pipingUnits;
        for (int m : {0, 1}) {
            EXPECT_NEAR(units.front()->localPressureDrop[m], 10.3168, 5e-4) << others << " " << m;
            for (size_t i = 1; i < units.size(); ++i)
                EXPECT_EQ(units[i]->pipeSection[0]->pipeFlowInfo[m]->flowRate, 0.0) << others << " " << i;
        }
    }
}

// The order the units are held in is not the tree's: each unit keeps the
// values of its own place in the tree, bit for bit those of the units held
// in tree order, whether they are reversed, rotated or the root comes last.
TEST(PipingCalculation, UnitOrderLeavesEveryUnitItsValues) {
    using Order = std::vector<size_t>;
    const std::vector<Order> orders = {{0, 1, 2, 3}, {3, 2, 1, 0}, {1, 2, 3, 0}, {0, 2, 1, 3}};
    std::map<QString, std::vector<uint64_t>> inTreeOrder;
    for (const Order& order : orders) {
        TestNetwork t;
        t.add({}, PipePairUnit, QStringLiteral("PKey - 0"), 100, 2.0);
        t.add(QStringLiteral("PKey - 0"), CircuitUnit, QStringLiteral("CKey - 1"), 50, 1.0);
        t.add(QStringLiteral("PKey - 0"), CircuitUnit, QStringLiteral("CKey - 2"), 200, 1.0);
        t.add(QStringLiteral("PKey - 0"), CircuitUnit, QStringLiteral("CKey - 3"), 100, 1.25);
        std::vector<PipingUnitPtr> units;
        for (size_t i : order)
            units.push_back(t.design.network.pipingUnits[i]);
        t.design.network.pipingUnits = units;
        t.setFlows(30, 60, 90);
        ASSERT_EQ(t.calc.Calculate(), CalculationOutcome::Completed);
        for (const PipingUnitPtr& u : t.design.network.pipingUnits) {
            std::vector<uint64_t> values;
            for (int m = 0; m < kFlowModeCount; ++m)
                for (double x : {u->localEquivalentFlowRate[m], u->localPressureDrop[m],
                                 u->branchTotalPressureDrop[m], u->pipeSection[0]->pipeFlowInfo[m]->flowRate,
                                 u->pipeSection[1]->pipeFlowInfo[m]->reynoldsNumber})
                    values.push_back(std::bit_cast<uint64_t>(x));
            if (order == orders.front())
                inTreeOrder[u->key] = values;
            else
                EXPECT_EQ(values, inTreeOrder[u->key])
                    << u->key.toStdString() << " order " << order[0] << order[1] << order[2] << order[3];
        }
    }
    ASSERT_EQ(inTreeOrder.size(), 4u);
    // Every circuit carries flow: the units were found, not left empty.
    for (const auto& [key, values] : inTreeOrder)
        EXPECT_GT(std::bit_cast<double>(values[0]), 0.0) << key.toStdString();
}

// Three circuits of different resistance beside one another under a pipe
// pair: the flows add up to the system flow and every circuit loses the
// pressure drop across the group.
TEST(PipingCalculation, ParallelCircuitsShareOnePressureDrop) {
    TestNetwork t;
    PipingUnit& root = t.add({}, PipePairUnit, QStringLiteral("PKey - 0"), 100, 2.0);
    const QStringList circuits = {QStringLiteral("CKey - 1"), QStringLiteral("CKey - 2"),
                                  QStringLiteral("CKey - 3")};
    t.add(root.key, CircuitUnit, circuits[0], 50, 1.0);
    t.add(root.key, CircuitUnit, circuits[1], 200, 1.0);
    t.add(root.key, CircuitUnit, circuits[2], 100, 1.25);
    t.setFlows(30, 60, 90);
    ASSERT_EQ(t.calc.Calculate(), CalculationOutcome::Completed);
    for (int m = 0; m < kFlowModeCount; ++m) {
        const double system = t.design.flowRate[m];
        double sum = 0;
        double largest = 0;
        for (const QString& k : circuits) {
            const PipingUnit& c = t.unit(k);
            sum += c.localEquivalentFlowRate[m];
            EXPECT_NEAR(c.localPressureDrop[m], root.childPressureDrop[m], 1e-9 * root.childPressureDrop[m])
                << m;
            EXPECT_EQ(t.pipe(k, 0, m).flowRate, c.localEquivalentFlowRate[m]);
            largest = std::max(largest, c.branchTotalPressureDrop[m]);
        }
        EXPECT_NEAR(sum, system, 1e-9 * system) << m;
        EXPECT_NEAR(root.localPressureDrop[m],
                    PressureDropAtFlow(root.localEquivalentResistanceCoefficient[m], system), 1e-9);
        EXPECT_NEAR(root.branchTotalPressureDrop[m], root.localPressureDrop[m] + largest, 1e-9);
        // The short circuit carries the most, the long one the least.
        EXPECT_GT(t.unit(circuits[0]).localEquivalentFlowRate[m],
                  t.unit(circuits[1]).localEquivalentFlowRate[m]);
    }
    // Network totals: the root's branch totals cover the whole tree.
    EXPECT_DOUBLE_EQ(root.branchTotalPipeOnlyLength, 2 * (100 + 50 + 200 + 100));
    EXPECT_DOUBLE_EQ(root.childPipeOnlyLength, 2 * (50 + 200 + 100));
}

// A branch without resistance takes its group's flow rather than making it
// vanish; the circuit beside it is then left without flow, and the run
// fails naming it.
TEST(PipingCalculation, ZeroResistanceBranchCarriesTheGroupFlow) {
    TestNetwork t;
    PipingUnit& root = t.add({}, PipePairUnit, QStringLiteral("PKey - 0"), 100, 2.0);
    t.add(root.key, CircuitUnit, QStringLiteral("CKey - 1"), 0.0, 1.0);
    t.add(root.key, CircuitUnit, QStringLiteral("CKey - 2"), 100, 1.0);
    t.setFlows(30, 60, 90);
    ASSERT_EQ(t.calc.Calculate(), CalculationOutcome::Failed);
    EXPECT_EQ(t.seen.texts, QStringList{kCircuitWithoutFlow + QStringLiteral("CKey - 2")});
    EXPECT_EQ(t.seen.selected, QStringList{QStringLiteral("CKey - 2")});
    for (int m = 0; m < kFlowModeCount; ++m) {
        EXPECT_DOUBLE_EQ(t.unit(QStringLiteral("CKey - 1")).localEquivalentFlowRate[m], t.design.flowRate[m]);
        EXPECT_EQ(t.unit(QStringLiteral("CKey - 2")).localEquivalentFlowRate[m], 0.0);
        EXPECT_EQ(root.childPressureDrop[m], 0.0);
    }
}

TEST(PipingCalculation, RefusalsCalculateNothing) {
    struct Case {
        const char* what;
        std::function<void(TestNetwork&)> setUp;
        QString message;
        MessageIcon icon;
    };
    const std::vector<Case> cases = {
        {"no fluid data in peak-load mode", [](TestNetwork& t) { t.options.fluidDataAvailable = false; },
         QStringLiteral("Check fluid selection.\r\n\r\nCalculation aborted."), MessageIcon::Warning},
        {"no flow in the mode shown", [](TestNetwork& t) { t.design.flowRate[0] = 0; },
         QStringLiteral("Peak Load Flow Rate must be greater than 0 gpm."), MessageIcon::None},
        {"a pipe without bore",
         [](TestNetwork& t) { t.unit(QStringLiteral("CKey - 1")).pipeSection[1]->pipeDiameter[1] = 0; },
         QStringLiteral(
             "Calculation aborted: a pipe has no inner diameter.  Check the pipe sizes and types of this "
             "piping unit:\rCKey - 1"),
         MessageIcon::Warning},
    };
    for (const Case& c : cases) {
        TestNetwork t;
        t.add({}, PipePairUnit, QStringLiteral("PKey - 0"));
        t.add(QStringLiteral("PKey - 0"), CircuitUnit, QStringLiteral("CKey - 1"));
        c.setUp(t);
        EXPECT_EQ(t.calc.Calculate(), CalculationOutcome::Refused) << c.what;
        EXPECT_EQ(t.seen.texts, QStringList{c.message}) << c.what;
        EXPECT_EQ(t.seen.icons.value(0), c.icon) << c.what;
        EXPECT_FALSE(t.calc.results.available) << c.what;
        EXPECT_EQ(t.unit(QStringLiteral("CKey - 1")).localEquivalentFlowRate[0], 0.0) << c.what;
    }
    // Purge mode does without the fluid data.
    TestNetwork t;
    t.add({}, CircuitUnit, QStringLiteral("CKey - 0"));
    t.options.fluidDataAvailable = false;
    t.design.currentFlowMode = PurgeFlowMode;
    EXPECT_EQ(t.calc.Calculate(), CalculationOutcome::Completed);
}

TEST(PipingCalculation, OpenLoopsStopTheCalculation) {
    {
        // A branch ending in a pipe pair two levels down.
        TestNetwork t;
        t.add({}, PipePairUnit, QStringLiteral("PKey - 0"));
        t.add(QStringLiteral("PKey - 0"), CircuitUnit, QStringLiteral("CKey - 1"));
        t.add(QStringLiteral("PKey - 0"), PipePairUnit, QStringLiteral("PKey - 2"));
        t.add(QStringLiteral("PKey - 2"), PipePairUnit, QStringLiteral("PKey - 3"));
        EXPECT_EQ(t.calc.Calculate(), CalculationOutcome::Stopped);
        EXPECT_EQ(t.seen.texts, QStringList{kOpenLoop}) << "one open loop, one message";
        EXPECT_EQ(t.seen.icons.value(0), MessageIcon::Warning);
        EXPECT_EQ(t.seen.selected, QStringList{QStringLiteral("PKey - 3")});
        EXPECT_FALSE(t.calc.results.available);
    }
    {
        // The second root, a pipe pair, has no children.
        TestNetwork t;
        t.add({}, CircuitUnit, QStringLiteral("CKey - 0"));
        t.add({}, PipePairUnit, QStringLiteral("PKey - 1"));
        EXPECT_EQ(t.calc.Calculate(), CalculationOutcome::Failed);
        EXPECT_EQ(t.seen.texts, QStringList{QStringLiteral(
                                    "Open loop, root node #2.\rPlease close all loops by adding circuits.")});
        EXPECT_FALSE(t.calc.results.available);
    }
}

namespace {
// A ladder under a pipe pair: circuit C1 beside the head pair RR1, circuit
// C2 beside RR2 under RR1, circuit C3 under RR2 (two pairs, three groups).
struct Ladder : TestNetwork {
    Ladder(double c1 = 150, double c2 = 150, double c3 = 150) {
        add({}, PipePairUnit, QStringLiteral("PKey - 0"), 100, 2.0);
        add(QStringLiteral("PKey - 0"), CircuitUnit, QStringLiteral("CKey - 1"), c1, 1.0);
        add(QStringLiteral("PKey - 0"), ReverseReturnPipePairUnit, QStringLiteral("PRRKey - 2"), 20, 1.5);
        add(QStringLiteral("PRRKey - 2"), CircuitUnit, QStringLiteral("CKey - 3"), c2, 1.0);
        add(QStringLiteral("PRRKey - 2"), ReverseReturnPipePairUnit, QStringLiteral("PRRKey - 4"), 20, 1.5);
        add(QStringLiteral("PRRKey - 4"), CircuitUnit, QStringLiteral("CKey - 5"), c3, 1.0);
        setFlows(30, 45, 60);
    }
    double flow(const char* key, int m) { return unit(QString::fromLatin1(key)).localEquivalentFlowRate[m]; }
    double drop(const char* key, int p, int m) { return pipe(QString::fromLatin1(key), p, m).pressureDrop; }
};
} // namespace

TEST(PipingCalculation, ReverseReturnLadderBalancesEveryPath) {
    Ladder t(100, 160, 220);
    ASSERT_EQ(t.calc.Calculate(), CalculationOutcome::Completed);
    EXPECT_TRUE(t.seen.texts.isEmpty()) << t.seen.texts.join('|').toStdString();
    const PipingUnit& parent = t.unit(QStringLiteral("PKey - 0"));
    for (int m = 0; m < kFlowModeCount; ++m) {
        const double q1 = t.flow("CKey - 1", m), q2 = t.flow("CKey - 3", m), q3 = t.flow("CKey - 5", m);
        const double system = t.design.flowRate[m];
        EXPECT_NEAR(q1 + q2 + q3, system, 1e-6 * system) << m;
        // The supply header carries the groups still to be fed, the return
        // header those already passed.
        EXPECT_NEAR(t.pipe(QStringLiteral("PRRKey - 2"), 0, m).flowRate, q2 + q3, 1e-6 * system);
        EXPECT_NEAR(t.pipe(QStringLiteral("PRRKey - 2"), 1, m).flowRate, q1, 1e-6 * system);
        EXPECT_NEAR(t.pipe(QStringLiteral("PRRKey - 4"), 0, m).flowRate, q3, 1e-6 * system);
        EXPECT_NEAR(t.pipe(QStringLiteral("PRRKey - 4"), 1, m).flowRate, q1 + q2, 1e-6 * system);
        // Every inlet-to-outlet path loses the same pressure.
        const double c1 = t.unit(QStringLiteral("CKey - 1")).localPressureDrop[m];
        const double c2 = t.unit(QStringLiteral("CKey - 3")).localPressureDrop[m];
        const double c3 = t.unit(QStringLiteral("CKey - 5")).localPressureDrop[m];
        const double p1 = c1 + t.drop("PRRKey - 2", 1, m) + t.drop("PRRKey - 4", 1, m);
        const double p2 = t.drop("PRRKey - 2", 0, m) + c2 + t.drop("PRRKey - 4", 1, m);
        const double p3 = t.drop("PRRKey - 2", 0, m) + t.drop("PRRKey - 4", 0, m) + c3;
        EXPECT_NEAR(p1, p2, 1e-4 * p1) << m;
        EXPECT_NEAR(p1, p3, 1e-4 * p1) << m;
        EXPECT_NEAR(parent.childPressureDrop[m], std::max({p1, p2, p3}), 1e-12);
        EXPECT_NEAR(parent.branchTotalPressureDrop[m], parent.localPressureDrop[m] + std::max({p1, p2, p3}),
                    1e-9);
        EXPECT_NEAR(t.unit(QStringLiteral("PRRKey - 2")).branchTotalPressureDrop[m], p2, 1e-12);
        EXPECT_GT(q1, q3) << "the shortest circuit carries the most";
    }
    // The coefficient vector of the smallest ladder has seven entries: R1,
    // S1, G1 + R1, G2, S2 + G3, R2, S2.
    const std::vector<double> k = t.calc.GetResistanceCoefficientKMatrix(0, QStringLiteral("PRRKey - 2"), 2);
    ASSERT_EQ(k.size(), 7u);
    EXPECT_DOUBLE_EQ(k[2] - k[0], t.unit(QStringLiteral("CKey - 1")).localEquivalentResistanceCoefficient[0]);
    EXPECT_DOUBLE_EQ(k[4] - k[6], t.unit(QStringLiteral("CKey - 5")).localEquivalentResistanceCoefficient[0]);
}

// Equal circuits and equal pairs: the first and the last circuit see mirror
// paths and carry the same flow.
TEST(PipingCalculation, SymmetricLadderSplitsSymmetrically) {
    Ladder t;
    ASSERT_EQ(t.calc.Calculate(), CalculationOutcome::Completed);
    for (int m = 0; m < kFlowModeCount; ++m)
        EXPECT_NEAR(t.flow("CKey - 1", m), t.flow("CKey - 5", m), 1e-4 * t.flow("CKey - 1", m)) << m;
}

// A header pipe without resistance passes its flow without loss: the ladder
// still has a solution, and the run finds it (every path loses the same).
TEST(PipingCalculation, HeaderPipeWithoutResistanceIsSolved) {
    Ladder t(100, 160, 220);
    PipingUnit& pair = t.unit(QStringLiteral("PRRKey - 2"));
    pair.pipeSection[0]->Length = 0; // supply pipe of the head pair, no fittings
    ASSERT_EQ(t.calc.Calculate(), CalculationOutcome::Completed);
    EXPECT_TRUE(t.seen.texts.isEmpty()) << t.seen.texts.join('|').toStdString();
    for (int m = 0; m < kFlowModeCount; ++m) {
        const double q1 = t.flow("CKey - 1", m), q2 = t.flow("CKey - 3", m), q3 = t.flow("CKey - 5", m);
        EXPECT_NEAR(q1 + q2 + q3, t.design.flowRate[m], 1e-6 * t.design.flowRate[m]) << m;
        EXPECT_EQ(t.drop("PRRKey - 2", 0, m), 0.0);
        const double c1 = t.unit(QStringLiteral("CKey - 1")).localPressureDrop[m];
        const double c2 = t.unit(QStringLiteral("CKey - 3")).localPressureDrop[m];
        const double c3 = t.unit(QStringLiteral("CKey - 5")).localPressureDrop[m];
        const double p1 = c1 + t.drop("PRRKey - 2", 1, m) + t.drop("PRRKey - 4", 1, m);
        const double p2 = c2 + t.drop("PRRKey - 4", 1, m);
        const double p3 = t.drop("PRRKey - 4", 0, m) + c3;
        EXPECT_NEAR(p1, p2, 1e-5 * p1) << m;
        EXPECT_NEAR(p1, p3, 1e-5 * p1) << m;
    }
}

TEST(PipingCalculation, ReverseReturnLayoutFaults) {
    struct Unit {
        const char* parent;
        int16_t type;
        const char* key;
    };
    struct Case {
        const char* what;
        std::vector<Unit> units;
        QStringList said;
        const char* selected;
    };
    const QString needsParallel = QStringLiteral("Reverse Return system requires at least one circuit in "
                                                 "parallel with each Reverse Return pipe pair.\r");
    const Case cases[] = {
        // Its circuits would carry nothing without the ladder: the run stops.
        {"the head is its parent's only child: no circuit beside it",
         {{"", PipePairUnit, "PKey - 0"},
          {"PKey - 0", ReverseReturnPipePairUnit, "PRRKey - 1"},
          {"PRRKey - 1", CircuitUnit, "CKey - 2"},
          {"PRRKey - 1", ReverseReturnPipePairUnit, "PRRKey - 3"},
          {"PRRKey - 3", CircuitUnit, "CKey - 4"}},
         {needsParallel + QStringLiteral("PRRKey - 1")},
         "PRRKey - 1"},
        {"beside the head only a pipe pair, no circuit: both messages name the head",
         {{"", PipePairUnit, "PKey - 0"},
          {"PKey - 0", PipePairUnit, "PKey - 1"},
          {"PKey - 1", CircuitUnit, "CKey - 2"},
          {"PKey - 0", ReverseReturnPipePairUnit, "PRRKey - 3"},
          {"PRRKey - 3", CircuitUnit, "CKey - 4"},
          {"PRRKey - 3", ReverseReturnPipePairUnit, "PRRKey - 5"},
          {"PRRKey - 5", CircuitUnit, "CKey - 6"}},
         {QStringLiteral("Reverse return system requires \rat least one circuit per pipe pair.\rPRRKey - 3"),
          needsParallel + QStringLiteral("PRRKey - 3")},
         "PRRKey - 3"},
        {"one pair only: fewer than three circuit groups",
         {{"", PipePairUnit, "PKey - 0"},
          {"PKey - 0", CircuitUnit, "CKey - 1"},
          {"PKey - 0", ReverseReturnPipePairUnit, "PRRKey - 2"},
          {"PRRKey - 2", CircuitUnit, "CKey - 3"}},
         {QStringLiteral(
             "Reverse Return system requires a minimum of 2 cascaded Reverse Return pipe pairs (3 "
             "Circuits).\rPRRKey - 2")},
         nullptr},
    };
    for (const Case& c : cases) {
        TestNetwork t;
        for (const Unit& u : c.units)
            t.add(QString::fromLatin1(u.parent), u.type, QString::fromLatin1(u.key));
        EXPECT_EQ(t.calc.Calculate(), CalculationOutcome::Stopped) << c.what;
        EXPECT_EQ(t.seen.texts, c.said) << c.what;
        if (c.selected) {
            EXPECT_EQ(t.seen.selected.value(0), QString::fromLatin1(c.selected)) << c.what;
        }
        EXPECT_FALSE(t.calc.results.available) << c.what;
    }
}

// A Stop handled at any of the run's event points (its start, every step of
// the network solution, the two ladder steps of the filling pass) leaves no
// result on show.
TEST(PipingCalculation, StoppedCalculationShowsNoResults) {
    Ladder full(100, 160, 220);
    int calls = 0;
    full.calc.processEvents = [&] { ++calls; };
    EXPECT_EQ(full.calc.Calculate(), CalculationOutcome::Completed);
    EXPECT_GE(full.calc.lastPassCount, 3) << "at least one step per flow mode";
    EXPECT_EQ(calls, 1 + full.calc.lastPassCount + 2) << "the start, each step and the two ladder steps";
    for (int stopAt = 1; stopAt <= calls; ++stopAt) {
        Ladder t(100, 160, 220);
        int seen = 0;
        t.calc.processEvents = [&] {
            if (++seen == stopAt) t.calc.requestStop();
        };
        EXPECT_EQ(t.calc.Calculate(), CalculationOutcome::Stopped) << stopAt;
        EXPECT_FALSE(t.calc.results.available) << stopAt;
        EXPECT_LE(seen, stopAt + 1) << "no step starts after the Stop";
    }
}

TEST(PipingCalculation, PurgeFlowAdjustmentRule) {
    struct Case {
        double v0, v1, expectedFlow;
        bool changed;
    };
    // Target 2.0 ft/s, purge flow 90 gpm; the slower pipe of the slowest circuit counts.
    const std::vector<Case> cases = {
        {1.5, 3.0, 120, true},   // 90 x 2.0 / 1.5
        {3.0, 1.5, 120, true},   // the return pipe is slower
        {1.997, 2.5, 90, false}, // within 0.005 ft/s
        {1.99, 2.5, 90 * 2.0 / 1.99, true},
        {2.6, 2.6, 90 * 2.0 / 2.6, true}, // too fast: the flow comes down
    };
    for (const Case& c : cases) {
        TestNetwork t;
        t.add({}, PipePairUnit, QStringLiteral("PKey - 0"));
        PipingUnit& circuit = t.add(QStringLiteral("PKey - 0"), CircuitUnit, QStringLiteral("CKey - 1"));
        t.unit(QStringLiteral("PKey - 0")).pipeSection[0]->pipeFlowInfo[PurgeFlowMode]->velocity = 0.5;
        circuit.pipeSection[0]->pipeFlowInfo[PurgeFlowMode]->velocity = c.v0;
        circuit.pipeSection[1]->pipeFlowInfo[PurgeFlowMode]->velocity = c.v1;
        t.options.autoFlow = true;
        EXPECT_EQ(t.calc.AutoAdjustPurgeFlowRate(), c.changed) << c.v0;
        EXPECT_NEAR(t.design.flowRate[PurgeFlowMode], c.expectedFlow, 1e-9) << c.v0;
        t.options.autoFlow = false;
        EXPECT_FALSE(t.calc.AutoAdjustPurgeFlowRate());
    }
}

namespace {
// Two GHX modules: runouts M1 (three short circuits) and M2 (two long ones).
struct TwoModules : TestNetwork {
    TwoModules(bool valves = false) {
        add({}, PipePairUnit, QStringLiteral("PKey - 0"), 100, 3.0);
        for (int module = 0; module < 2; ++module) {
            const QString runout = QStringLiteral("PKey - M%1").arg(module + 1);
            PipingUnit& r = add(QStringLiteral("PKey - 0"), PipePairUnit, runout, 30, 2.0);
            r.isModuleRunout = true;
            r.unitTypeSpecifier[0] = 1;
            if (valves) {
                r.includesBalancingValve = true;
                addFitting(r, SupplyFittings, kBalancingValveFitting, 0);
            }
            const int circuits = module == 0 ? 3 : 2;
            for (int c = 0; c < circuits; ++c)
                add(runout, CircuitUnit, QStringLiteral("CKey - %1%2").arg(module).arg(c),
                    module == 0 ? 150 : 400, 1.0);
        }
        setFlows(40, 50, 60);
    }
};
} // namespace

TEST(PipingCalculation, PurgeRunSettlesOnTheTargetVelocity) {
    TwoModules t;
    t.design.currentFlowMode = PurgeFlowMode;
    t.options.autoFlow = true;
    ASSERT_EQ(t.calc.Calculate(), CalculationOutcome::Completed);
    EXPECT_GT(t.calc.lastCycleCount, 1);
    double slowest = 1e9;
    for (const auto& u : t.design.network.pipingUnits)
        if (u->unitType == CircuitUnit)
            for (int p = 0; p < 2; ++p)
                slowest = std::min(slowest, u->pipeSection[p]->pipeFlowInfo[PurgeFlowMode]->velocity);
    EXPECT_NEAR(slowest, 2.0, 0.005);
    // The slowest module (the long circuits of M2) gives the purge results.
    const PipingUnit& m2 = t.unit(QStringLiteral("PKey - M2"));
    const HydraulicResults& r = t.calc.results;
    EXPECT_EQ(r.purgeFlowRate, m2.pipeSection[0]->pipeFlowInfo[PurgeFlowMode]->flowRate);
    EXPECT_EQ(r.purgePressureDrop, m2.branchTotalPressureDrop[PurgeFlowMode]);
    EXPECT_NEAR(r.purgePumpPower, r.purgeFlowRate * r.purgePressureDrop / (0.6 * 3960), 1e-12);
    EXPECT_TRUE(r.purgeFlowSettled);
    EXPECT_EQ(r.moduleCount, 2);
}

TEST(PipingCalculation, PurgeAdjustmentIsBounded) {
    TwoModules t;
    t.design.currentFlowMode = PurgeFlowMode;
    t.options.autoFlow = true;
    t.calc.purgeAdjustmentLimit = 2;
    ASSERT_EQ(t.calc.Calculate(), CalculationOutcome::Completed);
    EXPECT_EQ(t.calc.lastCycleCount, 2);
    EXPECT_FALSE(t.calc.results.purgeFlowSettled);
    ASSERT_EQ(t.seen.texts.size(), 1);
    EXPECT_TRUE(t.seen.texts[0].startsWith(QStringLiteral("The purging flow rate did not settle")));
    // The flow kept is the one the results were calculated with.
    EXPECT_NEAR(t.unit(QStringLiteral("PKey - 0")).pipeSection[0]->pipeFlowInfo[PurgeFlowMode]->flowRate,
                t.design.flowRate[PurgeFlowMode], 1e-9);
}

// A circuit that carries no purge flow cannot be brought to the target by
// scaling the system flow: the flow stays and the run fails naming it.
TEST(PipingCalculation, PurgeAdjustmentWithAnIdleCircuit) {
    TestNetwork t;
    t.add({}, PipePairUnit, QStringLiteral("PKey - 0"), 100, 2.0);
    t.add(QStringLiteral("PKey - 0"), CircuitUnit, QStringLiteral("CKey - 1"), 0.0, 1.0);
    t.add(QStringLiteral("PKey - 0"), CircuitUnit, QStringLiteral("CKey - 2"), 100, 1.0);
    t.design.currentFlowMode = PurgeFlowMode;
    t.options.autoFlow = true;
    EXPECT_EQ(t.calc.Calculate(), CalculationOutcome::Failed);
    EXPECT_EQ(t.design.flowRate[PurgeFlowMode], 90.0);
    EXPECT_EQ(t.seen.texts, QStringList{kCircuitWithoutFlow + QStringLiteral("CKey - 2")});
    EXPECT_EQ(t.calc.lastCycleCount, 1);
}

TEST(PipingCalculation, WorkedDutiesAndVolumes) {
    TestNetwork t;
    PipingUnit& root = t.add({}, PipePairUnit, QStringLiteral("PKey - 0"));
    // Pump duty: 30 ft of head at 120 gpm and 60 % is 30 x 120 / (0.6 x 3960)
    // = 1.515 hp; 360 kBtu/h is 30 tons, so 5.05 hp per 100 tons.
    root.circulationPumpExists = true;
    root.branchTotalPressureDrop[0] = 30;
    root.pipeSection[0]->pipeFlowInfo[0]->flowRate = 120;
    auto pump = std::make_shared<CirculationPumpInfo>();
    pump->associationKey = root.key;
    pump->pumpMotorEfficiency = 60;
    t.design.network.circPump.push_back(pump);
    t.design.analytic.peakLoad = 360;
    t.calc.CalculateCirculationPumpDuty();
    EXPECT_NEAR(t.calc.results.systemPumpPower[0], 1.515, 5e-4);
    EXPECT_NEAR(t.calc.results.pumpPowerPer100Tons[0], 5.05, 5e-3);
    pump->pumpMotorEfficiency = 0;
    t.calc.CalculateCirculationPumpDuty();
    EXPECT_EQ(t.calc.results.systemPumpPower[0], 0.0);
    pump->pumpMotorEfficiency = 60;
    pump->associationKey = QStringLiteral("CKey - 7"); // a pump of another unit
    t.calc.CalculateCirculationPumpDuty();
    EXPECT_EQ(t.calc.results.systemPumpPower[0], 0.0);

    // Purge pump: 90 gpm against 50 ft at 60 % is 4500 / 2376 = 1.894 hp.
    t.calc.results.purgeFlowRate = 90;
    t.calc.results.purgePressureDrop = 50;
    t.calc.CalculatePurgePumpPower();
    EXPECT_NEAR(t.calc.results.purgePumpPower, 1.894, 5e-4);
    t.design.analytic.purgePumpMotorEfficiency = 0;
    t.calc.CalculatePurgePumpPower();
    EXPECT_EQ(t.calc.results.purgePumpPower, 0.0);

    // A coaxial circuit as the whole network: its volume is the annulus,
    // 10 - 2 - 3.1415 ((1/24)^2 - (0.8/24)^2) 100 x 7.48052 = 6.531 US gal.
    TestNetwork coax;
    PipingUnit& c = coax.add({}, CircuitUnit, QStringLiteral("CKey - 0"), 100, 0.8);
    c.unitTypeSpecifier[1] = 3;
    c.pipeSection[0]->pipeDiameter[0] = 1.0;
    c.pipeSection[0]->pipeFluidVolume = 2;
    c.pipeSection[1]->pipeFluidVolume = 10;
    ASSERT_EQ(coax.calc.Calculate(), CalculationOutcome::Completed);
    EXPECT_NEAR(c.branchTotalFluidVolume, 6.531, 5e-4);
}

TEST(PipingCalculation, CircuitStatistics) {
    TwoModules t;
    ASSERT_EQ(t.calc.Calculate(), CalculationOutcome::Completed);
    const HydraulicResults& r = t.calc.results;
    EXPECT_DOUBLE_EQ(r.totalCircuitPipeLength, 3 * 2 * 150 + 2 * 2 * 400);
    for (int m = 0; m < kFlowModeCount; ++m) {
        double lo = 1e300, hi = -1e300, module = 0;
        for (const auto& u : t.design.network.pipingUnits) {
            if (u->unitType == CircuitUnit)
                for (int p = 0; p < 2; ++p) {
                    lo = std::min(lo, u->pipeSection[p]->pipeFlowInfo[m]->reynoldsNumber);
                    hi = std::max(hi, u->pipeSection[p]->pipeFlowInfo[m]->reynoldsNumber);
                }
            if (u->isModuleRunout) module = std::max(module, u->branchTotalPressureDrop[m]);
        }
        EXPECT_EQ(r.minCircuitReynoldsNumber[m], lo);
        EXPECT_EQ(r.maxCircuitReynoldsNumber[m], hi);
        EXPECT_GT(hi, lo) << "long and short circuits differ";
        EXPECT_EQ(r.maxModulePressureDrop[m], module);
        EXPECT_GT(module, 0.0);
    }
    EXPECT_TRUE(r.balancingValveButtonsShown == false) << "no runout carries a valve";
}

TEST(PipingCalculation, HeaderSizingBringsHeadersIntoTheBand) {
    modPipeDiameterList::InitializePipeDiameterList();
    auto velocityAt = [](double flow, int size, int type) {
        return FlowVelocity(flow, modPipeDiameterList::GetPipeDiameter(1, size, type));
    };
    struct Case {
        const char* what;
        int size;
        double flow;
    };
    const std::vector<Case> cases = {
        {"too slow: smaller sizes", 9, 12.0},
        {"too fast: larger sizes", 2, 80.0},
        {"inside the band: kept", 6, 25.0},
    };
    for (const Case& c : cases) {
        TestNetwork t;
        PipingUnit& header = t.add({}, PipePairUnit, QStringLiteral("PKey - 0"));
        PipingUnit& circuit = t.add({}, CircuitUnit, QStringLiteral("CKey - 1"));
        t.design.fluid.purgingTargetVelocity[0] = 2.0;
        t.design.fluid.purgingTargetVelocity[1] = 8.0;
        t.options.autoSize = true;
        for (PipingUnit* u : {&header, &circuit})
            for (int p = 0; p < 2; ++p) {
                Pipe& pipe = *u->pipeSection[p];
                pipe.pipeSize = static_cast<int16_t>(c.size);
                pipe.pipeType = t.design.sizeOptions.pipeTypeBySize[c.size];
                pipe.pipeFlowInfo[PurgeFlowMode]->flowRate = c.flow;
                pipe.pipeFlowInfo[PurgeFlowMode]->velocity = velocityAt(c.flow, c.size, pipe.pipeType);
            }
        t.calc.AutoSizeHeaders();
        for (int p = 0; p < 2; ++p) {
            const Pipe& pipe = *header.pipeSection[p];
            const double v = pipe.pipeFlowInfo[PurgeFlowMode]->velocity;
            EXPECT_NEAR(v, velocityAt(c.flow, pipe.pipeSize, pipe.pipeType), 1e-12) << c.what;
            EXPECT_GT(v + 0.02, 2.0) << c.what;
            EXPECT_LT(v + 0.02, 8.0) << c.what;
            if (c.size == 6) {
                EXPECT_EQ(pipe.pipeSize, c.size) << c.what;
            } else if (pipe.pipeSize < c.size) {
                // Stepped down: the next larger size is too slow.
                EXPECT_LE(velocityAt(c.flow, pipe.pipeSize + 1, pipe.pipeType) + 0.02, 2.0 + 1e-9) << c.what;
            } else {
                // Stepped up: the next smaller size is too fast.
                EXPECT_GT(pipe.pipeSize, c.size) << c.what;
                EXPECT_GE(velocityAt(c.flow, pipe.pipeSize - 1, pipe.pipeType) + 0.02, 8.0 - 1e-9) << c.what;
            }
            if (pipe.pipeSize < c.size) {
                EXPECT_EQ(pipe.pipeType, t.design.sizeOptions.pipeTypeBySize[pipe.pipeSize])
                    << "the type of the size";
            } else {
                EXPECT_EQ(pipe.pipeType, t.design.sizeOptions.pipeTypeBySize[c.size])
                    << "stepping up keeps the type";
            }
        }
        EXPECT_EQ(circuit.pipeSection[0]->pipeSize, c.size) << "circuits keep their sizes";
    }
    // Beyond the largest size: the message, and no later pipe is sized.
    TestNetwork t;
    PipingUnit& header = t.add({}, PipePairUnit, QStringLiteral("PKey - 0"));
    t.options.autoSize = true;
    for (int p = 0; p < 2; ++p) {
        header.pipeSection[p]->pipeSize = 21;
        header.pipeSection[p]->pipeFlowInfo[PurgeFlowMode]->velocity = 500;
    }
    t.calc.AutoSizeHeaders();
    EXPECT_EQ(t.seen.texts, QStringList{QStringLiteral("Pipe size limit reached.  Auto-size abort.")});
    EXPECT_EQ(header.pipeSection[0]->pipeSize, 21);
}

TEST(PipingCalculation, BalancingValvesEvenOutTheModules) {
    TwoModules t(true);
    t.design.analytic.balancingValveFittingRate = 10000;
    t.design.analytic.balancingValveThreshold = 20;
    ASSERT_EQ(t.calc.Calculate(), CalculationOutcome::Completed);
    EXPECT_TRUE(t.calc.results.balancingValveButtonsShown);
    t.calc.CalculateModuleAverageReynoldsNumbers();
    const std::vector<double> before = t.calc.results.moduleAverageReynoldsNumber;
    ASSERT_EQ(before.size(), 2u);
    ASSERT_GT(before[0], before[1]) << "the short circuits of M1 run faster";
    t.calc.RunBalancingValveIteration();
    ASSERT_FALSE(t.seen.texts.isEmpty());
    EXPECT_EQ(t.seen.texts.last(), QStringLiteral("Balancing valve calculation complete."));
    EXPECT_TRUE(t.design.balancingValvesIncluded);
    const std::vector<double>& after = t.calc.results.moduleAverageReynoldsNumber;
    const double spreadAfter = std::fabs(after[0] - after[1]) / std::sqrt(2.0);
    EXPECT_LE(spreadAfter, 20.0) << "sample deviation of two values";
    EXPECT_LT(spreadAfter, std::fabs(before[0] - before[1]) / std::sqrt(2.0) / 10);
    // Only the faster module's valve was opened up.
    EXPECT_GT(t.unit(QStringLiteral("PKey - M1")).fittingList[0]->fitting[1]->eqvLength, 0.0);
    EXPECT_EQ(t.unit(QStringLiteral("PKey - M2")).fittingList[0]->fitting[1]->eqvLength, 0.0);

    // Without valves: nothing to adjust.
    TwoModules none;
    ASSERT_EQ(none.calc.Calculate(), CalculationOutcome::Completed);
    none.calc.RunBalancingValveIteration();
    EXPECT_EQ(none.seen.texts, (QStringList{QStringLiteral("Balancing valve fitting not found."),
                                            QStringLiteral("Calculation error. Check pipe layout.")}));
    EXPECT_FALSE(none.design.balancingValvesIncluded);
}

TEST(PipingCalculation, CalculateAllKeepsThePurgeResults) {
    TwoModules t;
    std::vector<int> modes;
    QStringList status;
    t.calc.showStatus = [&](const QString& s) { status << s; };
    ASSERT_EQ(t.calc.CalculateAllModes(), CalculationOutcome::Completed);
    EXPECT_EQ(status, (QStringList{QStringLiteral("Calculating PURGE Sizes, Flows, and Variables"),
                                   QStringLiteral("Calculating PEAK Sizes, Flows, and Variables")}));
    EXPECT_EQ(t.design.currentFlowMode, PeakLoadFlowMode);
    EXPECT_FALSE(t.options.autoFlow);
    EXPECT_FALSE(t.options.autoSize);
    const HydraulicResults& r = t.calc.results;
    EXPECT_TRUE(r.available);
    // The purge results of the purge runs, kept across the peak run.
    const PipingUnit& m2 = t.unit(QStringLiteral("PKey - M2"));
    EXPECT_EQ(r.purgeFlowRate, m2.pipeSection[0]->pipeFlowInfo[PurgeFlowMode]->flowRate);
    EXPECT_GT(r.purgePumpPower, 0.0);

    // No purge flow: nothing is calculated.
    TwoModules z;
    z.design.flowRate[PurgeFlowMode] = 0;
    EXPECT_NE(z.calc.CalculateAllModes(), CalculationOutcome::Completed);
    EXPECT_EQ(z.seen.texts, (QStringList{QStringLiteral("Purging Flow Rate must be greater than 0 gpm."),
                                         QStringLiteral("Calculation aborted.")}));
    EXPECT_FALSE(z.calc.results.available);
    EXPECT_EQ(z.unit(QStringLiteral("PKey - M1")).localEquivalentFlowRate[0], 0.0);

    // A Stop during the purge phase ends Calculate All without results.
    TwoModules s;
    s.calc.processEvents = [&] { s.calc.requestStop(); };
    EXPECT_EQ(s.calc.CalculateAllModes(), CalculationOutcome::Stopped);
    EXPECT_EQ(s.seen.texts, QStringList{QStringLiteral("Calculation aborted.")});
    EXPECT_FALSE(s.calc.results.available);
    EXPECT_EQ(s.calc.results.purgeFlowRate, 0.0);
}

// ---------------------------------------------------------------------------
// A second solution of the same networks, written apart from the engine:
// Darcy-Weisbach with the laminar law below Reynolds number 2000, the
// turbulent friction fit (log10 taken exactly) from 4000 and between them
// the cubic in Re / 2000 that meets both in value and slope,
// Reynolds number in US units with g = 32.174 ft/s2, and the circuit flows
// of a reverse-return ladder (or of plain parallel circuits, a ladder whose
// headers lose nothing) found by Newton's method on the path equations.

namespace {

struct Fluid {
    double density;   // lb/ft3
    double viscosity; // lbf s/ft2
};
constexpr Fluid kPurgeWater{62.42, 0.000037384927};

double turbulentFit(double re) {
    const double L = std::log10(re);
    return std::pow(10.0, -(0.0030466 * L * L * L - 0.072988 * L * L + 0.71359 * L - 0.37616));
}

double frictionFactor(double re) {
    if (re <= 2000) return 64 / re;
    if (re >= 4000) return turbulentFit(re);
    // a + b R + c R^2 + d R^3 with value 0.032 and slope -0.032 at R = 1,
    // the fit's value and slope at R = 2: solved once by elimination.
    static const std::array<double, 4> x = [] {
        const double h = 1e-3;
        const double fa = turbulentFit(4000);
        const double slope = (turbulentFit(4000 + h) - turbulentFit(4000 - h)) / (2 * h) * 2000;
        double m[4][5] = {{1, 1, 1, 1, 0.032}, {0, 1, 2, 3, -0.032}, {1, 2, 4, 8, fa}, {0, 1, 4, 12, slope}};
        for (int k = 0; k < 4; ++k)
            for (int i = k + 1; i < 4; ++i) {
                const double f = m[i][k] / m[k][k];
                for (int j = k; j < 5; ++j)
                    m[i][j] -= f * m[k][j];
            }
        std::array<double, 4> r{};
        for (int k = 3; k >= 0; --k) {
            double t = m[k][4];
            for (int j = k + 1; j < 4; ++j)
                t -= m[k][j] * r[size_t(j)];
            r[size_t(k)] = t / m[k][k];
        }
        return r;
    }();
    const double R = re / 2000;
    return x[0] + R * (x[1] + R * (x[2] + R * x[3]));
}

// Head (ft of water) lost by q gpm in `length` ft of a bore of `bore` in.
double headOfWater(double q, double length, double bore, const Fluid& fluid) {
    if (q <= 0 || length <= 0) return 0;
    const double d = bore / 12.0;
    const double v = q * 0.133680556 / 60.0 / (M_PI / 4 * d * d);
    const double re = fluid.density / 32.174 * v * d / fluid.viscosity;
    const double h = frictionFactor(re) * length / d * v * v / (2 * 32.174); // ft of the fluid
    return h * fluid.density / 62.428;
}

struct LadderShape {
    std::vector<double> circuitLength;                       // ft of each pipe of circuit 1..N
    double circuitBore = 1.0;                                // in
    double headerLength = 0, headerBore = 1.5;               // each pipe of each pair
    double supplyFittingLength = 0, returnFittingLength = 0; // equivalent ft per pair side
};

// Bores of each pair's supply and return pipe (in), where they differ from
// pair to pair (sized headers); empty: the shape's headerBore throughout.
struct HeaderBores {
    std::vector<double> supply, ret;
};

struct LadderSolution {
    std::vector<double> flows; // per circuit, gpm
    double pathHead = 0;       // ft of water, inlet to outlet
};

double pathHead(const LadderShape& s, const Fluid& fluid, const std::vector<double>& q, size_t group,
                const HeaderBores& bores) {
    const size_t n = q.size();
    double h = headOfWater(q[group], 2 * s.circuitLength[group], s.circuitBore, fluid);
    for (size_t j = 0; j + 1 < n; ++j) {
        if (j < group) { // supply side of pair j + 1 feeds the groups after it
            double flow = 0;
            for (size_t i = j + 1; i < n; ++i)
                flow += q[i];
            h += headOfWater(flow, s.headerLength + s.supplyFittingLength,
                             bores.supply.empty() ? s.headerBore : bores.supply[j], fluid);
        } else { // return side of pair j + 1 carries the groups up to it
            double flow = 0;
            for (size_t i = 0; i <= j; ++i)
                flow += q[i];
            h += headOfWater(flow, s.headerLength + s.returnFittingLength,
                             bores.ret.empty() ? s.headerBore : bores.ret[j], fluid);
        }
    }
    return h;
}

LadderSolution solveLadder(const LadderShape& s, const Fluid& fluid, double Q,
                           const HeaderBores& bores = {}) {
    const size_t n = s.circuitLength.size();
    std::vector<double> q(n, Q / static_cast<double>(n));
    auto residuals = [&](const std::vector<double>& x) {
        std::vector<double> f(n);
        f[0] = std::accumulate(x.begin(), x.end(), 0.0) - Q;
        const double first = pathHead(s, fluid, x, 0, bores);
        for (size_t L = 1; L < n; ++L)
            f[L] = pathHead(s, fluid, x, L, bores) - first;
        return f;
    };
    for (int iteration = 0; iteration < 100; ++iteration) {
        const std::vector<double> f = residuals(q);
        std::vector<std::vector<double>> a(n, std::vector<double>(n + 1));
        const double step = 1e-7 * Q;
        for (size_t j = 0; j < n; ++j) {
            std::vector<double> x = q;
            x[j] += step;
            const std::vector<double> g = residuals(x);
            for (size_t i = 0; i < n; ++i)
                a[i][j] = (g[i] - f[i]) / step;
        }
        for (size_t i = 0; i < n; ++i)
            a[i][n] = -f[i];
        for (size_t k = 0; k < n; ++k) { // Gaussian elimination, partial pivoting
            size_t pivot = k;
            for (size_t i = k + 1; i < n; ++i)
                if (std::fabs(a[i][k]) > std::fabs(a[pivot][k])) pivot = i;
            std::swap(a[k], a[pivot]);
            for (size_t i = k + 1; i < n; ++i) {
                const double factor = a[i][k] / a[k][k];
                for (size_t j = k; j <= n; ++j)
                    a[i][j] -= factor * a[k][j];
            }
        }
        std::vector<double> dq(n);
        for (size_t k = n; k-- > 0;) {
            double sum = a[k][n];
            for (size_t j = k + 1; j < n; ++j)
                sum -= a[k][j] * dq[j];
            dq[k] = sum / a[k][k];
        }
        double largest = 0;
        for (size_t i = 0; i < n; ++i) {
            q[i] += dq[i];
            largest = std::max(largest, std::fabs(dq[i]));
        }
        if (largest < 1e-11 * Q) break;
    }
    return {q, pathHead(s, fluid, q, 0, bores)};
}

// The shape as a tree under a root pipe pair: a reverse-return ladder (the
// first circuit beside the head pair, one circuit beside each later pair,
// the last under the last pair), or all circuits beside one another.
struct ShapedNetwork : TestNetwork {
    QStringList circuits;
    QStringList pairs;
    ShapedNetwork(const LadderShape& s, bool reverseReturn) {
        PipingUnit& root = add({}, PipePairUnit, QStringLiteral("PKey - 0"), 100, 3.0);
        QString level = root.key;
        const size_t n = s.circuitLength.size();
        for (size_t i = 0; i < n; ++i) {
            circuits << QStringLiteral("CKey - %1").arg(2 * i + 1);
            add(level, CircuitUnit, circuits.back(), s.circuitLength[i], s.circuitBore);
            if (reverseReturn && i + 1 < n) {
                pairs << QStringLiteral("PRRKey - %1").arg(2 * i + 2);
                PipingUnit& pair =
                    add(level, ReverseReturnPipePairUnit, pairs.back(), s.headerLength, s.headerBore);
                if (s.supplyFittingLength > 0) addFitting(pair, SupplyFittings, 3, s.supplyFittingLength);
                if (s.returnFittingLength > 0) addFitting(pair, ReturnFittings, 4, s.returnFittingLength);
                level = pair.key;
            }
        }
    }
};

} // namespace

// The engine's circuit flows and the head across the circuits agree with
// the second solution, whichever regime the circuits run in. The glycol
// field puts its circuits in the transition zone at 24 and 30 gpm and in
// turbulent flow at 48 gpm; earlier the friction factor's step at
// Reynolds number 2000 left it unsettled at 24 gpm (up to 17.7 % off) and
// unsolved at 30 and 48 gpm.
namespace {
const Fluid kGlycol{64.3, 8e-5};
const LadderShape kGlycolField{{150, 240, 110, 200, 180, 260, 130, 220}, 1.0, 20, 1.5, 40, 15};

// Runs the shape at one flow in every mode; checks the run settled without
// a message and returns its circuit flows per mode.
std::array<std::vector<double>, kFlowModeCount> settledFlows(const LadderShape& shape, bool reverseReturn,
                                                             const Fluid& loop, double flow,
                                                             const std::string& what) {
    ShapedNetwork t(shape, reverseReturn);
    t.setFlows(flow, flow, flow);
    t.design.fluid.fluidDensity = loop.density;
    t.design.fluid.viscosity = loop.viscosity;
    std::array<std::vector<double>, kFlowModeCount> flows;
    EXPECT_EQ(t.calc.Calculate(), CalculationOutcome::Completed) << what;
    EXPECT_TRUE(t.seen.texts.isEmpty()) << what << ": " << t.seen.texts.join('|').toStdString();
    EXPECT_TRUE(t.calc.results.flowsSettled) << what;
    for (int m = 0; m < kFlowModeCount; ++m)
        for (const QString& c : t.circuits)
            flows[size_t(m)].push_back(t.unit(c).localEquivalentFlowRate[m]);
    return flows;
}
} // namespace

TEST(PipingCalculation, FlowsSettleOnTheNetworkSolution) {
    const Fluid loop{62.4, 2.5e-5};
    const Fluid water{62.4, 3.73849e-5};
    const std::vector<double> unequal = {120, 180, 150, 260, 90, 300, 210, 140, 330, 170};
    struct Case {
        const char* what;
        LadderShape shape;
        bool reverseReturn;
        Fluid fluid;
        std::array<double, 3> flows;
        // The second solution takes log10 exactly where the engine's fit
        // takes ln 10 as 2.303: 2e-4 in the friction of turbulent headers.
        double tolerance = 2e-4;
    };
    const std::vector<Case> cases = {
        {"reverse return, 10 unequal circuits", {unequal, 1.0, 20, 1.5}, true, loop, {40, 28, 55}},
        {"reverse return, header fittings",
         {{150, 240, 110, 200}, 1.0, 25, 1.25, 40, 15},
         true,
         loop,
         {40, 28, 55}},
        {"plain parallel, 5 unequal circuits", {{60, 400, 150, 250, 90}, 1.0}, false, loop, {40, 28, 55}},
        {"glycol field, 24 gpm (transition)", kGlycolField, true, kGlycol, {24, 24, 24}},
        {"glycol field, 30 gpm", kGlycolField, true, kGlycol, {30, 30, 30}},
        {"glycol field, 48 gpm", kGlycolField, true, kGlycol, {48, 48, 48}},
        {"water field, 24 gpm", kGlycolField, true, water, {24, 30, 48}},
        {"laminar glycol field, 6 gpm", kGlycolField, true, kGlycol, {6, 6, 6}},
        {"reverse return, 40 circuits (header losses weigh most)",
         {std::vector<double>(40, 200.0), 1.0, 10, 2.0, 5, 5},
         true,
         kGlycol,
         {60, 90, 150},
         5e-4},
    };
    for (const Case& c : cases) {
        ShapedNetwork t(c.shape, c.reverseReturn);
        t.setFlows(c.flows[0], c.flows[1], c.flows[2]);
        t.design.fluid.fluidDensity = c.fluid.density;
        t.design.fluid.viscosity = c.fluid.viscosity;
        ASSERT_EQ(t.calc.Calculate(), CalculationOutcome::Completed) << c.what;
        EXPECT_TRUE(t.seen.texts.isEmpty()) << c.what << ": " << t.seen.texts.join('|').toStdString();
        EXPECT_TRUE(t.calc.results.flowsSettled) << c.what;
        for (int m = 0; m < kFlowModeCount; ++m) {
            const Fluid& fluid = m == PurgeFlowMode ? kPurgeWater : c.fluid;
            const LadderSolution expected = solveLadder(c.shape, fluid, t.design.flowRate[m]);
            for (qsizetype i = 0; i < t.circuits.size(); ++i)
                EXPECT_NEAR(t.unit(t.circuits[i]).localEquivalentFlowRate[m], expected.flows[size_t(i)],
                            c.tolerance * expected.flows[size_t(i)])
                    << c.what << ", mode " << m << ", circuit " << i + 1;
            // The head across the circuit group, header fittings included
            // (g and the friction fit differ from the engine's in the fifth digit).
            EXPECT_NEAR(t.unit(QStringLiteral("PKey - 0")).childPressureDrop[m], expected.pathHead,
                        2e-3 * expected.pathHead)
                << c.what << ", mode " << m;
        }
    }
}

// A sweep of the system flow through the laminar, transition and turbulent
// ranges of the circuits (Reynolds number about 700 to 5000), on water and
// on glycol: every run settles, and the circuit flows move by no more than
// a share of each step of the system flow (no jump where a circuit crosses
// Re 2000 or 4000).
TEST(PipingCalculation, FlowSweepAcrossTheTransitionSettlesContinuously) {
    struct Sweep {
        const char* what;
        Fluid fluid;
        double from, to, step; // gpm
    };
    const Sweep sweeps[] = {
        {"water", {62.4, 3.73849e-5}, 4, 24, 0.25},
        {"glycol", kGlycol, 8, 48, 0.5},
    };
    for (const Sweep& w : sweeps) {
        std::array<std::vector<double>, kFlowModeCount> previous;
        for (double q = w.from; q <= w.to + 1e-9; q += w.step) {
            const std::string what = std::string(w.what) + " at " + std::to_string(q) + " gpm";
            const auto flows = settledFlows(kGlycolField, true, w.fluid, q, what);
            if (q == w.from) {
                // Spot check against the second solution at the start.
                const LadderSolution expected = solveLadder(kGlycolField, w.fluid, q);
                for (size_t i = 0; i < flows[0].size(); ++i)
                    EXPECT_NEAR(flows[0][i], expected.flows[i], 2e-4 * expected.flows[i]) << what;
            } else {
                for (int m = 0; m < kFlowModeCount; ++m)
                    for (size_t i = 0; i < flows[size_t(m)].size(); ++i)
                        EXPECT_LE(std::fabs(flows[size_t(m)][i] - previous[size_t(m)][i]), 0.5 * w.step)
                            << what << ", mode " << m << ", circuit " << i + 1;
            }
            previous = flows;
        }
    }
}

// A run cut short of the solution (here one Newton step) says so and marks
// its results unsettled.
TEST(PipingCalculation, UnsettledFlowsAreReported) {
    const Fluid loop{62.4, 2.5e-5};
    const LadderShape shape{{120, 180, 150, 260, 90, 300, 210, 140, 330, 170}, 1.0, 20, 1.5};
    ShapedNetwork t(shape, true);
    t.setFlows(40, 28, 55);
    t.design.fluid.fluidDensity = loop.density;
    t.design.fluid.viscosity = loop.viscosity;
    t.calc.flowPassLimit = 1;
    ASSERT_EQ(t.calc.Calculate(), CalculationOutcome::Completed);
    EXPECT_FALSE(t.calc.results.flowsSettled);
    EXPECT_EQ(t.seen.texts, QStringList{QStringLiteral(
                                "The flows of the piping network did not settle from one pass of the "
                                "calculation to the next.  The results shown are those of the last pass "
                                "calculated.")});
}

// Purging runs with water: the loop fluid's density plays no part in the
// purge drop. 10 gpm of water in 2 x 50 ft of 1 in. bore: 4.085 ft/s,
// Re 17666, f = 0.02683, h = f (100 / (1/12)) 4.085^2 / 64.348 = 8.349 ft,
// 8.348 ft of head of water at 62.42 lb/ft3.
TEST(PipingCalculation, PurgeFrictionUsesWater) {
    const struct {
        const char* what;
        Fluid loop;
    } fluids[] = {
        {"water", {62.4, 3.73849e-5}},
        {"32 % propylene glycol", {64.3, 8.2e-5}},
        {"a light fluid", {55.0, 2.0e-5}},
    };
    for (const auto& f : fluids) {
        TestNetwork t;
        t.add({}, CircuitUnit, QStringLiteral("CKey - 0"));
        t.setFlows(10, 10, 10);
        t.design.fluid.fluidDensity = f.loop.density;
        t.design.fluid.viscosity = f.loop.viscosity;
        t.design.currentFlowMode = PurgeFlowMode;
        ASSERT_EQ(t.calc.Calculate(), CalculationOutcome::Completed) << f.what;
        const PipingUnit& c = t.unit(QStringLiteral("CKey - 0"));
        EXPECT_NEAR(c.localPressureDrop[PurgeFlowMode], 8.348, 2e-3) << f.what;
        EXPECT_NEAR(c.localPressureDrop[PurgeFlowMode], headOfWater(10, 100, 1.0, kPurgeWater), 2e-3 * 8.348)
            << f.what;
        EXPECT_NEAR(t.calc.results.systemPurgePressureDrop, c.localPressureDrop[PurgeFlowMode], 1e-12);
        EXPECT_EQ(t.calc.results.systemPurgeFlowRate, 10.0) << f.what;
    }
}

// The system pump duty comes from the root each pump serves, wherever that
// root sits in the unit array; a pump below a root is no system pump.
// Root A: 30 ft at 120 gpm, 60 %: 30 x 120 / (0.6 x 3960) = 1.5152 hp.
// Root B: 20 ft at 50 gpm, 50 %: 20 x 50 / (0.5 x 3960) = 0.5051 hp.
// Peak load 360 kBtu/h = 30 tons.
TEST(PipingCalculation, PumpDutyComesFromThePumpsOwnRoot) {
    struct Case {
        const char* what;
        bool secondRoot;       // B is a root of its own (else a unit below A)
        bool pumpOnA, pumpOnB; // pumps linked
        bool swapUnits;        // A is not unit 0 of the array
        double expectedHp;
    };
    const std::vector<Case> cases = {
        {"pump on the root, unit 0", false, true, false, false, 1.5152},
        {"pump on the root, not unit 0", false, true, false, true, 1.5152},
        {"pump on the second root only", true, false, true, false, 0.5051},
        {"pump on the second root, it is unit 0", true, false, true, true, 0.5051},
        {"pumps on both roots", true, true, true, false, 1.5152 + 0.5051},
        {"a pump below the root", false, false, true, false, 0.0},
    };
    for (const Case& c : cases) {
        TestNetwork t;
        PipingUnit& a = t.add({}, PipePairUnit, QStringLiteral("PKey - A"));
        PipingUnit& b = t.add(c.secondRoot ? QString() : a.key, PipePairUnit, QStringLiteral("PKey - B"));
        a.branchTotalPressureDrop[0] = 30;
        a.pipeSection[0]->pipeFlowInfo[0]->flowRate = 120;
        b.branchTotalPressureDrop[0] = 20;
        b.pipeSection[0]->pipeFlowInfo[0]->flowRate = 50;
        auto link = [&t](PipingUnit& u, double efficiency) {
            u.circulationPumpExists = true;
            auto pump = std::make_shared<CirculationPumpInfo>();
            pump->associationKey = u.key;
            pump->pumpMotorEfficiency = efficiency;
            t.design.network.circPump.push_back(pump);
        };
        if (c.pumpOnA) link(a, 60);
        if (c.pumpOnB) link(b, 50);
        if (c.swapUnits) std::swap(t.design.network.pipingUnits[0], t.design.network.pipingUnits[1]);
        t.design.analytic.peakLoad = 360;
        t.calc.CalculateCirculationPumpDuty();
        EXPECT_NEAR(t.calc.results.systemPumpPower[0], c.expectedHp, 1e-4) << c.what;
        EXPECT_NEAR(t.calc.results.pumpPowerPer100Tons[0], c.expectedHp * 100 / 30, 1e-3) << c.what;
    }
}

// Sub-circuits in series below the circuits of a reverse-return ladder: each
// chain resists as one circuit of its whole length, and its sub-circuits
// carry the chain's flow. Checked against the second solution with each
// circuit as long as its chain.
TEST(PipingCalculation, SubCircuitChainsInALadder) {
    const Fluid loop{62.4, 2.5e-5};
    const std::vector<std::pair<double, double>> chains = {{80, 70}, {150, 90}, {60, 60}, {200, 40}};
    LadderShape whole{{}, 1.0, 20, 1.5};
    LadderShape heads{{}, 1.0, 20, 1.5};
    for (const auto& [first, second] : chains) {
        whole.circuitLength.push_back(first + second);
        heads.circuitLength.push_back(first);
    }
    ShapedNetwork t(heads, true);
    QStringList subs;
    for (qsizetype i = 0; i < t.circuits.size(); ++i) {
        t.unit(t.circuits[i]).unitTypeSpecifier[0] = 2;
        subs << QStringLiteral("CKey - S%1").arg(i);
        t.add(t.circuits[i], CircuitUnit, subs.back(), chains[size_t(i)].second, 1.0).unitTypeSpecifier[0] =
            2;
    }
    t.setFlows(24, 18, 40);
    t.design.fluid.fluidDensity = loop.density;
    t.design.fluid.viscosity = loop.viscosity;
    ASSERT_EQ(t.calc.Calculate(), CalculationOutcome::Completed);
    EXPECT_TRUE(t.seen.texts.isEmpty()) << t.seen.texts.join('|').toStdString();
    for (int m = 0; m < kFlowModeCount; ++m) {
        const Fluid& fluid = m == PurgeFlowMode ? kPurgeWater : loop;
        const LadderSolution expected = solveLadder(whole, fluid, t.design.flowRate[m]);
        for (qsizetype i = 0; i < t.circuits.size(); ++i) {
            const PipingUnit& head = t.unit(t.circuits[i]);
            const PipingUnit& sub = t.unit(subs[i]);
            EXPECT_NEAR(head.localEquivalentFlowRate[m], expected.flows[size_t(i)],
                        2e-4 * expected.flows[size_t(i)])
                << "mode " << m << ", circuit " << i + 1;
            EXPECT_NEAR(sub.pipeSection[0]->pipeFlowInfo[m]->flowRate, head.localEquivalentFlowRate[m], 1e-9);
            EXPECT_NEAR(head.branchTotalPressureDrop[m], head.localPressureDrop[m] + sub.localPressureDrop[m],
                        1e-9 * head.branchTotalPressureDrop[m]);
        }
        EXPECT_NEAR(t.unit(QStringLiteral("PKey - 0")).childPressureDrop[m], expected.pathHead,
                    2e-3 * expected.pathHead)
            << "mode " << m;
    }
}

// The largest ladder the unit count allows (a root pair, 16 383 circuits and
// 16 382 pairs: 32 766 units, one level of the tree per circuit) calculates
// on a thread with a small stack, so no walk may nest once per level.
// Checked against the laws the flows must obey, with each pipe's head summed
// here from the flows: the circuit flows add up to the system flow, equal
// circuits on equal pairs split it symmetrically (the ladder read from the
// outlet is the same ladder), and every path from the inlet to the outlet
// loses the same head. The 60 in. headers lose about as much along the
// ladder as one circuit does, so the flows differ from circuit to circuit.
TEST(PipingCalculation, LargestLadderCalculatesOnASmallStack) {
    constexpr size_t N = 16383;
    const Fluid loop{62.4, 2.5e-5};
    const LadderShape shape{std::vector<double>(N, 300.0), 1.0, 1.0, 60.0};
    ShapedNetwork t(shape, true);
    ASSERT_EQ(t.design.network.pipingUnitCount(), 32766);
    t.setFlows(3.0 * N, 3.5 * N, 4.0 * N);
    t.design.fluid.fluidDensity = loop.density;
    t.design.fluid.viscosity = loop.viscosity;
    CalculationOutcome outcome = CalculationOutcome::Refused;
    runOnSmallStack([&] { outcome = t.calc.Run(PipingCalculation::RunKind::Calculate); });
    ASSERT_EQ(outcome, CalculationOutcome::Completed) << t.seen.texts.join('|').toStdString();
    EXPECT_TRUE(t.seen.texts.isEmpty()) << t.seen.texts.join('|').toStdString();
    EXPECT_TRUE(t.calc.results.flowsSettled);

    // Circuit i is unit 1 + 2i, the pair after it unit 2 + 2i.
    const auto& units = t.design.network.pipingUnits;
    for (int m = 0; m < kFlowModeCount; ++m) {
        const Fluid& fluid = m == PurgeFlowMode ? kPurgeWater : loop;
        const double Q = t.design.flowRate[m];
        std::vector<double> q(N);
        for (size_t i = 0; i < N; ++i)
            q[i] = units[1 + 2 * i]->localEquivalentFlowRate[m];
        EXPECT_NEAR(std::accumulate(q.begin(), q.end(), 0.0), Q, 1e-9 * Q) << "mode " << m;
        const double mean = Q / N;
        double spread = 0;
        for (size_t i = 0; i < N; ++i) {
            spread = std::max(spread, std::fabs(q[i] - mean));
            ASSERT_NEAR(q[i], q[N - 1 - i], 1e-6 * mean) << "mode " << m << ", circuit " << i + 1;
        }
        EXPECT_GT(spread, 0.05 * mean) << "mode " << m << ": the headers matter";
        // Path of circuit L: the supply sides of the pairs before it, the
        // circuit, the return sides of the pairs from it on.
        std::vector<double> before(N, 0.0), from(N + 1, 0.0);
        double fed = Q;
        for (size_t L = 1; L < N; ++L) {
            fed -= q[L - 1];
            before[L] = before[L - 1] + headOfWater(fed, shape.headerLength, shape.headerBore, fluid);
        }
        double gathered = Q;
        for (size_t L = N - 1; L-- > 0;) {
            gathered -= q[L + 1];
            from[L] = from[L + 1] + headOfWater(gathered, shape.headerLength, shape.headerBore, fluid);
        }
        const double first = before[0] + headOfWater(q[0], 2 * 300.0, 1.0, fluid) + from[0];
        for (size_t L = 0; L < N; ++L) {
            const double path = before[L] + headOfWater(q[L], 2 * 300.0, 1.0, fluid) + from[L];
            ASSERT_NEAR(path, first, 1e-3 * first) << "mode " << m << ", circuit " << L + 1;
        }
    }
}

// A balancing valve opens no further than fully open: its equivalent length
// never goes below 0, and when the modules stay unbalanced the run names the
// runouts whose valve could open no further.
TEST(PipingCalculation, BalancingValveLengthsStayAtOrAboveZero) {
    struct Case {
        const char* what;
        int16_t rate; // ft per unit of relative excess
        int limit;
        bool balanced;
    };
    const std::vector<Case> cases = {
        {"a moderate rate settles", 10000, 50, true},
        {"an overshooting rate swings the valve back to fully open", 32000, 6, false},
    };
    for (const Case& c : cases) {
        TwoModules t(true);
        t.design.analytic.balancingValveFittingRate = c.rate;
        t.design.analytic.balancingValveThreshold = 20;
        t.design.analytic.balancingValveIterationLimit = c.limit;
        ASSERT_EQ(t.calc.Calculate(), CalculationOutcome::Completed) << c.what;
        double smallest = 0;
        auto valveLengths = [&t] {
            return std::pair{t.unit(QStringLiteral("PKey - M1")).fittingList[0]->fitting[1]->eqvLength,
                             t.unit(QStringLiteral("PKey - M2")).fittingList[0]->fitting[1]->eqvLength};
        };
        t.calc.processEvents = [&] {
            const auto [m1, m2] = valveLengths();
            smallest = std::min({smallest, m1, m2});
        };
        t.calc.RunBalancingValveIteration();
        EXPECT_GE(smallest, 0.0) << c.what;
        const auto [m1, m2] = valveLengths();
        EXPECT_GE(m1, 0.0) << c.what;
        EXPECT_GE(m2, 0.0) << c.what;
        const bool named = std::any_of(t.seen.texts.begin(), t.seen.texts.end(), [](const QString& m) {
            return m.startsWith(
                QStringLiteral("The balancing valves of these GHX module runouts reached fully open"));
        });
        if (c.balanced) {
            EXPECT_EQ(t.seen.texts.last(), QStringLiteral("Balancing valve calculation complete.")) << c.what;
            EXPECT_FALSE(named) << c.what;
        } else {
            EXPECT_EQ(t.seen.texts.last(),
                      QStringLiteral("Balancing valve calculation stopped, iteration limit reached."))
                << c.what;
            EXPECT_TRUE(named) << c.what << ": " << t.seen.texts.join('|').toStdString();
        }
    }
}

// Sized headers hold the volume of their new bores: the system volume is
// that of every pipe's bore and length, pi/4 D^2 L x 7.48052 gal/ft3.
TEST(PipingCalculation, HeaderSizingUpdatesTheVolumes) {
    TwoModules t;
    for (const auto& u : t.design.network.pipingUnits)
        for (int p = 0; p < 2 && u->unitType != CircuitUnit; ++p) {
            Pipe& pipe = *u->pipeSection[p];
            pipe.pipeSize = 12; // far too large for purging
            pipe.pipeType = t.design.sizeOptions.pipeTypeBySize[12];
            pipe.pipeDiameter[1] = modPipeDiameterList::GetPipeDiameter(1, 12, pipe.pipeType);
            pipe.pipeDiameter[0] = modPipeDiameterList::GetPipeDiameter(0, 12, pipe.pipeType);
            pipe.pipeFluidVolume = pipe.CalculateVolume();
        }
    t.design.currentFlowMode = PurgeFlowMode;
    t.options.autoFlow = true;
    t.options.autoSize = true;
    ASSERT_EQ(t.calc.Calculate(), CalculationOutcome::Completed);
    double expected = 0;
    bool resized = false;
    for (const auto& u : t.design.network.pipingUnits)
        for (int p = 0; p < 2; ++p) {
            const Pipe& pipe = *u->pipeSection[p];
            const double bore = pipe.pipeDiameter[1] / 12.0; // ft
            expected += M_PI / 4 * bore * bore * pipe.Length * 7.48052;
            if (u->unitType == CircuitUnit) continue;
            EXPECT_DOUBLE_EQ(pipe.pipeDiameter[1],
                             modPipeDiameterList::GetPipeDiameter(1, pipe.pipeSize, pipe.pipeType))
                << u->key.toStdString();
            if (pipe.pipeSize != 12) resized = true;
        }
    ASSERT_TRUE(resized);
    EXPECT_NEAR(t.unit(QStringLiteral("PKey - 0")).branchTotalFluidVolume, expected, 1e-4 * expected);
}

// A linked pump takes its power from the run's duty, Q H / (3960 e) hp. A
// duty whose power its rule refuses (beyond 10000 kW) fails the run with the
// pump named, and the design keeps what it held: no file the design's own
// save writes is then refused on opening.
TEST(PipingCalculation, ALinkedPumpsPowerIsHeldToItsRule) {
    Ladder t;
    const int i = t.design.network.AddCirculationPump(QStringLiteral("PKey - 0"), 0);
    ASSERT_EQ(i, 0);
    CirculationPumpInfo& pump = *t.design.network.circPump[0];
    pump.pumpMotorEfficiency = 50;
    pump.name = QStringLiteral("Pump 1");
    ASSERT_EQ(t.calc.Run(PipingCalculation::RunKind::Calculate), CalculationOutcome::Completed);
    const PipingUnit& root = t.unit(QStringLiteral("PKey - 0"));
    const double q = t.pipe(QStringLiteral("PKey - 0"), 0, 0).flowRate, h = root.branchTotalPressureDrop[0];
    EXPECT_EQ(q, 30.0);
    EXPECT_NEAR(pump.pumpPower, q * h / (3960.0 * 0.5) * 0.74571, 1e-12 * pump.pumpPower);
    const CirculationPumpInfo before = pump;

    // A hundred times the flow at 1 %: some 10^4 ft of head at 3000 gpm.
    t.setFlows(3000, 45, 60);
    t.design.network.circPump[0]->pumpMotorEfficiency = 1;
    t.seen.texts.clear();
    EXPECT_EQ(t.calc.Run(PipingCalculation::RunKind::Calculate), CalculationOutcome::Failed);
    // The message names what sets the duty: the flow, the fluid, the pipes.
    ASSERT_EQ(t.seen.texts.size(), 1);
    EXPECT_TRUE(t.seen.texts[0].startsWith(QStringLiteral("Pump 1: the duty of this run, 3000 gpm at ")))
        << t.seen.texts[0].toStdString();
    EXPECT_TRUE(t.seen.texts[0].endsWith(QStringLiteral(
        " ft of head, needs more than the 10000 kW a pump can have. Lower the Peak Load Flow Rate "
        "or the Viscosity, or shorten or enlarge the pipes.")))
        << t.seen.texts[0].toStdString();
    // The design as it was before the run (the run's own copy of it).
    const CirculationPumpInfo& kept = *t.design.network.circPump[0];
    EXPECT_EQ(kept.pumpPower, before.pumpPower);
    EXPECT_EQ(kept.flowRate, before.flowRate);
    EXPECT_EQ(kept.pressureDrop, before.pressureDrop);
}

namespace {

// Equivalent length (ft) of one side of a unit: its pipe and the fittings on it.
double sideLength(const PipingUnit& u, int side) {
    double length = u.pipeSection[side]->Length + u.pipeSection[side]->extraEqvLength;
    for (int c = 0; c < u.fittingCategoryCount; ++c)
        if ((c == ReturnFittings ? 1 : 0) == side)
            for (int j = 0; j < u.fittingList[c]->fittingCount; ++j)
                length += u.fittingList[c]->fitting[j]->eqvLength;
    return length;
}

} // namespace

// Builder modules of 100 to 16 000 circuits on one reverse-return header.
// Where the header carries the module (100 circuits on the largest header
// pipe), Calculate All settles the purge flow on the target velocity and the
// circuit flows are the second solution's for the same pipes. Where the
// header loses more than its circuits, the middle circuits starve: the purge
// flow search stays within the purging flow rate's rule and gives up, or a
// circuit is left without flow, and the run fails naming the input to
// change; the design keeps its flows.
TEST(PipingCalculation, BuilderModulesOnOneHeader) {
    loadTexts();
    struct Case {
        int circuits;
        int headerSize;
        const char* message; // start of the failure's message, or null when the run completes
    };
    const QString starved = kCircuitWithoutFlow;
    const QString unreachable = QStringLiteral(
        "The purging flow rate cannot be adjusted: a larger flow does not speed up the slowest "
        "circuit");
    const Case cases[] = {
        {100, 22, nullptr},
        {100, 4, "starved"},       // a 1 in. header: the middle circuit carries nothing
        {2000, 22, "unreachable"}, // a larger purge flow starves the middle circuits
        {16000, 22, "starved"},    // the middle circuits carry nothing even at the peak flow
    };
    for (const Case& c : cases) {
        const std::string what =
            std::to_string(c.circuits) + " circuits, header size " + std::to_string(c.headerSize);
        PipingDesign design = importedModule(c.circuits, c.headerSize);
        const std::array<double, kFlowModeCount> flows{design.flowRate[0], design.flowRate[1],
                                                       design.flowRate[2]};
        HydraulicOptions options;
        PipingCalculation calc(design, options);
        QStringList seen;
        calc.showMessage = [&seen](const QString& t, MessageIcon) { seen << t; };
        double largestPurgeFlow = 0;
        calc.processEvents = [&] { largestPurgeFlow = std::max(largestPurgeFlow, design.flowRate[2]); };
        const CalculationOutcome outcome = calc.Run(PipingCalculation::RunKind::CalculateAllModes);
        EXPECT_LE(largestPurgeFlow, 1.0e6) << what << ": within the purging flow rate's rule";
        if (c.message) {
            EXPECT_NE(outcome, CalculationOutcome::Completed) << what;
            ASSERT_FALSE(seen.isEmpty()) << what;
            const QString& expected = std::string(c.message) == "starved" ? starved : unreachable;
            EXPECT_TRUE(seen[0].startsWith(expected)) << what << ": " << seen.join('|').toStdString();
            EXPECT_TRUE(seen[0].contains(QStringLiteral("\rCircuit #"))) << what << ": names the circuit";
            // A log that drops the line break still keeps a blank before the name.
            if (expected == unreachable) {
                EXPECT_TRUE(seen[0].contains(QStringLiteral("Slowest circuit: \rCircuit #"))) << what;
            }
            for (int m = 0; m < kFlowModeCount; ++m)
                EXPECT_EQ(design.flowRate[m], flows[size_t(m)]) << what << ": the flows as before";
            EXPECT_FALSE(design.results.isCurrentFor(pipingInputsDigest(design))) << what;
            continue;
        }
        ASSERT_EQ(outcome, CalculationOutcome::Completed) << what << ": " << seen.join('|').toStdString();
        // The ladder as the second solution sees it: the circuits in header
        // order and the pipes of the first reverse-return pair.
        std::vector<const PipingUnit*> circuits;
        const PipingUnit* pair = nullptr;
        LadderShape shape;
        HeaderBores bores;
        for (const PipingUnitPtr& u : design.network.pipingUnits) {
            if (u->unitType == CircuitUnit) circuits.push_back(u.get());
            if (u->unitType != ReverseReturnPipePairUnit) continue;
            if (!pair) pair = u.get();
            // Calculate All sized each header pipe for purging.
            bores.supply.push_back(u->pipeSection[0]->pipeDiameter[1]);
            bores.ret.push_back(u->pipeSection[1]->pipeDiameter[1]);
        }
        ASSERT_EQ(circuits.size(), size_t(c.circuits));
        ASSERT_NE(pair, nullptr);
        for (const PipingUnit* u : circuits)
            shape.circuitLength.push_back((sideLength(*u, 0) + sideLength(*u, 1)) / 2);
        shape.circuitBore = circuits[0]->pipeSection[0]->pipeDiameter[1];
        shape.headerLength = pair->pipeSection[0]->Length + pair->pipeSection[0]->extraEqvLength;
        shape.headerBore = pair->pipeSection[0]->pipeDiameter[1];
        shape.supplyFittingLength = sideLength(*pair, 0) - shape.headerLength;
        shape.returnFittingLength = sideLength(*pair, 1) - shape.headerLength;
        const Fluid loop{design.fluid.fluidDensity, design.fluid.viscosity};
        for (int m : {int(PeakLoadFlowMode), int(PurgeFlowMode)}) {
            const LadderSolution expected =
                solveLadder(shape, m == PurgeFlowMode ? kPurgeWater : loop, design.flowRate[m], bores);
            for (size_t i = 0; i < circuits.size(); ++i)
                ASSERT_NEAR(circuits[i]->pipeSection[0]->pipeFlowInfo[m]->flowRate, expected.flows[i],
                            2e-4 * expected.flows[i])
                    << what << ", mode " << m << ", circuit " << i + 1;
        }
        // The slowest circuit purges at the target velocity.
        double slowest = 1e9;
        for (const PipingUnit* u : circuits)
            slowest = std::min(slowest, u->pipeSection[0]->pipeFlowInfo[PurgeFlowMode]->velocity);
        EXPECT_NEAR(slowest, design.fluid.purgingTargetVelocity[0], 0.005) << what;
    }
}

// A direct-return module purges at the flow its slowest circuit needs;
// with 2000 circuits that is a flow and a head no pump delivers, and the run
// says so, naming the module, while 100 circuits purge without a word. The
// purge pump's power is the slowest module's flow times its head over
// 3960 gpm ft per hp and the motor efficiency; a pump has at most 10 000 kW
// (0.745699872 kW per hp).
TEST(PipingCalculation, APurgeNoPumpDeliversIsSaid) {
    loadTexts();
    for (const int circuits : {100, 2000}) {
        PipingDesign design = importedModule(circuits, 22, 1);
        HydraulicOptions options;
        PipingCalculation calc(design, options);
        QStringList seen;
        calc.showMessage = [&seen](const QString& t, MessageIcon) { seen << t; };
        ASSERT_EQ(calc.Run(PipingCalculation::RunKind::CalculateAllModes), CalculationOutcome::Completed)
            << circuits << ": " << seen.join('|').toStdString();
        const HydraulicResults& r = calc.results;
        const double hp = r.purgeFlowRate * r.purgePressureDrop /
                          (3960.0 * design.analytic.purgePumpMotorEfficiency / 100.0);
        EXPECT_NEAR(r.purgePumpPower, hp, 1e-9 * hp) << circuits;
        const bool beyond = hp * 0.745699872 > 10000.0;
        EXPECT_EQ(beyond, circuits == 2000) << circuits << ": " << hp << " hp";
        const QStringList said = seen.filter(QStringLiteral("a pump can have"));
        ASSERT_EQ(said.size(), beyond ? 1 : 0) << circuits << ": " << seen.join('|').toStdString();
        if (beyond) {
            EXPECT_TRUE(said[0].startsWith(QStringLiteral("GHX Module #01"))) << said[0].toStdString();
            EXPECT_TRUE(said[0].contains(QStringLiteral("Purging Flow Rate"))) << said[0].toStdString();
        }
    }
}

namespace {

// Builder manifolds of `perManifold` modules of 20 circuits each (the
// builder's default circuits), reverse or direct return, imported into a
// piping design as the builder's Export imports them.
PipingDesign importedManifolds(int modules, int perManifold, int returnType) {
    psb::BuilderModel b;
    b.InitializeVariables();
    b.systemFlowRate = 3.0 * 20 * modules;
    b.circuitLoopsPerInstallationUnit = 1;
    for (int k = 0; k < modules; ++k) {
        const int mi = k / perManifold;
        if (mi > 0 && k % perManifold == 0) b.addManifold();
        if (k % perManifold > 0) {
            EXPECT_GE(b.addModule(mi), 0);
        }
        psb::ModuleConstructor& mod = *b.manifold(mi)->module(k % perManifold);
        mod.returnType = returnType;
        mod.circuitSeparation = 20;
        b.buildModuleCircuits(mod, 20);
        mod.circuitNumber = 20;
    }
    return importedLayout(b);
}

} // namespace

// A field of several manifolds, each of modules on its own header, through
// Calculate All: the network's totals are the sums of what each unit holds
// (fluid volume, equivalent and pipe-only lengths), and the flows and
// pressure drops are those this engine gave on the same layouts before its
// walks were rearranged for speed (to 1e-9 of each).
TEST(PipingCalculation, ManifoldsOfModulesTotalTheirUnitsAndKeepTheirFlows) {
    loadTexts();
    struct Case {
        const char* what;
        int modules, perManifold, returnType;
        // Sums over the units of the peak-load and purge flows (gpm) and of
        // the peak-load pressure drops (ft of head), weighted by the unit's
        // place in the network, and the system's peak-load pressure drop.
        double flowSum, purgeSum, dropSum, systemDrop;
    };
    const Case cases[] = {
        {"3 manifolds of 4 reverse-return modules", 12, 4, 0, 7528643.6239536079, 6912370.0661332868,
         10127653.629429333, 136.06402275773445},
        {"2 manifolds of 5 direct-return modules", 10, 5, 1, 2834471.5248186877, 5202896.6853841599,
         1533759.7176897631, 54.426910493877699},
        {"one manifold of 8 reverse-return modules", 8, 8, 0, 1092483.2106192447, 3030928.4821002698,
         641492.57267653605, 20.268270012902413},
    };
    for (const Case& c : cases) {
        PipingDesign design = importedManifolds(c.modules, c.perManifold, c.returnType);
        HydraulicOptions options;
        PipingCalculation calc(design, options);
        QStringList seen;
        calc.showMessage = [&seen](const QString& t, MessageIcon) { seen << t; };
        const CalculationOutcome outcome = calc.Run(PipingCalculation::RunKind::CalculateAllModes);
        ASSERT_EQ(outcome, CalculationOutcome::Completed) << c.what << ": " << seen.join('|').toStdString();
        double volume = 0, length = 0, pipeOnly = 0;
        double flowSum = 0, purgeSum = 0, dropSum = 0;
        // What the top-level units (one for each manifold) total.
        double rootVolume = 0, rootLength = 0, rootPipeOnly = 0, systemDrop = 0;
        int circuits = 0, roots = 0;
        for (size_t i = 0; i < design.network.pipingUnits.size(); ++i) {
            PipingUnit& u = *design.network.pipingUnits[i];
            if (design.network.tree.parentKey(u.key).isEmpty()) {
                ++roots;
                rootVolume += u.branchTotalFluidVolume;
                rootLength += u.branchTotalPipeLength;
                rootPipeOnly += u.branchTotalPipeOnlyLength;
                systemDrop = std::max(systemDrop, u.branchTotalPressureDrop[PeakLoadFlowMode]);
            }
            if (u.unitType == CircuitUnit) ++circuits;
            u.calculateLocalFluidVolume();
            u.calculateLocalPipeLength();
            u.calculateLocalPipeOnlyLength();
            volume += u.localFluidVolume;
            length += u.localPipeLength;
            pipeOnly += u.localPipeOnlyLength;
            const double weight = static_cast<double>(i + 1);
            flowSum += weight * u.pipeSection[0]->pipeFlowInfo[PeakLoadFlowMode]->flowRate;
            purgeSum += weight * u.pipeSection[0]->pipeFlowInfo[PurgeFlowMode]->flowRate;
            dropSum += weight * u.branchTotalPressureDrop[PeakLoadFlowMode];
        }
        ASSERT_EQ(circuits, 20 * c.modules) << c.what;
        EXPECT_EQ(roots, (c.modules + c.perManifold - 1) / c.perManifold) << c.what;
        EXPECT_NEAR(rootVolume, volume, 1e-9 * volume) << c.what;
        EXPECT_NEAR(rootLength, length, 1e-9 * length) << c.what;
        EXPECT_NEAR(rootPipeOnly, pipeOnly, 1e-9 * pipeOnly) << c.what;
        EXPECT_NEAR(flowSum, c.flowSum, 1e-9 * std::fabs(c.flowSum)) << c.what;
        EXPECT_NEAR(purgeSum, c.purgeSum, 1e-9 * std::fabs(c.purgeSum)) << c.what;
        EXPECT_NEAR(dropSum, c.dropSum, 1e-9 * std::fabs(c.dropSum)) << c.what;
        EXPECT_NEAR(systemDrop, c.systemDrop, 1e-9 * std::fabs(c.systemDrop)) << c.what;
    }
}

namespace {

// A third solution, for any tree of units, written apart from the engine:
// the heads of the network's junctions are the unknowns, each element
// passes the flow whose head loss (the second solution's law, summed over
// its runs) is the head across it, found by bisection, and Newton's method
// with a dense Jacobian by differences balances the flow at every junction.
struct NodeHeadNetwork {
    struct Element {
        int from, to;
        std::vector<std::pair<double, double>> runs; // equivalent length ft, bore in
    };
    int nodes = 1; // node 0: the outlet, head 0
    std::vector<Element> elements;
    std::map<QString, int> elementOfKey; // a unit's first element (a pair's supply side)
    Fluid fluid{62.4, 2.5e-5};

    double loss(const Element& e, double q) const {
        double h = 0;
        for (const auto& [length, bore] : e.runs)
            h += headOfWater(std::fabs(q), length, bore, fluid);
        return q < 0 ? -h : h;
    }
    double flowAt(const Element& e, double dh) const {
        if (dh < 0) return -flowAt(e, -dh);
        double lo = 0, hi = 1;
        while (loss(e, hi) < dh)
            hi *= 2;
        for (int i = 0; i < 200 && hi - lo > 1e-15 * hi; ++i)
            (loss(e, 0.5 * (lo + hi)) < dh ? lo : hi) = 0.5 * (lo + hi);
        return 0.5 * (lo + hi);
    }
    std::vector<double> imbalance(const std::vector<double>& H, int inlet, double Q) const {
        std::vector<double> r(size_t(nodes), 0.0);
        r[size_t(inlet)] = -Q;
        for (const Element& e : elements) {
            const double q = flowAt(e, H[size_t(e.from)] - H[size_t(e.to)]);
            r[size_t(e.from)] += q;
            r[size_t(e.to)] -= q;
        }
        return r;
    }
    // Element flows for Q gpm entering at the inlet.
    std::vector<double> solve(int inlet, double Q) const {
        const size_t n = size_t(nodes);
        std::vector<double> H(n, 0.0);
        for (size_t i = 1; i < n; ++i)
            H[i] = 1000.0; // every junction above the outlet
        auto norm = [](const std::vector<double>& r) {
            double s = 0;
            for (size_t i = 1; i < r.size(); ++i)
                s += r[i] * r[i];
            return std::sqrt(s);
        };
        std::vector<double> r = imbalance(H, inlet, Q);
        for (int iteration = 0; iteration < 200 && norm(r) > 1e-11 * Q; ++iteration) {
            std::vector<std::vector<double>> a(n - 1, std::vector<double>(n, 0.0));
            for (size_t j = 1; j < n; ++j) {
                std::vector<double> x = H;
                const double step = 1e-6 * std::max(1.0, std::fabs(H[j]));
                x[j] += step;
                const std::vector<double> g = imbalance(x, inlet, Q);
                for (size_t i = 1; i < n; ++i)
                    a[i - 1][j - 1] = (g[i] - r[i]) / step;
            }
            for (size_t i = 1; i < n; ++i)
                a[i - 1][n - 1] = -r[i];
            const size_t m = n - 1;
            for (size_t k = 0; k < m; ++k) { // Gaussian elimination, partial pivoting
                size_t pivot = k;
                for (size_t i = k + 1; i < m; ++i)
                    if (std::fabs(a[i][k]) > std::fabs(a[pivot][k])) pivot = i;
                std::swap(a[k], a[pivot]);
                for (size_t i = k + 1; i < m; ++i) {
                    const double f = a[i][k] / a[k][k];
                    for (size_t j = k; j <= m; ++j)
                        a[i][j] -= f * a[k][j];
                }
            }
            std::vector<double> dH(n, 0.0);
            for (size_t k = m; k-- > 0;) {
                double sum = a[k][m];
                for (size_t j = k + 1; j < m; ++j)
                    sum -= a[k][j] * dH[j + 1];
                dH[k + 1] = sum / a[k][k];
            }
            // Damped: halve the step until the imbalance shrinks.
            double alpha = 1;
            for (int halving = 0; halving < 30; ++halving, alpha *= 0.5) {
                std::vector<double> x = H;
                for (size_t i = 1; i < n; ++i)
                    x[i] += alpha * dH[i];
                const std::vector<double> g = imbalance(x, inlet, Q);
                if (norm(g) < norm(r)) {
                    H = x;
                    r = g;
                    break;
                }
            }
        }
        heads = H;
        std::vector<double> q;
        for (const Element& e : elements)
            q.push_back(flowAt(e, H[size_t(e.from)] - H[size_t(e.to)]));
        return q;
    }
    mutable std::vector<double> heads; // of the last solve, ft of water above the outlet

    // The network of a design's tree, as the units and their sides join.
    explicit NodeHeadNetwork(const TestNetwork& t) : design(t.design) {}
    const PipingDesign& design;
    const PipingUnit& unit(const QString& key) const { return *design.network.unitByKey(key); }
    std::pair<double, double> side(const PipingUnit& u, int s) const {
        return {sideLength(u, s), u.pipeSection[s]->pipeDiameter[1]};
    }
    int add(int from, int to, const PipingUnit& u, std::vector<int> sides) {
        Element e{from, to, {}};
        for (int s : sides)
            e.runs.push_back(side(u, s));
        elements.push_back(e);
        return int(elements.size()) - 1;
    }
    void place(const QString& key, int in, int out) {
        const PipingUnit& u = unit(key);
        const QStringList children = design.network.tree.childKeys(key);
        if (children.isEmpty()) {
            elementOfKey[key] = add(in, out, u, {0, 1});
            return;
        }
        const int x = nodes++;
        elementOfKey[key] = add(in, x, u, {0, 1});
        placeChildren(key, x, out);
    }
    void placeChildren(const QString& key, int in, int out) {
        auto reverseReturnChild = [this](const QString& k) {
            for (const QString& c : design.network.tree.childKeys(k))
                if (unit(c).unitType == ReverseReturnPipePairUnit) return c;
            return QString();
        };
        if (reverseReturnChild(key).isEmpty()) {
            for (const QString& c : design.network.tree.childKeys(key))
                place(c, in, out);
            return;
        }
        // A ladder: level L's branches join supply junction s(L-1) to return
        // junction t(L); pair L's supply side s(L-1)..s(L), its return side
        // t(L)..t(L+1).
        QStringList parents{key};
        while (!reverseReturnChild(parents.back()).isEmpty())
            parents << reverseReturnChild(parents.back());
        const int levels = int(parents.size());
        std::vector<int> s(size_t(levels), in), tr(size_t(levels) + 1, out);
        for (int L = 1; L < levels; ++L) {
            s[size_t(L)] = nodes++;
            tr[size_t(L)] = nodes++;
        }
        for (int L = 1; L < levels; ++L) {
            const PipingUnit& pair = unit(parents[L]);
            elementOfKey[pair.key] = add(s[size_t(L - 1)], s[size_t(L)], pair, {0});
            add(tr[size_t(L)], tr[size_t(L + 1)], pair, {1});
        }
        for (int L = 1; L <= levels; ++L)
            for (const QString& c : design.network.tree.childKeys(parents[L - 1]))
                if (unit(c).unitType != ReverseReturnPipePairUnit) place(c, s[size_t(L - 1)], tr[size_t(L)]);
    }
};

// The kinds of branch a level of a ladder (or a plain pipe pair) carries
// beside its circuits, and the branch of a kind added below `at`, its keys
// taken from `key`.
enum BranchKind { Circuit, CircuitChain, PairOfCircuits, NestedPairs, PairOfAHeader };
const char* const branchKindNames[] = {"a circuit", "a circuit chain", "a pipe pair of two circuits",
                                       "a pipe pair of a pipe pair", "a pipe pair of a header of its own"};
void addBranch(TestNetwork& t, const QString& at, BranchKind kind,
               const std::function<QString(const char*)>& key) {
    switch (kind) {
    case Circuit:
        t.add(at, CircuitUnit, key("CKey - "), 130, 1.0);
        break;
    case CircuitChain: {
        const QString head = key("CKey - ");
        t.add(at, CircuitUnit, head, 90, 1.0);
        t.add(head, CircuitUnit, key("CKey - "), 70, 1.0);
        break;
    }
    case PairOfCircuits: {
        const QString pair = key("PKey - ");
        t.add(at, PipePairUnit, pair, 30, 1.25);
        t.add(pair, CircuitUnit, key("CKey - "), 120, 1.0);
        t.add(pair, CircuitUnit, key("CKey - "), 220, 1.0);
        break;
    }
    case PairOfAHeader: {
        // Three circuits on two reverse-return pairs of its own.
        const QString pair = key("PKey - ");
        t.add(at, PipePairUnit, pair, 30, 1.25);
        t.add(pair, CircuitUnit, key("CKey - "), 120, 1.0);
        const QString first = key("PRRKey - ");
        t.add(pair, ReverseReturnPipePairUnit, first, 10, 1.25);
        t.add(first, CircuitUnit, key("CKey - "), 220, 1.0);
        const QString second = key("PRRKey - ");
        t.add(first, ReverseReturnPipePairUnit, second, 10, 1.25);
        t.add(second, CircuitUnit, key("CKey - "), 160, 1.0);
        break;
    }
    case NestedPairs: {
        const QString outer = key("PKey - ");
        const QString inner = key("PKey - ");
        t.add(at, PipePairUnit, outer, 30, 1.25);
        t.add(outer, PipePairUnit, inner, 15, 1.25);
        t.add(inner, CircuitUnit, key("CKey - "), 120, 1.0);
        t.add(inner, CircuitUnit, key("CKey - "), 220, 1.0);
        break;
    }
    }
}

// A root pipe pair over a reverse-return header of four levels, a circuit
// on each and a pair between each two; the keys of the levels' nodes.
QStringList fourLevelHeader(TestNetwork& t, const std::function<QString(const char*)>& key) {
    t.add({}, PipePairUnit, QStringLiteral("PKey - 0"), 100, 3.0);
    QStringList levels{QStringLiteral("PKey - 0")};
    const double lengths[] = {150, 240, 110, 200};
    for (int L = 0; L < 4; ++L) {
        t.add(levels.back(), CircuitUnit, key("CKey - "), lengths[L], 1.0);
        if (L < 3) {
            const QString pair = key("PRRKey - ");
            t.add(levels.back(), ReverseReturnPipePairUnit, pair, 20, 1.5);
            levels << pair;
        }
    }
    return levels;
}

} // namespace

// Every kind of element of the piping tree as a branch: beside the circuits
// of a plain pipe pair, and on the first, a middle and the last level of a
// reverse-return header (the header's circuits beside it). Each branch kind:
// a circuit, a circuit with a sub-circuit below it, a pipe pair carrying two
// circuits, and a pipe pair carrying a pipe pair of two circuits; each first,
// last or just before the level's pair, in water and in glycol. Every
// circuit's flow is the node-head solution's, every circuit carries flow, and
// the system head is the solution's head at the inlet: a branch on the root's
// own level once left the header pipes out of it (up to 24 % low).
TEST(PipingCalculation, EveryElementKindAsABranch) {
    // Where the branch stands among its level's children: added last, moved
    // to the front, or moved just before the level's reverse-return pair.
    enum Order { Last, First, BeforePair };
    const char* orderNames[] = {"last", "first", "before the pair"};
    // Where the branch hangs: below the root pair beside two circuits (no
    // header), or on level 1 (the root's own children), 2 or 4 of a header
    // of three pairs.
    const int places[] = {0, 1, 2, 4};
    const std::pair<const char*, Fluid> fluids[] = {{"water", {62.4, 2.5e-5}}, {"glycol", kGlycol}};
    for (const auto& [fluidName, loop] : fluids)
        for (int place : places)
            for (BranchKind kind : {Circuit, CircuitChain, PairOfCircuits, NestedPairs, PairOfAHeader})
                for (Order order : {Last, First, BeforePair}) {
                    if (order == BeforePair && (place == 0 || place == 4)) continue; // no pair on the level
                    const std::string what =
                        std::string(fluidName) + ", " + branchKindNames[kind] +
                        (place == 0 ? " beside two circuits" : " on level " + std::to_string(place)) + ", " +
                        orderNames[order];
                    TestNetwork t;
                    int next = 1;
                    const std::function<QString(const char*)> key = [&next](const char* prefix) {
                        return QString::fromLatin1(prefix) + QString::number(next++);
                    };
                    QStringList levels;
                    if (place == 0) {
                        t.add({}, PipePairUnit, QStringLiteral("PKey - 0"), 100, 3.0);
                        levels << QStringLiteral("PKey - 0");
                        t.add(levels[0], CircuitUnit, key("CKey - "), 150, 1.0);
                        t.add(levels[0], CircuitUnit, key("CKey - "), 240, 1.0);
                    } else {
                        levels = fourLevelHeader(t, key);
                    }
                    const QString at = levels[place == 0 ? 0 : place - 1];
                    addBranch(t, at, kind, key);
                    QStringList& siblings = t.design.network.tree.node(at).children;
                    const QString branch = siblings.takeLast();
                    int to = siblings.size();
                    if (order == First) to = 0;
                    if (order == BeforePair)
                        for (int i = 0; i < siblings.size(); ++i)
                            if (t.unit(siblings[i]).unitType == ReverseReturnPipePairUnit) to = i;
                    siblings.insert(to, branch);
                    t.setFlows(30, 40, 50);
                    t.design.fluid.fluidDensity = loop.density;
                    t.design.fluid.viscosity = loop.viscosity;
                    ASSERT_EQ(t.calc.Calculate(), CalculationOutcome::Completed)
                        << what << ": " << t.seen.texts.join('|').toStdString();
                    EXPECT_TRUE(t.seen.texts.isEmpty())
                        << what << ": " << t.seen.texts.join('|').toStdString();
                    NodeHeadNetwork dense(t);
                    const int inlet = dense.nodes++;
                    const int belowRoot = dense.nodes; // the junction after the root's own pipes
                    dense.place(QStringLiteral("PKey - 0"), inlet, 0);
                    for (int m : {int(PeakLoadFlowMode), int(PurgeFlowMode)}) {
                        dense.fluid = m == PurgeFlowMode ? kPurgeWater : loop;
                        const std::vector<double> q = dense.solve(inlet, t.design.flowRate[m]);
                        for (const PipingUnitPtr& u : t.design.network.pipingUnits) {
                            if (u->unitType != CircuitUnit) continue;
                            const double expected = q[size_t(dense.elementOfKey.at(u->key))];
                            EXPECT_GT(expected, 0.0) << what;
                            EXPECT_NEAR(u->pipeSection[0]->pipeFlowInfo[m]->flowRate, expected,
                                        5e-4 * expected)
                                << what << ", mode " << m << ", " << u->key.toStdString();
                        }
                        // The head across the root's children (g and the friction fit
                        // differ from the engine's in the fifth digit).
                        const PipingUnit& root = t.unit(QStringLiteral("PKey - 0"));
                        const double head = dense.heads[size_t(belowRoot)];
                        EXPECT_NEAR(root.childPressureDrop[m], head, 2e-3 * head) << what << ", mode " << m;
                        // The system head, which the pump's duty is taken from: the
                        // root's own pipes and the longest path below them.
                        EXPECT_NEAR(root.childPressureDropMax[m], head, 2e-3 * head)
                            << what << ", mode " << m;
                        const double system = dense.heads[size_t(inlet)];
                        EXPECT_NEAR(root.branchTotalPressureDrop[m], system, 2e-3 * system)
                            << what << ", mode " << m;
                    }
                }
}

// Calculate All calculates the network again after its purge runs; a cycle
// whose inputs are those of the last settled cycle keeps that cycle's
// results. Each input the cycles read, changed between the purge runs and
// the peak run, must be seen: the run that may reuse a cycle ends with
// every value, bit for bit, the run that never does.
TEST(PipingCalculation, ACycleIsReusedOnlyWhileEveryInputItReadsHolds) {
    loadTexts();
    using Change = std::function<void(PipingDesign&, HydraulicOptions&, PipingCalculation&)>;
    // The first circuit, and the fitting added to its supply side.
    auto circuit = [](PipingDesign& d) -> PipingUnit& {
        for (const PipingUnitPtr& u : d.network.pipingUnits)
            if (u->unitType == CircuitUnit) return *u;
        return *d.network.pipingUnits.front();
    };
    auto fitting = [&circuit](PipingDesign& d) -> PipeFitting& {
        return *circuit(d).fittingList[SupplyFittings]->fitting[1];
    };
    const std::pair<const char*, Change> changes[] = {
        {"nothing", [](PipingDesign&, HydraulicOptions&, PipingCalculation&) {}},
        {"peak flow", [](PipingDesign& d, HydraulicOptions&, PipingCalculation&) { d.flowRate[0] *= 1.01; }},
        {"equipment flow",
         [](PipingDesign& d, HydraulicOptions&, PipingCalculation&) { d.flowRate[1] *= 1.01; }},
        {"purge flow", [](PipingDesign& d, HydraulicOptions&, PipingCalculation&) { d.flowRate[2] *= 1.01; }},
        {"fluid density",
         [](PipingDesign& d, HydraulicOptions&, PipingCalculation&) { d.fluid.fluidDensity *= 1.01; }},
        {"viscosity",
         [](PipingDesign& d, HydraulicOptions&, PipingCalculation&) { d.fluid.viscosity *= 1.5; }},
        {"first-pass Reynolds number",
         [](PipingDesign&, HydraulicOptions& o, PipingCalculation&) { o.firstPassReynoldsNumber = 1500; }},
        {"step limit", [](PipingDesign&, HydraulicOptions&, PipingCalculation& c) { c.flowPassLimit = 1; }},
        {"pipe length", [&](PipingDesign& d, HydraulicOptions&,
                            PipingCalculation&) { circuit(d).pipeSection[0]->Length += 50; }},
        {"extra equivalent length",
         [&](PipingDesign& d, HydraulicOptions&, PipingCalculation&) {
             circuit(d).pipeSection[1]->extraEqvLength += 30;
         }},
        {"bore", [&](PipingDesign& d, HydraulicOptions&,
                     PipingCalculation&) { circuit(d).pipeSection[1]->pipeDiameter[1] *= 0.9; }},
        {"outer diameter of a coaxial circuit's inner pipe",
         [&](PipingDesign& d, HydraulicOptions&, PipingCalculation&) {
             circuit(d).pipeSection[0]->pipeDiameter[0] *= 1.1;
         }},
        {"pipe volume", [&](PipingDesign& d, HydraulicOptions&,
                            PipingCalculation&) { circuit(d).pipeSection[0]->pipeFluidVolume += 1; }},
        {"fitting equivalent length",
         [&](PipingDesign& d, HydraulicOptions&, PipingCalculation&) { fitting(d).eqvLength += 10; }},
        {"fitting volume",
         [&](PipingDesign& d, HydraulicOptions&, PipingCalculation&) { fitting(d).volume += 0.5; }},
        {"fitting kind", [&](PipingDesign& d, HydraulicOptions&,
                             PipingCalculation&) { fitting(d).fittingTypeID = kBalancingValveFitting; }},
        {"fitting count",
         [&](PipingDesign& d, HydraulicOptions&, PipingCalculation&) {
             addFitting(circuit(d), ReturnFittings, 0, 12.0).volume = 0.25;
         }},
        {"circuit kind", [&](PipingDesign& d, HydraulicOptions&,
                             PipingCalculation&) { circuit(d).unitTypeSpecifier[1] = 1; }},
    };
    // Calculate All over a fresh design, the change made between its purge
    // runs and its peak run.
    int kept = 0;
    auto calculated = [&](const Change& change, bool reuse) {
        PipingDesign design = importedModule(20, 10);
        // A coaxial circuit, whose volume reads its inner pipe's outer diameter,
        // with a fitting of its own.
        PipingUnit& c = circuit(design);
        c.unitTypeSpecifier[1] = 3;
        addFitting(c, SupplyFittings, 0, 8.0).volume = 0.1;
        HydraulicOptions options;
        PipingCalculation calc(design, options);
        calc.reuseSettledCycles = reuse;
        calc.showStatus = [&](const QString& status) {
            if (status.contains(QStringLiteral("PEAK"))) change(design, options, calc);
        };
        EXPECT_EQ(calc.Run(PipingCalculation::RunKind::CalculateAllModes), CalculationOutcome::Completed);
        kept = calc.keptCycleCount;
        return everyUnitValue(design, calc.results);
    };
    const std::vector<uint64_t> unchanged = calculated(changes[0].second, false);
    EXPECT_EQ(kept, 0);
    // Unchanged, the run that sizes the headers starts where the purge run
    // ended, and the peak run where the sizing run ended.
    EXPECT_EQ(calculated(changes[0].second, true), unchanged);
    EXPECT_EQ(kept, 2);
    for (const auto& [what, change] : changes) {
        const std::vector<uint64_t> fresh = calculated(change, false);
        if (std::string_view(what) != "nothing") {
            EXPECT_NE(fresh, unchanged) << what << ": the change moves no value, so it proves nothing";
        }
        EXPECT_EQ(calculated(change, true), fresh) << what;
    }
}

// Roots alike (manifolds of equal modules) are walked and solved once in a
// calculation: the others take the values the first one's units hold. Each
// input a root's calculation reads, changed in the second of two such
// manifolds before the run or between its purge runs and its peak run, must
// be seen: the run that may take values from a root alike ends with every
// value, bit for bit, and the same cycles and Newton steps, as the run that
// never does. So for modules of either return: a reverse-return module's
// ladder is recorded, solved and spread within its root.
TEST(PipingCalculation, ARootTakesTheValuesOfARootAlikeOnlyWhileEveryInputItReadsHolds) {
    loadTexts();
    using Change = std::function<void(PipingDesign&)>;
    auto unitOf = [](PipingDesign& d, const QString& key) -> PipingUnit& {
        for (const PipingUnitPtr& u : d.network.pipingUnits)
            if (u->key == key) return *u;
        return *d.network.pipingUnits.front();
    };
    auto rootKey = [](PipingDesign& d, int root) { return d.network.tree.rootKeys().at(root); };
    // The first circuit of a root, and the fitting added to its supply side.
    auto circuitKey = [&](PipingDesign& d, int root) {
        for (const QString& key : d.network.tree.subtreeKeys(rootKey(d, root)))
            if (unitOf(d, key).unitType == CircuitUnit) return key;
        return QString();
    };
    auto circuit = [&](PipingDesign& d) -> PipingUnit& { return unitOf(d, circuitKey(d, 1)); };
    auto fitting = [&](PipingDesign& d) -> PipeFitting& {
        return *circuit(d).fittingList[SupplyFittings]->fitting[1];
    };
    auto header = [&](PipingDesign& d) -> PipingUnit& { return unitOf(d, rootKey(d, 1)); };
    // A section of a module's own header (a reverse-return pair in a
    // reverse-return module).
    auto moduleHeader = [&](PipingDesign& d) -> PipingUnit& {
        for (const QString& key : d.network.tree.subtreeKeys(rootKey(d, 1))) {
            PipingUnit& u = unitOf(d, key);
            if (u.unitType != CircuitUnit && u.unitTypeSpecifier[0] == 1 && u.unitTypeSpecifier[1] == 1)
                return u;
        }
        return header(d);
    };
    const std::pair<const char*, Change> changes[] = {
        {"nothing", [](PipingDesign&) {}},
        {"pipe length", [&](PipingDesign& d) { circuit(d).pipeSection[0]->Length += 50; }},
        {"extra equivalent length",
         [&](PipingDesign& d) { circuit(d).pipeSection[1]->extraEqvLength += 30; }},
        {"bore", [&](PipingDesign& d) { circuit(d).pipeSection[1]->pipeDiameter[1] *= 0.9; }},
        {"outer diameter of a coaxial circuit's inner pipe",
         [&](PipingDesign& d) { circuit(d).pipeSection[0]->pipeDiameter[0] *= 1.1; }},
        {"pipe volume", [&](PipingDesign& d) { circuit(d).pipeSection[0]->pipeFluidVolume += 1; }},
        {"header pipe length", [&](PipingDesign& d) { header(d).pipeSection[1]->Length += 40; }},
        {"module header pipe length", [&](PipingDesign& d) { moduleHeader(d).pipeSection[0]->Length += 15; }},
        {"fitting equivalent length", [&](PipingDesign& d) { fitting(d).eqvLength += 10; }},
        {"fitting volume", [&](PipingDesign& d) { fitting(d).volume += 0.5; }},
        {"fitting kind", [&](PipingDesign& d) { fitting(d).fittingTypeID = kBalancingValveFitting; }},
        {"fitting count",
         [&](PipingDesign& d) { addFitting(circuit(d), ReturnFittings, 0, 12.0).volume = 0.25; }},
        {"circuit kind", [&](PipingDesign& d) { circuit(d).unitTypeSpecifier[1] = 1; }},
        {"a circuit hung elsewhere",
         [&](PipingDesign& d) { d.network.tree.moveNode(circuitKey(d, 1), rootKey(d, 1)); }},
        // The same units in the same order depth first, in another shape.
        {"the last circuit hung on the manifold",
         [&](PipingDesign& d) {
             // The deepest of the last nodes whose parent keeps another child.
             const PipingTree& tree = d.network.tree;
             QString node = tree.childKeys(rootKey(d, 1)).last(), moved;
             while (!tree.childKeys(node).isEmpty()) {
                 if (tree.childKeys(node).size() > 1) moved = tree.childKeys(node).last();
                 node = tree.childKeys(node).last();
             }
             d.network.tree.moveNode(moved, rootKey(d, 1));
         }},
    };
    // Calculate All, the change made before it or between its purge runs and
    // its peak run, or one Calculate after the change.
    enum When { Before, MidRun, OneCalculate };
    int returnType = 1;
    const char* returns = "direct return";
    auto calculated = [&](const Change& change, When when, bool reuse, int* alike) {
        const bool midRun = when == MidRun;
        PipingDesign design = importedManifolds(4, 2, returnType);
        // In both manifolds, a coaxial circuit (whose volume reads its inner
        // pipe's outer diameter) with a fitting of its own.
        for (int root = 0; root < 2; ++root) {
            PipingUnit& c = unitOf(design, circuitKey(design, root));
            c.unitTypeSpecifier[1] = 3;
            addFitting(c, SupplyFittings, 0, 8.0).volume = 0.1;
        }
        if (!midRun) change(design);
        HydraulicOptions options;
        PipingCalculation calc(design, options);
        calc.reuseAlikeRoots = reuse;
        QStringList seen;
        calc.showMessage = [&seen](const QString& t, MessageIcon) { seen << t; };
        calc.showStatus = [&](const QString& status) {
            if (midRun && status.contains(QStringLiteral("PEAK"))) change(design);
        };
        const CalculationOutcome outcome =
            calc.Run(when == OneCalculate ? PipingCalculation::RunKind::Calculate
                                          : PipingCalculation::RunKind::CalculateAllModes);
        // A circuit moved out of a reverse-return module's ladder breaks its
        // layout: that run is refused alike, with the same messages.
        if (returnType == 1 || seen.isEmpty() || !seen.front().startsWith(QStringLiteral("Reverse"))) {
            EXPECT_EQ(outcome, CalculationOutcome::Completed)
                << returns << ": " << seen.join('|').toStdString();
        }
        if (alike) *alike = calc.alikeRootCount;
        std::vector<uint64_t> v = everyUnitValue(design, calc.results);
        v.push_back(static_cast<uint64_t>(outcome));
        for (const QString& t : seen)
            v.push_back(qHash(t));
        v.push_back(static_cast<uint64_t>(calc.lastCycleCount));
        v.push_back(static_cast<uint64_t>(calc.lastPassCount));
        return v;
    };
    const char* const whens[] = {", before the run", ", between the purge and the peak runs",
                                 ", one Calculate"};
    for (const int type : {1, 0}) {
        returnType = type;
        returns = type == 1 ? "direct return" : "reverse return";
        int alike = 0;
        const std::vector<uint64_t> unchanged = calculated(changes[0].second, Before, false, &alike);
        EXPECT_EQ(alike, 0) << returns;
        EXPECT_EQ(calculated(changes[0].second, Before, true, &alike), unchanged) << returns;
        // Found alike in the first purge calculation and after the sizing; the
        // other two calculations keep the cycle before them and walk nothing.
        EXPECT_EQ(alike, 2) << returns;
        for (const When when : {Before, MidRun, OneCalculate}) {
            const std::vector<uint64_t> same = calculated(changes[0].second, when, false, nullptr);
            for (const auto& [what, change] : changes) {
                const std::vector<uint64_t> fresh = calculated(change, when, false, nullptr);
                if (std::string_view(what) != "nothing") {
                    EXPECT_NE(fresh, same) << returns << ", " << what << whens[when]
                                           << ": the change moves no value, so it proves nothing";
                }
                EXPECT_EQ(calculated(change, when, true, nullptr), fresh)
                    << returns << ", " << what << whens[when];
            }
        }
    }
}

// The pressure walk leaves the flow states of a spread ladder's levels to
// the spreading, which works them out again. Wherever it may not leave
// them, it works them out: the ladder head's parent and the units below a
// level's branches (a circuit's sub-circuits, a pipe pair's circuits, a
// pipe pair with a header of its own, whose ladder is spread after the
// outer one, pipe pairs in pipe pairs), on the first, a middle and the last
// level; modules and manifolds through Calculate All with the purge cycles
// and the headers sized. Each calculation ends with every value, bit for
// bit, the outcome and the messages of the one that works every state out.
TEST(PipingCalculation, LadderStatesLeftToTheLaddersEndBitForBit) {
    loadTexts();
    // Each way to calculate: one design, calculated with the states left or
    // not; the values, outcome, messages and states left.
    using Calculation = std::function<std::pair<std::vector<uint64_t>, int>(bool leave)>;
    std::vector<std::pair<std::string, Calculation>> cases;
    for (const int level : {1, 2, 4})
        for (const BranchKind kind : {CircuitChain, PairOfCircuits, PairOfAHeader, NestedPairs})
            cases.emplace_back(
                std::string(branchKindNames[kind]) + " on level " + std::to_string(level),
                [level, kind](bool leave) {
                    TestNetwork t;
                    t.calc.leavesLadderStatesToLadders = leave;
                    int next = 1;
                    const std::function<QString(const char*)> key = [&next](const char* prefix) {
                        return QString::fromLatin1(prefix) + QString::number(next++);
                    };
                    addBranch(t, fourLevelHeader(t, key)[level - 1], kind, key);
                    t.setFlows(30, 40, 50);
                    std::vector<uint64_t> v{static_cast<uint64_t>(t.calc.Calculate())};
                    const std::vector<uint64_t> values = everyUnitValue(t.design, t.calc.results);
                    v.insert(v.end(), values.begin(), values.end());
                    for (const QString& text : t.seen.texts)
                        v.push_back(qHash(text));
                    return std::pair{v, t.calc.ladderStatesLeft};
                });
    const std::pair<const char*, std::function<PipingDesign()>> imported[] = {
        {"a reverse-return module", [] { return importedModule(20, 10); }},
        {"reverse-return modules on one manifold", [] { return importedManifolds(3, 3, 0); }},
        {"reverse-return manifolds alike", [] { return importedManifolds(4, 2, 0); }},
    };
    for (const auto& entry : imported)
        cases.emplace_back(std::string(entry.first) + ", Calculate All sizing the headers",
                           [layout = entry.second](bool leave) {
                               PipingDesign design = layout();
                               HydraulicOptions options;
                               options.autoFlow = options.autoSize = true;
                               PipingCalculation calc(design, options);
                               calc.leavesLadderStatesToLadders = leave;
                               QStringList seen;
                               calc.showMessage = [&seen](const QString& t, MessageIcon) { seen << t; };
                               std::vector<uint64_t> v{static_cast<uint64_t>(
                                   calc.Run(PipingCalculation::RunKind::CalculateAllModes))};
                               const std::vector<uint64_t> values = everyUnitValue(design, calc.results);
                               v.insert(v.end(), values.begin(), values.end());
                               for (const QString& text : seen)
                                   v.push_back(qHash(text));
                               return std::pair{v, calc.ladderStatesLeft};
                           });
    for (const auto& [what, calculate] : cases) {
        const auto [left, leftCount] = calculate(true);
        const auto [worked, workedCount] = calculate(false);
        EXPECT_GT(leftCount, 0) << what << ": no state was left, so the case proves nothing";
        EXPECT_EQ(workedCount, 0) << what;
        EXPECT_EQ(left.front(), static_cast<uint64_t>(CalculationOutcome::Completed)) << what;
        EXPECT_EQ(left, worked) << what;
    }
}

// The purge flow's adjustment calculates the network cycle after cycle with
// nothing changed but the purge flow: those cycles walk the purge mode
// alone, and the other modes keep what the last cycle that walked them
// left. Over layouts whose purge flow takes more than one cycle to settle
// (reverse- and direct-return modules, manifolds of modules alike, a
// balancing valve the purge mode leaves out, the headers sized on the way),
// the run that keeps them ends with every value, bit for bit, and the same
// outcome, messages, cycles and Newton steps, as the run that walks every
// mode in every cycle; so too where no calculation keeps the cycle before
// it (the sizing calculation then walks a cycle before it sizes), and in
// one Calculate that adjusts the purge flow and sizes the headers (whose
// last cycles no later calculation walks again).
TEST(PipingCalculation, PurgeCyclesKeepTheOtherModesBitForBit) {
    loadTexts();
    auto withValve = [](PipingDesign d) {
        for (const PipingUnitPtr& u : d.network.pipingUnits)
            if (u->isModuleRunout) {
                addFitting(*u, SupplyFittings, kBalancingValveFitting, 25.0);
                break;
            }
        return d;
    };
    const std::pair<const char*, std::function<PipingDesign()>> layouts[] = {
        {"a reverse-return module", [] { return importedModule(20, 10); }},
        {"a direct-return module", [] { return importedModule(20, 10, 1); }},
        {"a reverse-return module on the largest header", [] { return importedModule(100, 22); }},
        {"reverse-return manifolds alike", [] { return importedManifolds(4, 2, 0); }},
        {"direct-return manifolds alike", [] { return importedManifolds(4, 2, 1); }},
        {"reverse-return modules on one manifold", [] { return importedManifolds(3, 3, 0); }},
        {"a balancing valve", [&] { return withValve(importedManifolds(3, 3, 0)); }},
    };
    enum Run { CalculateAll, CalculateAllKeepingNoCycle, OneCalculateSizing };
    const char* const runNames[] = {"", ", no cycle kept", ", one Calculate that sizes the headers"};
    for (const auto& [name, layout] : layouts)
        for (const Run run : {CalculateAll, CalculateAllKeepingNoCycle, OneCalculateSizing}) {
            const std::string what = std::string(name) + runNames[run];
            std::vector<uint64_t> runs[2];
            int kept = 0;
            for (const bool reuse : {false, true}) {
                PipingDesign design = layout();
                // A circuit with a fitting that resists.
                for (const PipingUnitPtr& u : design.network.pipingUnits)
                    if (u->unitType == CircuitUnit) {
                        addFitting(*u, SupplyFittings, 0, 8.0);
                        break;
                    }
                HydraulicOptions options;
                PipingCalculation calc(design, options);
                calc.reuseUnchangedModes = reuse;
                calc.reuseSettledCycles = run != CalculateAllKeepingNoCycle;
                QStringList seen;
                calc.showMessage = [&seen](const QString& t, MessageIcon) { seen << t; };
                if (run == OneCalculateSizing) options.autoFlow = options.autoSize = true;
                const CalculationOutcome outcome =
                    calc.Run(run == OneCalculateSizing ? PipingCalculation::RunKind::Calculate
                                                       : PipingCalculation::RunKind::CalculateAllModes);
                std::vector<uint64_t>& v = runs[reuse];
                v = everyUnitValue(design, calc.results);
                v.push_back(static_cast<uint64_t>(outcome));
                for (const QString& t : seen)
                    v.push_back(qHash(t));
                for (const int count :
                     {calc.lastCycleCount, calc.lastPassCount, calc.keptCycleCount, calc.alikeRootCount})
                    v.push_back(static_cast<uint64_t>(count));
                if (reuse) kept = calc.keptModeCount;
                EXPECT_EQ(outcome, CalculationOutcome::Completed)
                    << what << ": " << seen.join('|').toStdString();
            }
            EXPECT_GT(kept, 0) << what << ": no cycle kept a mode, so the run proves nothing";
            EXPECT_EQ(runs[true], runs[false]) << what;
        }
}
