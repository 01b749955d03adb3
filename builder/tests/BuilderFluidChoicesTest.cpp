// The Fluid page's fixed choices. Each metric text is its Fahrenheit entry
// converted by hand, (F - 32) x 5 / 9 to two decimals (30 F = -1.11 C,
// 5 F = -15.00 C, 50 F = 10.00 C); a temperature held in either unit finds
// its own entry, and one in neither the stated fallback.
#include "builder/core/BuilderFluidChoices.h"
#include "builder/core/BuilderFluid.h"
#include "builder/core/BuilderModel.h"
#include "engineering/core/FluidFreezing.h"
#include "engineering/core/FluidsList.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace cvn::psb;

namespace {

double celsius(double f) {
    return std::round((f - 32.0) * 5.0 / 9.0 * 100.0) / 100.0;
}

} // namespace

TEST(BuilderFluidChoices, EveryEntryShowsItsTemperatureInBothUnitsAndIsFoundFromEither) {
    const QStringList freezingF = freezingPointTexts(false), freezingC = freezingPointTexts(true);
    const QStringList designF = designTemperatureTexts(false), designC = designTemperatureTexts(true);
    ASSERT_EQ(freezingF.size(), kFluidChoiceCount);
    ASSERT_EQ(freezingC.size(), kFluidChoiceCount);
    ASSERT_EQ(designF.size(), kFluidChoiceCount);
    ASSERT_EQ(designC.size(), kFluidChoiceCount);
    for (int i = 0; i < kFluidChoiceCount; ++i) {
        SCOPED_TRACE(i);
        const double f = freezingPointOfEntry(i);
        EXPECT_EQ(freezingF[i].toDouble(), f);
        EXPECT_DOUBLE_EQ(freezingC[i].toDouble(), celsius(f));
        EXPECT_EQ(freezingPointEntry(f), i);
        EXPECT_EQ(freezingPointEntry(celsius(f)), i);
        const double d = designTemperatureOfEntry(i);
        EXPECT_EQ(designF[i].toDouble(), d);
        EXPECT_DOUBLE_EQ(designC[i].toDouble(), celsius(d));
        EXPECT_EQ(designTemperatureEntry(d), i);
        EXPECT_EQ(designTemperatureEntry(celsius(d)), i);
    }
    // Water first and coldest last; a temperature in neither list.
    EXPECT_EQ(freezingPointOfEntry(0), 32.0);
    EXPECT_EQ(freezingPointOfEntry(6), 5.0);
    EXPECT_EQ(freezingPointEntry(31.0), 0);
    EXPECT_EQ(designTemperatureEntry(31.0), -1);
}

TEST(BuilderFluidChoices, ReverseReturnWantsThreeCircuits) {
    struct Case {
        int returnType, circuits;
        bool tooFew;
    };
    for (const Case& c : {Case{0, 0, false}, Case{0, 1, true}, Case{0, 2, true}, Case{0, 3, false},
                          Case{1, 1, false}, Case{1, 2, false}}) {
        SCOPED_TRACE(testing::Message() << c.returnType << " " << c.circuits);
        EXPECT_EQ(reverseReturnTooFewCircuits(c.returnType, c.circuits), c.tooFew);
    }
}

// The builder's freezing point list and the fluid model are one: the
// strength the builder takes for an entry protects to that entry's
// temperature by the published freezing point (what the design runs are
// held to), and a tenth of a percent less would not, by weight and by
// volume.
TEST(BuilderFluidChoices, EachEntrysConcentrationProtectsToItsEntry) {
    for (int fluid = 1; fluid <= 6; ++fluid)
        for (int entry = 1; entry < kFluidChoiceCount; ++entry)
            for (const bool byWeight : {true, false}) {
                SCOPED_TRACE(testing::Message()
                             << "fluid " << fluid << ", entry " << entry << ", by weight " << byWeight);
                BuilderModel b;
                b.fluidType = fluid;
                b.byWeightOn = byWeight;
                b.freezingTemp = freezingPointOfEntry(entry);
                ASSERT_EQ(lookUpAntifreezePercent(b), entry);
                const cvn::FluidAtConcentration f{fluid, QString(), b.percentAntifreeze, byWeight,
                                                  b.antifreezeSpecificGravity};
                const std::optional<double> freezing = cvn::freezingPointF(f);
                ASSERT_TRUE(freezing.has_value());
                EXPECT_LE(*freezing, freezingPointOfEntry(entry));
                cvn::FluidAtConcentration weaker = f;
                weaker.percent -= 0.1;
                EXPECT_GT(*cvn::freezingPointF(weaker), freezingPointOfEntry(entry));
            }
}
