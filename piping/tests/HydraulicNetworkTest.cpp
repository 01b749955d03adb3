// The network solver's shortcuts: a friction factor taken once for a head
// loss and its slope, a solution taken over from an equal network and an
// elimination worked out once for many steps, must give what the long way
// gives, bit for bit.
#include "piping/core/HydraulicNetwork.h"
#include "piping/core/PipeHydraulics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace cvn::piping {
namespace {

TEST(FrictionFactorWithSlope, EqualsTheFactorAndItsSlopeInEveryRegime) {
    struct Case {
        const char* regime;
        double re;
    };
    const Case cases[] = {
        {"no flow", 0.0},
        {"laminar", 850.0},
        {"laminar limit", 2000.0},
        {"just into the transition", 2000.0000001},
        {"mid transition", 2999.5},
        {"just below the turbulent limit", 3999.9999},
        {"turbulent limit", 4000.0},
        {"turbulent", 12345.678},
        {"fully turbulent", 2.5e5},
        {"far turbulent", 1e8},
    };
    for (const Case& c : cases) {
        const FrictionFactorAndSlope both = FrictionFactorWithSlope(c.re);
        EXPECT_EQ(both.value, CalculateFrictionFactor(c.re)) << c.regime;
        EXPECT_EQ(both.slope, FrictionFactorSlope(c.re)) << c.regime;
    }
}

// Inlet 1 to outlet 0: a supply element to node 2, three circuits in
// parallel from 2 to 3 (one of two runs), and a return element from 3.
struct Layout {
    double circuitC = 0.08, circuitBeta = 900.0, secondRunC = 0.02;
    bool extraCircuit = false;
};

HydraulicNetwork network(const Layout& l) {
    HydraulicNetwork net;
    const int inlet = net.addNode(), a = net.addNode(), b = net.addNode();
    EXPECT_EQ(inlet, 1);
    const int supply = net.addElement(inlet, a);
    net.addRun(supply, 0.002, 120.0);
    for (int k = 0; k < (l.extraCircuit ? 4 : 3); ++k) {
        const int circuit = net.addElement(a, b);
        net.addRun(circuit, l.circuitC * (1.0 + 0.1 * k), l.circuitBeta);
        net.addRun(circuit, l.secondRunC, l.circuitBeta * 1.5);
    }
    const int ret = net.addElement(b, 0);
    net.addRun(ret, 0.002, 120.0);
    return net;
}

TEST(HydraulicNetwork, AnEqualNetworkTakesTheSolutionItsOwnSolveGives) {
    HydraulicNetwork solved = network({});
    ASSERT_EQ(solved.solve(1, 30.0, 5000.0), HydraulicNetwork::Outcome::Solved);
    HydraulicNetwork own = network({});
    ASSERT_EQ(own.solve(1, 30.0, 5000.0), HydraulicNetwork::Outcome::Solved);
    HydraulicNetwork taker = network({});
    ASSERT_TRUE(taker.takeSolutionOf(solved, 1, 30.0, 5000.0));
    EXPECT_EQ(taker.flows(), own.flows());
    EXPECT_EQ(taker.heads(), own.heads());
    EXPECT_EQ(taker.iterations(), own.iterations());
    // The parallel circuits share the inflow.
    EXPECT_NEAR(own.flows()[1] + own.flows()[2] + own.flows()[3], 30.0, 1e-9);
}

TEST(HydraulicNetwork, AnyDifferenceInTheProblemIsSolvedAfresh) {
    const double ulp = std::nextafter(0.08, 1.0);
    struct Case {
        const char* difference;
        Layout layout;
        int inlet;
        double inflow, start;
        std::function<void(HydraulicNetwork&)> change;
    };
    const Case cases[] = {
        {"a circuit's coefficient by one bit", {ulp, 900.0, 0.02, false}, 1, 30.0, 5000.0, {}},
        {"a circuit's Reynolds factor", {0.08, 901.0, 0.02, false}, 1, 30.0, 5000.0, {}},
        {"a circuit's second run", {0.08, 900.0, 0.021, false}, 1, 30.0, 5000.0, {}},
        {"one circuit more", {0.08, 900.0, 0.02, true}, 1, 30.0, 5000.0, {}},
        {"the inflow", {}, 1, 30.5, 5000.0, {}},
        {"the inlet", {}, 2, 30.0, 5000.0, {}},
        {"the start Reynolds number", {}, 1, 30.0, 6000.0, {}},
        {"the iteration limit", {}, 1, 30.0, 5000.0, [](HydraulicNetwork& n) { n.iterationLimit = 7; }},
        {"the tolerance", {}, 1, 30.0, 5000.0, [](HydraulicNetwork& n) { n.relativeTolerance = 1e-10; }},
        {"a node more", {}, 1, 30.0, 5000.0, [](HydraulicNetwork& n) { n.addNode(); }},
    };
    HydraulicNetwork solved = network({});
    ASSERT_EQ(solved.solve(1, 30.0, 5000.0), HydraulicNetwork::Outcome::Solved);
    for (const Case& c : cases) {
        HydraulicNetwork other = network(c.layout);
        if (c.change) c.change(other);
        EXPECT_FALSE(other.takeSolutionOf(solved, c.inlet, c.inflow, c.start)) << c.difference;
    }
    // A network whose solve did not settle lends nothing.
    HydraulicNetwork unsettled = network({});
    unsettled.iterationLimit = 1;
    ASSERT_EQ(unsettled.solve(1, 30.0, 5000.0), HydraulicNetwork::Outcome::NotSettled);
    HydraulicNetwork taker = network({});
    taker.iterationLimit = 1;
    EXPECT_FALSE(taker.takeSolutionOf(unsettled, 1, 30.0, 5000.0));
}

// A reverse-return ladder of `rungs` circuits (supply and return rails with
// fill between their nodes), and a node no element reaches.
HydraulicNetwork ladder(int rungs, bool isolatedNode) {
    HydraulicNetwork net;
    const int inlet = net.addNode();
    if (isolatedNode) net.addNode();
    int supply = inlet, ret = 0;
    std::vector<int> supplies, returns;
    for (int k = 0; k < rungs; ++k) {
        const int s = net.addNode(), t = net.addNode();
        net.addRun(net.addElement(supply, s), 0.001 * (1 + k % 3), 150.0);
        supplies.push_back(s);
        returns.push_back(t);
        supply = s;
    }
    // The return rail runs the other way: the first circuit's return is the last to leave.
    for (int k = rungs; k-- > 0;) {
        net.addRun(net.addElement(returns[static_cast<size_t>(k)], ret), 0.0015, 150.0);
        ret = returns[static_cast<size_t>(k)];
    }
    for (int k = 0; k < rungs; ++k)
        net.addRun(net.addElement(supplies[static_cast<size_t>(k)], returns[static_cast<size_t>(k)]),
                   0.05 + 0.01 * k, 900.0);
    return net;
}

TEST(HydraulicNetwork, EveryElementLosesTheHeadBetweenItsNodes) {
    // The node equations' elimination is worked out once per network and
    // used again for every Newton step: the flows it gives still meet
    // continuity and every element's law, with or without a node no element reaches.
    for (const bool isolated : {false, true}) {
        HydraulicNetwork net = ladder(12, isolated);
        ASSERT_EQ(net.solve(1, 40.0, 5000.0), HydraulicNetwork::Outcome::Solved) << isolated;
        std::vector<double> balance(static_cast<size_t>(net.nodeCount()), 0.0);
        balance[1] = 40.0;
        const std::vector<double>& q = net.flows();
        const std::vector<double>& h = net.heads();
        for (int e = 0; e < net.elementCount(); ++e) {
            const double loss = net.headLoss(e, q[static_cast<size_t>(e)]);
            EXPECT_NEAR(loss,
                        h[static_cast<size_t>(net.elementFrom(e))] - h[static_cast<size_t>(net.elementTo(e))],
                        1e-9 * std::fabs(loss))
                << "element " << e << (isolated ? " with an isolated node" : "");
            balance[static_cast<size_t>(net.elementFrom(e))] -= q[static_cast<size_t>(e)];
            balance[static_cast<size_t>(net.elementTo(e))] += q[static_cast<size_t>(e)];
        }
        for (size_t v = 1; v < balance.size(); ++v)
            EXPECT_NEAR(balance[v], 0.0, 1e-9) << "node " << v;
    }
}

TEST(HydraulicNetwork, ANetworkGrownAfterASolveSolvesAsOneBuiltWhole) {
    struct Case {
        const char* growth;
        std::function<void(HydraulicNetwork&)> grow;
    };
    // What each case adds to or changes in the three-circuit network, after
    // its first solve.
    const Case cases[] = {
        {"a node", [](HydraulicNetwork& n) { n.addNode(); }},
        {"an element", [](HydraulicNetwork& n) { n.addRun(n.addElement(2, 3), 0.09, 900.0); }},
        {"an element without runs", [](HydraulicNetwork& n) { n.addElement(2, 3); }},
        {"a run on the supply", [](HydraulicNetwork& n) { n.addRun(0, 0.004, 240.0); }},
        {"every run cleared", [](HydraulicNetwork& n) { n.clearRuns(); }},
        {"every run replaced",
         [](HydraulicNetwork& n) {
             n.clearRuns();
             for (int e = n.elementCount(); e-- > 0;)
                 n.addRun(e, 0.01 * (e + 1), 500.0);
         }},
        {"a branch",
         [](HydraulicNetwork& n) {
             const int x = n.addNode();
             n.addRun(n.addElement(2, x), 0.03, 700.0);
             n.addRun(n.addElement(x, 3), 0.04, 700.0);
         }},
    };
    for (const Case& c : cases) {
        HydraulicNetwork grown = network({});
        ASSERT_EQ(grown.solve(1, 30.0, 5000.0), HydraulicNetwork::Outcome::Solved);
        c.grow(grown);
        HydraulicNetwork whole = network({});
        c.grow(whole);
        ASSERT_EQ(grown.solve(1, 30.0, 5000.0), HydraulicNetwork::Outcome::Solved) << c.growth;
        ASSERT_EQ(whole.solve(1, 30.0, 5000.0), HydraulicNetwork::Outcome::Solved) << c.growth;
        EXPECT_EQ(grown.flows(), whole.flows()) << c.growth;
        EXPECT_EQ(grown.heads(), whole.heads()) << c.growth;
        EXPECT_EQ(grown.iterations(), whole.iterations()) << c.growth;
    }
}

TEST(HydraulicNetwork, OnlyANetworkBuiltAlikeTakesAnotherOnesElimination) {
    HydraulicNetwork first = network({});
    EXPECT_EQ(first.pattern(), nullptr);
    ASSERT_EQ(first.solve(1, 30.0, 5000.0), HydraulicNetwork::Outcome::Solved);
    ASSERT_NE(first.pattern(), nullptr);
    // Other runs on the same nodes and elements: the same elimination.
    const Layout otherRuns{0.09, 700.0, 0.03, false};
    HydraulicNetwork taker = network(otherRuns);
    ASSERT_TRUE(taker.takePattern(first.pattern()));
    HydraulicNetwork own = network(otherRuns);
    ASSERT_EQ(taker.solve(1, 30.0, 5000.0), HydraulicNetwork::Outcome::Solved);
    ASSERT_EQ(own.solve(1, 30.0, 5000.0), HydraulicNetwork::Outcome::Solved);
    EXPECT_EQ(taker.flows(), own.flows());
    EXPECT_EQ(taker.heads(), own.heads());
    struct Case {
        const char* difference;
        std::function<HydraulicNetwork()> build;
    };
    const Case cases[] = {
        {"one circuit more",
         [] {
             return network({0.08, 900.0, 0.02, true});
         }},
        {"a node more",
         [] {
             HydraulicNetwork n = network({});
             n.addNode();
             return n;
         }},
        {"a circuit led to the outlet",
         [] {
             HydraulicNetwork n;
             const int inlet = n.addNode(), a = n.addNode(), b = n.addNode();
             n.addElement(inlet, a);
             for (int k = 0; k < 3; ++k)
                 n.addElement(a, k < 2 ? b : 0);
             n.addElement(b, 0);
             return n;
         }},
        {"a circuit fed from the inlet",
         [] {
             HydraulicNetwork n;
             const int inlet = n.addNode(), a = n.addNode(), b = n.addNode();
             n.addElement(inlet, a);
             for (int k = 0; k < 3; ++k)
                 n.addElement(k < 2 ? a : inlet, b);
             n.addElement(b, 0);
             return n;
         }},
        {"no pattern", [] { return network({}); }},
    };
    for (const Case& c : cases) {
        HydraulicNetwork other = c.build();
        const bool none = std::string(c.difference) == "no pattern";
        EXPECT_FALSE(other.takePattern(none ? nullptr : first.pattern())) << c.difference;
        EXPECT_EQ(other.pattern(), nullptr) << c.difference;
    }
}

TEST(HydraulicNetwork, TheEliminationsPatternNumbersEveryTermInTheOrderItArises) {
    // Worked by hand: slots 0-13 are the elements' two entries each, in
    // element order; eliminating node 4 (entries 1, 2) fills 1-2 and 2-1
    // (slots 14, 15), node 3 (entries 1, and 2 twice for the parallel
    // elements, the outlet dropped) fills them again (16, 17). Node 2's
    // entry for node 1 sums its element's slot, then the fill in the order
    // the columns made it.
    HydraulicNetwork net;
    for (int k = 0; k < 4; ++k)
        net.addNode();
    const std::pair<int, int> elements[] = {{1, 2}, {1, 3}, {2, 3}, {3, 0}, {2, 3}, {4, 1}, {2, 4}};
    for (const auto& [from, to] : elements)
        net.addRun(net.addElement(from, to), 0.01, 500.0);
    ASSERT_EQ(net.solve(1, 20.0, 5000.0), HydraulicNetwork::Outcome::Solved);
    ASSERT_NE(net.pattern(), nullptr);
    const HydraulicNetwork::Pattern& p = *net.pattern();
    EXPECT_EQ(p.slotCount, 18);
    EXPECT_EQ(p.columnStart, (std::vector<int>{5, 5, 4, 2, 0, 0})); // n + 1 entries
    EXPECT_EQ(p.entryNode, (std::vector<int>{1, 2, 1, 2, 1}));
    EXPECT_EQ(p.termStart, (std::vector<int>{0, 1, 2, 3, 5, 8}));
    EXPECT_EQ(p.termSlot, (std::vector<int>{10, 13, 3, 5, 9, 1, 15, 17}));
    EXPECT_EQ(p.pivoted, (std::vector<char>{0, 1, 1, 1, 1}));
}

// Inlet 1 to outlet 0: a supply element, circuits in parallel (one run
// each, c and beta as given) and a return element.
HydraulicNetwork parallel(const std::vector<std::pair<double, double>>& circuits) {
    HydraulicNetwork n;
    const int inlet = n.addNode(), a = n.addNode(), b = n.addNode();
    n.addRun(n.addElement(inlet, a), 0.002, 120.0);
    for (const auto& [c, beta] : circuits)
        n.addRun(n.addElement(a, b), c, beta);
    n.addRun(n.addElement(b, 0), 0.002, 120.0);
    return n;
}

// The line search takes a step on a bound from its last point alone only
// where the test on all four points takes it too: every solve below gives,
// bit for bit, the flows, heads and steps of the solve that tests every
// step in full, with the same trials of each step's length. The cases reach
// the laminar, transition and turbulent laws, a flow that turns round, an
// element that loses nothing, and parallel circuits of very different laws
// whose steps overshoot and are halved (there the bound must not take the
// step); a sweep of such circuits adds more.
TEST(HydraulicNetwork, TheLineSearchsBoundTakesOnlyStepsTheFullTestTakes) {
    struct Case {
        std::string what;
        std::function<HydraulicNetwork()> build;
        double inflow, start;
    };
    const auto lossless = [] {
        HydraulicNetwork n = network({});
        n.addElement(2, 3);
        return n;
    };
    const auto crossed = [] {
        // Cross elements between the rails, whose flows turn round as the
        // solve goes from its start to the solution.
        HydraulicNetwork n = ladder(6, false);
        n.addRun(n.addElement(4, 5), 0.5, 900.0);
        n.addRun(n.addElement(7, 2), 0.002, 150.0);
        return n;
    };
    std::vector<Case> cases = {
        {"three circuits, turbulent", [] { return network({}); }, 30.0, 5000.0},
        {"three circuits, in transition", [] { return network({}); }, 9.0, 3000.0},
        {"three circuits, laminar", [] { return network({}); }, 0.5, 1000.0},
        {"three circuits, the flow entering at the outlet's side", [] { return network({}); }, -30.0, 5000.0},
        {"three circuits, started laminar far below", [] { return network({}); }, 30.0, 10.0},
        {"three circuits and one that loses nothing", lossless, 30.0, 5000.0},
        {"a ladder of 12", [] { return ladder(12, false); }, 40.0, 5000.0},
        {"a ladder of 12 and a node no element reaches, started far above", [] { return ladder(12, true); },
         40.0, 1e8},
        {"a ladder of 40", [] { return ladder(40, false); }, 200.0, 3000.0},
        {"a ladder with flows that turn round", crossed, 40.0, 100.0},
        {"a ladder at Reynolds numbers where the fit's f Re^2 falls", [] { return ladder(12, false); }, 1e21,
         1e24},
        {"circuits of very different laws, halved twice",
         [] {
             return parallel({{0.0126377, 77.4666}, {8.15068, 4537.0}, {8.23415, 98.3968}});
         },
         78.0841, 271810.0},
        {"four circuits of very different laws",
         [] {
             return parallel(
                 {{0.000903255, 58.6372}, {0.000410657, 328.043}, {0.119088, 3512.93}, {1.47677, 371.92}});
         },
         74.2553, 926.462},
    };
    // The sweep: 2 to 4 circuits, c from 1e-4 to 10 and beta from 10 to
    // 1e4 (log-uniform), inflows from 0.1 to 100 gpm, starts from 10 to 1e7.
    unsigned seed = 1;
    const auto uniform = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<double>((seed >> 8) & 0xFFFF) / 65536.0;
    };
    for (int t = 0; t < 300; ++t) {
        std::vector<std::pair<double, double>> circuits(
            static_cast<size_t>(2 + static_cast<int>(uniform() * 3)));
        for (auto& [c, beta] : circuits) {
            c = std::pow(10.0, -4.0 + 5.0 * uniform());
            beta = std::pow(10.0, 1.0 + 3.0 * uniform());
        }
        const double inflow = std::pow(10.0, -1.0 + 3.0 * uniform()),
                     start = std::pow(10.0, 1.0 + 6.0 * uniform());
        cases.push_back(
            {"sweep " + std::to_string(t), [circuits] { return parallel(circuits); }, inflow, start});
    }
    int boundTaken = 0, fullyTested = 0, halved = 0;
    for (const Case& c : cases) {
        HydraulicNetwork bounded = c.build();
        HydraulicNetwork full = c.build();
        full.boundedLineSearch = false;
        const HydraulicNetwork::Outcome outcome = bounded.solve(1, c.inflow, c.start);
        EXPECT_EQ(full.solve(1, c.inflow, c.start), outcome) << c.what;
        EXPECT_EQ(bounded.flows(), full.flows()) << c.what;
        EXPECT_EQ(bounded.heads(), full.heads()) << c.what;
        EXPECT_EQ(bounded.iterations(), full.iterations()) << c.what;
        // Each trial the bound takes is one the full test need not make.
        EXPECT_EQ(full.boundTakenSteps(), 0) << c.what;
        EXPECT_EQ(bounded.boundTakenSteps() + bounded.fullyTestedSteps(), full.fullyTestedSteps()) << c.what;
        EXPECT_EQ(bounded.halvedSteps(), full.halvedSteps()) << c.what;
        boundTaken += bounded.boundTakenSteps();
        fullyTested += bounded.fullyTestedSteps();
        halved += full.halvedSteps();
    }
    EXPECT_GT(boundTaken, 0);
    EXPECT_GT(fullyTested, 0);
    EXPECT_GT(halved, 0);
}

