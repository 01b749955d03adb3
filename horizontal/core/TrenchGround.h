#pragma once
// The ground around one trench (or the energy slab): positions of the pipes
// and of their mirror images above the ground surface, the three-pulse ground
// resistances by superposing the cylinder-source pulses of every pipe and
// image, and the undisturbed ground temperature at the pipe depth.
#include "horizontal/core/HorizontalDesign.h"

#include <vector>

namespace cvn::hz {

struct PipePosition {
    double offset = 0; // ft, sideways from the first column
    double height = 0; // ft, above the lowest pipe level
};

// The trench cross-section: entries column by column, within a column entry
// 2k is real pipe k (k = 0 the lowest) and 2k + 1 its image. In energy-slab
// mode the design's pipeNumber becomes energySlabPipeLines.
std::vector<PipePosition> CalculatePipePositions(HorizontalDesign& d);
// Distances between the entries (ft); the diagonal holds the pipe's outer radius.
std::vector<std::vector<double>> CalculatePipeDistances(const std::vector<PipePosition>& positions,
                                                        double outerDiameterInches);
// Ground resistances per pipe (annual, monthly, daily): each real pipe feels
// its own pulse and the other pipes' pulses (added) and every image's pulse
// (subtracted); the average over the real pipes.
GroundResistances TrenchGroundResistances(HorizontalDesign& d);

// Depth (ft) of the middle of the pipes of the arrangement, as the Calculate
// takes the ground temperature.
double MeanPipeDepth(const HorizontalDesign& d);
// The energy slab's surface wave from the twelve monthly air temperatures
// above the slab: airTemperatureSwing, extremeDay and slabTemperatureOffset.
void CalculateSlabAirTemperatureSwing(HorizontalDesign& d);
// Ground temperature at depth on the warmest (cooling) and coldest (heating)
// day of the wave; the constants are kept as the page has always shown them.
// Written to correctedGroundTemperature. The depth is the trench depth (or the
// slab depth in energy-slab mode).
void CalculateCorrectedGroundTemperature(HorizontalDesign& d);

} // namespace cvn::hz
