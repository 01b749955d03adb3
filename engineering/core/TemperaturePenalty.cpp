/*
 * Computes the long-term temperature change of the ground around a bore field in two independent
 * ways. The line-source path sums the heat stored in three rings around one bore and scales it by
 * neighbour counts, which must have been filled for the same grid. The g-function path turns bore
 * depth and years into a logarithmic time, interpolates the table there and corrects the value to
 * the wanted radius. Both clear the penalties before checking input, so an early return leaves
 * zeros.
 */
#include "engineering/core/TemperaturePenalty.h"

#include "common/core/Units.h"
#include "engineering/core/PipeResistance.h"
#include "engineering/core/VbMath.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace cvn::modCalculations {

namespace {
constexpr double Pi = 3.14159265359;
}

double LineSourceIntegral(double x) {
    if (x <= 0.0) return 0.0;
    const double u = x * x;
    if (x <= 0.5) {
        // Abramowitz and Stegun 5.1.53: E1(u) = -ln u + a0 + a1 u + ... + a5 u^5, a0 = -gamma.
        const double e1 = -std::log(u) - 0.57721566 + 0.99999193 * u - 0.24991055 * IntegerPower(u, 2) +
                          0.05519968 * IntegerPower(u, 3) - 0.00976004 * IntegerPower(u, 4) +
                          0.00107857 * IntegerPower(u, 5);
        // With u = x^2, db/b equals du/(2u), hence the half. At x = 0.5, u = 0.25 and E1 is
        // 1.0443, so the result is 0.522.
        return e1 / 2.0;
    }
    // Abramowitz and Stegun 5.1.56: u e^u E1(u) as the ratio of two quartics.
    const double numerator = IntegerPower(u, 4) + 8.5733287401 * IntegerPower(u, 3) +
                             18.0590169730 * IntegerPower(u, 2) + 8.6347608925 * u + 0.2677737343;
    const double denominator = IntegerPower(u, 4) + 9.5733223454 * IntegerPower(u, 3) +
                               25.6329561486 * IntegerPower(u, 2) + 21.0996530827 * u + 3.9584969228;
    // The ratio stands for u e^u E1(u); dividing by u e^u leaves E1, and the 2 halves it as above.
    return (numerator / denominator) / (2.0 * u * vbmath::exp(u));
}

void CountGridNeighbours(NeighbourCounts& counts, int a, int b) {
    counts = {0, 0, 0, 0, 0};
    if (a == 1 && b == 1) {
        counts[0] = 1;
    } else if (a == 1 || b == 1) {
        // A single row: two end bores with one neighbour, the others with two. Five bores give 2
        // and 3.
        const int n = a == 1 ? b : a;
        counts[1] = 2;
        counts[2] = n - 2;
    } else if (a == 2 || b == 2) {
        // Two rows have no inner bores: four corners, the rest with three neighbours. A 2 x 5 grid
        // gives 4 and 6; a 2 x 2 grid has corners only.
        counts[2] = 4;
        if (a != 2)
            counts[3] = 2 * (a - 2);
        else if (b != 2)
            counts[3] = 2 * (b - 2);
    } else {
        counts[2] = 4;
        // Edge bores without the corners. A 3 x 4 grid gives 4 corners, 2 * (1 + 2) = 6 edge bores
        // and 1 * 2 = 2 inner ones, 12 together.
        counts[3] = 2 * ((a - 2) + (b - 2));
        counts[4] = (a - 2) * (b - 2);
    }
}

