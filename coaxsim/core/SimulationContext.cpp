#include "coaxsim/core/SimulationContext.h"

#include "coaxsim/core/Guarded.h"

#include <ida/ida.h>
#include <nvector/nvector_serial.h>
#include <sundials/sundials_context.h>
#include <sundials/sundials_linearsolver.h>
#include <sunmatrix/sunmatrix_band.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace cvn::coaxsim {

struct SimulationContext::Solver {
    SUNContext ctx = nullptr;
    void* ida = nullptr;
    N_Vector y = nullptr, yp = nullptr;
    SUNMatrix A = nullptr;
    SUNLinearSolver LS = nullptr;
    N_Vector ewt = nullptr; // the integrator's error weights, for the Jacobian's increments
    std::vector<double> ytemp, yptemp, rtemp, inc, unmoved;
    ~Solver() {
        if (ewt) N_VDestroy(ewt);
        if (ida) IDAFree(&ida);
        if (LS) SUNLinSolFree(LS);
        if (A) SUNMatDestroy(A);
        if (y) N_VDestroy(y);
        if (yp) N_VDestroy(yp);
        if (ctx) SUNContext_Free(&ctx);
    }
};

namespace {
int fluidRangeFunction(sunrealtype t, N_Vector y, N_Vector, sunrealtype* g, void* user) {
    const auto* context = static_cast<SimulationContext*>(user);
    g[0] = context->fluidRangeMargin(t, N_VGetArrayPointer(y));
    const std::array<double, 2> cop = context->copMargins(t, N_VGetArrayPointer(y));
    g[1] = cop[0];
    g[2] = cop[1];
    return 0;
}

int residualFunction(sunrealtype t, N_Vector y, N_Vector yp, N_Vector r, void* user) {
    return static_cast<SimulationContext*>(user)->residual(t, N_VGetArrayPointer(y), N_VGetArrayPointer(yp),
                                                           N_VGetArrayPointer(r));
}
// The loops below are compiled twice, for the baseline processor and for
// one with AVX2, which takes four elements an instruction instead of two;
// the run takes the one its processor has. Both do the same IEEE operations
// on each element in the same order (AVX2 brings no fused multiply-add,
// which would round once where the loops round twice), so the processor
// changes no result.
#define COAXSIM_WIDE_LOOPS [[gnu::target_clones("avx2", "default")]]

// y[i] += a * x[i] and y[i] *= a over n elements, several at a time: each
// element takes the same product and sum, so the widths change no result.
// x and y are the same array or do not overlap.
[[gnu::always_inline]] inline void addScaled(double* y, const double* x, double a, std::ptrdiff_t n) {
    for (std::ptrdiff_t i = 0; i < n; ++i)
        y[i] += a * x[i];
}
// The same where x and y do not overlap.
[[gnu::always_inline]] inline void addScaledApart(double* __restrict y, const double* __restrict x, double a,
                                                  std::ptrdiff_t n) {
    for (std::ptrdiff_t i = 0; i < n; ++i)
        y[i] += a * x[i];
}

[[gnu::always_inline]] inline void scaleBy(double* y, double a, std::ptrdiff_t n) {
    for (std::ptrdiff_t i = 0; i < n; ++i)
        y[i] *= a;
}

// The same where n is the count of the band's rows on one side of the
// diagonal, or twice that, as away from the matrix's ends: with the count
// known when compiled the loops unroll.
[[gnu::always_inline]] inline void addScaledBand(double* __restrict y, const double* __restrict x, double a,
                                                 std::ptrdiff_t n) {
    if (n == state::Bandwidth)
        addScaledApart(y, x, a, state::Bandwidth);
    else if (n == 2 * state::Bandwidth)
        addScaledApart(y, x, a, 2 * state::Bandwidth);
    else
        addScaledApart(y, x, a, n);
}
[[gnu::always_inline]] inline void scaleByBand(double* y, double a, std::ptrdiff_t n) {
    if (n == state::Bandwidth)
        scaleBy(y, a, state::Bandwidth);
    else
        scaleBy(y, a, n);
}

// The banded LU factorisation and solve (partial pivoting by columns, the
// multipliers kept below the diagonal), compiled with this program: the
// system library's own band solver is built without optimisation and took
// half of a run's time. The arithmetic is the same, step for step, so the
// results do not change. Column j of the band matrix holds A(i, j) at
// cols[j][i - j + smu] for i - j in -mu .. ml; the rows above the upper
// band (smu - mu of them) take the fill-in of the row swaps.
struct BandLu {
    std::vector<sunindextype> pivots;
    sunindextype lastFlag = 0;
};

BandLu& bandLu(SUNLinearSolver S) {
    return *static_cast<BandLu*>(S->content);
}

// Factors the n x n band matrix in place; 0, or the 1-based step at which
// a pivot was zero.
COAXSIM_WIDE_LOOPS sunindextype factorBand(sunrealtype** a, sunindextype n, sunindextype mu, sunindextype ml,
                                           sunindextype smu, sunindextype* p) {
    for (sunindextype c = 0; c < n; ++c)
        std::fill(a[c], a[c] + (smu - mu), 0.0);
    for (sunindextype k = 0; k < n - 1; ++k) {
        sunrealtype* diag = a[k] + smu;
        const sunindextype lastRow = std::min(n - 1, k + ml);
        sunindextype l = k;
        sunrealtype largest = std::abs(*diag);
        for (sunindextype i = k + 1; i <= lastRow; ++i)
            if (std::abs(diag[i - k]) > largest) {
                l = i;
                largest = std::abs(diag[i - k]);
            }
        p[k] = l;
        if (diag[l - k] == 0.0) return k + 1;
        const bool swap = l != k;
        if (swap) std::swap(diag[l - k], *diag);
        const sunrealtype mult = -1.0 / *diag;
        scaleByBand(diag + 1, mult, lastRow - k);
        const sunindextype lastCol = std::min(k + smu, n - 1);
        for (sunindextype j = k + 1; j <= lastCol; ++j) {
            sunrealtype* colj = a[j] + smu - j; // colj[i] is A(i, j)
            const sunrealtype akj = colj[l];
            if (swap) {
                colj[l] = colj[k];
                colj[k] = akj;
            }
            if (akj != 0.0) addScaledBand(colj + k + 1, diag + 1, akj, lastRow - k);
        }
    }
    p[n - 1] = n - 1;
    return a[n - 1][smu] == 0.0 ? n : 0;
}

COAXSIM_WIDE_LOOPS void solveBand(sunrealtype** a, sunindextype n, sunindextype smu, sunindextype ml,
                                  const sunindextype* p, sunrealtype* b) {
    for (sunindextype k = 0; k < n - 1; ++k) {
        const sunindextype l = p[k];
        const sunrealtype mult = b[l];
        if (l != k) {
            b[l] = b[k];
            b[k] = mult;
        }
        const sunrealtype* diag = a[k] + smu;
        const sunindextype lastRow = std::min(n - 1, k + ml);
        addScaledBand(b + k + 1, diag + 1, mult, lastRow - k);
    }
    for (sunindextype k = n - 1; k >= 0; --k) {
        const sunrealtype* diag = a[k] + smu;
        const sunindextype firstRow = std::max<sunindextype>(0, k - smu);
        b[k] /= *diag;
        const sunrealtype mult = -b[k];
        addScaledBand(b + firstRow, diag + (firstRow - k), mult, k - firstRow);
    }
}

SUNLinearSolver_Type bandLuType(SUNLinearSolver) {
    return SUNLINEARSOLVER_DIRECT;
}
SUNLinearSolver_ID bandLuId(SUNLinearSolver) {
    return SUNLINEARSOLVER_CUSTOM;
}
int bandLuInitialize(SUNLinearSolver S) {
    bandLu(S).lastFlag = 0;
    return SUNLS_SUCCESS;
}
int bandLuSetup(SUNLinearSolver S, SUNMatrix A) {
    BandLu& lu = bandLu(S);
    const sunindextype n = SUNBandMatrix_Columns(A);
    const sunindextype mu = SUNBandMatrix_UpperBandwidth(A), ml = SUNBandMatrix_LowerBandwidth(A);
    const sunindextype smu = SUNBandMatrix_StoredUpperBandwidth(A);
    if (smu < std::min(n - 1, mu + ml)) {
        lu.lastFlag = SUNLS_MEM_FAIL;
        return SUNLS_MEM_FAIL;
    }
    lu.pivots.resize(static_cast<std::size_t>(n));
    lu.lastFlag = factorBand(SUNBandMatrix_Cols(A), n, mu, ml, smu, lu.pivots.data());
    return lu.lastFlag > 0 ? SUNLS_LUFACT_FAIL : SUNLS_SUCCESS;
}
int bandLuSolve(SUNLinearSolver S, SUNMatrix A, N_Vector x, N_Vector b, sunrealtype) {
    BandLu& lu = bandLu(S);
    N_VScale(1.0, b, x);
    solveBand(SUNBandMatrix_Cols(A), SUNBandMatrix_Columns(A), SUNBandMatrix_StoredUpperBandwidth(A),
              SUNBandMatrix_LowerBandwidth(A), lu.pivots.data(), N_VGetArrayPointer(x));
    lu.lastFlag = SUNLS_SUCCESS;
    return SUNLS_SUCCESS;
}
sunindextype bandLuLastFlag(SUNLinearSolver S) {
    return bandLu(S).lastFlag;
}
int bandLuFree(SUNLinearSolver S) {
    if (!S) return SUNLS_SUCCESS;
    delete static_cast<BandLu*>(S->content);
    S->content = nullptr;
    SUNLinSolFreeEmpty(S);
    return SUNLS_SUCCESS;
}

SUNLinearSolver newBandLu(SUNContext ctx) {
    SUNLinearSolver S = SUNLinSolNewEmpty(ctx);
    if (!S) return nullptr;
    S->content = new BandLu;
    S->ops->gettype = bandLuType;
    S->ops->getid = bandLuId;
    S->ops->initialize = bandLuInitialize;
    S->ops->setup = bandLuSetup;
    S->ops->solve = bandLuSolve;
    S->ops->lastflag = bandLuLastFlag;
    S->ops->free = bandLuFree;
    return S;
}

// The weighted norms of the integrator's error and Newton tests, for the
// same reason as the band LU and with the same order of the sums.
// The squares are formed several at a time, a block ahead of the sum, which
// adds them one by one in order.
COAXSIM_WIDE_LOOPS sunrealtype weightedSquareSum(N_Vector x, N_Vector w) {
    const sunindextype n = N_VGetLength(x);
    const sunrealtype* xd = N_VGetArrayPointer(x);
    const sunrealtype* wd = N_VGetArrayPointer(w);
    constexpr sunindextype Block = 64;
    sunrealtype squares[Block];
    sunrealtype sum = 0.0;
    for (sunindextype first = 0; first < n; first += Block) {
        const sunindextype count = std::min(Block, n - first);
        for (sunindextype i = 0; i < count; ++i) {
            const sunrealtype v = xd[first + i] * wd[first + i];
            squares[i] = v * v;
        }
#pragma GCC unroll 8
        for (sunindextype i = 0; i < count; ++i)
            sum += squares[i];
    }
    return sum;
}
sunrealtype weightedRmsNorm(N_Vector x, N_Vector w) {
    const sunrealtype mean = weightedSquareSum(x, w) / static_cast<sunrealtype>(N_VGetLength(x));
    return mean <= 0.0 ? 0.0 : std::sqrt(mean);
}

// The element-wise operations of the integrator's vectors, for the same
// reason: each element takes the expression the system library takes for
// its case (the same special cases of the coefficients, the same order of
// operations), so the results are the same bit for bit. The vectors may
// share storage, element by element.
COAXSIM_WIDE_LOOPS void plusScaled(sunrealtype a, N_Vector x, N_Vector y) { // y <- a x + y
    const sunindextype n = NV_LENGTH_S(x);
    const sunrealtype* xd = NV_DATA_S(x);
    sunrealtype* yd = NV_DATA_S(y);
    if (a == 1.0) {
        for (sunindextype i = 0; i < n; ++i)
            yd[i] += xd[i];
    } else if (a == -1.0) {
        for (sunindextype i = 0; i < n; ++i)
            yd[i] -= xd[i];
    } else {
        addScaled(yd, xd, a, n);
    }
}

COAXSIM_WIDE_LOOPS void linearSum(sunrealtype a, N_Vector x, sunrealtype b, N_Vector y, N_Vector z) {
    if (b == 1.0 && z == y) return plusScaled(a, x, y);
    if (a == 1.0 && z == x) return plusScaled(b, y, x);
    const sunindextype n = NV_LENGTH_S(x);
    const sunrealtype* xd = NV_DATA_S(x);
    const sunrealtype* yd = NV_DATA_S(y);
    sunrealtype* zd = NV_DATA_S(z);
    if (a == 1.0 && b == 1.0) {
        for (sunindextype i = 0; i < n; ++i)
            zd[i] = xd[i] + yd[i];
    } else if (a == 1.0 && b == -1.0) {
        for (sunindextype i = 0; i < n; ++i)
            zd[i] = xd[i] - yd[i];
    } else if (a == -1.0 && b == 1.0) {
        for (sunindextype i = 0; i < n; ++i)
            zd[i] = yd[i] - xd[i];
    } else if (a == 1.0) {
        for (sunindextype i = 0; i < n; ++i)
            zd[i] = (b * yd[i]) + xd[i];
    } else if (b == 1.0) {
        for (sunindextype i = 0; i < n; ++i)
            zd[i] = (a * xd[i]) + yd[i];
    } else if (a == -1.0) {
        for (sunindextype i = 0; i < n; ++i)
            zd[i] = (b * yd[i]) - xd[i];
    } else if (b == -1.0) {
        for (sunindextype i = 0; i < n; ++i)
            zd[i] = (a * xd[i]) - yd[i];
    } else if (a == b) {
        for (sunindextype i = 0; i < n; ++i)
            zd[i] = a * (xd[i] + yd[i]);
    } else if (a == -b) {
        for (sunindextype i = 0; i < n; ++i)
            zd[i] = a * (xd[i] - yd[i]);
    } else {
        for (sunindextype i = 0; i < n; ++i)
            zd[i] = (a * xd[i]) + (b * yd[i]);
    }
}

COAXSIM_WIDE_LOOPS void scaled(sunrealtype c, N_Vector x, N_Vector z) {
    const sunindextype n = NV_LENGTH_S(x);
    const sunrealtype* xd = NV_DATA_S(x);
    sunrealtype* zd = NV_DATA_S(z);
    if (z == x) {
        scaleBy(zd, c, n);
    } else if (c == 1.0) {
        std::copy(xd, xd + n, zd);
    } else if (c == -1.0) {
        for (sunindextype i = 0; i < n; ++i)
            zd[i] = -xd[i];
    } else {
        for (sunindextype i = 0; i < n; ++i)
            zd[i] = c * xd[i];
    }
}

COAXSIM_WIDE_LOOPS void constant(sunrealtype c, N_Vector z) {
    std::fill(NV_DATA_S(z), NV_DATA_S(z) + NV_LENGTH_S(z), c);
}

COAXSIM_WIDE_LOOPS void product(N_Vector x, N_Vector y, N_Vector z) {
    const sunrealtype *xd = NV_DATA_S(x), *yd = NV_DATA_S(y);
    sunrealtype* zd = NV_DATA_S(z);
    for (sunindextype i = 0, n = NV_LENGTH_S(x); i < n; ++i)
        zd[i] = xd[i] * yd[i];
}

COAXSIM_WIDE_LOOPS void quotient(N_Vector x, N_Vector y, N_Vector z) {
    const sunrealtype *xd = NV_DATA_S(x), *yd = NV_DATA_S(y);
    sunrealtype* zd = NV_DATA_S(z);
    for (sunindextype i = 0, n = NV_LENGTH_S(x); i < n; ++i)
        zd[i] = xd[i] / yd[i];
}

COAXSIM_WIDE_LOOPS void absolute(N_Vector x, N_Vector z) {
    const sunrealtype* xd = NV_DATA_S(x);
    sunrealtype* zd = NV_DATA_S(z);
    for (sunindextype i = 0, n = NV_LENGTH_S(x); i < n; ++i)
        zd[i] = std::fabs(xd[i]);
}

COAXSIM_WIDE_LOOPS void inverse(N_Vector x, N_Vector z) {
    const sunrealtype* xd = NV_DATA_S(x);
    sunrealtype* zd = NV_DATA_S(z);
    for (sunindextype i = 0, n = NV_LENGTH_S(x); i < n; ++i)
        zd[i] = 1.0 / xd[i];
}

COAXSIM_WIDE_LOOPS void plusConstant(N_Vector x, sunrealtype b, N_Vector z) {
    const sunrealtype* xd = NV_DATA_S(x);
    sunrealtype* zd = NV_DATA_S(z);
    for (sunindextype i = 0, n = NV_LENGTH_S(x); i < n; ++i)
        zd[i] = xd[i] + b;
}

void useOptimisedOperations(N_Vector v) {
    v->ops->nvwsqrsumlocal = weightedSquareSum;
    v->ops->nvwrmsnorm = weightedRmsNorm;
    v->ops->nvlinearsum = linearSum;
    v->ops->nvscale = scaled;
    v->ops->nvconst = constant;
    v->ops->nvprod = product;
    v->ops->nvdiv = quotient;
    v->ops->nvabs = absolute;
    v->ops->nvinv = inverse;
    v->ops->nvaddconst = plusConstant;
}

// The integrator clears the band matrix before each Jacobian. Nothing
// needs clearing: the Jacobian writes every element of the band, the LU
// clears the rows above it that take its fill-in, and neither reads any
// other element (a Jacobian that fails leaves a matrix the integrator does
// not factor).
int keepBand(SUNMatrix) {
    return SUNMAT_SUCCESS;
}

// The difference-quotient Jacobian of the residual over the band, as the
// integrator's own forms it (the same increments, the same quotients, so
// the same matrix bit for bit), but with fewer residuals: where the
// integrator moves every 21st state together, which no derivative reads two
// of, the states are grouped here by the derivatives' own pattern, so that
// no derivative reads two states of one group, and each group takes one
// residual. A derivative that reads none of a group's states gives the
// residual's own value, so the quotient of a state it does not read is
// formed from that.
struct JacobianGroups {
    std::vector<std::vector<int>> groups;
    // Bit i - j + Bandwidth of readers[j]: the derivative of state i reads state j.
    std::vector<std::uint32_t> readers;
};

const JacobianGroups& jacobianGroups() {
    static const JacobianGroups g = [] {
        JacobianGroups r;
        constexpr int n = state::Count;
        std::vector<std::vector<int>> rowsReading(n);
        r.readers.assign(n, 0);
        for (int i = 0; i < n; ++i)
            for (int j : state::statesRead(i)) {
                rowsReading[static_cast<std::size_t>(j)].push_back(i);
                r.readers[static_cast<std::size_t>(j)] |= std::uint32_t(1) << (i - j + state::Bandwidth);
            }
        // Each state into the first group none of whose states a derivative
        // reading it reads as well.
        std::vector<std::uint64_t> groupsRead(n, 0); // by derivative
        for (int j = 0; j < n; ++j) {
            std::uint64_t taken = 0;
            for (int i : rowsReading[static_cast<std::size_t>(j)])
                taken |= groupsRead[static_cast<std::size_t>(i)];
            int group = 0;
            while (taken & (std::uint64_t(1) << group))
                ++group;
            if (static_cast<std::size_t>(group) == r.groups.size()) r.groups.emplace_back();
            r.groups[static_cast<std::size_t>(group)].push_back(j);
            for (int i : rowsReading[static_cast<std::size_t>(j)])
                groupsRead[static_cast<std::size_t>(i)] |= std::uint64_t(1) << group;
        }
        return r;
    }();
    return g;
}

// The band's columns of one group's states from the group's residual
// rtemp, as the loop they replace formed them: column j takes 1 / inc[j]
// times rtemp[i] - r[i] in the rows whose derivative reads state j, and
// times unmoved[i] (r[i] - r[i]) in the others. The second is written over
// the whole column, wide where the column spans the band, and the rows
// that read the state are written over it.
COAXSIM_WIDE_LOOPS void groupColumns(const std::vector<int>& group, const JacobianGroups& g,
                                     const double* inc, const double* unmoved, const double* rtemp,
                                     const double* r, SUNMatrix J) {
    constexpr int n = state::Count, band = state::Bandwidth, width = 2 * band + 1;
    for (int j : group) {
        const double incInv = 1.0 / inc[j];
        const int first = std::max(0, j - band), last = std::min(j + band, n - 1);
        // rows[i - first] is row i of the column.
        double* __restrict rows = SUNBandMatrix_Column(J, j) + (first - j);
        const double* __restrict from = unmoved + first;
        if (last - first + 1 == width) {
            for (int i = 0; i < width; ++i)
                rows[i] = incInv * from[i];
        } else {
            for (int i = 0; i <= last - first; ++i)
                rows[i] = incInv * from[i];
        }
        for (std::uint32_t readers = g.readers[static_cast<std::size_t>(j)]; readers != 0;
             readers &= readers - 1) {
            const int i = j - band + std::countr_zero(readers);
            rows[i - first] = incInv * (rtemp[i] - r[i]);
        }
    }
}

int jacobianFunction(sunrealtype t, sunrealtype cj, N_Vector y, N_Vector yp, N_Vector r, SUNMatrix J,
                     void* user, N_Vector, N_Vector, N_Vector) {
    return static_cast<SimulationContext*>(user)->jacobian(t, cj, N_VGetArrayPointer(y),
                                                           N_VGetArrayPointer(yp), N_VGetArrayPointer(r), J);
}

// Silences the integrator's own error printing: failures are reported by
// the context in the run's words.
void quietErrors(int, const char*, const char*, char*, void*) {}
} // namespace

