#include "tools/core/Calculators.h"

#include <gtest/gtest.h>

using namespace cvn::tools;

namespace {

struct DiffusivityCase {
    const char* regime;
    SoilSample sample;
    double expected; // ft2/day, worked out by hand below
};

// k / (rho c) * 24 with rho and c weighted by moisture (water 62.4 lb/ft3, 1 Btu/(lb F)).
const DiffusivityCase diffusivityCases[] = {
    // dry: 1.3 / (100 * 0.2) * 24 = 31.2 / 20
    {"dry soil", {1.3, 0.2, 100, 0}, 1.56},
    // 10 %: c = (10 + 0.2 * 90) / 100 = 0.28; rho = (624 + 9000) / 100 = 96.24; 31.2 / 26.9472
    {"10 % moisture", {1.3, 0.2, 100, 10}, 31.2 / (96.24 * 0.28)},
    // saturated: c = 1, rho = 62.4; 31.2 / 62.4
    {"water only", {1.3, 0.2, 100, 100}, 0.5},
    {"no conductivity", {0, 0.2, 100, 0}, 0.0},
    {"no density and no specific heat", {1.3, 0, 0, 0}, 0.0},
    // above the result box's range: 900 * 24 / 20
    {"very high conductivity", {900, 0.2, 100, 0}, 1080.0},
};

TEST(Diffusivity, MoistureWeightedFormula) {
    for (const auto& c : diffusivityCases)
        EXPECT_NEAR(thermalDiffusivity(c.sample), c.expected, 1e-9) << c.regime;
    EXPECT_NEAR(thermalDiffusivity({1.3, 0.2, 100, 10}), 1.1578197, 1e-7);
}

TEST(FullLoadHours, TieTakesTheEarlierMonth) {
    const std::array<double, 12> months{5000,  8000,  12000, 15000, 20000, 25000,
                                        25000, 22000, 15000, 9000,  6000,  5000};
    // Sum 167000 kBtu over a 100 kBtu/h peak.
    const FullLoadHours r = equivalentFullLoadHours(100, months);
    ASSERT_TRUE(r.calculated);
    EXPECT_NEAR(r.hours, 1670.0, 1e-9);
    EXPECT_EQ(r.peakMonth, 6);
    // June: 25000 / (30 days * 100 * 24 h); July would give 25000 / 74400 = 0.3360215.
    EXPECT_NEAR(r.partLoadFactor, 25000.0 / 72000.0, 1e-12);
    EXPECT_NEAR(r.partLoadFactor, 0.3472222, 1e-7);
}

TEST(FullLoadHours, EqualMonthsAndNoPeak) {
    std::array<double, 12> months;
    months.fill(10000);
    const FullLoadHours r = equivalentFullLoadHours(100, months);
    EXPECT_NEAR(r.hours, 1200.0, 1e-9);
    EXPECT_EQ(r.peakMonth, 1);
    EXPECT_NEAR(r.partLoadFactor, 10000.0 / (31 * 100 * 24), 1e-12); // 0.1344086
    EXPECT_FALSE(equivalentFullLoadHours(0, months).calculated);
    EXPECT_FALSE(equivalentFullLoadHours(-5, months).calculated);
    // February has 28 days whatever the year.
    EXPECT_EQ(daysInMonth(2), 28);
}

TEST(PumpPower, HeadTimesFlowOverEfficiency) {
    // 50 ft * 100 gpm / (3960 * 0.8) = 5000 / 3168
    EXPECT_NEAR(requiredPumpPower(50, 100, 80), 1.5782828, 1e-7);
    EXPECT_NEAR(requiredPumpPower(50, 100, 80) * 0.74571, 1.1769413, 1e-7);
    // 100 % efficiency: 10000 ft * 10000 gpm / 3960
    EXPECT_NEAR(requiredPumpPower(10000, 10000, 100), 1.0e8 / 3960.0, 1e-6);
}

TEST(PastedLines, OneValuePerLineEnding) {
    EXPECT_TRUE(pastedLineValues(QStringLiteral("100")).isEmpty());
    EXPECT_EQ(pastedLineValues(QStringLiteral("100\r\n200\r\n300\r\n")), (QList<double>{100, 200, 300}));
    // Linux clipboards end lines in LF; the text after the last ending is not used.
    EXPECT_EQ(pastedLineValues(QStringLiteral("1.5\n 2x\nabc\nrest")), (QList<double>{1.5, 2, 0}));
    // A CR right after a CR is an empty line, not a stop.
    EXPECT_EQ(pastedLineValues(QStringLiteral("7\r\r8\r\n")), (QList<double>{7, 0, 8}));
    QString many;
    for (int i = 1; i <= 14; ++i)
        many += QString::number(i) + QStringLiteral("\r\n");
    EXPECT_EQ(pastedLineValues(many).size(), 12);
}

} // namespace