CalcStatus CalculateTemperaturePenaltyLineSource(double separation, double diffusionLimit, int a, int b,
                                                 double diffusivity, double conductivity, double years,
                                                 double annualGroundLoad, const ModeValues& lengths,
                                                 const NeighbourCounts& counts, ModeValues& penalties) {
    penalties = {0.0, 0.0};
    CalcStatus status;
    if (!(conductivity > 0.0))
        status = CalcStatus::fail(CalcFailure::NonPositiveConductivity);
    else if (!(diffusivity > 0.0))
        status = CalcStatus::fail(CalcFailure::NonPositiveDiffusivity);
    if (!status) return status;

    const double r0 = separation / 2.0;
    // The rings run from half the spacing out to 25 ft. Spacing 20 gives 10-15, 15-20 and 20-25
    // ft; from a spacing of 50 ft on the width is 0 and so is the penalty.
    const double outer = r0 > 25.0 ? r0 : 25.0;
    const double width = (outer - r0) / 3.0;
    // Volumetric heat capacity; 24 brings the hourly conductivity to the daily diffusivity. It
    // multiplies the stored heat and divides it again in the cell temperature, so both places must
    // use the same value.
    const double rhoC = 24.0 * conductivity / diffusivity;
    if (r0 > diffusionLimit) return status;

    ModeValues stored{0.0, 0.0};
    for (int j = 0; j < 3; ++j) {
        const double r1 = r0 + j * width;
        const double r2 = r1 + width;
        // Mean ring radius over 2 sqrt(diffusivity * days). Radius 12.5 ft, diffusivity 1 and 10
        // years give 12.5 / 120.8 = 0.103.
        const double x = vbmath::div((r1 + r2) / 2.0, 2.0 * vbmath::sqrt(365.0 * diffusivity * years));
        const double integral = LineSourceIntegral(x);
        for (size_t i = 0; i < 2; ++i) {
            const double dT = (lengths[i] != 0.0) ? 1000.0 * annualGroundLoad * integral /
                                                        (2.0 * Pi * conductivity * lengths[i])
                                                  : 0.0;
            // Heat held in the ring: temperature change times ring area, bore length and heat
            // capacity.
            stored[i] += dT * Pi * (r2 * r2 - r1 * r1) * lengths[i] * rhoC;
        }
    }
    // The more neighbours a bore has, the more of the stored heat counts against it. The 3 x 4
    // grid gives 2 + 3 + 1 = 6, which over 12 bores halves the cell temperature.
    const double weight = counts[4] + 0.5 * counts[3] + 0.25 * counts[2] + 0.1 * counts[1];
    for (size_t i = 0; i < 2; ++i) {
        // Spreads the stored heat evenly over the bore's own square of ground, separation by
        // separation.
        const double cell = (lengths[i] != 0.0 && separation != 0.0)
                                ? stored[i] / (lengths[i] * separation * separation * rhoC)
                                : 0.0;
        penalties[i] = (a * b != 0) ? cell * weight / (a * b) : 0.0;
    }
    return status;
}

namespace {
// ln(t/ts) of the prediction time for the penalty's bore depth; none for a
// field without depth (no long-term response).
std::optional<double> penaltyTime(int a, int b, double diffusivity, double years, const ModeValues& lengths,
                                  double fixedBoreLength, bool fixedLengthMode) {
    // The longer of the two modes sets the depth. The cast makes the product of a and b a
    // floating-point one, so a large grid cannot overflow an int.
    const double H = fixedLengthMode ? fixedBoreLength
                                     : vbmath::div(lengths[0] > lengths[1] ? lengths[0] : lengths[1],
                                                   static_cast<double>(a) * b);
    if (!(H > 0.0)) return std::nullopt;
    const double alpha = diffusivity / units::SqftDayPerSqmSecond;
    const double Hm = H * units::MetrePerFoot;
    // Time scale H^2 / (9 alpha) in SI units. A depth of 300 ft and diffusivity 1 give about
    // 8.64e8 s; 10 years are 3.15e8 s, so the logarithm is about -1.01.
    const double ts = vbmath::div(Hm * Hm, 9.0 * alpha);
    const double t = years * 365.0 * 24.0 * 3600.0;
    return vbmath::log(vbmath::div(t, ts));
}

// The first of the two rows the penalty interpolates between (the last
// row alone past it, the first alone before it).
int penaltyRow(double lambda) {
    if (lambda < -15.0) return 0;
    if (lambda > 5.0) return GFunctionTable::LastTimeRow;
    // Rows are half a unit of ln(t/ts) apart, starting at -15: -1.2 gives floor(27.6) = row 27,
    // which stands for -1.5.
    return static_cast<int>(std::floor(2.0 * (lambda + 15.0)));
}
} // namespace

