#include "engineering/core/FluidsList.h"

#include "common/core/VbError.h"

#include <algorithm>
#include <array>

namespace cvn::modFluidsList {

namespace {

constexpr double D = NoData;

using LevelRow = std::array<double, DesignTemperatureCount>;
using FluidTable = std::array<LevelRow, LevelCount>;

void check(int fluidType, int level, int designTemperature) {
    if (fluidType < 0 || fluidType >= FluidTypeCount || level < 0 || level >= LevelCount ||
        designTemperature < 0 || designTemperature >= DesignTemperatureCount)
        raise(ErrSubscript);
}

// Property rows of fluid types 1..6, design temperatures 50, 40, 32, 30, 25, 20, 15 F.
// Two viscosities are not given by the source tables and continue their runs:
// methanol level 3 at 40 F halfway between levels 2 and 4 (the column falls
// evenly), and ethanol level 5 at 50 F from its 40 F value with level 4's
// ratio between the two temperatures.
constexpr std::array<FluidTable, 6> viscosityData = {{
    {{{5.1938987968e-05, 6.3135416512e-05, 7.5264880768e-05, 7.8374999808e-05, 8.8327380736e-05,
       9.8590773568e-05, D},
      {5.1938987968e-05, 6.2824404608e-05, 7.464285696e-05, 7.7441964096e-05, 8.708333312e-05,
       9.6724702144e-05, D},
      {5.1938987968e-05, 6.2513392704e-05, 7.3709821248e-05, 7.6508928384e-05, 8.55282736e-05,
       9.485863072e-05, D},
      {5.1938987968e-05, 6.22023808e-05, D, D, D, D, D},
      {5.2561011776e-05, 6.1891368896e-05, D, D, D, D, D},
      {5.287202368e-05, 6.1580356992e-05, D, D, D, D, D}}},
    {{{7.0288690304e-05, 8.5839285504e-05, 0.000102322916416, 0.000106366071168, 0.000120361606848,
       0.000134046130624, D},
      {6.5934523648e-05, 8.086309504e-05, 9.7035714048e-05, 0.0001010788688, 0.000114452380672,
       0.000128136904448, D},
      {6.064732128e-05, 7.4953868864e-05, 9.0504464064e-05, 9.4547618816e-05, D, D, D},
      {5.4738095104e-05, 6.8111606976e-05, 8.3040178368e-05, 8.6772321216e-05, D, D, D},
      {4.6962797504e-05, 5.9403273664e-05, 7.308779744e-05, 7.6508928384e-05, D, D, D},
      {3.6144142582e-05, 4.5718749888e-05, D, D, D, D, D}}},
    {{{6.2513392704e-05, 7.5264880768e-05, 8.863839264e-05, 9.2059523584e-05, 0.000103255952128,
       0.000114452380672, 0.000130002975872},
      {5.6293154624e-05, 6.7054166502e-05, 7.8997023616e-05, 8.2107142656e-05, 9.2059523584e-05,
       0.000102011904512, D},
      {4.9139880832e-05, 5.8470237952e-05, 6.842261888e-05, 7.1221726016e-05, 7.9619047424e-05,
       8.8327380736e-05, D},
      {4.198660704e-05, 4.976190464e-05, 5.7848214144e-05, 6.0025297472e-05, D, D, D},
      {3.3589285632e-05, 3.9187499904e-05, 4.5407737984e-05, 4.66517856e-05, D, D, D},
      {2.8924107072e-05, 3.3900297536e-05, D, D, D, D, D}}},
    {{{0.0001088541664, 0.000140577380608, 0.000176965773376, 0.000183186011456, 0.00021926339232,
       0.000252541666048, 0.000302614582592},
      {8.9260416448e-05, 0.000113208333056, 0.0001399553568, 0.000146486606784, 0.000169812499584,
       0.000193449404288, D},
      {7.2465773632e-05, 9.019345216e-05, 0.000109787202112, 0.000114763392576, 0.000131869047296,
       0.000148974702016, D},
      {5.5049107008e-05, 6.7178571264e-05, 8.0241071232e-05, 8.3351190272e-05, D, D, D},
      {4.2608630848e-05, 5.1627976064e-05, 6.1269345088e-05, 6.3446428416e-05, D, D, D},
      {3.1412202304e-05, 3.732142848e-05, D, D, D, D, D}}},
    {{{4.8373809408e-05, 5.7204166528e-05, 6.6534523648e-05, 6.9111606976e-05, D, D, D},
      {4.2263690368e-05, 5.3561011776e-05, 6.4269345088e-05, 6.5446428416e-05, D, D, D},
      {3.9742559424e-05, 4.7517857024e-05, 5.7293154624e-05, 5.9470237952e-05, D, D, D},
      {3.5077380864e-05, 4.1919642752e-05, 4.876190464e-05, 5.031696416e-05, D, D, D},
      {3.18034226112e-05, 3.6919642752e-05, 4.176190464e-05, 4.331696416e-05, D, D, D},
      {2.8513095168e-05, 3.37100297536e-05, D, D, D, D, D}}},
    {{{4.7273809408e-05, 5.6604166528e-05, 6.5934523648e-05, 6.8111606976e-05, D, D, D},
      {4.4163690368e-05, 5.2561011776e-05, 6.1269345088e-05, 6.3446428416e-05, D, D, D},
      {4.0742559424e-05, 4.8517857024e-05, 5.6293154624e-05, 5.8470237952e-05, D, D, D},
      {3.6077380864e-05, 4.2919642752e-05, 4.976190464e-05, 5.131696416e-05, D, D, D},
      {3.2034226112e-05, 3.7943452288e-05, D, D, D, D, D},
      {2.8613095168e-05, 3.3900297536e-05, D, D, D, D, D}}},
}};

constexpr std::array<FluidTable, 6> densityData = {{
    {{{60.59, 60.7, 60.79, 60.81, 60.85, 60.9, D},
      {60.86, 60.96, 61.03, 61.04, 61.08, 61.12, D},
      {61.14, 61.22, 61.28, 61.29, 61.32, 61.35, D},
      {61.42, 61.48, D, D, D, D, D},
      {61.7, 61.74, D, D, D, D, D},
      {61.98, 62.0, D, D, D, D, D}}},
    {{{60.2, 60.43, 60.61, 60.65, 60.77, 60.88, D},
      {60.46, 60.68, 60.86, 60.91, 61.02, 61.14, D},
      {60.72, 60.95, 61.13, 61.17, D, D, D},
      {60.98, 61.21, 61.39, 61.44, D, D, D},
      {61.32, 61.55, 61.73, 61.78, D, D, D},
      {61.79, 62.03, D, D, D, D, D}}},
    {{{65.59, 65.7, 65.78, 65.8, 65.84, 65.89, 65.93},
      {65.21, 65.32, 65.4, 65.42, 65.46, 65.5, D},
      {64.78, 64.88, 64.95, 64.97, 65.01, 65.05, D},
      {64.27, 64.37, 64.44, 64.45, D, D, D},
      {63.6, 63.69, 63.76, 63.77, D, D, D},
      {62.73, 62.79, D, D, D, D, D}}},
    {{{64.67, 64.81, 64.91, 64.93, 64.99, 65.05, 65.1},
      {64.44, 64.58, 64.68, 64.7, 64.75, 64.81, D},
      {64.16, 64.28, 64.37, 64.39, 64.44, 64.49, D},
      {63.8, 63.91, 63.99, 64.01, D, D, D},
      {63.32, 63.39, 63.42, 63.51, D, D, D},
      {62.66, 62.72, D, D, D, D, D}}},
    {{{70.24, 70.26, 70.28, 70.31, D, D, D},
      {69.68, 69.81, 69.9, 69.93, D, D, D},
      {68.89, 69.01, 69.13, 69.24, D, D, D},
      {67.25, 67.33, 67.45, 67.53, D, D, D},
      {65.4, 65.46, 65.51, 65.53, D, D, D},
      {64.52, 64.63, 64.7, 64.75, D, D, D}}},
    {{{72.86, 73.0, 73.11, 73.13, D, D, D},
      {71.68, 71.81, 71.9, 71.93, D, D, D},
      {70.38, 70.49, 70.57, 70.59, D, D, D},
      {68.64, 68.73, 68.8, 68.81, D, D, D},
      {66.4, 66.46, D, D, D, D, D},
      {63.59, 63.61, D, D, D, D, D}}},
}};

constexpr std::array<FluidTable, 6> specificHeatData = {{
    {{{0.955, 0.951, 0.948, 0.947, 0.945, 0.943, D},
      {0.965, 0.961, 0.958, 0.958, 0.956, 0.954, D},
      {0.975, 0.972, 0.969, 0.969, 0.967, 0.965, D},
      {0.985, 0.982, D, D, D, D, D},
      {0.992, 0.991, D, D, D, D, D},
      {1.0, 0.999, D, D, D, D, D}}},
    {{{1.007, 1.012, 1.014, 1.015, 1.015, 1.014, D},
      {1.014, 1.021, 1.024, 1.025, 1.025, 1.025, D},
      {1.019, 1.027, 1.031, 1.032, D, D, D},
      {1.02, 1.029, 1.034, 1.036, D, D, D},
      {1.021, 1.032, 1.039, 1.041, D, D, D},
      {1.002, 1.018, D, D, D, D, D}}},
    {{{0.862, 0.859, 0.856, 0.855, 0.853, 0.851, 0.849},
      {0.878, 0.875, 0.872, 0.872, 0.87, 0.868, D},
      {0.897, 0.894, 0.891, 0.891, 0.889, 0.887, D},
      {0.917, 0.914, 0.912, 0.911, D, D, D},
      {0.942, 0.94, 0.937, 0.937, D, D, D},
      {0.984, 0.985, D, D, D, D, D}}},
    {{{0.904, 0.9, 0.897, 0.896, 0.894, 0.892, 0.89},
      {0.917, 0.913, 0.911, 0.91, 0.909, 0.907, D},
      {0.932, 0.929, 0.926, 0.926, 0.924, 0.923, D},
      {0.948, 0.946, 0.943, 0.943, D, D, D},
      {0.966, 0.963, 0.962, 0.961, D, D, D},
      {0.99, 0.992, D, D, D, D, D}}},
    {{{0.801, 0.794, 0.787, 0.786, D, D, D},
      {0.843, 0.834, 0.827, 0.822, D, D, D},
      {0.8669, 0.864, 0.862, 0.86, D, D, D},
      {0.8815, 0.879, 0.878, 0.877, D, D, D},
      {0.9195, 0.9183, 0.917, 0.916, D, D, D},
      {0.954, 0.942, 0.938, 0.936, D, D, D}}},
    {{{0.761, 0.758, 0.755, 0.754, D, D, D},
      {0.784, 0.78, 0.777, 0.777, D, D, D},
      {0.808, 0.805, 0.802, 0.802, D, D, D},
      {0.841, 0.838, 0.836, 0.835, D, D, D},
      {0.895, 0.893, D, D, D, D, D},
      {0.971, 0.971, D, D, D, D, D}}},
}};

// The strengths the rows of fluid types 1..6 describe, percent by weight, by
// level 0..5: each row's density at 50 F matched against published
// densities, interpolated linearly in strength. The tables were drawn up
// with other strengths (methanol 13.2 % at level 0 down to 1.3 %, ethanol
// 34.2 .. 5.0 %, ethylene glycol 28.1 .. 2.7 %, sodium chloride 17.1 ..
// 2.0 %), whose rows do not describe them: methanol's level 0 row, labelled
// 13.2 %, holds the density of a 18.7 % solution.
// - Methanol: the specific gravities at 60 F of Lange's Handbook of
//   Chemistry, Table 5.13 (methyl alcohol and water), taken at 50 F against
//   water's 62.42 lb/ft3 (between 50 and 60 F a solution's gravity against
//   water's changes by about 0.1 %, as the ASHRAE density table of ethylene
//   glycol shows).
// - Ethanol: the densities at 20 C of the same table (ethyl alcohol and
//   water), as gravities against water's 0.99821 g/cm3, taken at 50 F alike.
// - Ethylene glycol: the density table of the ASHRAE Handbook -
//   Fundamentals, chapter 31 (aqueous ethylene glycol by volume, 50 F; its
//   percents by volume turned to weight with the pure glycol's gravity,
//   FluidFreezing.h). The rows agree with that table at 40, 30 and 20 F too.
// - Sodium chloride: the specific gravities at 59 F of Lange's Table 5.13
//   (International Salt Co.), taken at 50 F alike.
// - Propylene glycol and calcium chloride keep the strengths the tables were
//   drawn up with: no published density table at these temperatures was
//   matched against their rows.
constexpr std::array<std::array<double, LevelCount>, 6> rowPercentData = {{
    {18.7, 15.7, 12.6, 9.5, 6.6, 3.9},
    {24.3, 21.3, 18.2, 15.0, 10.9, 5.8},
    {32.7, 28.7, 24.1, 18.8, 11.8, 3.1},
    {32.0, 28.0, 23.3, 17.7, 11.3, 3.3},
    {16.8, 15.6, 13.9, 10.4, 6.6, 4.7},
    {18.1, 16.2, 14.1, 11.3, 7.4, 2.3},
}};

// How far past its strongest row each fluid's properties are continued, in
// strength along the two strongest rows (percent by weight): to the
// strength that protects to the lowest level, 5 F (protectingPercent,
// FluidFreezing.h); a stronger solution takes the properties at this
// strength. Within these few percent the published densities continue the
// rows' straight line (sodium chloride 18.9 %: 71.22 lb/ft3 against the
// published 71.30).
constexpr std::array<double, 6> reachPercentData = {20.0, 24.6, 32.7, 32.9, 18.9, 18.1};

// A property of a fluid type at a level and design temperature: water's
// own value for fluid type 0, the rows above for the others.
double entry(const std::array<FluidTable, 6>& data, double waterValue, int f, int l, int d) {
    check(f, l, d);
    if (f == 0) return waterValue;
    return data[static_cast<size_t>(f - 1)][static_cast<size_t>(l)][static_cast<size_t>(d)];
}

// The row of fluid 1..6 at a level, or water (level LevelCount: 0 %) as the
// automatic entry looks it up, where it has data (design entries 0..2).
struct StrengthRow {
    double percent;
    RowProperties properties;
};
StrengthRow strengthRow(int f, int level, int d) {
    if (level == LevelCount) {
        RowProperties water;
        if (d < int(water::ByDesignEntry.size())) {
            const water::AtTemperature& w = water::ByDesignEntry[size_t(d)];
            water = {w.viscosity, water::LookedUpDensity, w.specificHeat};
        }
        return {0.0, water};
    }
    return {
        rowPercentByWeight(f, level),
        {GetFluidViscosity(f, level, d), GetFluidDensity(f, level, d), GetFluidSpecificHeat(f, level, d)}};
}

} // namespace

double rowPercentByWeight(int f, int level) {
    check(f, level, 0);
    if (f == 0) return 100.0;
    return rowPercentData[size_t(f - 1)][size_t(level)];
}

namespace {

bool hasData(const RowProperties& p) {
    return p.viscosity != NoData;
}

// The properties at a strength within the rows' reach (fluid 1..6, w from 0
// to the reach) at design temperature d; see propertiesAtStrength.
std::optional<RowProperties> withinReach(int f, double w, int d) {
    // The rows from the weakest (water, then level 5) up: the first whose
    // strength reaches w, and the one below it; past the strongest row, the
    // two strongest.
    int level = LevelCount - 1;
    while (level > 0 && w > rowPercentByWeight(f, level))
        --level;
    const StrengthRow hi = strengthRow(f, level, d);
    const StrengthRow lo = strengthRow(f, level + 1, d);
    if (w == hi.percent) {
        if (!hasData(hi.properties)) return std::nullopt;
        return hi.properties;
    }
    if (w == lo.percent && hasData(lo.properties)) return lo.properties;
    if (!hasData(hi.properties)) return std::nullopt;
    // Where the weaker row has frozen at d and the stronger one has not,
    // the strength continues from the warmer temperature as the stronger
    // row does, never taking another row's values (a fluid getting colder
    // does not get lighter because a row ends). Past the strongest row the
    // same from 50 F: the two rows' uneven runs in temperature, continued
    // in strength, would make a colder fluid lighter (sodium chloride 18.9 %
    // from 71.22 lb/ft3 at 50 F to 71.05 at 40 F).
    if (!hasData(lo.properties) || (w > hi.percent && d > 0)) {
        if (d == 0) return std::nullopt;
        const std::optional<RowProperties> warmer = withinReach(f, w, d - 1);
        const RowProperties hiWarmer = strengthRow(f, level, d - 1).properties;
        if (!warmer || !hasData(hiWarmer)) return std::nullopt;
        return RowProperties{warmer->viscosity + hi.properties.viscosity - hiWarmer.viscosity,
                             warmer->density + hi.properties.density - hiWarmer.density,
                             warmer->specificHeat + hi.properties.specificHeat - hiWarmer.specificHeat};
    }
    const double t = (w - lo.percent) / (hi.percent - lo.percent);
    const auto along = [t](double a, double b) { return a + (b - a) * t; };
    return RowProperties{along(lo.properties.viscosity, hi.properties.viscosity),
                         along(lo.properties.density, hi.properties.density),
                         along(lo.properties.specificHeat, hi.properties.specificHeat)};
}

} // namespace

std::optional<RowProperties> propertiesAtStrength(int f, double w, int d) {
    check(f, 0, d);
    if (f == 0 || !(w >= 0.0) || w > reachPercentByWeight(f)) return std::nullopt;
    return withinReach(f, w, d);
}

RowProperties levelProperties(int f, int level, int d, std::optional<double> w) {
    check(f, level, d);
    if (w && f != 0) {
        // A solution stronger than the rows' reach: the nearest strength
        // they give.
        if (const std::optional<RowProperties> at =
                propertiesAtStrength(f, std::min(*w, reachPercentByWeight(f)), d))
            return *at;
    }
    return strengthRow(f, level, d).properties;
}

double reachPercentByWeight(int f) {
    check(f, 0, 0);
    if (f == 0) return 100.0;
    return reachPercentData[size_t(f - 1)];
}

double levelFreezingPointF(int level) {
    if (level < 0 || level >= LevelCount) raise(ErrSubscript);
    return 5.0 + 5.0 * level;
}

double GetFluidViscosity(int f, int l, int d) {
    return entry(viscosityData, water::Viscosity, f, l, d);
}
double GetFluidDensity(int f, int l, int d) {
    return entry(densityData, water::Density, f, l, d);
}
double GetFluidSpecificHeat(int f, int l, int d) {
    return entry(specificHeatData, water::SpecificHeat, f, l, d);
}

} // namespace cvn::modFluidsList
