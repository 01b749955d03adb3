#include "borehole/core/SoilLayers.h"

#include "common/core/VbError.h"

#include <utility>

namespace cvn {

TypicalSoilType typicalSoilType(int index) {
    switch (index) {
    case 0:
        return {530, 0.2, 0.26};
    case 1:
        return {531, 0.5, 0.48};
    case 2:
        return {532, 0.5, 0.48};
    case 3:
        return {533, 0.75, 0.6};
    case 4:
        return {534, 1.4, 0.84};
    case 5:
        return {535, 0.75, 0.6};
    case 6:
        return {536, 1.0, 0.79};
    case 7:
        return {537, 1.4, 0.96};
    case 8:
        return {538, 2.0, 1.2};
    default:
        return {533, kUnmatchedSoilConductivity, kUnmatchedSoilDiffusivity};
    }
}

double totalLayerThickness(const std::vector<BoreholeDesign::SoilLayer>& layers, int count) {
    double total = 0;
    for (int i = 0; i < count && i < static_cast<int>(layers.size()); ++i)
        total += layers[static_cast<size_t>(i)].thickness;
    return total;
}

SoilAverages averageSoilLayers(const std::vector<BoreholeDesign::SoilLayer>& layers, int count) {
    SoilAverages a;
    const double total = totalLayerThickness(layers, count);
    if (total == 0) return a;
    for (int i = 0; i < count && i < static_cast<int>(layers.size()); ++i) {
        const auto& l = layers[static_cast<size_t>(i)];
        a.conductivity += l.thickness * l.soilType.thermalConductivity / total;
        a.diffusivity += l.thickness * l.soilType.thermalDiffusivity / total;
    }
    return a;
}

void swapSoilLayers(std::vector<BoreholeDesign::SoilLayer>& layers, int i, int j) {
    if (i < 0 || j < 0 || i >= static_cast<int>(layers.size()) || j >= static_cast<int>(layers.size()))
        raise(ErrSubscript);
    std::swap(layers[static_cast<size_t>(i)], layers[static_cast<size_t>(j)]);
}

int addSoilLayer(std::vector<BoreholeDesign::SoilLayer>& layers, int& count, int selected) {
    ++count;
    layers.resize(static_cast<size_t>(count - 1));
    BoreholeDesign::SoilLayer layer;
    layer.ID = count;
    layers.push_back(layer);
    for (int d = count - 1; d >= selected + 2; --d)
        swapSoilLayers(layers, d, d - 1);
    return selected + 1;
}

int removeSoilLayer(std::vector<BoreholeDesign::SoilLayer>& layers, int& count, int selected) {
    if (selected < 0 || selected >= count) return -1;
    for (int i = selected; i <= count - 2; ++i)
        swapSoilLayers(layers, i, i + 1);
    --count;
    layers.resize(static_cast<size_t>(count));
    if (count == 0) return -1;
    return selected > 0 ? selected - 1 : 0;
}

} // namespace cvn