int TemperaturePenaltyLastTableRow(int a, int b, double diffusivity, double years, const ModeValues& lengths,
                                   double fixedBoreLength, bool fixedLengthMode) {
    const std::optional<double> lambda =
        penaltyTime(a, b, diffusivity, years, lengths, fixedBoreLength, fixedLengthMode);
    if (!lambda) return -1;
    // Outside the table's range one row is used alone; inside it the row after the first is read
    // too.
    if (*lambda < -15.0 || *lambda > 5.0) return penaltyRow(*lambda);
    return std::min(penaltyRow(*lambda) + 1, GFunctionTable::LastTimeRow);
}

CalcStatus CalculateTemperaturePenaltyGFunction(double diffusionLimit, int a, int b, double diffusivity,
                                                double conductivity, double years, double annualGroundLoad,
                                                const ModeValues& lengths, double fixedBoreLength,
                                                double boreDiameter, bool fixedLengthMode,
                                                ModeValues& penalties, const GFunctionTable& table,
                                                ModeValues* unclampedPenalties) {
    penalties = {0.0, 0.0};
    if (unclampedPenalties) *unclampedPenalties = {0.0, 0.0};
    if (!(conductivity > 0.0)) return CalcStatus::fail(CalcFailure::NonPositiveConductivity);
    // The rows read hold their values (a table summed row by row as far as
    // they); a table without them is none.
    const auto rowsHeld = [&table](int last) {
        // Column 0 is the logarithmic time, column 1 the g value. A last row of -1 skips the loop
        // and counts as held.
        for (int r = 0; r <= last; ++r)
            if (!table.hasValue(r, 0) || !table.hasValue(r, 1)) return false;
        return true;
    };
    // Checked before the depth, so an empty table is reported even for a field without depth.
    if (!rowsHeld(0)) return CalcStatus::fail(CalcFailure::NoGFunctionTable);

    // A field without depth has no long-term response: no penalty, as the
    // line source gives for a zero length.
    const std::optional<double> time =
        penaltyTime(a, b, diffusivity, years, lengths, fixedBoreLength, fixedLengthMode);
    if (!time) return CalcStatus::success();
    const double lambda = *time;
    if (!rowsHeld(TemperaturePenaltyLastTableRow(a, b, diffusivity, years, lengths, fixedBoreLength,
                                                 fixedLengthMode)))
        return CalcStatus::fail(CalcFailure::NoGFunctionTable);
    // Diameter in inches to radius in feet: 6 in. gives 0.25 ft.
    const double rb = boreDiameter / 24.0;

    double g = 0.0;
    if (lambda < -15.0) {
        g = table.value(0, 1);
    } else if (lambda > 5.0) {
        g = table.value(GFunctionTable::LastTimeRow, 1);
    } else {
        const int c = penaltyRow(lambda);
        // Each row is weighted by its nearness. For -1.2 between -1.5 and -1.0 the weights are 0.4
        // and 0.6.
        g = (1.0 - (lambda - table.value(c, 0)) / 0.5) * table.value(c, 1) +
            (1.0 - (table.value(c + 1, 0) - lambda) / 0.5) * table.value(c + 1, 1);
    }
    // Takes off the drop between bore wall and diffusionLimit. For 10 ft and a radius of 0.25 ft
    // that is ln 40 = 3.69, so g = 10 leaves 6.31.
    const double gr = g - vbmath::log(vbmath::div(diffusionLimit, rb));

    CalcStatus status;
    for (size_t i = 0; i < 2; ++i) {
        double tp =
            lengths[i] != 0.0 ? 1000.0 * annualGroundLoad * gr / (2.0 * Pi * conductivity * lengths[i]) : 0.0;
        if (unclampedPenalties) (*unclampedPenalties)[i] = tp;
        // The size is compared without its sign, and the replacement is positive either way: -150
        // also becomes 1000. The other mode is still computed.
        if (std::fabs(tp) > 100.0) {
            tp = 1000.0;
            status = CalcStatus::fail(CalcFailure::PenaltyOutOfRange);
        }
        penalties[i] = tp;
    }
    return status;
}

} // namespace cvn::modCalculations
