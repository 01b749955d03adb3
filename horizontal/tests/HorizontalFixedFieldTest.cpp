// A fixed field against the sized one, over random designs: the field the
// sizing found gives back, fixed, the mean fluid temperature the sizing
// designed for on its governing side (the field sets the mean; both modes of
// a fixed field run at the larger of the two flows, so the inlets differ by
// half the difference of the drops across the heat pumps); and a fixed
// field never claims a side without a length, which only a sizing can find:
// its inlets are what the field gives.
#include "common/core/Resources.h"
#include "horizontal/core/HorizontalInputRules.h"
#include "horizontal/tests/HorizontalFixture.h"

#include <gtest/gtest.h>
#include <random>

using namespace cvn;
using namespace cvn::hz;
using cvn::hz::test::standardDesign;

namespace {

// Messages of the sizing's own: a side without a length, passes that did not settle.
bool sizingClaim(const CalcMessage& m) {
    return m.id == MsgNoCoolingLength || m.id == MsgNoHeatingLength || m.id == MsgNotConverged;
}

// The standard design with its ground, trenches and inlets drawn at random.
HorizontalDesign randomDesign(std::mt19937& rng) {
    auto u = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
    HorizontalDesign d = standardDesign();
    d.trenchDimension[1] = u(2, 10);
    d.airTemperatureSwing = u(5, 30);
    d.groundTemperature = u(40, 70);
    d.inletTemp = {u(70, 110), u(25, 50)};
    d.trenchNumber = int(u(1, 8));
    d.trenchDimension[0] = u(5, 30);
    return d;
}

double meanFluid(const HorizontalDesign& d, int side) {
    return (d.inletTemp[size_t(side)] + d.outletTemp[size_t(side)]) / 2;
}

} // namespace

TEST(HorizontalFixedField, GivesBackTheSizedFieldsMeanFluidTemperature) {
    std::mt19937 rng(113);
    int compared = 0;
    for (int k = 0; k < 300; ++k) {
        const HorizontalDesign d = randomDesign(rng);
        HorizontalDesign sized = d;
        if (!Calculate(sized).ok()) continue;
        const int g = sized.heatCoolIndex;
        HorizontalDesign fixed = d;
        fixed.fixedLengthModeOn = true;
        fixed.fixedAreaDimensions[1] = sized.fixedAreaDimensions[1];
        const CalculateOutcome out = Calculate(fixed);
        SCOPED_TRACE(testing::Message()
                     << "design " << k << ", field " << fixed.fixedAreaDimensions[1] << " ft");
        ASSERT_TRUE(out.ok()) << (out.messages.empty() ? ""
                                                       : out.messages[0].text(resourceTexts()).toStdString());
        EXPECT_NEAR(meanFluid(fixed, g), meanFluid(sized, g), 0.05);
        // One flow in both modes, the larger: each outlet follows it.
        const double flow = std::max(sized.systemFlow[0], sized.systemFlow[1]);
        EXPECT_DOUBLE_EQ(fixed.systemFlow[0], flow);
        EXPECT_NEAR(fixed.inletTemp[size_t(g)] - fixed.outletTemp[size_t(g)],
                    (sized.inletTemp[size_t(g)] - sized.outletTemp[size_t(g)]) * sized.systemFlow[size_t(g)] /
                        flow,
                    1e-6);
        ++compared;
    }
    EXPECT_GT(compared, 100);
}

// The trench 2 ft deep under a swing of 12 F: the winter ground at the pipes
// is 45.1 F, above a heating inlet of 40 F, and the sizing finds a length. A
// fixed field of that length, started from inlets on the wrong side of that
// ground (a longer field's last run), finds its inlets and claims no side
// without a length; so does every random fixed field.
TEST(HorizontalFixedField, ClaimsNoSideWithoutALength) {
    ASSERT_NE(loadResourceLibrary(1033), 0);
    HorizontalDesign d = standardDesign();
    d.trenchDimension[1] = 2;
    d.airTemperatureSwing = 12;
    d.inletTemp = {90, 40};
    HorizontalDesign sized = d;
    ASSERT_TRUE(Calculate(sized).ok());
    ASSERT_GT(sized.correctedGroundTemperature[1], 40);
    for (const double startingHeatingInlet : {40.0, sized.correctedGroundTemperature[1] + 0.5, 60.0}) {
        SCOPED_TRACE(startingHeatingInlet);
        HorizontalDesign fixed = d;
        fixed.fixedLengthModeOn = true;
        fixed.fixedAreaDimensions[1] = sized.fixedAreaDimensions[1];
        fixed.inletTemp[1] = startingHeatingInlet;
        const CalculateOutcome out = Calculate(fixed);
        ASSERT_TRUE(out.ok());
        for (const CalcMessage& m : out.messages)
            EXPECT_FALSE(sizingClaim(m)) << m.text(resourceTexts()).toStdString();
        EXPECT_EQ(fixed.lengthFailed, (std::array<bool, 2>{false, false}));
        EXPECT_NEAR(meanFluid(fixed, 1), meanFluid(sized, 1), 0.05);
    }
    std::mt19937 rng(114);
    int runs = 0;
    for (int k = 0; k < 300; ++k) {
        HorizontalDesign fixed = randomDesign(rng);
        fixed.fixedLengthModeOn = true;
        fixed.fixedAreaDimensions[1] = std::uniform_real_distribution<double>(50, 1000)(rng);
        const CalculateOutcome out = Calculate(fixed);
        runs += out.ok() ? 1 : 0;
        for (const CalcMessage& m : out.messages)
            EXPECT_FALSE(sizingClaim(m)) << "design " << k << ": " << m.text(resourceTexts()).toStdString();
    }
    EXPECT_GT(runs, 150);
}
