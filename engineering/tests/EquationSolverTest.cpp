#include "engineering/core/EquationSolver.h"

#include "TestTexts.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numeric>

using namespace cvn;
using namespace cvn::modEquationSolver;

namespace {
// Coefficients of a ladder of N branches: pipe pairs with supply coefficient
// s and return coefficient r, branches b; K(0..3N-3) laid out as the solver reads it.
std::vector<double> ladder(int N, double s, double r, double b) {
    std::vector<double> K(static_cast<size_t>(3 * N - 2), 0.0);
    K[1] = s;     // supply pipe of pair 1
    K[2] = b + r; // branch 1 with return pipe 1
    for (int j = 1; j <= N - 2; ++j)
        K[static_cast<size_t>(3 * j)] = b; // branch j + 1
    for (int j = 2; j <= N - 2; ++j) {
        K[static_cast<size_t>(3 * j - 2)] = s;
        K[static_cast<size_t>(3 * j - 1)] = r;
    }
    K[static_cast<size_t>(3 * N - 5)] = s + b; // last supply pipe with branch N
    K[static_cast<size_t>(3 * N - 4)] = r;     // last return pipe
    return K;
}

double sum(const std::vector<double>& p, int from, int to) {
    double t = 0;
    for (int i = from; i <= to; ++i)
        t += p[static_cast<size_t>(i)];
    return t;
}
} // namespace

// N = 3 worked by hand, linear law: supply 1 -> 2 (K1 = 1), inlet to return
// node 3 through branch 1 and return pipe 1 (K2 = 3), branch 2 from 2 to 3
// (K3 = 2), node 2 to the outlet through supply 2 and branch 3 (K4 = 3), node
// 3 to the outlet (K5 = 1). With a unit injection the node equations
// 4x1 - 3x2 - x3 = 3, -6x1 + 11x2 - 3x3 = 0, -2x1 - 3x2 + 11x3 = 0 give
// x1 = 7/4, x2 = 9/8, x3 = 5/8: branch flows 3/8, 1/4, 3/8.
TEST(BranchFlows, ThreeBranchesByHand) {
    const std::vector<double> K = {0, 1, 3, 2, 3, 1, 0};
    const BranchMatrix c = BuildBranchFlowMatrix(3, 1.0, K);
    EXPECT_EQ(c.rows(), 3);
    EXPECT_EQ(c(2, 4), 0.0) << "row 2 has no column 4 (its right-hand side)";
    EXPECT_EQ(c(1, 4), 3.0) << "K1 K2 Qf";

    std::vector<double> p;
    HeaderFractions q;
    double r = 0;
    SolveBranchFlows(3, K, 100, p, q, r, 0);
    EXPECT_NEAR(p[1], 0.375, 1e-12);
    EXPECT_NEAR(p[2], 0.25, 1e-12);
    EXPECT_NEAR(p[3], 0.375, 1e-12);
    EXPECT_NEAR(sum(p, 1, 3), 1.0, 1e-12);
    EXPECT_EQ(p[0], 0.0);
    EXPECT_EQ(p[4], 0.0);
    EXPECT_NEAR(q[2][0], p[2] + p[3], 1e-12);
    EXPECT_NEAR(q[2][1], p[1] + p[2], 1e-12);
    // Square-law inlet pressure of the linear split: return path of branch 1
    // (K2 (3/8)^2 + K5 (5/8)^2) over Qf^2 = 3 * 9/64 + 25/64 = 52/64.
    EXPECT_NEAR(r, 52.0 / 64.0, 1e-12);
}

TEST(BranchFlows, LinearSplitProperties) {
    for (int N : {3, 4, 5, 8, 12}) {
        const std::vector<double> K = ladder(N, 0.4, 0.4, 5.0);
        std::vector<double> p, p2;
        HeaderFractions q, q2;
        double r = 0, r2 = 0;
        SolveBranchFlows(N, K, 100, p, q, r, 0);
        SolveBranchFlows(N, K, 350, p2, q2, r2, 0);
        EXPECT_NEAR(sum(p, 1, N), 1.0, 1e-9) << N;
        EXPECT_NEAR(q[2][0], sum(p, 2, N), 1e-9) << N;
        EXPECT_NEAR(q[2][1], sum(p, 1, N - 1), 1e-9) << N;
        for (int i = 1; i <= N; ++i) {
            EXPECT_NEAR(p[static_cast<size_t>(i)], p[static_cast<size_t>(N + 1 - i)], 1e-9)
                << N << " branch " << i;
            EXPECT_NEAR(p[static_cast<size_t>(i)], p2[static_cast<size_t>(i)], 1e-12)
                << "flow only sets a scale";
        }
        if (N > 3) {
            EXPECT_GT(p[1], p[static_cast<size_t>(N / 2)]) << "the outer branches get the most";
        }
        EXPECT_NEAR(r, r2, 1e-9 * r);
        EXPECT_GT(r, 0);
        EXPECT_EQ(q[0], (std::array<double, 2>{0, 0}));
        EXPECT_EQ(q[1], (std::array<double, 2>{0, 0}));
    }
}

