#include "horizontal/core/TrenchLengths.h"

#include "horizontal/core/HorizontalInputs.h"

#include <algorithm>
#include <cmath>

namespace cvn::hz {

double SlinkyCoilLength(double t, double p, double dia) {
    if (t <= 0 || p <= 0) return 0; // no trench, or no pitch to lay loops at
    const double n = (t - dia / 12.0) / (p / 12.0);
    return n * (3.14159265 * dia / 12.0) + (p * 2.0 * n) / 12.0 + 3.14159265 * dia / 24.0 + dia / 12.0;
}

void CalculateTrenchAndPipeLengths(HorizontalDesign& d) {
    for (int i = 0; i < 2; ++i) {
        double& out = d.totalPipeLengthPerMode[i];
        const double fieldLength = d.fixedAreaDimensions[1];
        switch (d.configurationType) {
        case OneColumn:
            if (d.fixedLengthModeOn)
                out = d.energySlabModeOn ? d.energySlabPipeLines * fieldLength
                                         : d.trenchNumber * fieldLength * d.pipeNumber;
            else
                out = d.requiredLength[i];
            break;
        case TwoColumns:
        case ThreeColumns:
            out = d.fixedLengthModeOn ? d.trenchNumber * fieldLength * d.pipeNumber : d.requiredLength[i];
            break;
        case SlinkyAtDepth:
        case SlinkyBelowDepth:
            out = SlinkyCoilLength(d.fixedLengthModeOn ? d.trenchNumber * fieldLength : d.requiredLength[i],
                                   d.slinkyDimension[0], d.slinkyDimension[1]);
            break;
        default:
            break;
        }
    }
}

int GetLongestIndex(const HorizontalDesign& d) {
    return d.requiredLength[0] >= d.requiredLength[1] ? 0 : 1;
}

double GetTotalInstallationLength(const HorizontalDesign& d) {
    return d.pipeNumber != 0 ? d.requiredLength[GetLongestIndex(d)] / d.pipeNumber : 0.0;
}

double GetTotalPipeLength(const HorizontalDesign& d) {
    return d.requiredLength[GetLongestIndex(d)];
}

double GetSystemFlowRate(const HorizontalDesign& d) {
    return d.systemFlow[0] > d.systemFlow[1] ? d.systemFlow[0] : d.systemFlow[1];
}

double GetTrenchSeparation(const HorizontalDesign& d) {
    return d.trenchDimension[0];
}

double GetMaxLoads(const HorizontalDesign& d) {
    return d.requiredLength[0] > d.requiredLength[1] ? d.peakLoad[0] : d.peakLoad[1];
}

void startNewEnergySlabLayout(HorizontalDesign& d) {
    if (d.fixedLengthModeOn) {
        CalculateTrenchNumberFromAreaAndSeparation(d);
    } else {
        d.trenchNumber = std::max(1, d.energySlabPipeLines);
        CalculateWidthFromTrenchNumberAndSeparation(d);
    }
    d.energySlabPipeLines = slabPipeLinesOf(d);
}

bool fieldDimensionEntered(const HorizontalDesign& d, int k) {
    return d.fixedLengthModeOn || (k == 0 && d.energySlabModeOn);
}

} // namespace cvn::hz

namespace cvn::hz {

void CalculateTrenchNumberFromAreaAndSeparation(HorizontalDesign& d) {
    d.trenchNumber = d.trenchDimension[0] > 0
                         ? static_cast<int>(std::floor(d.fixedAreaDimensions[0] / d.trenchDimension[0]))
                         : 1;
}

bool CalculateWidthFromTrenchNumberAndSeparation(HorizontalDesign& d) {
    const double w = d.trenchDimension[2] / 12.0, x = d.pipeSeparation[1] / 12.0;
    bool modified = false;
    // Compared as separations: a separation widened to w + x is not widened
    // again by the rounding of its gap.
    if (d.trenchDimension[0] < w + x) {
        d.trenchDimension[0] = w + x;
        modified = true;
    }
    layOutFieldWidth(d);
    return modified;
}

void layOutFieldWidth(HorizontalDesign& d) {
    const int n = d.trenchNumber;
    const double w = d.trenchDimension[2] / 12.0, x = d.pipeSeparation[1] / 12.0;
    // A separation widened to w + x keeps the gap x (not the gap its
    // rounding leaves).
    const double gap = d.trenchDimension[0] == w + x ? x : d.trenchDimension[0] - w;
    // The width of the separation the field is laid out at, widened or not:
    // worked out again from the values it leaves, it is the same width (the
    // width of the separation before it was widened showed 83.3 ft for a
    // field that opened again as 82.3 ft).
    d.fixedAreaDimensions[0] = d.trenchDimension[0] * n;
    if (w * n + (n - 1) * gap > d.fixedAreaDimensions[0]) d.fixedAreaDimensions[0] = w * n + (n - 1) * gap;
    // A slab's pipe lines follow the width they lie across.
    if (d.energySlabModeOn) d.energySlabPipeLines = slabPipeLinesOf(d);
}

} // namespace cvn::hz
