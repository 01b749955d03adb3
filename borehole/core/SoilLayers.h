#pragma once
// The soil page's ground data: the nine typical soil types of its list and
// the layer calculator, whose layers are averaged by thickness into the
// design conductivity and diffusivity.

#include "borehole/core/BoreholeDesign.h"

#include <vector>

namespace cvn {

// A typical soil type of the soil type list (resource 530 + index).
struct TypicalSoilType {
    int resourceId = 0;
    double conductivity = 0; // Btu/(h ft F)
    double diffusivity = 0;  // ft2/day
};
inline constexpr int kTypicalSoilTypeCount = 9;
// Index 0..8; any other index gives the values a text matching none of the nine gets (index 3's).
TypicalSoilType typicalSoilType(int index);
// What a list text that matches none of the nine gives.
inline constexpr int kUnmatchedSoilTypeIndex = 3;
inline constexpr double kUnmatchedSoilConductivity = 0.75;
inline constexpr double kUnmatchedSoilDiffusivity = 0.6;

struct SoilAverages {
    double conductivity = 0; // Btu/(h ft F)
    double diffusivity = 0;  // ft2/day
};
// Thickness-weighted averages of the first count layers; both 0 when their
// total thickness is 0.
SoilAverages averageSoilLayers(const std::vector<BoreholeDesign::SoilLayer>& layers, int count);
// Sum of the thicknesses of the first count layers.
double totalLayerThickness(const std::vector<BoreholeDesign::SoilLayer>& layers, int count);

// Adds a layer below the selected one (at the top when none is selected) and
// returns the index of the new layer, which becomes the selected one. The new
// layer's ID is the new count; its values are 0 and its soil is entry 0.
int addSoilLayer(std::vector<BoreholeDesign::SoilLayer>& layers, int& count, int selected);
// Removes the selected layer and returns the new selection: the layer above,
// or the new first layer when the first was removed, or -1 when none remain.
// With no selection (-1) nothing changes and -1 is returned.
int removeSoilLayer(std::vector<BoreholeDesign::SoilLayer>& layers, int& count, int selected);
// Exchanges the contents of two layers.
void swapSoilLayers(std::vector<BoreholeDesign::SoilLayer>& layers, int i, int j);

} // namespace cvn