// Square law: every inlet-to-outlet path loses the same pressure, r times Qf^2.
TEST(BranchFlows, BalancedSplitEqualisesThePaths) {
    cvn::test::loadEngineeringTestTexts();
    const int N = 6;
    std::vector<double> K = ladder(N, 3000, 3000, 60000);
    K[9] = 150000; // branch 4 harder to pass
    std::vector<double> p;
    HeaderFractions q;
    double r = 0;
    SolveBranchFlows(N, K, 100, p, q, r, 1);
    ASSERT_GT(r, 0);
    EXPECT_EQ(branchBalanceFailed, 0);
    EXPECT_NEAR(sum(p, 1, N), 1.0, 1e-9);
    EXPECT_LT(p[4], p[3]);
    const double Qf = 100 * CubicFeetPerSecondPerGpm;
    auto drop = [Qf](double k, double fraction) { return k * std::pow(fraction * Qf, 2); };
    // Path of branch i: supply entries 2..i, the branch, return entries 2..N+1-i.
    auto KS = [&K](int j) { return K[static_cast<size_t>(3 * j - 5)]; };
    auto KR = [&K](int j) { return K[static_cast<size_t>(3 * (N - j) + 2)]; };
    const double inlet = r * Qf * Qf;
    for (int i = 1; i <= N; ++i) {
        double g = 0;
        for (int j = 2; j <= std::min(i, N - 1); ++j)
            g += drop(KS(j), q[static_cast<size_t>(j)][0]);
        if (i == 1) {
            g += drop(K[2], p[1]);
        } else if (i == N) {
            g += drop(K[static_cast<size_t>(3 * N - 5)], p[static_cast<size_t>(N)]);
        } else {
            g += drop(K[static_cast<size_t>(3 * i - 3)], p[static_cast<size_t>(i)]);
        }
        for (int j = 2; j <= std::min(N + 1 - i, N - 1); ++j)
            g += drop(KR(j), q[static_cast<size_t>(j)][1]);
        EXPECT_NEAR(g, inlet, 0.05) << "branch " << i;
    }
}

TEST(BranchFlows, NoFlowAndBadLadders) {
    const std::vector<double> K = ladder(4, 1, 1, 5);
    std::vector<double> p;
    HeaderFractions q;
    double r = 0;
    SolveBranchFlows(4, K, 0, p, q, r, 0);
    EXPECT_EQ(r, -1.0);
    EXPECT_EQ(branchFlowFailure, BranchFlowFailure::NoFlow);
    EXPECT_EQ(std::accumulate(p.begin(), p.end(), 0.0), 0.0);
    EXPECT_EQ(p.size(), 6u);
    EXPECT_EQ(q.size(), 5u);
    SolveBranchFlows(2, ladder(3, 1, 1, 5), 100, p, q, r, 0);
    EXPECT_EQ(r, -1.0);
    EXPECT_EQ(branchFlowFailure, BranchFlowFailure::BadLadder);
    SolveBranchFlows(4, std::vector<double>(5, 1.0), 100, p, q, r, 0);
    EXPECT_EQ(r, -1.0);
    SolveBranchFlows(4, K, 100, p, q, r, 0);
    EXPECT_GT(r, 0.0);
    EXPECT_EQ(branchFlowFailure, BranchFlowFailure::None);
}

