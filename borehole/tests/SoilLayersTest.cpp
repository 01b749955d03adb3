#include "borehole/core/SoilLayers.h"

#include <gtest/gtest.h>

using namespace cvn;
using Layer = BoreholeDesign::SoilLayer;

namespace {
Layer layer(const char* name, double t, double k, double a) {
    Layer l;
    l.name = name;
    l.thickness = t;
    l.soilType.thermalConductivity = k;
    l.soilType.thermalDiffusivity = a;
    return l;
}
QStringList names(const std::vector<Layer>& ls) {
    QStringList out;
    for (const auto& l : ls)
        out << l.name;
    return out;
}
} // namespace

// 10 ft of 1.0 and 30 ft of 2.0 Btu/(h ft F) average to (10 + 60) / 40 = 1.75.
TEST(SoilLayersTest, ThicknessWeightedAverage) {
    std::vector<Layer> ls{layer("a", 10, 1.0, 0.5), layer("b", 30, 2.0, 1.5)};
    const auto avg = averageSoilLayers(ls, 2);
    EXPECT_DOUBLE_EQ(avg.conductivity, 1.75);
    EXPECT_DOUBLE_EQ(avg.diffusivity, 1.25);
    EXPECT_DOUBLE_EQ(totalLayerThickness(ls, 2), 40);
    // No thickness at all: both 0.
    std::vector<Layer> thin{layer("a", 0, 1.0, 0.5)};
    EXPECT_EQ(averageSoilLayers(thin, 1).conductivity, 0.0);
    EXPECT_EQ(averageSoilLayers({}, 0).diffusivity, 0.0);
}

TEST(SoilLayersTest, AddGoesBelowTheSelection) {
    std::vector<Layer> ls;
    int count = 0;
    EXPECT_EQ(addSoilLayer(ls, count, -1), 0); // first layer at the top
    ASSERT_EQ(count, 1);
    EXPECT_EQ(ls[0].ID, 1);
    EXPECT_EQ(ls[0].thickness, 0.0);
    EXPECT_EQ(ls[0].soilType.ID, 0);
    ls[0].name = "1";
    for (const char* n : {"2", "3", "4"}) {
        addSoilLayer(ls, count, count - 1);
        ls[static_cast<size_t>(count - 1)].name = n;
    }
    EXPECT_EQ(names(ls), QStringList({"1", "2", "3", "4"}));
    // "+" with layer 2 of 4 selected inserts the new layer as the third entry.
    EXPECT_EQ(addSoilLayer(ls, count, 1), 2);
    EXPECT_EQ(names(ls), QStringList({"1", "2", "", "3", "4"}));
    EXPECT_EQ(ls[2].ID, 5);
    // With no selection it goes to the top.
    EXPECT_EQ(addSoilLayer(ls, count, -1), 0);
    EXPECT_EQ(names(ls), QStringList({"", "1", "2", "", "3", "4"}));
    EXPECT_EQ(count, 6);
}

TEST(SoilLayersTest, RemoveSelectsTheLayerAbove) {
    std::vector<Layer> ls{layer("1", 1, 0, 0), layer("2", 2, 0, 0), layer("3", 3, 0, 0), layer("4", 4, 0, 0)};
    int count = 4;
    EXPECT_EQ(removeSoilLayer(ls, count, 2), 1); // layer 3 removed, layer 2 selected
    EXPECT_EQ(names(ls), QStringList({"1", "2", "4"}));
    EXPECT_EQ(removeSoilLayer(ls, count, 0), 0); // the first removed: the new first selected
    EXPECT_EQ(names(ls), QStringList({"2", "4"}));
    EXPECT_EQ(removeSoilLayer(ls, count, -1), -1); // no selection: nothing happens
    EXPECT_EQ(count, 2);
    removeSoilLayer(ls, count, 1);
    EXPECT_EQ(removeSoilLayer(ls, count, 0), -1);
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(ls.empty());
}

TEST(SoilLayersTest, TypicalSoilTypes) {
    EXPECT_EQ(typicalSoilType(8).conductivity, 2.0);
    EXPECT_EQ(typicalSoilType(8).diffusivity, 1.2);
    EXPECT_EQ(typicalSoilType(2).conductivity, typicalSoilType(1).conductivity);
    EXPECT_EQ(typicalSoilType(5).diffusivity, typicalSoilType(3).diffusivity);
    EXPECT_EQ(typicalSoilType(0).resourceId, 530);
}
