#include "conductivity/core/PolyFit.h"

#include "common/core/Resources.h"

#include <cmath>

namespace cvn::conductivity {

bool GaussJordanSolve(std::vector<double>& A, std::vector<double>& r, int m) {
    for (int k = 0; k < m; ++k) {
        // Partial pivoting: the first row with the strictly largest magnitude.
        int pivot = -1;
        double largest = 0.0;
        for (int i = k; i < m; ++i) {
            const double v = std::fabs(A[i * m + k]);
            if (v > largest) {
                largest = v;
                pivot = i;
            }
        }
        if (pivot < 0) return false;
        if (pivot != k) {
            for (int c = k; c < m; ++c)
                std::swap(A[k * m + c], A[pivot * m + c]);
            std::swap(r[k], r[pivot]);
        }
        const double p = A[k * m + k];
        for (int c = k; c < m; ++c)
            A[k * m + c] /= p;
        r[k] /= p;
        for (int j = 0; j < m; ++j) {
            if (j == k) continue;
            const double f = A[j * m + k];
            for (int c = k; c < m; ++c)
                A[j * m + c] -= A[k * m + c] * f;
            r[j] -= r[k] * f;
        }
    }
    return true;
}

PolyFitResult PolyFit(const std::vector<double>& x, const std::vector<double>& y, int pointCount,
                      int degree) {
    PolyFitResult result;
    const int m = degree + 1;
    result.coefficients.assign(m, 0.0);
    if (degree < 0) return result;
    const int n = pointCount < 0 ? 0 : pointCount;
    // Powers table P(j, k) = x_j^k.
    std::vector<double> P(static_cast<size_t>(n) * m);
    for (int j = 0; j < n; ++j) {
        P[j * m] = 1.0;
        for (int k = 1; k < m; ++k)
            P[j * m + k] = P[j * m + k - 1] * x[j];
    }
    std::vector<double> N(static_cast<size_t>(m) * m, 0.0), r(m, 0.0);
    for (int i = 0; i < m; ++i)
        for (int k = 0; k <= i; ++k) {
            double s = 0.0;
            for (int j = 0; j < n; ++j)
                s += P[j * m + k] * P[j * m + i];
            N[i * m + k] = s;
            N[k * m + i] = s;
        }
    for (int k = 0; k < m; ++k) {
        double s = 0.0;
        for (int j = 0; j < n; ++j)
            s += P[j * m + k] * y[j];
        r[k] = s;
    }
    result.ok = GaussJordanSolve(N, r, m);
    if (result.ok) result.coefficients = r;
    return result;
}

QString fittingErrorText() {
    return GetResourceText(16707);
}

} // namespace cvn::conductivity
