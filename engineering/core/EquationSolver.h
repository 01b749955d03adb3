#pragma once
// Flow split of a reverse-return ladder of the piping network: N branches
// beside N-1 cascaded reverse-return pipe pairs. A linear estimate by
// Gaussian elimination of the nodal equations, then on request the square-law
// balance (pressure drop = K |q| q). Flows come in gpm and go out as
// fractions; inside, flows are in ft3/s (0.0022280092272 ft3/s per gpm).

#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace cvn::modEquationSolver {

constexpr double CubicFeetPerSecondPerGpm = 0.0022280092272;

// Working matrix with rows 1..n and columns 1..n+2 (column n+1 the right-hand
// side, n+2 the solution).
class BranchMatrix {
public:
    BranchMatrix() = default;
    explicit BranchMatrix(int n) : m_n(n), m_data(static_cast<size_t>(n * (n + 2)), 0.0) {}
    int rows() const { return m_n; }
    double& operator()(int r, int c) { return m_data[static_cast<size_t>((r - 1) * (m_n + 2) + (c - 1))]; }
    double operator()(int r, int c) const {
        return m_data[static_cast<size_t>((r - 1) * (m_n + 2) + (c - 1))];
    }

private:
    int m_n = 0;
    std::vector<double> m_data;
};

// Header fractions: [entry 0..N][0 supply, 1 return]; rows 0 and 1 stay 0.
using HeaderFractions = std::vector<std::array<double, 2>>;

// 0 while no balance run gave up since the last reset, -1 after one did.
extern int branchBalanceFailed;

// Sweeps the balance may take before it gives up.
constexpr int BranchBalanceSweepLimit = 500;

// The balance settles when the largest path imbalance of a sweep is at most
// this share of the inlet pressure (a fixed pressure would be out of reach
// for large coefficients and meaningless for small ones).
constexpr double BranchBalanceRelativeTolerance = 1e-7;

// Why the last SolveBranchFlows call returned r = -1 (None when it did not).
enum class BranchFlowFailure {
    None,
    NoFlow,       // ladder flow 0 (or below with balancing)
    BadLadder,    // fewer than 3 branches or too short a coefficient array
    Unsolvable,   // a coefficient that is 0, negative or not finite, or a singular system
    NotConverged, // the square-law balance gave up
};
extern BranchFlowFailure branchFlowFailure;

// Sweeps the last balance run took (0 when none ran).
extern int branchBalanceSweeps;

// Called with the text of resource 9049 when a balance run gives up (the
// piping window shows it in a message box with an OK button). Without a
// handler nothing is shown; the caller still sees the -1 result.
void setBranchBalanceMessageHandler(std::function<void(const QString&)> handler);

// Node equations of the ladder multiplied through by the coefficients at each
// node: n = 2N - 3 rows, n + 2 columns; Qf in ft3/s.
BranchMatrix BuildBranchFlowMatrix(int N, double Qf, const std::vector<double>& K);

// Linear estimate (and the balance when balance != 0) of a ladder of N >= 3
// branches with coefficients K(0..3N-3) and the ladder flow Q (gpm).
// p: branch fractions 0..N+1 (1..N filled); q: header fractions; r: the
// equivalent resistance coefficient (inlet pressure / Qf^2), or -1 for no flow
// without balancing, a balance run that gave up, fewer than 3 branches, a
// coefficient array shorter than 3N - 3 entries, a flow of 0 or below with
// balancing, or a ladder that cannot be solved (a coefficient of 1..3N-4 that
// is 0, negative or not finite, or a singular system); then every fraction is
// 0 and branchFlowFailure says why.
//
// With balancing, a start (the fractions a balance of the same ladder gave
// before, say with the friction of the previous pass) may stand in for the
// linear estimate as the balance's starting point; one whose sizes do not fit
// the ladder or that holds a value that is not finite is ignored. The balance
// settles on the same tolerance either way, in fewer sweeps from a near start.
struct BranchFlowStart {
    const std::vector<double>* p = nullptr; // 0..N+1, as p above
    const HeaderFractions* q = nullptr;     // 0..N, as q above
};
void SolveBranchFlows(int N, const std::vector<double>& K, double Q, std::vector<double>& p,
                      HeaderFractions& q, double& r, int balance, int sweepLimit = BranchBalanceSweepLimit,
                      BranchFlowStart start = {});

// Square-law balance starting from the linear estimate in p and q, node
// pressures d (1..2N-3; d[1] receives the inlet pressure). A sweep whose
// largest imbalance is within the relative tolerance settles it, the last
// allowed sweep included; after sweepLimit sweeps without settling
// branchBalanceFailed is set to -1, the handler is told, and p and q keep the
// estimate.
void BalanceBranchFlows(double Qf, int N, const std::vector<double>& K, std::vector<double>& d,
                        HeaderFractions& q, std::vector<double>& p, int sweepLimit = BranchBalanceSweepLimit);

} // namespace cvn::modEquationSolver
