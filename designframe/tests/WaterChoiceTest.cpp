// Choosing water as a design's fluid, for each kind of design: whatever fluid
// it held, it then holds plain water's properties.

#include "borehole/core/BoreholeDesign.h"
#include "designframe/core/DesignCommon.h"
#include "horizontal/core/HorizontalDesign.h"
#include "surfacewater/core/SurfaceWaterDesign.h"

#include <gtest/gtest.h>

namespace cvn {
namespace {

template <class Design> class WaterChoice : public ::testing::Test {};
using DesignKinds = ::testing::Types<BoreholeDesign, hz::HorizontalDesign, SurfaceWaterDesign>;
TYPED_TEST_SUITE(WaterChoice, DesignKinds);

// Water: 62.4 lb/ft3 (999.6 kg/m3 / 16.018), 1 Btu/(lb F), all of the solution.
TYPED_TEST(WaterChoice, SetsWatersPropertiesOverAnyFluid) {
    TypeParam d;
    d.fluidType = 3; // ethylene glycol, 30 % by weight
    d.percentAntifreeze = 30;
    d.specificHeat = 0.9;
    d.fluidDensity = 64.9;
    chooseWater(d);
    EXPECT_EQ(d.fluidType, 0);
    EXPECT_EQ(d.percentAntifreeze, 100);
    EXPECT_EQ(d.specificHeat, 1.0);
    EXPECT_EQ(d.fluidDensity, 62.4);
}

// A new design starts with the same water.
TYPED_TEST(WaterChoice, ANewDesignStartsWithIt) {
    TypeParam d;
    d.fluidDensity = 64.9;
    d.specificHeat = 0.9;
    startWithWater(d);
    EXPECT_EQ(d.fluidType, 0);
    EXPECT_EQ(d.percentAntifreeze, 100);
    EXPECT_EQ(d.specificHeat, 1.0);
    EXPECT_EQ(d.fluidDensity, 62.4);
    EXPECT_EQ(d.freezingTemp, 32);
}

} // namespace
} // namespace cvn