// A solve cut off after k Newton steps, by the step limit or by its caller,
// ends with the flows those k steps give: the two ways agree, and each step
// moves the flows from where the one before left them (before the first,
// the linear split: the two circuits of c 0.05 and 0.2 share 10 gpm as
// 1/c, 8 and 2 gpm).
TEST(HydraulicNetwork, ASolveCutOffEndsWithTheFlowsOfTheStepsItTook) {
    const std::vector<std::pair<double, double>> circuits = {{0.05, 400.0}, {0.2, 400.0}};
    std::vector<double> before = {10.0, 8.0, 2.0, 10.0};
    for (int k = 1; k <= 3; ++k) {
        HydraulicNetwork limited = parallel(circuits);
        limited.iterationLimit = k;
        ASSERT_EQ(limited.solve(1, 10.0, 5000.0), HydraulicNetwork::Outcome::NotSettled) << k;
        HydraulicNetwork stopped = parallel(circuits);
        int calls = 0;
        ASSERT_EQ(stopped.solve(1, 10.0, 5000.0, [&] { return ++calls <= k; }),
                  HydraulicNetwork::Outcome::Stopped)
            << k;
        EXPECT_EQ(limited.flows(), stopped.flows()) << k;
        ASSERT_EQ(limited.flows().size(), before.size());
        double moved = 0.0;
        for (size_t e = 0; e < before.size(); ++e)
            moved = std::max(moved, std::fabs(limited.flows()[e] - before[e]));
        EXPECT_GT(moved, 1e-6) << "step " << k << " left the flows where they were";
        before = limited.flows();
    }
}

} // namespace
} // namespace cvn::piping
