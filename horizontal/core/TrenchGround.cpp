#include "horizontal/core/TrenchGround.h"

#include "engineering/core/GroundResistances.h"
#include "engineering/core/PipeResistance.h"

#include <cmath>

namespace cvn::hz {

namespace {

struct Arrangement {
    double depth = 0; // ft, lowest pipe level
    int columns = 1;
    double horizontal = 0; // ft between columns
    double vertical = 0;   // ft between pipes of a column
};

Arrangement arrangementOf(const HorizontalDesign& d) {
    Arrangement a;
    a.depth = d.trenchDimension[1];
    a.horizontal = d.pipeSeparation[1] / 12.0;
    a.vertical = d.pipeSeparation[0] / 12.0;
    if (d.energySlabModeOn) {
        a.depth = d.energySlabDepth;
        a.columns = d.energySlabPipeLines;
        a.horizontal = d.energySlabPipeSpacing;
        return a;
    }
    switch (d.configurationType) {
    case TwoColumns:
        a.columns = 2;
        break;
    case ThreeColumns:
        a.columns = 3;
        break;
    case SlinkyBelowDepth:
        a.depth = (12.0 * d.trenchDimension[1] + d.slinkyDimension[1] / 2.0) / 12.0;
        break;
    default:
        break;
    }
    return a;
}

} // namespace

std::vector<PipePosition> CalculatePipePositions(HorizontalDesign& d) {
    const Arrangement a = arrangementOf(d);
    if (d.energySlabModeOn) d.pipeNumber = d.energySlabPipeLines;
    const int n = d.pipeNumber;
    std::vector<PipePosition> positions;
    if (n <= 0 || a.columns <= 0) return positions;
    positions.reserve(static_cast<std::size_t>(2 * n));
    const int perColumn = 2 * n / a.columns; // entries (pipes and images) per column
    for (int c = 0; c < a.columns; ++c) {
        for (int i = 0; i < perColumn; ++i) {
            const int k = i / 2;
            PipePosition p;
            p.offset = c * a.horizontal;
            p.height = (i % 2 == 0) ? k * a.vertical : 2.0 * a.depth - k * a.vertical;
            if (d.offsetOn == 1 && k % 2 == 1 && !d.energySlabModeOn) {
                if (a.columns == 1)
                    p.offset = a.horizontal;
                else
                    p.offset += a.horizontal / 2.0;
            }
            positions.push_back(p);
        }
    }
    return positions;
}

std::vector<std::vector<double>> CalculatePipeDistances(const std::vector<PipePosition>& positions,
                                                        double outerDiameterInches) {
    const std::size_t n = positions.size();
    std::vector<std::vector<double>> dist(n, std::vector<double>(n, 0.0));
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) {
            if (i == j) {
                dist[i][j] = outerDiameterInches * 0.5 / 12.0;
            } else {
                dist[i][j] =
                    std::sqrt(modCalculations::IntegerPower(positions[j].height - positions[i].height, 2) +
                              modCalculations::IntegerPower(positions[j].offset - positions[i].offset, 2));
            }
        }
    }
    return dist;
}

GroundResistances TrenchGroundResistances(HorizontalDesign& d) {
    const auto positions = CalculatePipePositions(d);
    const auto dist = CalculatePipeDistances(positions, d.pipeDiameter[0]);
    PulseTimes t{};
    modCalculations::CalculatePulseTimes(d.peakBlock, t, d.numberOfYears);
    const double k = d.energySlabModeOn ? 0.7 * d.energySlabConductivity[0] + 0.3 * d.soilConductivity
                                        : d.soilConductivity;
    const double alpha = d.soilDiffusivity;
    const std::size_t n = positions.size();
    GroundResistances sums{0, 0, 0};
    for (std::size_t i = 0; i < n; i += 2) { // real pipes only
        for (std::size_t j = 0; j < n; ++j) {
            const double s = 2.0 * dist[i][j];
            std::array<double, 3> g{};
            for (int p = 0; p < 3; ++p)
                g[p] = modCalculations::CylinderSourceGFactor(modCalculations::FourierNumber(alpha, t[p], s));
            const double sign = (j % 2 == 0) ? 1.0 : -1.0;
            sums[0] += sign * (g[0] - g[1]) / k;
            sums[1] += sign * (g[1] - g[2]) / k;
            sums[2] += sign * g[2] / k;
        }
    }
    GroundResistances r{0, 0, 0};
    if (d.pipeNumber != 0)
        for (int p = 0; p < 3; ++p)
            r[p] = sums[p] / d.pipeNumber;
    d.groundResistances = r;
    return r;
}

double MeanPipeDepth(const HorizontalDesign& d) {
    if (d.energySlabModeOn) return d.energySlabDepth;
    const double depth = d.trenchDimension[1];
    switch (d.configurationType) {
    case OneColumn:
        return depth - (d.pipeSeparation[0] * (d.pipeNumber - 1) / 12.0) / 2.0;
    case TwoColumns:
    case ThreeColumns:
        return depth - (d.pipeSeparation[0] *
                        (d.pipeNumber / double(pipesPerRowOf(d.configurationType)) - 1) / 12.0) /
                           2.0;
    case SlinkyAtDepth:
        return depth;
    case SlinkyBelowDepth:
        return (12.0 * depth + d.slinkyDimension[1] / 2.0) / 12.0;
    default:
        return 0;
    }
}

void CalculateSlabAirTemperatureSwing(HorizontalDesign& d) {
    double maximum = -1000, minimum = 1000, sum = 0;
    int warmest = 8, coldest = 2;
    for (int i = 0; i < 12; ++i) {
        const double t = d.slabAirTemperature[static_cast<std::size_t>(i)];
        if (t > maximum) maximum = t, warmest = i;
        if (t < minimum) minimum = t, coldest = i;
        sum += t;
    }
    const double mean = sum / 12.0;
    d.slabTemperatureOffset = d.energySlabDepth != 0 ? (1.0 - d.energySlabThickness[1] / d.energySlabDepth) *
                                                           (mean - d.groundTemperature)
                                                     : mean - d.groundTemperature;
    d.extremeDay[0] = warmest * 30.41 + 15.205;
    d.extremeDay[1] = coldest * 30.41 + 15.205;
    d.airTemperatureSwing = ((mean - minimum) + (maximum - mean)) / 2.0;
}

void CalculateCorrectedGroundTemperature(HorizontalDesign& d) {
    double z = d.trenchDimension[1];
    double a = d.soilDiffusivity;
    if (d.energySlabModeOn) {
        CalculateSlabAirTemperatureSwing(d);
        z = d.energySlabDepth;
        a = d.slabEffectiveDiffusivity;
    } else {
        d.slabTemperatureOffset = 0;
    }
    for (int i = 0; i < 2; ++i) {
        if (d.extremeDay[i] < 0) continue;
        double t = d.groundTemperature;
        if (a != 0) {
            const double e = std::exp(-z * std::sqrt(3.141592653 / (a * 365.0)));
            const double lag = (z / 2.0) * std::sqrt(365.0 / (a * 3.141592653));
            const double angle = ((d.extremeDay[i] - d.extremeDay[1]) - lag) * 6.283185306 / 365.0;
            const double s = i == 0 ? 1.0 : -1.0;
            t = d.groundTemperature -
                (d.airTemperatureSwing + s * d.slabTemperatureOffset) * e * std::cos(angle);
        }
        d.correctedGroundTemperature[i] = t;
    }
}

} // namespace cvn::hz