void useOptimisedVectorOperations(N_Vector v) {
    useOptimisedOperations(v);
}

SimulationContext::SimulationContext(ProbeModel model) : m_model(std::move(model)) {}

SimulationContext::~SimulationContext() = default;

void SimulationContext::reportModelError(const std::string& text, double t) {
    m_messages += "\n" + text + "\n";
    m_messages += format("The following error was detected at time: %.16G\n", t);
}

double SimulationContext::fluidRangeMargin(double t, const double* y) const {
    try {
        return m_model.fluidRangeMargin(t, y);
    } catch (const ModelError&) {
        return 1.0; // the residual reports the model's failure
    }
}

std::array<double, 2> SimulationContext::copMargins(double t, const double* y) const {
    try {
        return m_model.copMargins(t, y);
    } catch (const ModelError&) {
        return {1.0, 1.0}; // the residual reports the model's failure
    }
}

bool SimulationContext::copOutside() {
    std::array<double, 2> cop{};
    double fluid = 0.0;
    std::array<double, 2> margin{1.0, 1.0};
    try {
        margin = m_model.copMargins(m_time, m_y.data(), &cop, &fluid);
    } catch (const ModelError&) {
        return false; // the derivatives report the model's failure
    }
    for (int k = 0; k < 2; ++k)
        if (margin[static_cast<std::size_t>(k)] < 0.0) {
            m_copLeftRange = CopLeftRange{k == 0 ? PlantMode::Heating : PlantMode::Cooling,
                                          cop[static_cast<std::size_t>(k)], fluid, m_time};
            return true;
        }
    return false;
}

