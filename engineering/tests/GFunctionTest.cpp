#include "engineering/GFunction.h"
#include "engineering/TemperaturePenalty.h"

#include "common/Folders.h"
#include "common/VbError.h"

#include <QFile>
#include <cmath>
#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::modGFunction;

namespace {
// H = 100 m, rb = 0.06 m, alpha = 1e-6 m2/s, bores 6 m apart.
constexpr double H = 100, rb = 0.06, alpha = 1e-6;

GFunctionTable sumGrid(int a, int b, double spacing) {
    BoreDistanceTable d;
    int n = 0;
    EXPECT_TRUE(BuildBoreDistances(d, a, b, spacing, false, {}, n));
    GFunctionTable t;
    t.redim();
    SumFiniteLineSource(nullptr, t, d, rb, H, alpha, n);
    return t;
}
// Row of ln(t/ts) = lambda.
int row(double lambda) {
    return static_cast<int>(std::lround(2 * (lambda + 15)));
}

class RecordingProgress : public GFunctionProgress {
public:
    std::vector<double> values;
    double minimum() const override { return 0; }
    void setValue(double v) override { values.push_back(v); }
};
} // namespace

TEST(GFunction, SingleBore) {
    const GFunctionTable t = sumGrid(1, 1, 6);
    EXPECT_EQ(t.value(0, 0), -15.0);
    EXPECT_EQ(t.value(40, 0), 5.0);
    for (int r = 41; r <= 50; ++r)
        EXPECT_FALSE(t.hasValue(r, 0) || t.hasValue(r, 1)) << r;
    EXPECT_NEAR(t.value(row(-15), 1), -0.7746, 5e-5);
    EXPECT_NEAR(t.value(row(-3), 1), 5.2254, 5e-5);
    EXPECT_NEAR(t.value(row(1), 1), 6.4142, 5e-5);
    EXPECT_NEAR(t.value(row(5), 1), 6.4195, 5e-5);
}

TEST(GFunction, TwoBoresAndASquare) {
    const GFunctionTable two = sumGrid(2, 1, 6);
    EXPECT_NEAR(two.value(row(-3), 1), 5.8457, 5e-5);
    EXPECT_NEAR(two.value(row(1), 1), 8.3124, 5e-5);
    EXPECT_NEAR(two.value(row(-7), 1), 3.2254, 5e-5) << "the pair does not count yet";
    const GFunctionTable four = sumGrid(2, 2, 6);
    EXPECT_NEAR(four.value(row(-3), 1), 6.4660, 5e-5);
    EXPECT_NEAR(four.value(row(1), 1), 11.7994, 5e-5);
}

// Bores at (0, 0), (0.2, 0) and (0, 0.29): the 0.29 m pair shares the 0.2 m
// response, while it counts only once t exceeds its own 0.29^2/alpha.
// Values by hand from the single-bore and pair formulas.
TEST(GFunction, CloseDistancesShareTheirRepresentative) {
    QFile f(documentsFile(QStringLiteral("\\Grid Files\\close.grd"), true));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("Metric\r\n0,0\r\n0.2,0\r\n0,0.29\r\n");
    f.close();
    BoreDistanceTable d;
    int n = 0;
    ASSERT_TRUE(BuildBoreDistances(d, 0, 0, 0, true, "close.grd", n));
    ASSERT_EQ(n, 3);
    GFunctionTable t;
    t.redim();
    SumFiniteLineSource(nullptr, t, d, rb, H, alpha, n);
    EXPECT_NEAR(t.value(row(-10), 1), 2.0730743, 1e-6);
    EXPECT_NEAR(t.value(row(-9), 1), 3.8909528, 1e-6);
}

TEST(GFunction, WholeCalculationInWindowUnits) {
    GFunctionTable t;
    int count = 0;
    RecordingProgress progress;
    const double ft = 0.304799;
    ASSERT_TRUE(CalculateGFunction(&progress, t, H / ft, alpha * 930001.85856, 2 * rb / ft, 2, 2, 6 / ft,
                                   false, {}, count));
    EXPECT_EQ(count, 4);
    EXPECT_NEAR(t.value(row(-3), 1), 6.4660, 5e-5);
    EXPECT_NEAR(t.value(row(1), 1), 11.7994, 5e-5);
    EXPECT_FALSE(t.hasValue(50, 1));
    ASSERT_FALSE(progress.values.empty());
    EXPECT_EQ(progress.values.front(), 0.0);
    EXPECT_EQ(progress.values.back(), 100.0);
    for (size_t i = 1; i < progress.values.size(); ++i)
        EXPECT_GE(progress.values[i], progress.values[i - 1]);
}