// A ladder that cannot be solved is reported as such (r = -1, every fraction
// 0), never handed back as a zero-resistance ladder with zero flows.
TEST(BranchFlows, UnsolvableLaddersAreReported) {
    struct Case {
        const char* what;
        std::vector<double> K;
    };
    std::vector<double> zeroSupply = ladder(4, 1, 1, 5);
    zeroSupply[1] = 0.0;
    std::vector<double> zeroBranch = ladder(5, 1, 1, 5);
    zeroBranch[6] = 0.0;
    std::vector<double> negative = ladder(4, 1, 1, 5);
    negative[5] = -2.0;
    std::vector<double> infinite = ladder(4, 1, 1, 5);
    infinite[4] = std::numeric_limits<double>::infinity();
    const std::vector<Case> cases = {
        {"all coefficients 0", std::vector<double>(10, 0.0)},
        {"first supply pipe without resistance", zeroSupply},
        {"a middle branch without resistance", zeroBranch},
        {"a negative coefficient", negative},
        {"an infinite coefficient", infinite},
    };
    for (const Case& c : cases) {
        const int N = static_cast<int>(c.K.size() + 2) / 3;
        for (int balance : {0, 1}) {
            std::vector<double> p;
            HeaderFractions q;
            double r = 0;
            SolveBranchFlows(N, c.K, 100, p, q, r, balance);
            EXPECT_EQ(r, -1.0) << c.what << " balance " << balance;
            EXPECT_EQ(branchFlowFailure, BranchFlowFailure::Unsolvable) << c.what;
            EXPECT_EQ(std::accumulate(p.begin(), p.end(), 0.0), 0.0) << c.what;
            EXPECT_EQ(p.size(), static_cast<size_t>(N + 2));
        }
    }
}

// The balance settles on a share of the inlet pressure, so scaling every
// coefficient scales r and leaves the split alone, for coefficients whose
// pressures are far above or far below any fixed pressure tolerance.
TEST(BranchFlows, BalanceIsScaleFree) {
    cvn::test::loadEngineeringTestTexts();
    const int N = 6;
    std::vector<double> K = ladder(N, 3000, 3000, 60000);
    K[9] = 150000;
    std::vector<double> p;
    HeaderFractions q;
    double r = 0;
    SolveBranchFlows(N, K, 100, p, q, r, 1);
    ASSERT_GT(r, 0);
    for (double scale : {1e-9, 1e-4, 1e6, 1e15}) {
        std::vector<double> scaled = K;
        for (double& k : scaled)
            k *= scale;
        std::vector<double> ps;
        HeaderFractions qs;
        double rs = 0;
        SolveBranchFlows(N, scaled, 100, ps, qs, rs, 1);
        ASSERT_EQ(branchFlowFailure, BranchFlowFailure::None) << scale;
        EXPECT_NEAR(rs / scale, r, 1e-5 * r) << scale;
        for (int i = 1; i <= N; ++i)
            EXPECT_NEAR(ps[static_cast<size_t>(i)], p[static_cast<size_t>(i)], 1e-6) << scale << " " << i;
    }
    // The balanced split differs from the linear one here (branch 4 is much
    // harder to pass), so a tolerance that accepted the linear estimate of a
    // small ladder at once would show up above.
    std::vector<double> linear;
    HeaderFractions lq;
    double lr = 0;
    SolveBranchFlows(N, K, 100, linear, lq, lr, 0);
    EXPECT_GT(std::fabs(linear[4] - p[4]), 1e-3);
}

TEST(BranchFlows, BalanceThatGivesUp) {
    cvn::test::loadEngineeringTestTexts();
    std::vector<QString> shown;
    setBranchBalanceMessageHandler([&shown](const QString& t) { shown.push_back(t); });
    const int N = 5;
    std::vector<double> K = ladder(N, 3000, 3000, 60000);
    K[6] = 180000;
    std::vector<double> linearP;
    HeaderFractions linearQ;
    double r0 = 0;
    SolveBranchFlows(N, K, 100, linearP, linearQ, r0, 0);

    // The sweeps this ladder needs, then the same ladder allowed one fewer.
    std::vector<double> p;
    HeaderFractions q;
    double r = 0;
    SolveBranchFlows(N, K, 100, p, q, r, 1);
    ASSERT_EQ(branchBalanceFailed, 0);
    const int needed = branchBalanceSweeps;
    ASSERT_GE(needed, 2);
    EXPECT_TRUE(shown.empty());

    // Settling in the last allowed sweep is a success.
    std::vector<double> pLast;
    HeaderFractions qLast;
    double rLast = 0;
    SolveBranchFlows(N, K, 100, pLast, qLast, rLast, 1, needed);
    EXPECT_EQ(branchBalanceFailed, 0);
    EXPECT_EQ(rLast, r);
    EXPECT_EQ(pLast, p);

    SolveBranchFlows(N, K, 100, p, q, r, 1, needed - 1);
    setBranchBalanceMessageHandler({});
    ASSERT_EQ(branchBalanceFailed, -1);
    EXPECT_EQ(branchFlowFailure, BranchFlowFailure::NotConverged);
    EXPECT_EQ(r, -1.0);
    ASSERT_EQ(shown.size(), 1u) << "the message once per failed call";
    EXPECT_EQ(shown[0],
              QStringLiteral(
                  "Calculation Failed: Results do not converge.  Please modify design and recalculate."));
    EXPECT_EQ(p, linearP) << "the linear estimate stays";
    EXPECT_EQ(q, linearQ);
}

