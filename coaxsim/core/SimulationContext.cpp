#include "coaxsim/core/SimulationContext.h"

#include "coaxsim/core/Guarded.h"

#include <ida/ida.h>
#include <nvector/nvector_serial.h>
#include <sundials/sundials_context.h>
#include <sundials/sundials_linearsolver.h>
#include <sunmatrix/sunmatrix_band.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace cvn::coaxsim {

struct SimulationContext::Solver {
    SUNContext ctx = nullptr;
    void* ida = nullptr;
    N_Vector y = nullptr, yp = nullptr, ewt = nullptr;
    SUNMatrix A = nullptr;
    SUNLinearSolver LS = nullptr;
    ~Solver() {
        if (ida) IDAFree(&ida);
        if (LS) SUNLinSolFree(LS);
        if (A) SUNMatDestroy(A);
        if (y) N_VDestroy(y);
        if (yp) N_VDestroy(yp);
        if (ewt) N_VDestroy(ewt);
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

// dst[i] += f src[i] and dst[i] *= f for i < count. Count, when not 0, is
// the count the calls take inside the band (the model's bandwidth), for
// which the loop's length is a constant the compiler unrolls; each element
// gets the same operations either way.
template <sunindextype Count>
void addMultiple(sunrealtype* dst, const sunrealtype* src, sunrealtype f, sunindextype count) {
    if (Count > 0 && count == Count) {
        for (sunindextype i = 0; i < Count; ++i)
            dst[i] += f * src[i];
    } else {
        for (sunindextype i = 0; i < count; ++i)
            dst[i] += f * src[i];
    }
}
template <sunindextype Count>
void scaleBy(sunrealtype* dst, sunrealtype f, sunindextype count) {
    if (Count > 0 && count == Count) {
        for (sunindextype i = 0; i < Count; ++i)
            dst[i] *= f;
    } else {
        for (sunindextype i = 0; i < count; ++i)
            dst[i] *= f;
    }
}

// Factors the n x n band matrix in place; 0, or the 1-based step at which
// a pivot was zero. Ml and Smu: the lower and stored upper bandwidth when
// they are the model's (0 for any other).
template <sunindextype Ml, sunindextype Smu>
sunindextype factorBand(sunrealtype** a, sunindextype n, sunindextype mu, sunindextype ml, sunindextype smu,
                        sunindextype* p) {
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
        scaleBy<Ml>(diag + 1, mult, lastRow - k);
        const sunindextype lastCol = std::min(k + smu, n - 1);
        for (sunindextype j = k + 1; j <= lastCol; ++j) {
            sunrealtype* colj = a[j] + smu - j; // colj[i] is A(i, j)
            const sunrealtype akj = colj[l];
            if (swap) {
                colj[l] = colj[k];
                colj[k] = akj;
            }
            if (akj != 0.0) addMultiple<Ml>(colj + k + 1, diag + 1, akj, lastRow - k);
        }
    }
    p[n - 1] = n - 1;
    return a[n - 1][smu] == 0.0 ? n : 0;
}

template <sunindextype Ml, sunindextype Smu>
void solveBand(sunrealtype** a, sunindextype n, sunindextype smu, sunindextype ml, const sunindextype* p,
               sunrealtype* b) {
    for (sunindextype k = 0; k < n - 1; ++k) {
        const sunindextype l = p[k];
        const sunrealtype mult = b[l];
        if (l != k) {
            b[l] = b[k];
            b[k] = mult;
        }
        const sunrealtype* diag = a[k] + smu;
        const sunindextype lastRow = std::min(n - 1, k + ml);
        addMultiple<Ml>(b + k + 1, diag + 1, mult, lastRow - k);
    }
    for (sunindextype k = n - 1; k >= 0; --k) {
        const sunrealtype* diag = a[k] + smu;
        const sunindextype firstRow = std::max<sunindextype>(0, k - smu);
        b[k] /= *diag;
        const sunrealtype mult = -b[k];
        addMultiple<Smu>(b + firstRow, diag + (firstRow - k), mult, k - firstRow);
    }
}

// The model's band: its matrix has these bandwidths.
bool modelBand(sunindextype ml, sunindextype smu) {
    return ml == state::Bandwidth && smu == 2 * state::Bandwidth;
}
constexpr sunindextype ModelMl = state::Bandwidth, ModelSmu = 2 * state::Bandwidth;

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
    lu.lastFlag = modelBand(ml, smu)
                      ? factorBand<ModelMl, ModelSmu>(SUNBandMatrix_Cols(A), n, mu, ml, smu, lu.pivots.data())
                      : factorBand<0, 0>(SUNBandMatrix_Cols(A), n, mu, ml, smu, lu.pivots.data());
    return lu.lastFlag > 0 ? SUNLS_LUFACT_FAIL : SUNLS_SUCCESS;
}
int bandLuSolve(SUNLinearSolver S, SUNMatrix A, N_Vector x, N_Vector b, sunrealtype) {
    BandLu& lu = bandLu(S);
    N_VScale(1.0, b, x);
    const sunindextype smu = SUNBandMatrix_StoredUpperBandwidth(A), ml = SUNBandMatrix_LowerBandwidth(A);
    if (modelBand(ml, smu))
        solveBand<ModelMl, ModelSmu>(SUNBandMatrix_Cols(A), SUNBandMatrix_Columns(A), smu, ml, lu.pivots.data(),
                                     N_VGetArrayPointer(x));
    else
        solveBand<0, 0>(SUNBandMatrix_Cols(A), SUNBandMatrix_Columns(A), smu, ml, lu.pivots.data(),
                        N_VGetArrayPointer(x));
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
sunrealtype weightedSquareSum(N_Vector x, N_Vector w) {
    const sunindextype n = N_VGetLength(x);
    const sunrealtype* xd = N_VGetArrayPointer(x);
    const sunrealtype* wd = N_VGetArrayPointer(w);
    sunrealtype sum = 0.0;
    for (sunindextype i = 0; i < n; ++i) {
        const sunrealtype v = xd[i] * wd[i];
        sum += v * v;
    }
    return sum;
}
sunrealtype weightedRmsNorm(N_Vector x, N_Vector w) {
    const sunrealtype mean = weightedSquareSum(x, w) / static_cast<sunrealtype>(N_VGetLength(x));
    return mean <= 0.0 ? 0.0 : std::sqrt(mean);
}

// The vector operations the integrator's steps, predictions and
// interpolations run on, compiled with this program for the same reason as
// the band LU: each takes the same case for the same scalars and vectors as
// the library's serial vector and does the same arithmetic in each, so every
// element comes out bit for bit as before.
sunrealtype* data(N_Vector v) {
    return N_VGetArrayPointer(v);
}

// y += a x.
void addScaled(sunrealtype a, N_Vector x, N_Vector y) {
    const sunindextype n = N_VGetLength(x);
    const sunrealtype* xd = data(x);
    sunrealtype* yd = data(y);
    if (a == 1.0) {
        for (sunindextype i = 0; i < n; ++i)
            yd[i] += xd[i];
    } else if (a == -1.0) {
        for (sunindextype i = 0; i < n; ++i)
            yd[i] -= xd[i];
    } else {
        for (sunindextype i = 0; i < n; ++i)
            yd[i] += a * xd[i];
    }
}

// z = a x + b y, through the special cases in the library's order.
void linearSum(sunrealtype a, N_Vector x, sunrealtype b, N_Vector y, N_Vector z) {
    if (b == 1.0 && z == y) return addScaled(a, x, y);
    if (a == 1.0 && z == x) return addScaled(b, y, x);
    const sunindextype n = N_VGetLength(x);
    const sunrealtype* xd = data(x);
    const sunrealtype* yd = data(y);
    sunrealtype* zd = data(z);
    if (a == 1.0 && b == 1.0) {
        for (sunindextype i = 0; i < n; ++i)
            zd[i] = xd[i] + yd[i];
        return;
    }
    if ((a == 1.0 && b == -1.0) || (a == -1.0 && b == 1.0)) {
        // The one with factor 1 less the other.
        const bool xFirst = a == 1.0;
        const sunrealtype* pd = xFirst ? xd : yd;
        const sunrealtype* md = xFirst ? yd : xd;
        for (sunindextype i = 0; i < n; ++i)
            zd[i] = pd[i] - md[i];
        return;
    }
    if (a == 1.0 || b == 1.0) {
        // c v + w, w the vector of factor 1.
        const bool xUnit = a == 1.0;
        const sunrealtype c = xUnit ? b : a;
        const sunrealtype* vd = xUnit ? yd : xd;
        const sunrealtype* wd = xUnit ? xd : yd;
        for (sunindextype i = 0; i < n; ++i)
            zd[i] = c * vd[i] + wd[i];
        return;
    }
    if (a == -1.0 || b == -1.0) {
        // c v - w, w the vector of factor -1.
        const bool xMinus = a == -1.0;
        const sunrealtype c = xMinus ? b : a;
        const sunrealtype* vd = xMinus ? yd : xd;
        const sunrealtype* wd = xMinus ? xd : yd;
        for (sunindextype i = 0; i < n; ++i)
            zd[i] = c * vd[i] - wd[i];
        return;
    }
    if (a == b) {
        for (sunindextype i = 0; i < n; ++i)
            zd[i] = a * (xd[i] + yd[i]);
        return;
    }
    if (a == -b) {
        for (sunindextype i = 0; i < n; ++i)
            zd[i] = a * (xd[i] - yd[i]);
        return;
    }
    for (sunindextype i = 0; i < n; ++i)
        zd[i] = (a * xd[i]) + (b * yd[i]);
}

// z = c x.
void scale(sunrealtype c, N_Vector x, N_Vector z) {
    const sunindextype n = N_VGetLength(x);
    const sunrealtype* xd = data(x);
    sunrealtype* zd = data(z);
    if (z == x) {
        for (sunindextype i = 0; i < n; ++i)
            zd[i] *= c;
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

void constant(sunrealtype c, N_Vector z) {
    std::fill(data(z), data(z) + N_VGetLength(z), c);
}

void absolute(N_Vector x, N_Vector z) {
    const sunindextype n = N_VGetLength(x);
    const sunrealtype* xd = data(x);
    sunrealtype* zd = data(z);
    for (sunindextype i = 0; i < n; ++i)
        zd[i] = std::fabs(xd[i]);
}

void inverse(N_Vector x, N_Vector z) {
    const sunindextype n = N_VGetLength(x);
    const sunrealtype* xd = data(x);
    sunrealtype* zd = data(z);
    for (sunindextype i = 0; i < n; ++i)
        zd[i] = 1.0 / xd[i];
}

void addConstant(N_Vector x, sunrealtype b, N_Vector z) {
    const sunindextype n = N_VGetLength(x);
    const sunrealtype* xd = data(x);
    sunrealtype* zd = data(z);
    for (sunindextype i = 0; i < n; ++i)
        zd[i] = xd[i] + b;
}

void useCompiledVectorOperations(N_Vector v) {
    v->ops->nvwsqrsumlocal = weightedSquareSum;
    v->ops->nvwrmsnorm = weightedRmsNorm;
    v->ops->nvlinearsum = linearSum;
    v->ops->nvscale = scale;
    v->ops->nvconst = constant;
    v->ops->nvabs = absolute;
    v->ops->nvinv = inverse;
    v->ops->nvaddconst = addConstant;
}

// Zeroes the whole band matrix before each difference-quotient Jacobian.
int zeroBand(SUNMatrix A) {
    sunrealtype* d = SUNBandMatrix_Data(A);
    std::fill(d, d + SM_LDATA_B(A), 0.0);
    return 0;
}

// Silences the integrator's own error printing: failures are reported by
// the context in the run's words.
void quietErrors(int, const char*, const char*, char*, void*) {}
} // namespace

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

// The library's band difference-quotient Jacobian, compiled with this
// program for the same reason as the band LU: the same increments, the same
// column groups and residual calls and the same quotients, so the matrix is
// bit for bit the library's.
int SimulationContext::differenceJacobian(double t, double cj, N_Vector yy, N_Vector yp, N_Vector rr, SUNMatrix J,
                                          void* user, N_Vector tmp1, N_Vector tmp2, N_Vector tmp3) {
    auto* self = static_cast<SimulationContext*>(user);
    Solver& s = *self->m_solver;
    sunrealtype hh = 0.0;
    if (IDAGetCurrentStep(s.ida, &hh) != IDA_SUCCESS || IDAGetErrWeights(s.ida, s.ewt) != IDA_SUCCESS) return -1;
    const sunindextype n = SUNBandMatrix_Columns(J);
    const sunindextype mu = SUNBandMatrix_UpperBandwidth(J), ml = SUNBandMatrix_LowerBandwidth(J);
    const sunrealtype* ewt = N_VGetArrayPointer(s.ewt);
    const sunrealtype* y = N_VGetArrayPointer(yy);
    const sunrealtype* ypd = N_VGetArrayPointer(yp);
    const sunrealtype* r = N_VGetArrayPointer(rr);
    N_Vector rtemp = tmp1, ytemp = tmp2, yptemp = tmp3;
    sunrealtype* rtempd = N_VGetArrayPointer(rtemp);
    sunrealtype* ytempd = N_VGetArrayPointer(ytemp);
    sunrealtype* yptempd = N_VGetArrayPointer(yptemp);
    N_VScale(1.0, yy, ytemp);
    N_VScale(1.0, yp, yptemp);
    const sunrealtype srur = std::sqrt(std::numeric_limits<sunrealtype>::epsilon());
    const sunindextype width = ml + mu + 1, groups = std::min(width, n);
    // The increment of state j: sqrt(uround) |y_j| or |h y'_j|, at least
    // 1 / ewt_j, with the sign of h y'_j, rounded to what y_j + inc holds.
    auto increment = [&](sunindextype j) {
        const sunrealtype yj = y[j], ypj = ypd[j];
        const sunrealtype ay = std::fabs(yj), ahyp = std::fabs(hh * ypj);
        const sunrealtype scaled = srur * (ay > ahyp ? ay : ahyp), least = 1.0 / ewt[j];
        sunrealtype inc = scaled > least ? scaled : least;
        if (hh * ypj < 0.0) inc = -inc;
        return (yj + inc) - yj;
    };
    int retval = 0;
    for (sunindextype group = 1; group <= groups; ++group) {
        for (sunindextype j = group - 1; j < n; j += width) {
            const sunrealtype inc = increment(j);
            ytempd[j] += inc;
            yptempd[j] += cj * inc;
        }
        retval = residualFunction(t, ytemp, yptemp, rtemp, user);
        ++self->m_jacobianResiduals;
        if (retval != 0) break;
        for (sunindextype j = group - 1; j < n; j += width) {
            ytempd[j] = y[j];
            yptempd[j] = ypd[j];
            sunrealtype* column = SUNBandMatrix_Column(J, j); // column[i - j] is J(i, j)
            const sunrealtype incInv = 1.0 / increment(j);
            const sunindextype first = std::max<sunindextype>(0, j - mu), last = std::min(j + ml, n - 1);
            for (sunindextype i = first; i <= last; ++i)
                column[i - j] = incInv * (rtempd[i] - r[i]);
        }
    }
    return retval;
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
    // The integrator's work vectors are clones of these and take their
    // operations.
    for (N_Vector v : {s.y, s.yp})
        if (v) useCompiledVectorOperations(v);
    s.ida = IDACreate(s.ctx);
    s.A = SUNBandMatrix(n, state::Bandwidth, state::Bandwidth, s.ctx);
    if (!s.y || !s.yp || !s.ida || !s.A) {
        m_errorLines += "Out of memory\n";
        return false;
    }
    s.ewt = N_VClone(s.y);
    if (!s.ewt) {
        m_errorLines += "Out of memory\n";
        return false;
    }
    s.A->ops->zero = zeroBand;
    s.LS = newBandLu(s.ctx);
    std::copy(m_y.begin(), m_y.end(), N_VGetArrayPointer(s.y));
    std::copy(m_yp.begin(), m_yp.end(), N_VGetArrayPointer(s.yp));
    if (!s.LS || IDAInit(s.ida, residualFunction, m_time, s.y, s.yp) != IDA_SUCCESS ||
        IDASStolerances(s.ida, m_tolerance, m_tolerance) != IDA_SUCCESS ||
        IDASetUserData(s.ida, this) != IDA_SUCCESS || IDASetLinearSolver(s.ida, s.LS, s.A) != IDA_SUCCESS ||
        IDASetJacFn(s.ida, differenceJacobian) != IDA_SUCCESS ||
        IDASetMaxNumSteps(s.ida, m_maxSteps) != IDA_SUCCESS ||
        IDARootInit(s.ida, 3, fluidRangeFunction) != IDA_SUCCESS ||
        IDASetErrHandlerFn(s.ida, quietErrors, nullptr) != IDA_SUCCESS) {
        m_errorLines += "Initialization failed with code 1\n";
        return false;
    }
    m_countersResetOnSolve = true;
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
    m_countersResetOnSolve = true;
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
    if (m_countersResetOnSolve) {
        m_jacobianResiduals = 0;
        m_countersResetOnSolve = false;
    }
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
    IDAGetNumLinResEvals(ida, &v);
    st.jacobianResidualEvaluations += v + m_jacobianResiduals;
    IDAGetNumJacEvals(ida, &v);
    st.jacobianEvaluations += v;
    IDAGetNumErrTestFails(ida, &v);
    st.errorTestFailures += v;
    IDAGetNumNonlinSolvConvFails(ida, &v);
    st.nonlinearConvergenceFailures += v;
    return st;
}

} // namespace cvn::coaxsim