TEST(GFunction, CalculationsWithoutResult) {
    struct Case {
        double H, alpha, D;
        int a, b;
        CalcFailure failure;
    };
    const Case cases[] = {
        {300, 0, 0.5, 2, 2, CalcFailure::NonPositiveDiffusivity},
        {0, 1, 0.5, 2, 2, CalcFailure::NonPositiveDepth},
        {300, 1, 0, 2, 2, CalcFailure::NonPositiveDiameter},
        {300, 1, 0.5, 0, 3, CalcFailure::NoBores},
    };
    for (const Case& c : cases) {
        GFunctionTable t;
        t.redim();
        int count = 9;
        EXPECT_EQ(CalculateGFunction(nullptr, t, c.H, c.alpha, c.D, c.a, c.b, 20, false, {}, count).failure,
                  c.failure);
        EXPECT_FALSE(t.dimensioned());
    }
    // An empty grid file (unit word not recognised) gives no bores rather than a single-bore table.
    QFile f(documentsFile(QStringLiteral("\\Grid Files\\empty.grd"), true));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("Furlongs\r\n0,0\r\n");
    f.close();
    GFunctionTable t;
    int count = 9;
    EXPECT_EQ(CalculateGFunction(nullptr, t, 300, 1, 0.5, 1, 1, 20, true, "empty.grd", count).failure,
              CalcFailure::NoBores);
    EXPECT_EQ(CalculateGFunction(nullptr, t, 300, 1, 0.5, 1, 1, 20, true, "absent.grd", count).failure,
              CalcFailure::GridFileError);
}

namespace {
ModeValues gPenalty(double qa, ModeValues lengths, double k = 1.2, CalcStatus* status = nullptr,
                    bool fixed = false, double fixedLength = 0) {
    static const GFunctionTable table = sumGrid(2, 2, 6);
    ModeValues p{7, 7};
    const CalcStatus s = modCalculations::CalculateTemperaturePenaltyGFunction(
        30, 2, 2, 1.0, k, 10, qa, lengths, fixedLength, 6, fixed, p, table);
    if (status) *status = s;
    return p;
}
} // namespace

TEST(GFunctionPenalty, WorkedExample) {
    CalcStatus s;
    const ModeValues p = gPenalty(50, {1200, 1000}, 1.2, &s);
    EXPECT_TRUE(s.ok());
    EXPECT_NEAR(p[0], 32.81, 5e-3);
    EXPECT_NEAR(p[1], 39.37, 5e-3);
    // Second method: g from the table at lambda = ln(t/ts) of a 300 ft bore, by hand.
    const double ts = std::pow(300 * 0.3048, 2) / (9 * (1.0 / 930001.85856));
    const double lambda = std::log(10 * 365 * 24 * 3600.0 / ts);
    EXPECT_NEAR(lambda, -1.008, 5e-4);
    // Fixed length of 300 ft reads the same bore depth whatever the lengths.
    const ModeValues q = gPenalty(50, {1200, 1000}, 1.2, nullptr, true, 300);
    EXPECT_NEAR(q[0], p[0], 1e-12);
    EXPECT_NEAR(q[1], p[1], 1e-12);
}

TEST(GFunctionPenalty, LimitsAndZeros) {
    CalcStatus s;
    EXPECT_EQ(gPenalty(200, {1200, 1000}, 1.2, &s), (ModeValues{1000, 1000}));
    EXPECT_EQ(s.failure, CalcFailure::PenaltyOutOfRange);
    EXPECT_EQ(gPenalty(-200, {1200, 1000}), (ModeValues{1000, 1000})) << "1000 whatever the sign";
    const ModeValues one = gPenalty(50, {1200, 0});
    EXPECT_NEAR(one[0], 32.81, 5e-3);
    EXPECT_EQ(one[1], 0.0);
    EXPECT_EQ(gPenalty(50, {1200, 1000}, 0.0, &s), (ModeValues{0, 0}));
    EXPECT_EQ(s.failure, CalcFailure::NonPositiveConductivity);

    ModeValues p{};
    const GFunctionTable empty;
    EXPECT_EQ(modCalculations::CalculateTemperaturePenaltyGFunction(30, 2, 2, 1, 1.2, 10, 50, {1200, 1000}, 0,
                                                                    6, false, p, empty)
                  .failure,
              CalcFailure::NoGFunctionTable);
    const GFunctionTable table = sumGrid(2, 2, 6);
    try {
        (void)modCalculations::CalculateTemperaturePenaltyGFunction(30, 2, 2, 0.0, 1.2, 10, 50, {1200, 1000},
                                                                    0, 6, false, p, table);
        FAIL() << "a diffusivity of 0 has no time scale";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), 11);
    }
}