int SimulationContext::residual(double t, const double* y, const double* yp, double* r) {
    const int n = state::Count;
    try {
        m_model.derivatives(t, y, r);
    } catch (const ModelError& e) {
        m_pendingModelError = e.what();
        m_pendingTime = t;
        return 1; // the integrator retries with a smaller step
    }
    for (int i = 0; i < n; ++i)
        r[i] -= yp[i];
    return 0;
}

int SimulationContext::jacobian(double t, double cj, const double* y, const double* yp, const double* r,
                                SUNMatrix J) {
    Solver& s = *m_solver;
    constexpr int n = state::Count;
    double hh = 0.0;
    if (IDAGetCurrentStep(s.ida, &hh) != IDA_SUCCESS || IDAGetErrWeights(s.ida, s.ewt) != IDA_SUCCESS)
        return -1;
    const double* ewt = N_VGetArrayPointer(s.ewt);
    const double srur = std::sqrt(SUN_UNIT_ROUNDOFF);
    // The integrator's choice of two (the second where the first is not
    // larger, a number that is none among them).
    const auto larger = [](double a, double b) { return a > b ? a : b; };
    s.inc.resize(n);
    for (int j = 0; j < n; ++j) {
        double inc = larger(srur * larger(std::abs(y[j]), std::abs(hh * yp[j])), 1.0 / ewt[j]);
        if (hh * yp[j] < 0.0) inc = -inc;
        s.inc[static_cast<std::size_t>(j)] = (y[j] + inc) - y[j];
    }
    s.ytemp.assign(y, y + n);
    s.yptemp.assign(yp, yp + n);
    s.rtemp.resize(n);
    // What a row takes for a state its derivative does not read: the
    // residual's own value less itself (0, or not a number where the
    // value is none).
    s.unmoved.resize(n);
    for (int i = 0; i < n; ++i)
        s.unmoved[static_cast<std::size_t>(i)] = r[i] - r[i];
    const JacobianGroups& g = jacobianGroups();
    const std::string pendingError = m_pendingModelError;
    const double pendingTime = m_pendingTime;
    for (const std::vector<int>& group : g.groups) {
        for (int j : group) {
            s.ytemp[static_cast<std::size_t>(j)] += s.inc[static_cast<std::size_t>(j)];
            s.yptemp[static_cast<std::size_t>(j)] += cj * s.inc[static_cast<std::size_t>(j)];
        }
        ++m_jacobianResiduals;
        if (residual(t, s.ytemp.data(), s.yptemp.data(), s.rtemp.data()) != 0) {
            m_pendingModelError = pendingError;
            m_pendingTime = pendingTime;
            return bandJacobian(t, cj, y, yp, r, J);
        }
        for (int j : group) {
            s.ytemp[static_cast<std::size_t>(j)] = y[j];
            s.yptemp[static_cast<std::size_t>(j)] = yp[j];
        }
        groupColumns(group, g, s.inc.data(), s.unmoved.data(), s.rtemp.data(), r, J);
    }
    return 0;
}

