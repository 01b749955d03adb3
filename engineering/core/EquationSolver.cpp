/*
 * Splits a total flow over the N parallel branches of a ladder of supply and return headers, and
 * finds the single coefficient that stands for the whole ladder. SolveBranchFlows solves a linear
 * set of node equations for a first guess and, when asked, has BalanceBranchFlows correct it until
 * the square-law drop along each branch's path agrees with the inlet pressure. The outcome goes
 * into r and into namespace variables that the next solve overwrites, so read them before solving
 * again and do not run two solves at once.
 */
#include "engineering/core/EquationSolver.h"

#include "common/core/Resources.h"

#include <algorithm>
#include <cmath>

namespace cvn::modEquationSolver {

// Set to 0 just before a balance and to -1 when the balance gives up. A solve that ends earlier
// leaves it as it was; branchFlowFailure is the one reset at the start of each solve.
int branchBalanceFailed = 0;
BranchFlowFailure branchFlowFailure = BranchFlowFailure::None;
int branchBalanceSweeps = 0;

namespace {

constexpr double C = CubicFeetPerSecondPerGpm;

// The static inside the function is built on first use, so a handler can be set even while other
// globals are still being initialised.
std::function<void(const QString&)>& messageHandler() {
    static std::function<void(const QString&)> handler;
    return handler;
}

// Coefficient of a supply entry j, a return entry j and a middle branch i.
double KS(const std::vector<double>& K, int j) {
    // K counts from 1. For N = 4 the supply entries 2, 3, 4 are K[1], K[4], K[7], the middle
    // branches 2 and 3 are K[3] and K[6], and the return entries 2, 3, 4 are K[8], K[5], K[2],
    // since returns are numbered from the outlet. K[2] also serves as the first branch's element
    // and K[7] as the last one's.
    return K[static_cast<size_t>(3 * j - 5)];
}
double KR(const std::vector<double>& K, int N, int j) {
    return K[static_cast<size_t>(3 * (N - j) + 2)];
}
double KB(const std::vector<double>& K, int i) {
    return K[static_cast<size_t>(3 * i - 3)];
}

// A flow divided by a coefficient, 0 when the coefficient is 0.
double over(double value, double k) {
    return k != 0.0 ? value / k : 0.0;
}

} // namespace

void setBranchBalanceMessageHandler(std::function<void(const QString&)> handler) {
    messageHandler() = std::move(handler);
}

// Each row is the flow balance of one node, multiplied through by the coefficients around it so
// that nothing is divided. Unknown 1 is the inlet pressure; unknowns 2j - 2 and 2j - 1 are the
// supply and return ends of middle branch j. The outlet is the zero of pressure and has no
// unknown. Needs N of 3 or more and K filled up to 3N - 4.
BranchMatrix BuildBranchFlowMatrix(int N, double Qf, const std::vector<double>& K) {
    const int n = 2 * N - 3;
    BranchMatrix c(n);
    auto k = [&K](int i) { return K[static_cast<size_t>(i)]; };

    // The inlet balance (x1 - x2) / k1 + (x1 - x3) / k2 = Qf, times k1 k2; the right side is set
    // at the end with the same factor.
    c(1, 1) = k(1) + k(2);
    c(1, 2) = -k(2);
    c(1, 3) = -k(1);

    c(2, 1) = -k(3) * k(4);
    c(2, 2) = k(3) * k(4) + k(1) * k(4) + k(1) * k(3);
    c(2, 3) = -k(1) * k(4);
    // With N = 3 the node beyond k(4) is the outlet at pressure 0, so it has no column. The bounds
    // on i in the loop below drop the outlet in the same way.
    if (N >= 4) c(2, 4) = -k(1) * k(3);

    for (int i = 3; i <= n; ++i) {
        if (i % 2 == 1) {
            // D is the index of the middle branch that ends at this node. Rows 4 and 5 both get D
            // = 6: row 4, the supply end, joins k(4), k(6) and k(7); row 5, the return end, joins
            // k(5), k(6) and k(8).
            const int D = 3 * (i - 1) / 2;
            c(i, i - 2) = -k(D) * k(D + 2);
            c(i, i - 1) = -k(D - 1) * k(D + 2);
            c(i, i) = k(D + 2) * k(D - 1) + k(D + 2) * k(D) + k(D) * k(D - 1);
            if (i < n) c(i, i + 2) = -k(D - 1) * k(D);
        } else {
            const int D = 3 * i / 2;
            c(i, i - 2) = -k(D) * k(D + 1);
            c(i, i) = k(D + 1) * k(D - 2) + k(D + 1) * k(D) + k(D) * k(D - 2);
            c(i, i + 1) = -k(D - 2) * k(D + 1);
            if (i < n - 1) c(i, i + 2) = -k(D - 2) * k(D);
        }
    }
    c(1, n + 1) = k(1) * k(2) * Qf;
    return c;
}

namespace {

// The sizes must be those SolveBranchFlows gives p and q, so the results of an earlier solve fit
// when N is the same. Entries that are not read, such as index 0, are not checked.
bool usableStart(const BranchFlowStart& start, int N) {
    if (!start.p || !start.q) return false;
    if (start.p->size() != static_cast<size_t>(N + 2) || start.q->size() != static_cast<size_t>(N + 1))
        return false;
    for (int i = 1; i <= N; ++i)
        if (!std::isfinite((*start.p)[static_cast<size_t>(i)])) return false;
    for (int j = 2; j <= N; ++j)
        for (size_t s = 0; s < 2; ++s)
            if (!std::isfinite((*start.q)[static_cast<size_t>(j)][s])) return false;
    return true;
}

} // namespace

void SolveBranchFlows(int N, const std::vector<double>& K, double Q, std::vector<double>& p,
                      HeaderFractions& q, double& r, int balance, int sweepLimit, BranchFlowStart start) {
    // The outputs are cleared before the start is read, so start must point to vectors other than
    // p and q.
    p.assign(static_cast<size_t>(N >= 0 ? N + 2 : 0), 0.0);
    q.assign(static_cast<size_t>(N >= 0 ? N + 1 : 0), {0.0, 0.0});
    branchFlowFailure = BranchFlowFailure::None;
    branchBalanceSweeps = 0;
    auto fail = [&](BranchFlowFailure why) {
        std::fill(p.begin(), p.end(), 0.0);
        std::fill(q.begin(), q.end(), std::array<double, 2>{0.0, 0.0});
        branchFlowFailure = why;
        r = -1.0;
    };
    // K needs its unused entry 0 and the 3N - 4 elements: at least 6 entries for N = 3.
    if (N < 3 || static_cast<int>(K.size()) < 3 * N - 3) {
        fail(BranchFlowFailure::BadLadder);
        return;
    }
    // Written as a negated comparison so that a NaN flow is refused too.
    if (balance != 0 && !(Q > 0.0)) {
        fail(BranchFlowFailure::NoFlow);
        return;
    }
    // Every element of the ladder must resist: a coefficient of 0 would take
    // the ladder flow out of the node equations (they are multiplied through
    // by the coefficients) and leave zeros that look like a result.
    for (int i = 1; i <= 3 * N - 4; ++i) {
        const double k = K[static_cast<size_t>(i)];
        if (!(k > 0.0) || !std::isfinite(k)) {
            fail(BranchFlowFailure::Unsolvable);
            return;
        }
    }

    const int n = 2 * N - 3;
    const double Qf = Q * C;
    // The linear split depends on the ratios of the coefficients only: solve
    // it with the coefficients scaled to a largest of 1, so that the fixed
    // pivot threshold below means the same for every size of coefficient.
    double largest = 0.0;
    for (int i = 1; i <= 3 * N - 4; ++i)
        largest = std::max(largest, K[static_cast<size_t>(i)]);
    std::vector<double> scaled(K);
    for (double& v : scaled)
        v /= largest;
    BranchMatrix c = BuildBranchFlowMatrix(N, Qf, scaled);

    // Forward elimination with a row swap for a pivot below 0.00001.
    for (int k = 1; k <= n - 1; ++k) {
        if (std::fabs(c(k, k)) < 0.00001) {
            for (int j = k + 1; j <= n; ++j) {
                if (std::fabs(c(j, k)) > 0.00001) {
                    for (int m = 1; m <= n + 1; ++m)
                        std::swap(c(k, m), c(j, m));
                    break;
                }
            }
        }
        // When no row below offers a usable pivot either, the column is skipped; back substitution
        // then decides whether the system can be solved.
        if (std::fabs(c(k, k)) > 0.00001) {
            for (int j = k + 1; j <= n; ++j) {
                const double f = -c(j, k) / c(k, k);
                for (int m = k; m <= n + 1; ++m)
                    c(j, m) = f * c(k, m) + c(j, m);
            }
        }
    }

    // Back substitution into column n + 2; a zero diagonal leaves every pressure 0.
    auto x = [&c, n](int k) -> double& { return c(k, n + 2); };
    bool singular = c(n, n) == 0.0;
    for (int k = n; k >= 1 && !singular; --k) {
        double s = c(k, n + 1);
        for (int j = k + 1; j <= n; ++j)
            s -= x(j) * c(k, j);
        if (c(k, k) == 0.0) {
            singular = true;
            break;
        }
        x(k) = s / c(k, k);
    }
    if (singular) {
        fail(BranchFlowFailure::Unsolvable);
        return;
    }

    auto k = [&scaled](int i) { return scaled[static_cast<size_t>(i)]; };
    auto fraction = [Qf](double flow) { return Qf != 0.0 ? flow / Qf : 0.0; };

    // A flow is a pressure difference over its coefficient. Scaling K scales the pressures alike,
    // so the flows are the true ones, but x must be divided by the scaled coefficients and never
    // by K itself.
    p[1] = fraction(over(x(1) - x(3), k(2)));
    for (int j = 2; j <= N - 1; ++j)
        p[static_cast<size_t>(j)] = fraction(over(std::fabs(x(2 * j - 2) - x(2 * j - 1)), k(3 * j - 3)));
    p[static_cast<size_t>(N)] = fraction(over(x(2 * N - 4), k(3 * N - 5)));

    std::vector<std::array<double, 2>> h(static_cast<size_t>(N) + 1, {0.0, 0.0});
    h[2][0] = over(x(1) - x(2), k(1));
    for (int j = 3; j <= N - 1; ++j)
        h[static_cast<size_t>(j)][0] = over(x(2 * j - 4) - x(2 * j - 2), k(3 * j - 5));
    h[static_cast<size_t>(N)][0] = over(x(2 * N - 4), k(3 * N - 5));
    h[2][1] = over(x(2 * N - 3), k(3 * N - 4));
    for (int j = 3; j <= N; ++j)
        h[static_cast<size_t>(j)][1] = over(x(2 * N - 2 * j + 1) - x(2 * N - 2 * j + 3), k(3 * (N - j) + 2));
    for (int j = 2; j <= N; ++j)
        for (size_t s = 0; s < 2; ++s)
            q[static_cast<size_t>(j)][s] = fraction(h[static_cast<size_t>(j)][s]);

    // A usable start replaces the linear estimate as the balance's first guess.
    if (balance != 0 && Qf != 0.0 && usableStart(start, N)) {
        for (int i = 1; i <= N; ++i)
            p[static_cast<size_t>(i)] = (*start.p)[static_cast<size_t>(i)];
        for (int j = 2; j <= N; ++j)
            for (size_t s = 0; s < 2; ++s) {
                q[static_cast<size_t>(j)][s] = (*start.q)[static_cast<size_t>(j)][s];
                // h must follow q, because the node pressures below are built from h.
                h[static_cast<size_t>(j)][s] = q[static_cast<size_t>(j)][s] * Qf;
            }
    }

    // Square-law node pressures from the outlet back to the inlet.
    std::vector<double> d(static_cast<size_t>(2 * N - 2), 0.0);
    auto hs = [&h](int j, int side) { return h[static_cast<size_t>(j)][static_cast<size_t>(side)]; };
    d[static_cast<size_t>(2 * N - 3)] = hs(2, 1) * hs(2, 1) * KR(K, N, 2);
    d[static_cast<size_t>(2 * N - 4)] = hs(N, 0) * hs(N, 0) * KS(K, N);
    // Odd entries are return nodes and even ones supply nodes. For N = 4 the return side fills
    // d[5], d[3], d[1] in that order, each adding to the one before; d[1] is the inlet pressure.
    for (int m = 3; m <= N; ++m)
        d[static_cast<size_t>(2 * N - 2 * m + 1)] =
            hs(m, 1) * hs(m, 1) * KR(K, N, m) + d[static_cast<size_t>(2 * N - 2 * m + 3)];
    for (int m = N - 1; m >= 3; --m)
        d[static_cast<size_t>(2 * m - 4)] =
            hs(m, 0) * hs(m, 0) * KS(K, m) + d[static_cast<size_t>(2 * m - 2)];

    // A Q of 0 gets this far only when no balance is asked for.
    if (Qf == 0.0) {
        fail(BranchFlowFailure::NoFlow);
        return;
    }
    for (int i = 1; i <= N; ++i)
        if (!std::isfinite(p[static_cast<size_t>(i)])) {
            fail(BranchFlowFailure::Unsolvable);
            return;
        }
    if (balance != 0) {
        branchBalanceFailed = 0;
        BalanceBranchFlows(Qf, N, K, d, q, p, sweepLimit);
        if (branchBalanceFailed == -1) {
            // Not routed through fail: p and q keep the first guess the balance began from, and
            // only r marks the failure.
            branchFlowFailure = BranchFlowFailure::NotConverged;
            r = -1.0;
            return;
        }
    }
    // The inlet pressure is r times the flow squared, so r can replace the whole ladder as one
    // element.
    r = d[1] / (Qf * Qf);
    if (!std::isfinite(r) || r <= 0.0) fail(BranchFlowFailure::Unsolvable);
}

// Works on copies in gpm, with C turning them into the flow unit of Qf. Of d only the inlet entry
// is updated, once per sweep; q and p change only when the balance succeeds.
void BalanceBranchFlows(double Qf, int N, const std::vector<double>& K, std::vector<double>& d,
                        HeaderFractions& q, std::vector<double>& p, int sweepLimit) {
    const size_t rows = static_cast<size_t>(N) + 1;
    std::vector<std::array<double, 2>> H(rows, {0.0, 0.0});
    std::vector<double> B(rows, 0.0);
    std::vector<double> P(static_cast<size_t>(2 * N - 2), 0.0);
    for (int j = 2; j <= N; ++j)
        for (size_t s = 0; s < 2; ++s)
            H[static_cast<size_t>(j)][s] = Qf * q[static_cast<size_t>(j)][s] / C;
    for (int i = 1; i <= N; ++i)
        B[static_cast<size_t>(i)] = Qf * p[static_cast<size_t>(i)] / C;
    for (int k = 1; k <= 2 * N - 3; ++k)
        P[static_cast<size_t>(k)] = d[static_cast<size_t>(k)];

    // The drop keeps the sign of the flow: with ke = 2 and a converted flow of -3 it is -18, while
    // its slope is 12.
    auto drop = [](double ke, double flow) { return std::fabs(C * flow) * (C * flow) * ke; };
    auto slope = [](double ke, double flow) { return 2.0 * ke * std::fabs(C * flow); };
    auto Hs = [&H](int j, int side) -> double& {
        return H[static_cast<size_t>(j)][static_cast<size_t>(side)];
    };
    auto Bi = [&B](int i) -> double& { return B[static_cast<size_t>(i)]; };

    int sweeps = 0;
    for (;;) {
        const double inlet = P[1];
        // The inlet pressure grows with the square of the total flow, so this is its slope against
        // that flow.
        const double T = 2.0 * inlet / Qf;
        double maxDev = 0.0;
        for (int i = 1; i <= N; ++i) {
            double G = 0.0;
            double S = 0.0;
            auto add = [&](double ke, double flow) {
                G += drop(ke, flow);
                S += slope(ke, flow);
            };
            // Elements on the branch's path, inlet to outlet.
            const int lastSupply = i == 1 ? 1 : (i == N ? N - 1 : i);
            // For N = 5, branch 3 runs through supply entries 2 and 3 and return entries 2 and 3,
            // while branch 2 runs through supply entry 2 and return entries 2 to 4. The last
            // branch ends at the outlet and uses no return entry.
            const int lastReturn = i == N ? 1 : (i == 1 ? N - 1 : N + 1 - i);
            for (int j = 2; j <= lastSupply; ++j)
                add(KS(K, j), Hs(j, 0));
            if (i == 1)
                add(K[2], Bi(1));
            else if (i == N)
                add(K[static_cast<size_t>(3 * N - 5)], Bi(N));
            else
                add(KB(K, i), Bi(i));
            for (int j = 2; j <= lastReturn; ++j)
                add(KR(K, N, j), Hs(j, 1));

            const double deviation = std::fabs(G - P[1]);
            if (deviation > maxDev) maxDev = deviation;
            double F = 0.0;
            // A Newton step on the path's imbalance. T is taken off the slope because the inlet
            // pressure moves with the flow as well.
            if (S != 0.0 && S - T != 0.0) F = -(G - P[1]) / (S - T);

            const double change = F / C;
            // Applied at once, so the next branch's path already carries this change, while P[1]
            // stays fixed until the sweep ends.
            Bi(i) += change;
            // The last branch goes up to N here though its drop stopped at N - 1: supply entry N
            // is its own element, already counted through Bi(N), yet its flow has to move along
            // for the pressures below.
            const int supplyTo = i == 1 ? 1 : (i == N ? N : i);
            for (int j = 2; j <= supplyTo; ++j)
                Hs(j, 0) += change;
            for (int j = 2; j <= lastReturn; ++j)
                Hs(j, 1) += change;
        }

        double sum = 0.0;
        for (int i = 1; i <= N; ++i)
            sum += Bi(i);
        // The corrections change the total, so the branches are scaled back to add up to Qf; the
        // headers take the same ratio to stay in step with them.
        const double ratio = sum != 0.0 ? Qf / (C * sum) : 1.0;
        for (int i = 1; i <= N; ++i)
            Bi(i) *= ratio;
        for (int j = 2; j <= N; ++j) {
            Hs(j, 0) *= ratio;
            Hs(j, 1) *= ratio;
        }

        auto sq = [](double v) { return v * v; };
        P[static_cast<size_t>(2 * N - 3)] = sq(C * Hs(2, 1)) * KR(K, N, 2);
        P[static_cast<size_t>(2 * N - 4)] = sq(C * Hs(N, 0)) * KS(K, N);
        for (int m = 3; m <= N; ++m)
            P[static_cast<size_t>(2 * N - 2 * m + 1)] =
                sq(C * Hs(m, 1)) * KR(K, N, m) + P[static_cast<size_t>(2 * N - 2 * m + 3)];
        for (int m = N - 1; m >= 3; --m)
            P[static_cast<size_t>(2 * m - 4)] =
                sq(C * Hs(m, 0)) * KS(K, m) + P[static_cast<size_t>(2 * m - 2)];
        d[1] = P[1];

        ++sweeps;
        branchBalanceSweeps = sweeps;
        // The imbalances were measured against the sweep's starting inlet pressure.
        if (maxDev <= BranchBalanceRelativeTolerance * std::fabs(inlet)) break;
        // Checked after the sweep, so a limit of 0 or 1 still runs one sweep and accepts it if it
        // is within tolerance.
        if (sweeps >= sweepLimit || !std::isfinite(maxDev)) {
            branchBalanceFailed = -1;
            if (messageHandler()) messageHandler()(GetResourceText(9049));
            return;
        }
    }

    for (int j = 2; j <= N; ++j) {
        q[static_cast<size_t>(j)][0] = Hs(j, 0) * C / Qf;
        q[static_cast<size_t>(j)][1] = Hs(j, 1) * C / Qf;
    }
    for (int i = 1; i <= N; ++i)
        p[static_cast<size_t>(i)] = Bi(i) * C / Qf;
}

} // namespace cvn::modEquationSolver
