#include "engineering/core/FluidEntry.h"

#include "common/core/VbError.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace cvn;

TEST(FluidEntryTest, DesignTemperatureBands) {
    struct Case {
        double t;
        int entry;
    };
    for (const Case& c : {Case{25, 4}, Case{30, 3}, Case{26, 4}, Case{29, 2}, Case{39, 1}, Case{46, 0},
                          Case{10, 6}, Case{50, 0}, Case{15, 6}, Case{22.5, 5}, Case{17.5, 6}})
        EXPECT_EQ(designTemperatureBandEntry(c.t), c.entry) << c.t;
    EXPECT_EQ(designTemperatureEntry(26), -1);
    EXPECT_EQ(freezingPointEntry(25), 2);
    EXPECT_EQ(freezingPointEntry(26), -1);
}

TEST(FluidEntryTest, ListTexts) {
    EXPECT_EQ(freezingPointTexts(true).last(), "-15.00");
    EXPECT_EQ(freezingPointTexts(false).first(), "32");
    EXPECT_EQ(designTemperatureTexts(true).first(), "10.00");
    EXPECT_EQ(designTemperatureRefreshTexts(true).at(2), "0");
    EXPECT_EQ(designTemperatureRefreshTexts(false).at(1), "40");
}

// 20 % by weight of methanol (specific gravity 0.7913): A = 20 / (0.7913 x 62.4),
// B = 80 / 62.4, volume share A / (A + B) = 24.0 %.
TEST(FluidEntryTest, WeightToVolume) {
    EXPECT_NEAR(percentByVolume(20, 0.7913), 24.0, 0.05);
    EXPECT_NEAR(percentByVolume(20, 0.7913), 100.0 * (20 / 0.7913) / (20 / 0.7913 + 80), 1e-12);
    EXPECT_DOUBLE_EQ(percentByVolume(100, 1.0), 100);
    // The pure antifreezes at 20 C: ethylene glycol 1.113 (CRC Handbook);
    // a brine by its anhydrous salt, sodium chloride 2.17; none for a fluid
    // named by the designer.
    EXPECT_EQ(*antifreezeSpecificGravity(3), 1.113);
    EXPECT_EQ(*antifreezeSpecificGravity(5), 2.17);
    EXPECT_FALSE(antifreezeSpecificGravity(kNamedFluid).has_value());
}

// The share by volume worked out as w/g over (w/g + 100 - w), the water's
// density cancelling: 20 % methanol -> 25.2749 / 105.2749 = 24.0085 %.
TEST(FluidEntryTest, WeightToVolumeByCase) {
    struct Case {
        const char* what;
        double byWeight, gravity, byVolume;
    };
    const Case cases[] = {
        {"methanol 20 %", 20, 0.7913, 24.008451},
        {"ethylene glycol 30 %", 30, 1.09678, 28.096570},
        {"propylene glycol 11.3 %", 11.3, 0.96527, 11.659167},
        {"ethanol 34.2 %", 34.2, 0.7892, 39.707714},
        {"no antifreeze", 0, 0.7913, 0},
        {"all antifreeze", 100, 0.7913, 100},
        {"gravity 0, not known: water's", 20, 0, 20},
        {"gravity 0 and no antifreeze", 0, 0, 0},
        {"negative gravity: water's", 20, -1, 20},
    };
    for (const Case& c : cases) {
        const double v = percentByVolume(c.byWeight, c.gravity);
        EXPECT_TRUE(std::isfinite(v)) << c.what;
        EXPECT_NEAR(v, c.byVolume, 1e-6) << c.what;
    }
}

TEST(FluidEntryTest, WaterProperties) {
    FluidState s{1.0, 62.4, 3.73849e-05, true};
    // Water at 40 F: built-in viscosity and specific heat, density 62.42.
    auto r = lookUpFluidProperties(0, 0, 1, s, 100.0);
    EXPECT_TRUE(r.dataFound);
    EXPECT_EQ(r.density, 62.42);
    EXPECT_EQ(r.viscosity, 3.2345238016e-05);
    EXPECT_EQ(r.specificHeat, 1.005);
    // Water at 30 F: no data; plain water's values held in place of the
    // properties (neither the marker nor an earlier choice's).
    r = lookUpFluidProperties(0, 0, 3, FluidState{0.9, 64.9, 8e-5, true}, 100.0);
    EXPECT_FALSE(r.dataFound);
    EXPECT_EQ(r.density, water::Density);
    EXPECT_EQ(r.viscosity, water::Viscosity);
    EXPECT_EQ(r.specificHeat, water::SpecificHeat);
    // An antifreeze at the 32 F entry takes water at 32 F; so does a named fluid.
    for (int fluid : {3, kNamedFluid}) {
        r = lookUpFluidProperties(fluid, 0, 5, s, 0.0);
        EXPECT_EQ(r.specificHeat, 1.007);
        EXPECT_EQ(r.viscosity, 3.732142848e-05);
        EXPECT_EQ(r.density, 62.42);
    }
    // A named fluid below 32 F is not in the tables.
    EXPECT_THROW(lookUpFluidProperties(kNamedFluid, 3, 2, s, 20.0), VbError);
}