int SimulationContext::bandJacobian(double t, double cj, const double* y, const double* yp, const double* r,
                                    SUNMatrix J) {
    // A residual of the groups failed: the integrator's own sequence of
    // residuals over the band, so that the failure it meets and the model's
    // error it reports are those it would have met.
    Solver& s = *m_solver;
    constexpr int n = state::Count, width = 2 * state::Bandwidth + 1;
    s.ytemp.assign(y, y + n);
    s.yptemp.assign(yp, yp + n);
    for (int first = 0; first < std::min(width, n); ++first) {
        for (int j = first; j < n; j += width) {
            s.ytemp[static_cast<std::size_t>(j)] += s.inc[static_cast<std::size_t>(j)];
            s.yptemp[static_cast<std::size_t>(j)] += cj * s.inc[static_cast<std::size_t>(j)];
        }
        ++m_jacobianResiduals;
        const int failed = residual(t, s.ytemp.data(), s.yptemp.data(), s.rtemp.data());
        if (failed != 0) return failed;
        for (int j = first; j < n; j += width) {
            s.ytemp[static_cast<std::size_t>(j)] = y[j];
            s.yptemp[static_cast<std::size_t>(j)] = yp[j];
            const double incInv = 1.0 / s.inc[static_cast<std::size_t>(j)];
            double* column = SUNBandMatrix_Column(J, j);
            for (int i = std::max(0, j - state::Bandwidth); i <= std::min(j + state::Bandwidth, n - 1); ++i)
                column[i - j] = incInv * (s.rtemp[static_cast<std::size_t>(i)] - r[i]);
        }
    }
    return 0;
}

