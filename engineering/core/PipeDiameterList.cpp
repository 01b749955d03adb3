#include "engineering/core/PipeDiameterList.h"

#include "common/core/Resources.h"
#include "common/core/VbError.h"

#include <array>
#include <cmath>
#include <initializer_list>

namespace cvn::modPipeDiameterList {

namespace {

// pipeDiameters(kind, size, type), inches; all 0 until the first fill.
std::array<std::array<std::array<float, PipeTypeCount>, PipeSizeCount>, 2>& pipeDiameters() {
    static std::array<std::array<std::array<float, PipeTypeCount>, PipeSizeCount>, 2> table{};
    return table;
}

void checkIndexes(int kind, int size, int type) {
    if (kind < 0 || kind > 1 || size < 0 || size >= PipeSizeCount || type < 0 || type >= PipeTypeCount)
        raise(ErrSubscript);
}

// Outer diameters of iron pipe sizes, inches, by size index.
constexpr std::array<double, PipeSizeCount> ipsOuter = {0.625, 0.84,  0.94, 1.05, 1.315, 1.66,  1.9,   2.375,
                                                        2.875, 3.5,   4,    4.5,  5.563, 6.625, 7.125, 8.625,
                                                        10.75, 12.75, 14,   16,   18,    20,    22,    24};
// Nominal outer diameters of metric plastic pipe, mm, sizes 0..18.
constexpr std::array<double, 19> metricOuterMm = {10, 15,  17,  20,  25,  32,  40,  50,  63, 75,
                                                  90, 110, 125, 160, 180, 200, 250, 315, 355};
// Outer diameters of the metric OD types at 16 in. to 24 in. (sizes 19..23).
constexpr std::array<double, 5> largeOuter = {16, 18, 20, 22, 24};
constexpr double InchPerMm = 0.03937014;

struct SizeEntry {
    int size;
    double outer;
    double inner;
};
using Sizes = std::initializer_list<SizeEntry>;

// SCH40 and SCH80 (outer / inner); 7 in. and 22 in. are not offered.
const Sizes sch40 = {{0, 0.625, 0.475},   {1, 0.84, 0.622},   {2, 0.94, 0.75},    {3, 1.05, 0.824},
                     {4, 1.315, 1.049},   {5, 1.66, 1.38},    {6, 1.9, 1.61},     {7, 2.375, 2.067},
                     {8, 2.875, 2.414},   {9, 3.5, 3.008},    {10, 4, 3.438},     {11, 4.5, 4.026},
                     {12, 5.562, 4.907},  {13, 6.625, 6.065}, {15, 8.625, 7.981}, {16, 10.75, 10.02},
                     {17, 12.75, 11.938}, {18, 14, 13.125},   {19, 16, 15},       {20, 18, 16.874},
                     {21, 20, 18.814},    {23, 24, 22.626}};
const Sizes sch80 = {{0, 0.625, 0.475},   {1, 0.84, 0.546},   {2, 0.94, 0.75},    {3, 1.05, 0.742},
                     {4, 1.315, 0.957},   {5, 1.66, 1.278},   {6, 1.9, 1.5},      {7, 2.375, 1.939},
                     {8, 2.875, 2.414},   {9, 3.5, 2.9},      {10, 4, 3.314},     {11, 4.5, 3.826},
                     {12, 5.562, 4.729},  {13, 6.625, 5.761}, {15, 8.625, 7.625}, {16, 10.75, 9.564},
                     {17, 12.75, 11.376}, {18, 14, 12.5},     {19, 16, 14.314},   {20, 18, 16.126},
                     {21, 20, 17.938},    {23, 24, 21.564}};

const Sizes raupex = {{0, 0.5, 0.36},    {1, 0.625, 0.485}, {3, 0.875, 0.681}, {4, 1.125, 0.875},
                      {5, 1.375, 1.069}, {6, 1.625, 1.263}, {7, 2.125, 1.653}};
const Sizes copper = {{0, 0.5, 0.402},   {1, 0.625, 0.527}, {3, 0.875, 0.745}, {4, 1.125, 0.995},
                      {5, 1.375, 1.245}, {6, 1.625, 1.481}, {7, 2.125, 1.951}, {8, 2.625, 2.435},
                      {9, 3.125, 2.907}, {10, 6.625, 0},    {11, 8.625, 0},    {12, 10.75, 0},
                      {13, 12.75, 0},    {14, 14, 0},       {15, 16, 0}};
const Sizes japan1 = {{1, 0.846, 0.634},  {3, 1.063, 0.827},   {4, 1.339, 1.102},  {5, 1.654, 1.378},
                      {6, 1.89, 1.614},   {7, 2.362, 2.047},   {8, 2.992, 2.598},  {9, 3.504, 3.071},
                      {10, 3.504, 3.071}, {11, 4.488, 4.016},  {12, 5.512, 5},     {13, 6.496, 5.945},
                      {15, 8.504, 7.874}, {16, 10.512, 9.803}, {17, 12.52, 11.732}};
const Sizes japan2 = {{1, 0.846, 0.657},   {3, 1.063, 0.874},  {4, 1.339, 1.134},  {5, 1.654, 1.433},
                      {6, 1.89, 1.654},    {7, 2.362, 2.087},  {8, 2.992, 2.677},  {9, 3.504, 3.11},
                      {11, 4.488, 4.055},  {12, 5.512, 5},     {13, 6.496, 5.945}, {15, 8.504, 7.874},
                      {16, 10.512, 9.803}, {17, 12.52, 11.732}};
// JAPAN3 and JAPAN13 share these sizes up to 12 in.; JAPAN3 adds 14 in.
const Sizes japan3 = {{1, 0.854, 0.634},    {3, 1.071, 0.85},    {4, 1.339, 1.087}, {5, 1.681, 1.406},
                      {6, 1.913, 1.638},    {7, 2.382, 2.083},   {8, 3.004, 2.673}, {9, 3.508, 3.117},
                      {11, 4.5, 4.146},     {12, 5.504, 5.15},   {13, 6.504, 6.11}, {15, 8.516, 8.059},
                      {16, 10.528, 10.008}, {17, 12.539, 11.996}};
const Sizes japan4 = {
    {8, 3.543, 2.858}, {9, 4.921, 3.969}, {11, 7.087, 5.72}, {12, 9.843, 7.941}, {13, 12.402, 10.008}};
const Sizes japan5 = {{1, 0.886, 0.63},   {3, 1.024, 0.787},  {4, 1.26, 0.984},  {5, 1.496, 1.22},
                      {6, 1.89, 1.575},   {7, 2.362, 2.008},  {8, 2.992, 2.638}, {9, 3.504, 3.031},
                      {11, 4.488, 3.937}, {12, 5.512, 4.921}, {13, 6.496, 5.748}};
const Sizes japan6 = {{1, 0.886, 0.63},   {3, 1.024, 0.787},  {4, 1.26, 0.984},  {5, 1.496, 1.22},
                      {6, 1.89, 1.575},   {7, 2.362, 2.008},  {8, 2.992, 2.598}, {9, 3.504, 3.047},
                      {11, 4.488, 3.937}, {12, 5.512, 4.866}, {13, 6.496, 5.732}};
const Sizes japan7 = {{1, 0.886, 0.661}, {3, 1.063, 0.835}, {4, 1.339, 1.106},
                      {5, 1.654, 1.374}, {6, 1.89, 1.567},  {7, 2.362, 1.965},
                      {8, 2.992, 2.52},  {9, 3.504, 2.953}, {11, 4.488, 3.78}};
const Sizes japan8 = {{1, 0.854, 0.657},    {3, 1.071, 0.874},   {4, 1.339, 1.102}, {5, 1.681, 1.445},
                      {6, 1.913, 1.677},    {7, 2.382, 2.106},   {8, 3.004, 2.728}, {9, 3.508, 3.193},
                      {11, 4.5, 4.185},     {12, 5.504, 5.11},   {13, 6.504, 6.11}, {15, 8.516, 8.004},
                      {16, 10.528, 10.016}, {17, 12.539, 12.028}};
const Sizes japan9 = {{1, 0.625, 0.569},  {3, 0.875, 0.811},  {4, 1.125, 1.055}, {5, 1.375, 1.291},
                      {6, 1.625, 1.528},  {7, 2.125, 2.009},  {8, 2.625, 2.495}, {9, 3.125, 2.981},
                      {11, 4.125, 3.935}, {12, 5.125, 4.907}, {13, 6.125, 5.881}};
const Sizes japan10 = {{1, 0.854, 0.437}, {3, 1.071, 0.654}, {4, 1.339, 0.89},
                       {5, 1.681, 1.169}, {6, 1.913, 1.402}, {7, 2.382, 1.846},
                       {8, 3.004, 2.398}, {9, 3.508, 2.862}, {11, 4.5, 3.831}};
const Sizes japan11 = {{1, 1.012, 0.516},  {3, 1.22, 0.732},   {4, 1.488, 0.969}, {5, 1.823, 1.287},
                       {6, 2.047, 1.52},   {7, 2.508, 1.965},  {8, 3.13, 2.555},  {9, 3.634, 3.02},
                       {11, 4.657, 3.988}, {12, 5.661, 4.992}, {13, 6.701, 5.931}};
const Sizes japan12 = {{1, 0.854, 0.587}, {3, 1.071, 0.803}, {4, 1.339, 1.039},
                       {5, 1.681, 1.358}, {6, 1.913, 1.591}, {7, 2.382, 2.035},
                       {8, 3.004, 2.61},  {9, 3.508, 3.114}, {11, 4.5, 4.083}};

void store(int type, int size, double outer, double inner) {
    SetPipeDiameter(0, size, type, static_cast<float>(outer));
    SetPipeDiameter(1, size, type, static_cast<float>(inner));
}

// A type offered only at its listed sizes: the others up to 20 in. hold
// notOffered in both kinds, 22 in. and 24 in. hold 0.
void storeListed(int type, const Sizes& sizes, double notOffered) {
    for (int s = 0; s < PipeSizeCount; ++s)
        store(type, s, s <= 21 ? notOffered : 0.0, s <= 21 ? notOffered : 0.0);
    for (const SizeEntry& e : sizes)
        store(type, e.size, e.outer, e.inner);
}

} // namespace

void SetPipeDiameter(int kind, int sizeIndex, int typeIndex, float value) {
    checkIndexes(kind, sizeIndex, typeIndex);
    pipeDiameters()[static_cast<size_t>(kind)][static_cast<size_t>(sizeIndex)]
                   [static_cast<size_t>(typeIndex)] = value;
}

double GetPipeDiameter(int kind, int sizeIndex, int typeIndex) {
    checkIndexes(kind, sizeIndex, typeIndex);
    return pipeDiameters()[static_cast<size_t>(kind)][static_cast<size_t>(sizeIndex)]
                          [static_cast<size_t>(typeIndex)];
}

void InitializePipeDiameterList() {
    // IPS SDR types: IPS outer diameter, inner = outer (1 - 2/SDR) to three decimals.
    const std::initializer_list<std::pair<int, double>> ipsSdr = {
        {20, 7}, {21, 7.3}, {0, 9}, {1, 11}, {22, 13.5}, {23, 15.5}, {2, 17}, {24, 21}, {25, 26}, {26, 32.5}};
    for (const auto& [type, sdr] : ipsSdr) {
        for (int s = 0; s < PipeSizeCount; ++s) {
            const double outer = ipsOuter[static_cast<size_t>(s)];
            store(type, s, outer, std::round(outer * (1.0 - 2.0 / sdr) * 1000.0) / 1000.0);
        }
    }

    // Metric OD SDR types 27..36: millimetres * 0.03937014; 16 in. upward outer only.
    const std::array<double, 10> odSdr = {7, 7.3, 9, 11, 13.5, 15.5, 17, 21, 26, 32.5};
    for (size_t k = 0; k < odSdr.size(); ++k) {
        const int type = 27 + static_cast<int>(k);
        for (int s = 0; s < PipeSizeCount; ++s) {
            if (s <= 18) {
                const double mm = metricOuterMm[static_cast<size_t>(s)];
                store(type, s, mm * InchPerMm, mm * InchPerMm * (1.0 - 2.0 / odSdr[k]));
            } else {
                store(type, s, largeOuter[static_cast<size_t>(s - 19)], 0.0);
            }
        }
    }

    // SCH40-OD and SCH80-OD: the metric outer diameters, no inner diameter.
    for (int type : {37, 38}) {
        for (int s = 0; s < PipeSizeCount; ++s) {
            const double outer = s <= 18 ? metricOuterMm[static_cast<size_t>(s)] * InchPerMm
                                         : largeOuter[static_cast<size_t>(s - 19)];
            store(type, s, outer, 0.0);
        }
    }

    storeListed(3, sch40, 0.0);
    storeListed(4, sch80, 0.0);
    storeListed(5, raupex, -1.0);
    storeListed(6, copper, 0.0);
    storeListed(7, japan1, -1.0);
    storeListed(8, japan2, -1.0);
    storeListed(9, japan3, -1.0);
    store(9, 18, 14, 13.378);
    storeListed(10, japan4, -1.0);
    storeListed(11, japan5, -1.0);
    storeListed(12, japan6, -1.0);
    storeListed(13, japan7, -1.0);
    storeListed(14, japan8, -1.0);
    storeListed(15, japan9, -1.0);
    storeListed(16, japan10, -1.0);
    storeListed(17, japan11, -1.0);
    storeListed(18, japan12, -1.0);
    storeListed(19, japan3, -1.0);
}

int PipeTypeResourceId(int typeIndex) {
    if (typeIndex >= 0 && typeIndex <= 26) return 2470 + typeIndex;
    if (typeIndex >= 27 && typeIndex <= 36) return 2460 + (typeIndex - 27);
    if (typeIndex == 37) return 2497;
    if (typeIndex == 38) return 2498;
    return 0;
}

int GetPipeTypeIndex(const QString& name) {
    for (int i = 0; i < PipeTypeCount; ++i)
        if (GetResourceText(PipeTypeResourceId(i)) == name) return i;
    return DefaultPipeTypeIndex;
}

QString GetPipeTypeName(int typeIndex) {
    if (typeIndex < 0 || typeIndex >= PipeTypeCount) return {};
    return GetResourceText(PipeTypeResourceId(typeIndex));
}

int GetPipeSizeIndex(const QString& name) {
    for (int i = 0; i < PipeSizeCount; ++i)
        if (GetResourceText(12240 + i) == name) return i;
    return DefaultPipeSizeIndex;
}

QString GetPipeSizeName(int sizeIndex) {
    if (sizeIndex < 0 || sizeIndex >= PipeSizeCount) return {};
    return GetResourceText(12240 + sizeIndex);
}

double GetPipeThermalConductivity(int typeIndex) {
    if (typeIndex == 5) return 0.24;
    if (typeIndex == 6) return 220.0;
    return 0.225;
}

} // namespace cvn::modPipeDiameterList