// Every automatic entry of the lists (fluid, basis, freezing point entry,
// design temperature entry): either the tables give its strength properties
// a liquid can have, thicker as it cools, or it finds none, holds plain
// water's values in their place (never the tables' marker, never another
// choice's) and a Calculate is refused naming the choice.
TEST(FluidEntryTest, EveryChoiceHasSoundPropertiesOrIsRefused) {
    int found = 0, refused = 0;
    for (int fluid = 1; fluid < kNamedFluid; ++fluid)
        for (bool byWeight : {true, false}) {
            if (!byWeight && !antifreezeSpecificGravity(fluid)) continue;
            for (int e = 1; e < int(kFreezingPointsF.size()); ++e) {
                std::optional<double> warmerViscosity;
                for (int t = 0; t < int(kDesignTemperaturesF.size()); ++t) {
                    const FluidAtConcentration f{fluid, QString(), automaticPercent(fluid, e, byWeight),
                                                 byWeight, antifreezeSpecificGravity(fluid).value_or(0)};
                    const QString what = QStringLiteral("fluid %1 %2 entry %3 at %4 F")
                                             .arg(fluid)
                                             .arg(byWeight ? "by weight" : "by volume")
                                             .arg(e)
                                             .arg(kDesignTemperaturesF[size_t(t)]);
                    const FluidState s = lookUpFluidProperties(f, e, t, FluidState{0.5, 99.0, -99.0, true});
                    const std::optional<QString> refusal = noFluidDataRefusal(
                        f, true, kFreezingPointsF[size_t(e)], kDesignTemperaturesF[size_t(t)]);
                    EXPECT_EQ(
                        noFluidData(f, true, kFreezingPointsF[size_t(e)], kDesignTemperaturesF[size_t(t)]),
                        !s.dataFound)
                        << qPrintable(what);
                    EXPECT_FALSE(noFluidDataRefusal(f, false, kFreezingPointsF[size_t(e)],
                                                    kDesignTemperaturesF[size_t(t)]))
                        << "manual entry types its own values";
                    if (s.dataFound) {
                        ++found;
                        EXPECT_FALSE(refusal) << qPrintable(what);
                        // Water at 32 F (1.7e-5 lbf s/ft2 at 100 F) up to a
                        // strong glycol near freezing; denser than methanol,
                        // lighter than brine; below water's heat capacity.
                        EXPECT_GT(s.viscosity, 1.5e-5) << qPrintable(what);
                        EXPECT_LT(s.viscosity, 5e-4) << qPrintable(what);
                        EXPECT_GT(s.density, 55.0) << qPrintable(what);
                        EXPECT_LT(s.density, 80.0) << qPrintable(what);
                        EXPECT_GT(s.specificHeat, 0.7) << qPrintable(what);
                        EXPECT_LT(s.specificHeat, 1.05) << qPrintable(what);
                        if (warmerViscosity) EXPECT_GE(s.viscosity, *warmerViscosity) << qPrintable(what);
                        warmerViscosity = s.viscosity;
                    } else {
                        ++refused;
                        ASSERT_TRUE(refusal) << qPrintable(what);
                        EXPECT_TRUE(refusal->contains(QLatin1String("No Data Available")))
                            << qPrintable(what);
                        EXPECT_TRUE(refusal->contains(QLatin1String("design temperature")))
                            << qPrintable(what);
                        EXPECT_EQ(s.viscosity, water::Viscosity) << qPrintable(what);
                        EXPECT_EQ(s.density, water::Density) << qPrintable(what);
                        EXPECT_EQ(s.specificHeat, water::SpecificHeat) << qPrintable(what);
                    }
                }
            }
        }
    EXPECT_GT(found, 0);
    EXPECT_GT(refused, 0);
}

// A fluid getting colder never gets lighter: for every antifreeze and brine,
// at every freezing point its automatic entry offers and in both bases, the
// density looked up at each design temperature is at least that of the next
// warmer one wherever the tables give both. (A strength whose weaker
// neighbouring row had frozen took another row: ethanol at 5 F went from
// 61.29 lb/ft3 at 30 F to the 60.77 of the strongest row at 25 F.)
TEST(FluidEntryTest, ColderIsNeverLighter) {
    int pairs = 0;
    for (int f = 1; f < kNamedFluid; ++f)
        for (int e = 1; e < int(kFreezingPointsF.size()); ++e)
            for (const bool byWeight : {true, false}) {
                const FluidAtConcentration fluid{f, QString(), automaticPercent(f, e, byWeight), byWeight, 0};
                for (int d = 1; d < int(kDesignTemperaturesF.size()); ++d) {
                    const FluidState warmer = lookUpFluidProperties(fluid, e, d - 1, FluidState{});
                    const FluidState colder = lookUpFluidProperties(fluid, e, d, FluidState{});
                    if (!warmer.dataFound || !colder.dataFound) continue;
                    ++pairs;
                    EXPECT_GE(colder.density, warmer.density)
                        << "fluid " << f << " at " << kFreezingPointsF[size_t(e)] << " F, " << fluid.percent
                        << (byWeight ? " % by weight, " : " % by volume, ") << kDesignTemperaturesF[size_t(d)]
                        << " F";
                }
            }
    EXPECT_GT(pairs, 200);
}