bool SimulationContext::initialize() {
    m_time = m_startTime;
    m_y = m_model.startValues();
    m_yp.assign(m_y.size(), 0.0);
    m_model.updateMode(m_time);
    try {
        m_model.derivatives(m_time, m_y.data(), m_yp.data());
        (void)m_model.outputs(m_time, m_y.data());
    } catch (const ModelError& e) {
        reportModelError(e.what(), m_time);
        m_errorLines += "Initialization failed with code 3\n";
        return false;
    }
    if (copOutside()) return false;
    m_solver = std::make_unique<Solver>();
    Solver& s = *m_solver;
    if (SUNContext_Create(nullptr, &s.ctx) != 0) {
        m_errorLines += "Out of memory\n";
        return false;
    }
    const sunindextype n = state::Count;
    s.y = N_VNew_Serial(n, s.ctx);
    s.yp = N_VNew_Serial(n, s.ctx);
    // The integrator's work vectors are clones of these and take their operations.
    for (N_Vector v : {s.y, s.yp})
        if (v) useOptimisedOperations(v);
    s.ewt = N_VNew_Serial(n, s.ctx);
    s.ida = IDACreate(s.ctx);
    s.A = SUNBandMatrix(n, state::Bandwidth, state::Bandwidth, s.ctx);
    if (s.A) s.A->ops->zero = keepBand;
    if (!s.y || !s.yp || !s.ewt || !s.ida || !s.A) {
        m_errorLines += "Out of memory\n";
        return false;
    }
    s.LS = newBandLu(s.ctx);
    std::copy(m_y.begin(), m_y.end(), N_VGetArrayPointer(s.y));
    std::copy(m_yp.begin(), m_yp.end(), N_VGetArrayPointer(s.yp));
    if (!s.LS || IDAInit(s.ida, residualFunction, m_time, s.y, s.yp) != IDA_SUCCESS ||
        IDASStolerances(s.ida, m_tolerance, m_tolerance) != IDA_SUCCESS ||
        IDASetUserData(s.ida, this) != IDA_SUCCESS || IDASetLinearSolver(s.ida, s.LS, s.A) != IDA_SUCCESS ||
        IDASetJacFn(s.ida, jacobianFunction) != IDA_SUCCESS ||
        IDASetMaxNumSteps(s.ida, m_maxSteps) != IDA_SUCCESS ||
        IDARootInit(s.ida, 3, fluidRangeFunction) != IDA_SUCCESS ||
        IDASetErrHandlerFn(s.ida, quietErrors, nullptr) != IDA_SUCCESS) {
        m_errorLines += "Initialization failed with code 1\n";
        return false;
    }
    m_started = true;
    return true;
}

