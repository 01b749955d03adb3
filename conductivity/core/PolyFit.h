#pragma once
// Least-squares polynomial fit through the normal equations, solved by
// Gauss-Jordan elimination with partial pivoting.

#include <QString>
#include <vector>

namespace cvn::conductivity {

// Solves A s = r in place (A row-major, m x m); r then holds s. False when a
// pivot column holds only exact zeros (later columns are not examined).
bool GaussJordanSolve(std::vector<double>& A, std::vector<double>& r, int m);

struct PolyFitResult {
    // coefficients[k] is the coefficient of x^k (degree + 1 entries).
    std::vector<double> coefficients;
    // False when the normal equations are singular ("Fitting error."): the
    // coefficients are then not a solution and callers must not use them.
    bool ok = false;
};

// Fits y = c0 + c1 x + ... + c_degree x^degree to the first pointCount points.
PolyFitResult PolyFit(const std::vector<double>& x, const std::vector<double>& y, int pointCount, int degree);

// The message of a fit whose normal equations are singular, in the user's language.
QString fittingErrorText();

} // namespace cvn::conductivity
