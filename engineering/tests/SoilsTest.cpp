#include "engineering/Soils.h"

#include "TestTexts.h"
#include "common/VbError.h"

#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::modSoils;

TEST(Soils, StartUpList) {
    loadEngineeringTestTexts();
    RedimSoilList(78);
    InitializeSoilList();
    EXPECT_EQ(GetSoilCount(), 78);
    const auto other = GetSoil(0);
    EXPECT_EQ(other->name, QStringLiteral("Other"));
    EXPECT_EQ(other->ID, 0);
    const auto dry = GetSoil(1);
    EXPECT_EQ(dry->name, QStringLiteral("Dry Earth"));
    EXPECT_EQ(dry->ID, 1);
    EXPECT_EQ(dry->thermalConductivity, 1.0);
    EXPECT_EQ(dry->thermalDiffusivity, 2.0);
    EXPECT_EQ(dry->volumetricHeatCapacity, 3.0);
    EXPECT_EQ(dry->density, 4.0);
    for (int i : {2, 40, 78}) {
        const auto s = GetSoil(i);
        EXPECT_EQ(s->name, QStringLiteral("Empty %1").arg(i));
        EXPECT_EQ(s->ID, i);
        EXPECT_EQ(s->thermalConductivity + s->thermalDiffusivity + s->volumetricHeatCapacity + s->density,
                  0.0);
    }
    EXPECT_EQ(GetSoil(5), GetSoil(5)) << "the list's own object";
    EXPECT_THROW(GetSoil(79), VbError);
    EXPECT_THROW(GetSoil(-1), VbError);
}

TEST(Soils, ListStatesAndLayers) {
    loadEngineeringTestTexts();
    RedimSoilList(0);
    try {
        InitializeSoilList();
        FAIL() << "entry 1 does not exist";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), 9);
    }
    EXPECT_EQ(GetSoil(0)->name, QStringLiteral("Other")) << "entry 0 was filled first";

    RedimSoilList(3);
    EXPECT_EQ(GetSoil(2), nullptr) << "a redimensioned list is empty";

    SoilLayer layer;
    EXPECT_EQ(layer.soilType, nullptr);
    auto soil = std::make_shared<Soil>();
    layer.soilType = soil;
    soil->thermalConductivity = 1.4;
    EXPECT_EQ(layer.soilType->thermalConductivity, 1.4);
    const Soil fresh;
    EXPECT_EQ(fresh.ID, 0);
    EXPECT_TRUE(fresh.name.isEmpty());
}