bool SimulationContext::restart() {
    try {
        m_model.derivatives(m_time, m_y.data(), m_yp.data());
    } catch (const ModelError& e) {
        reportModelError(e.what(), m_time);
        m_errorLines += "Event handling failed with code 3\n";
        return false;
    }
    // An event that moves the fluid temperature the curves are evaluated at
    // (the end of the long-term phase) may take a COP outside at once.
    if (copOutside()) return false;
    Solver& s = *m_solver;
    // Re-initialising clears the integrator's counters: keep what they hold.
    m_counted = countersSinceStart();
    std::copy(m_y.begin(), m_y.end(), N_VGetArrayPointer(s.y));
    std::copy(m_yp.begin(), m_yp.end(), N_VGetArrayPointer(s.yp));
    if (IDAReInit(s.ida, m_time, s.y, s.yp) != IDA_SUCCESS) {
        m_errorLines += "Event handling failed with code 1\n";
        return false;
    }
    ++m_restarts;
    return true;
}

bool SimulationContext::integrateTo(double target) {
    if (!m_started) return false;
    Solver& s = *m_solver;
    if (target <= m_time) return true;
    const double eventTime = m_model.nextEventTime(m_time);
    const double eps = 1e-9 * (std::abs(target) + 1.0);
    const bool stopsAtEvent = eventTime <= target + eps;
    const double tout = stopsAtEvent ? eventTime : target;
    if (std::isfinite(eventTime))
        IDASetStopTime(s.ida, eventTime);
    else
        IDASetStopTime(s.ida, 1e300);
    sunrealtype tret = m_time;
    m_pendingModelError.clear();
    const int flag = IDASolve(s.ida, tout, &tret, s.y, s.yp, IDA_NORMAL);
    if (flag == IDA_ROOT_RETURN) {
        // The fluid reached a limit of its range, or a COP one of its own
        // (on an accepted step): the run ends there, and the runner names
        // the cause.
        int found[3] = {0, 0, 0};
        IDAGetRootInfo(s.ida, found);
        m_time = tret;
        const double* y = N_VGetArrayPointer(s.y);
        m_y.assign(y, y + state::Count);
        if (found[0] == 0 && (found[1] != 0 || found[2] != 0)) {
            std::array<double, 2> cop{};
            double fluid = 0.0;
            try {
                m_model.copMargins(tret, y, &cop, &fluid);
            } catch (const ModelError&) {
            }
            const std::size_t k = found[1] != 0 ? 0 : 1;
            m_copLeftRange =
                CopLeftRange{k == 0 ? PlantMode::Heating : PlantMode::Cooling, cop[k], fluid, tret};
            return false;
        }
        double fluid = 0.0;
        try {
            m_model.fluidRangeMargin(tret, y, &fluid);
        } catch (const ModelError&) {
        }
        m_fluidLeftRange = std::make_pair(fluid, tret);
        return false;
    }
    if (flag < 0) {
        if (!m_pendingModelError.empty()) reportModelError(m_pendingModelError, m_pendingTime);
        m_errorLines += format("Dassl failed: %d.\n", flag);
        return false;
    }
    m_time = tout;
    const double* y = N_VGetArrayPointer(s.y);
    const double* yp = N_VGetArrayPointer(s.yp);
    m_y.assign(y, y + state::Count);
    m_yp.assign(yp, yp + state::Count);
    if (stopsAtEvent) {
        try {
            m_model.handleEvent(m_time, m_y.data());
        } catch (const ModelError& e) {
            reportModelError(e.what(), m_time);
            m_errorLines += "Event handling failed with code 3\n";
            return false;
        }
        return restart();
    }
    return true;
}

