#include "engineering/core/FluidFreezing.h"

#include "TestTexts.h"
#include "common/core/InputRules.h"
#include "engineering/core/FluidEntry.h"

#include <gtest/gtest.h>

using namespace cvn;

namespace {

FluidAtConcentration fluid(int type, double percent, bool byWeight = true) {
    return FluidAtConcentration{type, QStringLiteral("Fluid %1").arg(type), percent, byWeight, 0};
}

InputRule fahrenheit() {
    InputRule r;
    r.name = QStringLiteral("Heating inlet temperature");
    r.unit = UnitConversion::temperature();
    r.unitSuffixUs = "°F";
    r.unitSuffixMetric = "°C";
    return r;
}

double celsiusToF(double c) {
    return c * 9.0 / 5.0 + 32.0;
}

} // namespace

// The freezing points by the fluid tables, worked out by hand from the
// propylene glycol column (percent by weight 3.3, 11.3, 17.7, 23.3, 28.0,
// 32.0 at 30, 25, 20, 15, 10, 5 F): each entry's own percentage gives its
// freezing point, a percentage between two entries lies on the straight line
// between them, 0 % is water.
TEST(FluidFreezing, PointsOfTheTablesByConcentration) {
    struct Case {
        const char* regime;
        int type;
        double percent;
        std::optional<double> freezingF;
    };
    const Case cases[] = {
        {"water, whatever its percent field holds", 0, 100, 32.0},
        {"water at 0", 0, 0, 32.0},
        {"an antifreeze at 0 %: water", 4, 0, 32.0},
        {"the weakest entry", 4, 3.3, 30.0},
        {"half the weakest entry: halfway to water", 4, 1.65, 31.0},
        {"an entry", 4, 17.7, 20.0},
        {"20 %: 20 - 5 x 2.3 / 5.6", 4, 20.0, 20.0 - 5.0 * 2.3 / 5.6},
        {"the strongest entry", 4, 32.0, 5.0},
        {"stronger than the strongest: the tables cannot tell", 4, 33.0, std::nullopt},
        {"methanol's 25 F entry", 1, 3.7, 25.0},
        {"calcium chloride halfway between 15 and 10 F", 6, (14.1 + 16.2) / 2, 12.5},
        {"a fluid named by the designer", kNamedFluid, 20, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<double> t = freezingPointF(fluid(c.type, c.percent));
        ASSERT_EQ(t.has_value(), c.freezingF.has_value()) << c.regime;
        if (t) {
            EXPECT_NEAR(*t, *c.freezingF, 1e-9) << c.regime;
        }
    }
}

// Percent by volume: 20 % by weight of propylene glycol (specific gravity
// 0.96527) is 20 / 0.96527 / (20 / 0.96527 + 80) = 20.5716 % by volume; read
// back, it freezes where 20 % by weight does. A brine's volume basis needs
// the specific gravity its page last set.
TEST(FluidFreezing, VolumeBasisReadsBackToWeight) {
    const double byVolume = 100.0 * (20 / 0.96527) / (20 / 0.96527 + 80);
    ASSERT_NEAR(byVolume, 20.5716, 1e-4);
    EXPECT_NEAR(*percentByWeightOf(fluid(4, byVolume, false)), 20.0, 1e-9);
    EXPECT_NEAR(*freezingPointF(fluid(4, byVolume, false)), 20.0 - 5.0 * 2.3 / 5.6, 1e-9);
    FluidAtConcentration brine = fluid(5, 10, false);
    EXPECT_FALSE(percentByWeightOf(brine).has_value());
    EXPECT_FALSE(freezingPointF(brine).has_value());
    brine.specificGravity = 1.0; // by volume and by weight alike
    EXPECT_NEAR(*percentByWeightOf(brine), 10.0, 1e-12);
}

// The glycols against a published table (ASHRAE Handbook, Fundamentals,
// aqueous glycol solutions, percent by mass): propylene glycol 10 % -3.3 C,
// 20 % -7.1 C, 30 % -12.7 C; ethylene glycol 10 % -3.2 C, 20 % -7.9 C. The
// program's tables stay within 3 F of them.
TEST(FluidFreezing, GlycolsNearThePublishedTable) {
    struct Case {
        int type;
        double percent;
        double publishedC;
    };
    for (const Case& c :
         {Case{4, 10, -3.3}, Case{4, 20, -7.1}, Case{4, 30, -12.7}, Case{3, 10, -3.2}, Case{3, 20, -7.9}}) {
        const std::optional<double> t = freezingPointF(fluid(c.type, c.percent));
        ASSERT_TRUE(t) << c.type << " " << c.percent;
        EXPECT_NEAR(*t, celsiusToF(c.publishedC), 3.0) << c.type << " " << c.percent;
    }
}

// A run is told of the lowest temperature below the freezing point, naming
// the fluid and its concentration, the freezing point, the temperature and
// what to change; at or above it, or for a fluid the tables cannot tell,
// nothing is said.
TEST(FluidFreezing, NoticeNamesTheFluidItsFreezingPointAndTheChange) {
    test::loadEngineeringTestTexts();
    const InputRule t = fahrenheit();
    const std::vector<FluidTemperature> temps = {
        {QStringLiteral("heat pump inlet temperature in heating"), 1.2},
        {QStringLiteral("heat pump outlet temperature in heating"), -4.5},
        {QStringLiteral("heat pump inlet temperature in cooling"), 55}};
    FluidAtConcentration water = fluid(0, 100);
    water.name = QStringLiteral("Water");
    const std::optional<QString> why =
        freezingFluidNotice(water, temps, QStringLiteral("Raise it."), t, false);
    ASSERT_TRUE(why);
    for (const char* part :
         {"Water", "32.0 °F", "heat pump outlet temperature in heating", "-4.5 °F", "Raise it."})
        EXPECT_TRUE(why->contains(QString::fromUtf8(part))) << part << ": " << why->toStdString();
    EXPECT_FALSE(why->contains(QStringLiteral("inlet temperature in heating"))) << why->toStdString();
    // In metric: -4.5 F is -20.3 C, water freezes at 0.0 C.
    const std::optional<QString> metric =
        freezingFluidNotice(water, temps, QStringLiteral("Raise it."), t, true);
    ASSERT_TRUE(metric);
    EXPECT_TRUE(metric->contains(QStringLiteral("-20.3 °C")) && metric->contains(QStringLiteral("0.0 °C")))
        << metric->toStdString();

    // Propylene glycol at 32 % by weight freezes at 5 F: -4.5 F is below, 1.2 F too.
    FluidAtConcentration glycol = fluid(4, 32.0);
    glycol.name = QStringLiteral("Propylene Glycol");
    const std::optional<QString> g = freezingFluidNotice(glycol, temps, QString(), t, false);
    ASSERT_TRUE(g);
    EXPECT_TRUE(g->contains(QStringLiteral("Propylene Glycol 32.0")) && g->contains(QStringLiteral("5.0 °F")))
        << g->toStdString();
    // Every temperature at or above the freezing point: nothing to say.
    EXPECT_FALSE(freezingFluidNotice(glycol, {{QStringLiteral("x"), 5.0}, {QStringLiteral("y"), 40}},
                                     QString(), t, false));
    // A fluid named by the designer, or stronger than the tables: not told.
    EXPECT_FALSE(freezingFluidNotice(fluid(kNamedFluid, 20), temps, QString(), t, false));
    EXPECT_FALSE(freezingFluidNotice(fluid(4, 40), temps, QString(), t, false));
}
