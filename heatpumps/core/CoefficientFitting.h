#pragma once
// Least-squares fitting of a heat pump's performance coefficients from its
// catalogue ratings: capacity and power as quadratics in the source entering
// water temperature with the flow factors of the mode, and the load-side
// correction factors as cubics in the load temperature or the load flow.
// Works on the stored (US customary) values of the pump.

#include "heatpumps/core/PumpMessages.h"
#include "heatpumps/core/PumpRecords.h"

#include <QString>
#include <vector>

namespace cvn {

class CoefficientFitter {
public:
    explicit CoefficientFitter(PumpMessageSink& messages) : m_messages(messages) {}

    // Source fit of one mode (0 cooling from points 3..5, 1 heating from
    // points 0..2): capacity[0..2][mode] and watts[0..2][mode] through the
    // ratings at the first flow (a singular fit keeps the previous
    // coefficients), then the mode's two flow factors. Returns false when a
    // fit was singular. The window then refreshes the coefficient display
    // and the flow factor boxes.
    bool FitSourceCoefficients(pump& p, int mode);

    // Correction fits of both modes, capacity and power: t 0 against the
    // load temperature points (eat), t 1 against the load flow points (elf).
    // Three points give the quadratic through them (cubic term 0), four or
    // five points the least-squares cubic.
    // A set without three usable leading points keeps its coefficients and
    // is reported (one warning per call), and so does a singular set.
    // Returns false when any set was not fitted (the window marks the button
    // red), true when all were fitted.
    bool FitCorrectionCoefficients(pump& p, int t);

    // Flow factors of one mode: the mean ratio of the second-flow to the
    // first-flow ratings of the mode's three points, or 1.0 when a
    // first-flow rating or the second rated flow is 0.
    void FitHeatingFlowFactors(pump& p);
    void FitCoolingFlowFactors(pump& p);

    // Number of usable leading points in fitX/fitY; sets fitPointsValid
    // when there are at least three. Shows the point warning once while
    // fitWarningShown is false.
    int CheckFittingPoints(int pointCount);
    // Least squares of the first pointCount points; result in
    // fitCoefficients. A singular system shows "Fitting error." and returns
    // false; the callers then keep the pump's previous coefficients.
    bool FitPolynomial(int pointCount, int order);
    bool BuildNormalEquations(int pointCount, int order);
    // Gauss-Jordan elimination with partial pivoting of normalMatrix /
    // normalVector in place; false when a pivot column is all zero.
    bool SolveNormalEquations(int size);

    // Working storage.
    VbArray<double> fitX{0, 4};
    VbArray<double> fitY{0, 4};
    VbArray<double> fitCoefficients{0, 3};
    VbArray<double> normalMatrix{0, 15}; // row r, column c at c + size * r
    VbArray<double> normalVector{0, 3};
    bool fitPointsValid = false;
    bool fitWarningShown = false;

private:
    void fitFlowFactors(pump& p, int mode, int firstPoint);
    // Takes fitCoefficients into target[0..terms-1][mode] (terms beyond the
    // fit's order 0), unless the curve target holds is the fitted one over
    // the first `points` of fitX.
    void takeFit(VbArray<VbArray<double>>& target, int mode, int terms, int points);
    PumpMessageSink& m_messages;
};

// True when two polynomials (coefficients from the constant term up) give
// one curve at xs, to far more digits than a catalogue file keeps: a fit
// that gives the held curve again leaves the held coefficients as they are.
bool sameFittedCurve(const double* held, const double* fitted, int terms, const double* xs, int points);
bool sameFittedFactor(double held, double fitted);

// The fits of a pump, as the editor's four Calculate Coefficients buttons:
// 0 cooling and 1 heating source ratings, 2 load temperature and 3 load
// flow corrections.
constexpr int kPumpFitSets = 4;
bool runPumpFit(CoefficientFitter& fitter, pump& p, int set);
// The sets whose coefficients are not what the pump's ratings and points fit
// now (a set, or a part of it, that its fit refuses keeps its coefficients
// and is not among them).
std::vector<int> unfittedSets(const pump& p);
// The question before a save while some pump holds such sets, naming each
// pump with its sets; empty when none does.
QString unfittedCoefficientsQuestion(const std::vector<pump>& pumps);

// A flow factor as its box shows it ("###0.00").
QString FlowFactorText(double flowFactor);

} // namespace cvn
