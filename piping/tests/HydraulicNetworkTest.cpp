// The network solver's shortcuts: a friction factor taken once for a head
// loss and its slope, a solution taken over from an equal network and an
// elimination worked out once for many steps, must give what the long way
// gives, bit for bit.
#include "piping/core/HydraulicNetwork.h"
#include "piping/core/PipeHydraulics.h"

#include <gtest/gtest.h>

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
            EXPECT_NEAR(loss, h[static_cast<size_t>(net.elementFrom(e))] - h[static_cast<size_t>(net.elementTo(e))],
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
        {"every run replaced", [](HydraulicNetwork& n) {
             n.clearRuns();
             for (int e = n.elementCount(); e-- > 0;) n.addRun(e, 0.01 * (e + 1), 500.0);
         }},
        {"a branch", [](HydraulicNetwork& n) {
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
        {"one circuit more", [] { return network({0.08, 900.0, 0.02, true}); }},
        {"a node more", [] {
             HydraulicNetwork n = network({});
             n.addNode();
             return n;
         }},
        {"a circuit led to the outlet", [] {
             HydraulicNetwork n;
             const int inlet = n.addNode(), a = n.addNode(), b = n.addNode();
             n.addElement(inlet, a);
             for (int k = 0; k < 3; ++k) n.addElement(a, k < 2 ? b : 0);
             n.addElement(b, 0);
             return n;
         }},
        {"a circuit fed from the inlet", [] {
             HydraulicNetwork n;
             const int inlet = n.addNode(), a = n.addNode(), b = n.addNode();
             n.addElement(inlet, a);
             for (int k = 0; k < 3; ++k) n.addElement(k < 2 ? a : inlet, b);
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

} // namespace
} // namespace cvn::piping