bool SimulationContext::doStep() {
    double a;
    if (m_outputStep > 0) {
        const double k = std::floor((m_time - m_startTime + 1e-5) / m_outputStep);
        a = m_startTime + k * m_outputStep;
        if (m_time >= a) a += m_outputStep;
        if (a > m_stopTime) a = m_stopTime;
    } else {
        a = m_stopTime;
    }
    return integrateTo(a);
}

ModelOutputs SimulationContext::outputs() const {
    try {
        return m_model.outputs(m_time, m_y.data());
    } catch (const ModelError&) {
        return {};
    }
}

SolverStatistics SimulationContext::statistics() const {
    SolverStatistics st = countersSinceStart();
    st.restarts = m_restarts;
    return st;
}

SolverStatistics SimulationContext::countersSinceStart() const {
    SolverStatistics st = m_counted;
    if (!m_solver || !m_solver->ida) return st;
    void* ida = m_solver->ida;
    long v = 0;
    // The counters restart with every re-initialisation; the totals are kept here.
    IDAGetNumSteps(ida, &v);
    st.steps += v;
    IDAGetNumResEvals(ida, &v);
    st.residualEvaluations += v;
    st.jacobianResidualEvaluations = m_jacobianResiduals;
    IDAGetNumJacEvals(ida, &v);
    st.jacobianEvaluations += v;
    IDAGetNumErrTestFails(ida, &v);
    st.errorTestFailures += v;
    IDAGetNumNonlinSolvConvFails(ida, &v);
    st.nonlinearConvergenceFailures += v;
    return st;
}

} // namespace cvn::coaxsim