// A balance may start from fractions a balance gave before (the piping
// calculation's previous pass). From the settled fractions of the same ladder
// it settles in one sweep; from those of a different ladder it reaches the
// same split as from the linear estimate, to the balance's tolerance; a start
// that does not fit the ladder changes nothing.
TEST(BranchFlows, BalanceFromAStart) {
    cvn::test::loadEngineeringTestTexts();
    const int N = 6;
    std::vector<double> K = ladder(N, 3000, 3000, 60000);
    K[9] = 150000;
    std::vector<double> p0;
    HeaderFractions q0;
    double r0 = 0;
    SolveBranchFlows(N, K, 100, p0, q0, r0, 1);
    ASSERT_GT(r0, 0);
    const int fromLinear = branchBalanceSweeps;
    ASSERT_GT(fromLinear, 1);

    auto sameSplit = [&](const std::vector<double>& p, const HeaderFractions& q, double r, double tolerance) {
        ASSERT_EQ(p.size(), p0.size());
        for (int i = 1; i <= N; ++i)
            EXPECT_NEAR(p[static_cast<size_t>(i)], p0[static_cast<size_t>(i)], tolerance) << "branch " << i;
        for (int j = 2; j <= N; ++j)
            for (size_t s = 0; s < 2; ++s)
                EXPECT_NEAR(q[static_cast<size_t>(j)][s], q0[static_cast<size_t>(j)][s], tolerance);
        EXPECT_NEAR(r, r0, r0 * tolerance);
    };

    {
        std::vector<double> p;
        HeaderFractions q;
        double r = 0;
        SolveBranchFlows(N, K, 100, p, q, r, 1, BranchBalanceSweepLimit, {&p0, &q0});
        EXPECT_EQ(branchBalanceSweeps, 1);
        sameSplit(p, q, r, 1e-6);
    }
    {
        // The settled split of a ladder whose fourth branch is easier to pass.
        std::vector<double> K2 = ladder(N, 3000, 3000, 60000);
        K2[9] = 90000;
        std::vector<double> p2;
        HeaderFractions q2;
        double r2 = 0;
        SolveBranchFlows(N, K2, 100, p2, q2, r2, 1);
        ASSERT_GT(p2[4], p0[4] + 0.01) << "a start visibly apart from the answer";
        std::vector<double> p;
        HeaderFractions q;
        double r = 0;
        SolveBranchFlows(N, K, 100, p, q, r, 1, BranchBalanceSweepLimit, {&p2, &q2});
        EXPECT_EQ(branchBalanceFailed, 0);
        sameSplit(p, q, r, 1e-4);
    }
    std::vector<double> shortP(p0.begin(), p0.end() - 1);
    std::vector<double> nanP = p0;
    nanP[3] = std::numeric_limits<double>::quiet_NaN();
    const HeaderFractions shortQ(q0.begin(), q0.end() - 1);
    const struct {
        const char* what;
        BranchFlowStart start;
    } unusable[] = {{"p one short", {&shortP, &q0}},
                    {"q one short", {&p0, &shortQ}},
                    {"p not finite", {&nanP, &q0}},
                    {"no q", {&p0, nullptr}}};
    for (const auto& c : unusable) {
        std::vector<double> p;
        HeaderFractions q;
        double r = 0;
        SolveBranchFlows(N, K, 100, p, q, r, 1, BranchBalanceSweepLimit, c.start);
        EXPECT_EQ(branchBalanceSweeps, fromLinear) << c.what;
        EXPECT_EQ(p, p0) << c.what;
        EXPECT_EQ(q, q0) << c.what;
        EXPECT_EQ(r, r0) << c.what;
    }
}
