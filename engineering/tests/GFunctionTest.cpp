#include "engineering/core/GFunction.h"
#include "engineering/core/DistanceSlabs.h"

#include "TestTexts.h"
#include "engineering/core/TemperaturePenalty.h"
#include "engineering/tests/FieldShapes.h"

#include "common/core/Folders.h"
#include "common/core/VbError.h"

#include <QFile>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <thread>
#include <vector>

using namespace cvn;
using namespace cvn::modGFunction;

namespace {
// H = 100 m, rb = 0.06 m, alpha = 1e-6 m2/s, bores 6 m apart.
constexpr double H = 100, rb = 0.06, alpha = 1e-6;

GFunctionTable sumGrid(int a, int b, double spacing) {
    BoreField field;
    EXPECT_TRUE(BuildBoreField(field, a, b, spacing, false, {}));
    GFunctionTable t;
    t.redim();
    SumFiniteLineSource(nullptr, t, field, rb, H, alpha);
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

namespace {
// Second method for the pair response: the finite line source written as the
// point-source response erfc(d / sqrt(4 alpha t)) / d, integrated over both
// lines (source 0..H, mirror line -H..0 with opposite sign) and averaged over
// the receiving line. Over two lines of length H the double integral of a
// function of z - z' is the single integral of (H - |w|) over w = z - z', and
// of a function of z + z' that of min(w, 2H - w); each is then integrated by
// adaptive Gauss-Kronrod (7-15) to 1e-12 relative. H = 1: rho = r/H, and
// sqrt(4 alpha t)/H = (2/3) exp(lambda/2) at t = exp(lambda) ts.
constexpr double kronrodNode[8] = {0.991455371120812639206854697526329, 0.949107912342758524526189684047851,
                                   0.864864423359769072789712788640926, 0.741531185599394439863864773280788,
                                   0.586087235467691130294144845693013, 0.405845151377397166906606412076961,
                                   0.207784955007898467600689403773245, 0.0};
constexpr double kronrodWeight[8] = {
    0.022935322010529224963732008058970, 0.063092092629978553290700663189204,
    0.104790010322250183839876322541518, 0.140653259715525918745189590510238,
    0.169004726639267902826583426598550, 0.190350578064785409913256402421014,
    0.204432940075298892414161999234649, 0.209482141084727828012999174891714};
constexpr double gaussWeight[4] = {0.129484966168869693270611432679082, 0.279705391489276667901467771423780,
                                   0.381830050505118944950369775488975, 0.417959183673469387755102040816327};

template <class F> double adaptive(const F& f, double a, double b, int depth = 0) {
    const double half = (b - a) / 2, mid = (a + b) / 2;
    double kronrod = kronrodWeight[7] * f(mid), gauss = gaussWeight[3] * f(mid);
    for (int i = 0; i < 7; ++i) {
        const double sum = f(mid - half * kronrodNode[i]) + f(mid + half * kronrodNode[i]);
        kronrod += kronrodWeight[i] * sum;
        if (i % 2 == 1) gauss += gaussWeight[i / 2] * sum;
    }
    kronrod *= half;
    gauss *= half;
    if (std::fabs(kronrod - gauss) <= 1e-12 * std::fabs(kronrod) || depth > 40) return kronrod;
    return adaptive(f, a, mid, depth + 1) + adaptive(f, mid, b, depth + 1);
}

// Integral over [a, b] in pieces that start at the scale of the integrand's
// peak near w = 0 and double outwards.
template <class F> double pieces(const F& f, double a, double b, double first) {
    double sum = 0, x = a, step = first;
    while (x < b) {
        const double next = std::min(b, x + step);
        sum += adaptive(f, x, next);
        x = next;
        step *= 2;
    }
    return sum;
}

double referencePair(double rho, double lambda) {
    const double sigma = 2.0 / 3.0 * std::exp(lambda / 2);
    const auto F = [&](double w) {
        const double d = std::hypot(rho, w);
        return std::erfc(d / sigma) / d;
    };
    // Beyond rho + 8 sigma the point response is below exp(-64) of its value at rho.
    const double cut = std::sqrt(std::pow(rho + 8 * sigma, 2) - rho * rho);
    const double first = std::min(rho, sigma) / 4;
    const double real = 2 * pieces([&](double w) { return (1 - w) * F(w); }, 0, std::min(1.0, cut), first);
    double image = pieces([&](double w) { return w * F(w); }, 0, std::min(1.0, cut), first);
    if (cut > 1) image += pieces([&](double w) { return (2 - w) * F(w); }, 1, std::min(2.0, cut), first);
    return (real - image) / 2;
}

// The same lines once the heat has settled (erfc = 1), by hand:
// 1/2 [2 int_0^1 (1 - w)/d dw - int_0^1 w/d dw - int_1^2 (2 - w)/d dw], d = sqrt(rho^2 + w^2).
double steadyPair(double rho) {
    const auto root = [rho](double w) { return std::sqrt(rho * rho + w * w); };
    const double real = 2 * (std::asinh(1 / rho) - (root(1) - rho));
    const double image =
        (root(1) - rho) + 2 * (std::asinh(2 / rho) - std::asinh(1 / rho)) - (root(2) - root(1));
    return (real - image) / 2;
}

double timeOf(double lambda) {
    return std::exp(lambda) * H * H / (9 * alpha);
}
} // namespace

TEST(GFunction, PairResponseMatchesTheLineIntegral) {
    // From before the heat reaches the next bore (ln(t/ts) = -10) to late
    // times, from bores 1 m apart on 100 m to bores three depths apart.
    const double lambdas[] = {-10, -7, -5, -3, -1, 0, 1, 3, 5};
    const double ratios[] = {0.01, 0.03, 0.1, 0.3, 0.6, 1, 2, 3};
    for (double lambda : lambdas)
        for (double rho : ratios) {
            const double expected = referencePair(rho, lambda);
            EXPECT_NEAR(BorePairGValue(rho * H, H, timeOf(lambda), alpha), expected, 1e-4 * expected)
                << "r/H " << rho << " at " << lambda;
        }
    // Settled: the steady finite line, by hand.
    for (double rho : {0.001, 0.01, 0.1, 1.0, 3.0})
        EXPECT_NEAR(BorePairGValue(rho * H, H, timeOf(20), alpha), steadyPair(rho), 1e-9 * steadyPair(rho))
            << rho;
    EXPECT_EQ(BorePairGValue(6, H, 0, alpha), 0.0) << "no heat has left the source";
}

TEST(GFunction, PairResponseFallsWithDistanceAtEveryTime) {
    for (int row = 0; row <= 40; ++row) {
        const double t = timeOf(-15 + row / 2.0);
        double previous = BorePairGValue(0.06, H, t, alpha);
        for (double r = 0.5; r <= 400; r *= 1.25) {
            const double value = BorePairGValue(r, H, t, alpha);
            if (previous > 0)
                EXPECT_LT(value, previous) << r << " m at row " << row;
            else
                EXPECT_EQ(value, 0.0) << r << " m at row " << row;
            previous = value;
        }
    }
}

// Two bores 6 m apart: each sees the other; a 2 x 2 square at 6 m: each bore
// sees two at 6 m and one at 6 sqrt(2) m. The neighbours count from the
// start: no cutoff before t = d^2/alpha.
TEST(GFunction, TwoBoresAndASquare) {
    const GFunctionTable two = sumGrid(2, 1, 6);
    const GFunctionTable four = sumGrid(2, 2, 6);
    for (double lambda : {-7.0, -3.0, 1.0, 5.0}) {
        const double single = SingleBoreGValue(rb, H, timeOf(lambda), alpha, lambda);
        const double near = referencePair(0.06, lambda),
                     diagonal = referencePair(0.06 * std::sqrt(2.0), lambda);
        EXPECT_NEAR(two.value(row(lambda), 1), single + near, 1e-9) << lambda;
        EXPECT_NEAR(four.value(row(lambda), 1), single + 2 * near + diagonal, 1e-9) << lambda;
    }
    EXPECT_GT(two.value(row(-7), 1), SingleBoreGValue(rb, H, timeOf(-7), alpha, -7))
        << "the pair counts already";
}

// A sizing sums one field again and again at other depths, and the program
// sums other fields between: each sum is that of its own bores, whatever
// was summed before it (two bores 6 m apart as a grid and as a grid file
// would give them, 7 m apart, the same again, a square).
TEST(GFunction, EachSumIsThatOfItsOwnBoresWhateverCameBefore) {
    struct Case {
        const char* what;
        std::vector<std::array<double, 2>> bores; // m
        bool grid;
        double near, diagonal; // pairs a bore has at 1 and sqrt(2) times the first distance
        double distance;       // m
    };
    const Case cases[] = {
        {"two bores 6 m apart, a grid", {{0, 0}, {6, 0}}, true, 1, 0, 6},
        {"two bores 6 m apart, a grid file", {{0, 0}, {6, 0}}, false, 1, 0, 6},
        {"two bores 7 m apart", {{0, 0}, {7, 0}}, false, 1, 0, 7},
        {"two bores 7 m apart again", {{0, 0}, {7, 0}}, false, 1, 0, 7},
        {"two bores 6 m apart again", {{0, 0}, {6, 0}}, true, 1, 0, 6},
        {"a 2 x 2 square at 6 m", {{0, 0}, {6, 0}, {0, 6}, {6, 6}}, true, 2, 1, 6},
        {"one bore moved 1 m", {{0, 0}, {6, 0}, {0, 6}, {7, 6}}, false, -1, -1, 6},
    };
    for (const Case& c : cases) {
        BoreField field;
        field.count = static_cast<int>(c.bores.size());
        for (const auto& b : c.bores)
            field.coordinates.push_back({b[0], b[1], 0.0});
        field.coordinates.push_back({0.0, 0.0, 0.0});
        if (c.grid) {
            field.columns = 2;
            field.rows = field.count / 2;
            field.spacing = c.distance;
        }
        GFunctionTable t;
        t.redim();
        SumFiniteLineSource(nullptr, t, field, rb, H, alpha);
        for (double lambda : {-7.0, -3.0, 1.0, 5.0}) {
            const double single = SingleBoreGValue(rb, H, timeOf(lambda), alpha, lambda);
            if (c.near < 0) {
                // Pairs at 6, 6, sqrt(85), sqrt(72), sqrt(37) and 7 m; the sqrt(37) = 6.08 m
                // pair lies within 0.1 m of the first 6 m pair and takes its response.
                const double d[] = {6, 6, std::sqrt(85.0), std::sqrt(72.0), 6, 7};
                double pairs = 0;
                for (double x : d)
                    pairs += 2 * referencePair(x / H, lambda);
                EXPECT_NEAR(t.value(row(lambda), 1), single + pairs / 4, 1e-9) << c.what << ", " << lambda;
                continue;
            }
            const double expected = single + c.near * referencePair(c.distance / H, lambda) +
                                    c.diagonal * referencePair(c.distance * std::sqrt(2.0) / H, lambda);
            EXPECT_NEAR(t.value(row(lambda), 1), expected, 1e-9) << c.what << ", " << lambda;
        }
    }
}

// Bores at (0, 0), (0.2, 0) and (0, 0.29): the 0.29 m pair shares the 0.2 m
// response; the 0.352 m pair is a distance of its own.
TEST(GFunction, CloseDistancesShareTheirRepresentative) {
    QFile f(documentsFile(QStringLiteral("\\Grid Files\\close.grd"), true));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("Metric\r\n0,0\r\n0.2,0\r\n0,0.29\r\n");
    f.close();
    BoreField field;
    ASSERT_TRUE(BuildBoreField(field, 0, 0, 0, true, "close.grd"));
    ASSERT_EQ(field.count, 3);
    GFunctionTable t;
    t.redim();
    SumFiniteLineSource(nullptr, t, field, rb, H, alpha);
    for (double lambda : {-10.0, -9.0, -3.0, 2.0}) {
        const double expected =
            SingleBoreGValue(rb, H, timeOf(lambda), alpha, lambda) +
            (4 * referencePair(0.002, lambda) + 2 * referencePair(std::hypot(0.2, 0.29) / H, lambda)) / 3;
        EXPECT_NEAR(t.value(row(lambda), 1), expected, 1e-9) << lambda;
    }
}

// Square fields at 6 m: more bores respond more at every time. The late
// growth of a 10 x 10 field (ln(t/ts) 3 to 5) against the superposition of
// the second method over its distinct distances.
TEST(GFunction, SquareFieldsGrowWithTheirBores) {
    std::vector<GFunctionTable> fields;
    for (int a : {1, 2, 3, 5, 10})
        fields.push_back(sumGrid(a, a, 6));
    for (size_t f = 1; f < fields.size(); ++f)
        for (int r = 0; r <= 40; ++r) {
            if (r >= row(-7))
                EXPECT_GT(fields[f].value(r, 1), fields[f - 1].value(r, 1)) << f << " row " << r;
            else
                EXPECT_GE(fields[f].value(r, 1), fields[f - 1].value(r, 1)) << f << " row " << r;
        }

    std::map<int, int> pairs; // (i^2 + j^2) of the bore offsets -> ordered pairs
    for (int p = 0; p < 100; ++p)
        for (int q = 0; q < 100; ++q)
            if (p != q) {
                const int dx = p % 10 - q % 10, dy = p / 10 - q / 10;
                ++pairs[dx * dx + dy * dy];
            }
    std::map<double, double> reference;
    for (double lambda : {3.0, 5.0}) {
        double g = SingleBoreGValue(rb, H, timeOf(lambda), alpha, lambda);
        for (const auto& [squared, count] : pairs)
            g += count * referencePair(6 * std::sqrt(squared) / H, lambda) / 100;
        reference[lambda] = g;
        EXPECT_NEAR(fields.back().value(row(lambda), 1), g, 1e-6 * g) << lambda;
    }
    const double growth = fields.back().value(row(5), 1) - fields.back().value(row(3), 1);
    EXPECT_NEAR(growth, reference[5] - reference[3], 1e-4 * (reference[5] - reference[3]));
    // A large field still warms between the two times, more than a small one.
    const double smallGrowth = fields[1].value(row(5), 1) - fields[1].value(row(3), 1);
    EXPECT_GT(growth, 5 * smallGrowth);
}

TEST(GFunction, WholeCalculationInWindowUnits) {
    GFunctionTable t;
    int count = 0;
    RecordingProgress progress;
    const double ft = 0.304799;
    ASSERT_TRUE(CalculateGFunction(&progress, t, H / ft, alpha * 930001.85856, 2 * rb / ft, 2, 2, 6 / ft,
                                   false, {}, count));
    EXPECT_EQ(count, 4);
    const GFunctionTable metric = sumGrid(2, 2, 6);
    for (int r = 0; r <= 40; ++r)
        EXPECT_NEAR(t.value(r, 1), metric.value(r, 1), 1e-9) << r;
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
    // A grid file whose unit word is not recognised is refused, saying which
    // line, rather than read as no bores or a single-bore table.
    cvn::test::loadEngineeringTestTexts();
    QFile f(documentsFile(QStringLiteral("\\Grid Files\\empty.grd"), true));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("Furlongs\r\n0,0\r\n");
    f.close();
    GFunctionTable t;
    int count = 9;
    const CalcStatus refused =
        CalculateGFunction(nullptr, t, 300, 1, 0.5, 1, 1, 20, true, "empty.grd", count);
    EXPECT_EQ(refused.failure, CalcFailure::GridFileError);
    EXPECT_TRUE(
        refused.message().contains(QStringLiteral("line 1: The unit line must be English or Metric.")))
        << refused.message().toStdString();
    EXPECT_FALSE(t.dimensioned());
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

namespace {
// The penalty by hand from the 2 x 2 table: g interpolated linearly between
// the two rows around ln(t/ts) of a 300 ft bore, taken at the 30 ft radius.
double penaltyByHand(double qa, double length, double k = 1.2) {
    static const GFunctionTable table = sumGrid(2, 2, 6);
    const double ts = std::pow(300 * 0.3048, 2) / (9 * (1.0 / 930001.85856));
    const double lambda = std::log(10 * 365 * 24 * 3600.0 / ts);
    const int c = static_cast<int>(std::floor(2 * (lambda + 15)));
    const double share = (lambda - table.value(c, 0)) / 0.5;
    const double g = (1 - share) * table.value(c, 1) + share * table.value(c + 1, 1);
    const double gr = g - std::log(30 / (6.0 / 24));
    return 1000 * qa * gr / (2 * 3.14159265359 * k * length);
}
} // namespace

TEST(GFunctionPenalty, WorkedExample) {
    CalcStatus s;
    const ModeValues p = gPenalty(50, {1200, 1000}, 1.2, &s);
    EXPECT_TRUE(s.ok());
    EXPECT_NEAR(p[0], penaltyByHand(50, 1200), 1e-9);
    EXPECT_NEAR(p[1], penaltyByHand(50, 1000), 1e-9);
    EXPECT_NEAR(p[0] * 1200, p[1] * 1000, 1e-9) << "inversely proportional to the length";
    const double ts = std::pow(300 * 0.3048, 2) / (9 * (1.0 / 930001.85856));
    EXPECT_NEAR(std::log(10 * 365 * 24 * 3600.0 / ts), -1.008, 5e-4);
    // Fixed length of 300 ft reads the same bore depth whatever the lengths.
    const ModeValues q = gPenalty(50, {1200, 1000}, 1.2, nullptr, true, 300);
    EXPECT_NEAR(q[0], p[0], 1e-12);
    EXPECT_NEAR(q[1], p[1], 1e-12);
}

TEST(GFunctionPenalty, LimitsAndZeros) {
    CalcStatus s;
    EXPECT_EQ(gPenalty(200, {1200, 1000}, 1.2, &s), (ModeValues{1000, 1000}));
    EXPECT_EQ(s.failure, CalcFailure::PenaltyOutOfRange);
    {
        // The values before the replacement, for the length solve.
        ModeValues p{}, unclamped{};
        (void)modCalculations::CalculateTemperaturePenaltyGFunction(
            30, 2, 2, 1.0, 1.2, 10, 200, {1200, 1000}, 0, 6, false, p, sumGrid(2, 2, 6), &unclamped);
        EXPECT_EQ(p, (ModeValues{1000, 1000}));
        EXPECT_NEAR(unclamped[0], penaltyByHand(200, 1200), 1e-9);
        EXPECT_NEAR(unclamped[1], penaltyByHand(200, 1000), 1e-9);
        ASSERT_GT(std::fabs(unclamped[1]), 100.0);
    }
    EXPECT_EQ(gPenalty(-200, {1200, 1000}), (ModeValues{1000, 1000})) << "1000 whatever the sign";
    const ModeValues one = gPenalty(50, {1200, 0});
    EXPECT_NEAR(one[0], penaltyByHand(50, 1200), 1e-9);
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

namespace {
// Second method for the grouping: every pair i < j in turn, row by row, takes
// the first listed representative within 0.1 m, found by a plain scan.
std::vector<DistanceGroup> groupPairByPair(const BoreField& field) {
    std::vector<DistanceGroup> groups;
    for (int i = 0; i < field.count; ++i)
        for (int j = i + 1; j < field.count; ++j) {
            const auto& p = field.coordinates[static_cast<size_t>(i)];
            const auto& q = field.coordinates[static_cast<size_t>(j)];
            const double d = std::sqrt((p[1] - q[1]) * (p[1] - q[1]) + (p[0] - q[0]) * (p[0] - q[0]));
            size_t k = 0;
            while (k < groups.size() && !(std::fabs(d - groups[k].distance) < 0.1))
                ++k;
            if (k == groups.size()) groups.push_back({d, 0.0});
            groups[k].orderedPairs += 2;
        }
    return groups;
}
} // namespace

// A grid is grouped by its offsets, a grid file pair by pair: both give the
// representatives, their order and their pair counts that a plain pass over
// every pair gives, also where spacings below 0.1 m merge neighbouring
// distances and where sqrt(2) and whole multiples of the spacing fall close.
TEST(GFunction, GroupsByOffsetAreThoseOfEveryPair) {
    struct Case {
        int a, b;
        double spacing;
    };
    const Case cases[] = {{1, 1, 6},    {2, 1, 6},    {1, 7, 6},     {3, 2, 6},     {5, 5, 6},   {12, 7, 4.5},
                          {9, 9, 0.05}, {8, 3, 0.07}, {6, 6, 0.099}, {10, 4, 0.15}, {7, 11, 0.3}};
    for (const Case& c : cases) {
        BoreField grid;
        ASSERT_TRUE(BuildBoreField(grid, c.a, c.b, c.spacing, false, {}));
        ASSERT_EQ(grid.count, c.a * c.b);
        const std::vector<DistanceGroup> expected = groupPairByPair(grid);
        EXPECT_EQ(GroupBoreDistances(grid), expected) << c.a << " x " << c.b << " at " << c.spacing;
        BoreField streamed = grid; // the same bores as a grid file would give them
        streamed.columns = streamed.rows = 0;
        EXPECT_EQ(GroupBoreDistances(streamed), expected) << c.a << " x " << c.b << " at " << c.spacing;
        double pairs = 0;
        for (const DistanceGroup& g : expected)
            pairs += g.orderedPairs;
        EXPECT_EQ(pairs, double(c.a * c.b) * (c.a * c.b - 1));
    }
}

// Fields with no grid shape (as a grid file gives them) take their groups
// through a table of the representatives' reaches: the representatives, their order and
// their pair counts are still those of the plain pass. The cases put many
// distances on and about the 0.1 m reach of a representative (bores on a
// 5 cm lattice, a few micrometres off it), bores on top of each other,
// bores spread over kilometres, and fields so wide that no table is kept.
TEST(GFunction, IrregularFieldsGroupAsEveryPairDoes) {
    struct Case {
        const char* what;
        int bores;
        double spread, lattice, jitter; // m
    };
    const Case cases[] = {{"jittered 20 ft grid", 400, 6.096, 0.0, 1.8},
                          {"5 cm lattice", 300, 3.0, 0.05, 0.0},
                          {"5 cm lattice, micrometres off", 300, 3.0, 0.05, 2e-6},
                          {"1 mm lattice", 250, 0.5, 0.001, 0.0},
                          {"bores on top of each other", 120, 0.2, 0.1, 0.0},
                          {"random over 3 km", 150, 250.0, 0.0, 250.0},
                          {"random over 33 km, a table of 470 000 buckets", 120, 3000.0, 0.0, 3000.0},
                          {"wide: cells coarser than 0.1 m", 150, 1.0e6, 0.0, 3.0e5}};
    for (const Case& c : cases) {
        BoreField field;
        field.count = c.bores;
        field.coordinates.assign(static_cast<size_t>(c.bores) + 1, {0.0, 0.0, 0.0});
        uint32_t state = 2024;
        const auto uniform = [&state] {
            state = state * 1664525u + 1013904223u;
            return static_cast<double>(state >> 8) / 16777216.0 - 0.5;
        };
        const int columns = static_cast<int>(std::ceil(std::sqrt(c.bores)));
        for (int k = 0; k < c.bores; ++k) {
            double x = (k % columns) * c.spread + uniform() * c.jitter;
            double y = (k / columns) * c.spread + uniform() * c.jitter;
            if (c.lattice > 0.0) {
                x = std::round((uniform() + 0.5) * c.spread * columns / c.lattice) * c.lattice +
                    uniform() * c.jitter;
                y = std::round((uniform() + 0.5) * c.spread * columns / c.lattice) * c.lattice +
                    uniform() * c.jitter;
            }
            field.coordinates[static_cast<size_t>(k)] = {x, y, 0.0};
        }
        const std::vector<DistanceGroup> groups = GroupBoreDistances(field);
        EXPECT_EQ(groups, groupPairByPair(field)) << c.what;
        EXPECT_GT(groups.size(), 1u) << c.what;
    }
}

// The first rows of a field may reach few of the distances of its other
// pairs: bores on top of each other listed first, then bores on a circle
// about them or a tight grid far off (nearly every later pair lists a
// distance of its own), or two far bores listed last, whose pairs alone
// list new distances, many of them within 0.1 m of each other. The groups
// are still those of the plain pass, in its order.
TEST(GFunction, FieldsWhoseFirstRowsReachFewDistancesGroupAsEveryPairDoes) {
    uint32_t state = 77;
    const auto uniform = [&state] { // 0..1
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / 16777216.0;
    };
    const auto pileThen = [](const std::vector<std::array<double, 3>>& rest) {
        BoreField f;
        f.coordinates.assign(20, {0.0, 0.0, 0.0});
        f.coordinates.insert(f.coordinates.end(), rest.begin(), rest.end());
        return f;
    };
    std::vector<std::array<double, 3>> circle, farGrid, spread;
    for (int k = 0; k < 300; ++k)
        circle.push_back({500.0 * std::cos(k * 0.0209), 500.0 * std::sin(k * 0.0209), 0.0});
    for (int k = 0; k < 400; ++k)
        farGrid.push_back({10000.0 + (k % 20) * 5.0, (k / 20) * 5.0, 0.0});
    for (int k = 0; k < 700; ++k) {
        const double u = uniform();
        spread.push_back({20.0 * u, 20.0 * uniform(), 0.0});
    }
    BoreField twoLast;
    twoLast.coordinates = spread;
    twoLast.coordinates.push_back({5000.0, 0.0, 0.0});
    twoLast.coordinates.push_back({0.0, 5000.0, 0.0});
    const std::pair<const char*, BoreField> cases[] = {{"a pile, then a circle about it", pileThen(circle)},
                                                       {"a pile, then a grid 10 km off", pileThen(farGrid)},
                                                       {"two far bores listed last", twoLast}};
    for (auto [what, field] : cases) {
        field.count = static_cast<int>(field.coordinates.size());
        field.coordinates.push_back({0.0, 0.0, 0.0});
        const std::vector<DistanceGroup> groups = GroupBoreDistances(field);
        EXPECT_EQ(groups, groupPairByPair(field)) << what;
        EXPECT_GT(groups.size(), 250u) << what;
    }
}

namespace {
// The plain pass as groupPairByPair takes it, each distance's first
// representative within 0.1 m found among those listed by their distance.
std::vector<DistanceGroup> groupPairByPairByDistance(const BoreField& field) {
    std::vector<DistanceGroup> groups;
    std::multimap<double, size_t> listed;
    for (int i = 0; i < field.count; ++i)
        for (int j = i + 1; j < field.count; ++j) {
            const auto& p = field.coordinates[static_cast<size_t>(i)];
            const auto& q = field.coordinates[static_cast<size_t>(j)];
            const double d = std::sqrt((p[1] - q[1]) * (p[1] - q[1]) + (p[0] - q[0]) * (p[0] - q[0]));
            size_t k = groups.size();
            for (auto it = listed.lower_bound(d - 0.2); it != listed.end() && it->first < d + 0.2; ++it)
                if (std::fabs(d - it->first) < 0.1) k = std::min(k, it->second);
            if (k == groups.size()) {
                groups.push_back({d, 0.0});
                listed.insert({d, k});
            }
            groups[k].orderedPairs += 2;
        }
    return groups;
}
} // namespace

// Rings about a pile list their long distances only in the rows of their
// outer bores, so the pairs after the first rows are counted side by side
// against the table of parts while it is given: by the table alone, the
// groups are those of the plain pass, in its order, both where every
// bucket of the field's distances has an entry of its own and where two
// far bores make the field too wide for that.
TEST(GFunction, RingsCountedAsTheirPartsAreGivenGroupAsEveryPairDoes) {
    std::vector<std::array<double, 3>> rings(20, {0.0, 0.0, 0.0});
    for (const auto& [radius, bores] : {std::pair{500.0, 400}, std::pair{700.0, 580}, std::pair{900.0, 600}})
        for (int k = 0; k < bores; ++k)
            rings.push_back(
                {radius * std::cos(k * 6.283 / bores), radius * std::sin(k * 6.283 / bores), 0.0});
    std::vector<std::array<double, 3>> wide = rings;
    wide.push_back({300000.0, 1.0, 0.0});
    wide.push_back({-10.0, 250000.0, 0.0});
    const std::pair<const char*, std::vector<std::array<double, 3>>> cases[] = {
        {"rings", rings}, {"rings and two far bores", wide}};
    for (const auto& [what, bores] : cases) {
        BoreField field;
        field.coordinates = bores;
        field.count = static_cast<int>(field.coordinates.size());
        field.coordinates.push_back({0.0, 0.0, 0.0});
        const std::vector<DistanceGroup> groups = groupFieldWithoutGrid(field, nullptr, false);
        EXPECT_EQ(groups, groupPairByPairByDistance(field)) << what;
        EXPECT_GT(groups.size(), 1000u) << what;
    }
}

namespace {
// Spread fields from a fixed seed, as a grid file gives them (no grid shape).
BoreField spreadTestField(int kind) {
    std::uint64_t seed = 0x2545F4914F6CDD1Dull + static_cast<std::uint64_t>(kind);
    const auto uniform = [&seed] { // 0..1
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(seed >> 11) / 9007199254740992.0;
    };
    BoreField f;
    // Each bore at (x0 + u1 * sx, y0 + u2 * sy) with u2 drawn before u1, in
    // statements of their own: the order in which a call's arguments are
    // worked out is the compiler's, and the field must be the same with
    // every compiler.
    const auto add = [&f, &uniform](double x0, double sx, double y0, double sy) {
        const double u2 = uniform();
        const double u1 = uniform();
        f.coordinates.push_back({x0 + u1 * sx, y0 + u2 * sy, 0.0});
    };
    switch (kind) {
    case 0: // 3 rows of 800 bores 6 m apart, 4.8 km long
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 800; ++k)
                add(k * 6.0, 1.0, r * 10.0, 1.0);
        break;
    case 1: // 2500 bores at random over a 5 km square
        for (int k = 0; k < 2500; ++k)
            add(0.0, 5000.0, 0.0, 5000.0);
        break;
    case 2: // 1500 bores at random over 200 km: wider than the cell table
        for (int k = 0; k < 1500; ++k)
            add(0.0, 200000.0, 0.0, 200000.0);
        break;
    default: // five clusters of 500 jittered bores 2 km apart
        for (int c = 0; c < 5; ++c)
            for (int k = 0; k < 500; ++k)
                add(c * 2000.0 + (k % 25) * 5.0, 1.0, (c % 2) * 1500.0 + (k / 25) * 5.0, 1.0);
        break;
    }
    f.count = static_cast<int>(f.coordinates.size());
    f.coordinates.push_back({0.0, 0.0, 0.0});
    return f;
}
} // namespace

// Spread fields keep the tables they had before the grouping was made
// faster: the group count and the g-values at five time points, worked out
// by the earlier grouping (cells 1 mm and 0.1 m wide over the field's
// largest distance) on the same bores.
TEST(GFunction, SpreadFieldsKeepTheirTables) {
    struct Case {
        const char* what;
        int kind;
        size_t groups;
        std::array<double, 5> g; // rows 0, 10, 20, 30, 40
    };
    const Case cases[] = {
        {"3 rows over 4.8 km",
         0,
         12965,
         {-0.77456627781181719, 1.7254337221881828, 4.3900249703366141, 34.806962431068122,
          60.247202939299193}},
        {"random over 5 km",
         1,
         46242,
         {-0.77456627781181719, 1.7254546431091271, 4.2295893723839955, 6.8169595481848386,
          8.1894333830276871}},
        {"random over 200 km",
         2,
         686026,
         {-0.77456627781181719, 1.7254337221881828, 4.2254337221881828, 6.395973046715012,
          6.4197566896789784}},
        {"five clusters",
         3,
         7304,
         {-0.77456627781181719, 1.7254337221881828, 4.9409593063776356, 114.17237411154328,
          202.18618524115209}},
    };
    for (const Case& c : cases) {
        const BoreField field = spreadTestField(c.kind);
        EXPECT_EQ(GroupBoreDistances(field).size(), c.groups) << c.what;
        GFunctionTable t;
        t.redim();
        SumFiniteLineSource(nullptr, t, field, rb, H, alpha);
        for (int k = 0; k < 5; ++k) {
            const double g = t.value(10 * k, 1);
            EXPECT_NEAR(g, c.g[static_cast<size_t>(k)],
                        1e-9 * std::max(1.0, std::fabs(c.g[static_cast<size_t>(k)])))
                << c.what << ", row " << 10 * k;
        }
    }
}

namespace {
// The plain pass over every pair in the pair order, its representatives
// held by the whole metres of their distances: the first listed within
// 0.1 m of a pair's distance is among those of its metre and the two beside
// it, however many are listed.
std::vector<DistanceGroup> groupInPairOrder(const BoreField& field) {
    std::vector<DistanceGroup> groups;
    // The representatives of each whole metre of distance.
    std::vector<std::vector<size_t>> byMetre;
    for (int i = 0; i < field.count; ++i)
        for (int j = i + 1; j < field.count; ++j) {
            const auto& p = field.coordinates[static_cast<size_t>(i)];
            const auto& q = field.coordinates[static_cast<size_t>(j)];
            const double d = std::sqrt((p[1] - q[1]) * (p[1] - q[1]) + (p[0] - q[0]) * (p[0] - q[0]));
            const size_t metre = static_cast<size_t>(d);
            if (byMetre.size() < metre + 2) byMetre.resize(metre + 2);
            size_t k = groups.size();
            for (size_t m = metre > 0 ? metre - 1 : 0; m <= metre + 1; ++m)
                for (const size_t r : byMetre[m])
                    if (std::fabs(d - groups[r].distance) < 0.1) k = std::min(k, r);
            if (k == groups.size()) {
                groups.push_back({d, 0.0});
                byMetre[metre].push_back(k);
            }
            groups[k].orderedPairs += 2;
        }
    return groups;
}
} // namespace

// Random fields over tens of kilometres list new distances for many rows,
// and their table of reaches outgrows the caches: the rows in the pair order
// end while distances are still being listed, and many more pairs are put
// aside for the end. The groups are still those of the plain pass.
TEST(GFunction, WideFieldsGroupAsEveryPairDoes) {
    struct Case {
        int bores;
        double side; // m
    };
    for (const Case c : {Case{300, 2000.0}, Case{3000, 16000.0}, Case{4000, 20000.0}}) {
        std::uint64_t seed = 0x853C49E6748FEA9Bull + static_cast<std::uint64_t>(c.bores);
        const auto uniform = [&seed] { // 0..1
            seed = seed * 6364136223846793005ull + 1442695040888963407ull;
            return static_cast<double>(seed >> 11) / 9007199254740992.0;
        };
        BoreField field;
        for (int k = 0; k < c.bores; ++k) {
            const double x = c.side * uniform();
            field.coordinates.push_back({x, c.side * uniform(), 0.0});
        }
        field.count = c.bores;
        field.coordinates.push_back({0.0, 0.0, 0.0});
        const std::vector<DistanceGroup> groups = GroupBoreDistances(field);
        EXPECT_EQ(groups, groupInPairOrder(field)) << c.bores << " bores over " << c.side << " m";
        if (c.bores < 1000) // the search by metres against the search of every representative
            EXPECT_EQ(groups, groupPairByPair(field));
        else
            EXPECT_GT(groups.size(), 100000u) << c.bores << " bores over " << c.side << " m";
    }
}

// A group may take far more pairs than one part of the table counts before
// it carries: two piles of 400 bores 10 m apart give 79 800 pairs within
// each pile (distance 0) and 400 x 400 between them.
TEST(GFunction, GroupsCountEveryPairOfCrowdedDistances) {
    BoreField field;
    for (int k = 0; k < 800; ++k)
        field.coordinates.push_back({k < 400 ? 0.0 : 10.0, 0.0, 0.0});
    field.count = 800;
    field.coordinates.push_back({0.0, 0.0, 0.0});
    const std::vector<DistanceGroup> expected = {{0.0, 2.0 * 2 * 79800}, {10.0, 2.0 * 160000}};
    EXPECT_EQ(GroupBoreDistances(field), expected);
}

// Wide and sparse fields are grouped by slabs of distance: each slab takes
// its own pairs and its neighbours' edge buckets in the pair order. Cut
// into slabs of any width, with edges of any depth, in chunks and passes of
// any size, the slabs give the plain pass's groups, or say that two of
// them saw their common edge differently (which edges no deeper than a
// pair's reach do often; the caller then groups the field by the table).
// With the usual edges no two slabs disagree on these fields, and
// GroupBoreDistances gives the plain pass's groups whichever way it takes.
TEST(GFunction, SlabsGroupAsEveryPairDoesHoweverTheyAreCut) {
    uint32_t state = 4242;
    const auto uniform = [&state] { // 0..1
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / 16777216.0;
    };
    const auto field = [](std::vector<std::array<double, 3>> bores) {
        BoreField f;
        f.coordinates = std::move(bores);
        f.count = static_cast<int>(f.coordinates.size());
        f.coordinates.push_back({0.0, 0.0, 0.0});
        return f;
    };
    std::vector<std::pair<std::string, BoreField>> fields;
    {
        std::vector<std::array<double, 3>> b;
        for (int k = 0; k < 400; ++k) // a 20 ft grid, jittered
            b.push_back({(k % 20) * 6.096 + 1.8 * uniform(), (k / 20) * 6.096 + 1.8 * uniform(), 0.0});
        fields.emplace_back("jittered grid", field(b));
        b.clear();
        for (int k = 0; k < 300; ++k) { // on a 5 cm lattice, a few micrometres off
            const double x = std::round(60.0 * uniform()) * 0.05 + 2e-6 * uniform();
            b.push_back({x, std::round(60.0 * uniform()) * 0.05 + 2e-6 * uniform(), 0.0});
        }
        fields.emplace_back("5 cm lattice", field(b));
        b.clear();
        for (int k = 0; k < 200; ++k) {
            const double x = 3000.0 * uniform();
            b.push_back({x, 3000.0 * uniform(), 0.0});
        }
        fields.emplace_back("random over 3 km", field(b));
        b.clear();
        for (int k = 0; k < 150; ++k) {
            const double x = 3.0e4 * uniform();
            b.push_back({x, 3.0e4 * uniform(), 0.0});
        }
        fields.emplace_back("random over 30 km", field(b));
        b.assign(20, {0.0, 0.0, 0.0});
        for (int k = 0; k < 300; ++k)
            b.push_back({500.0 * std::cos(k * 0.0209), 500.0 * std::sin(k * 0.0209), 0.0});
        fields.emplace_back("a pile, then a circle about it", field(b));
        b.clear();
        for (int k = 0; k < 800; ++k) // 79 800 pairs at 0 m and 160 000 at 10 m
            b.push_back({k < 400 ? 0.0 : 10.0, 0.0, 0.0});
        fields.emplace_back("two piles 10 m apart", field(b));
    }
    const SlabCut cuts[] = {{},
                            {16, 4, 0, 0},
                            {16, 5, 3000, 3},
                            {64, 8, 20000, 2},
                            {256, 32, 0, 0},
                            {1024, 6, 50000, 1},
                            {8192, 32, 7000, 4}};
    int disagreed = 0, grouped = 0;
    for (const auto& [what, f] : fields) {
        const std::vector<DistanceGroup> expected = groupPairByPair(f);
        EXPECT_EQ(GroupBoreDistances(f), expected) << what;
        for (const SlabCut& cut : cuts) {
            const std::string how = what + ", slabs of " + std::to_string(cut.slabBuckets) + ", edges of " +
                                    std::to_string(cut.edgeBuckets) + ", chunks of " +
                                    std::to_string(cut.chunkPairs) + ", passes of " +
                                    std::to_string(cut.passSlabs);
            RecordingProgress progress;
            const SlabGrouping g = groupBySlabs(f, &progress, cut);
            ASSERT_NE(g.outcome, SlabGrouping::Outcome::NotApplicable) << how;
            if (g.outcome == SlabGrouping::Outcome::EdgesDisagree) {
                EXPECT_NE(cut.edgeBuckets, 0) << how; // the usual edges always agree here
                ++disagreed;
                // The table then groups the field, and the progress the slabs
                // showed does not go back.
                RecordingProgress again;
                EXPECT_EQ(groupFieldWithoutGrid(f, &again, true, cut), expected) << how;
                ASSERT_FALSE(again.values.empty()) << how;
                EXPECT_GT(again.values.back(), 0.0) << how;
                for (size_t i = 1; i < again.values.size(); ++i)
                    EXPECT_GE(again.values[i], again.values[i - 1]) << how;
                continue;
            }
            ++grouped;
            EXPECT_EQ(g.groups, expected) << how;
            ASSERT_FALSE(progress.values.empty()) << how;
            EXPECT_EQ(progress.values.back(), 50.0) << how;
            for (size_t i = 1; i < progress.values.size(); ++i)
                EXPECT_GE(progress.values[i], progress.values[i - 1]) << how;
        }
    }
    EXPECT_GT(disagreed, 0);
    EXPECT_GT(grouped, 30);

    // A field of more than one chunk of pairs over thousands of kilometres
    // would work out its distances again in pass after pass: the slabs
    // leave it to the table, before any work.
    std::vector<std::array<double, 3>> far;
    for (int k = 0; k < 6000; ++k) {
        const double x = 5.0e6 * uniform();
        far.push_back({x, 5.0e6 * uniform(), 0.0});
    }
    EXPECT_EQ(groupBySlabs(field(far), nullptr).outcome, SlabGrouping::Outcome::NotApplicable);
}

// A sizing sums one field at trial depth after trial depth, and what does
// not change between the sums is kept from one to the next. Each sum must
// still be that of its own inputs: after a sum of a base field, a sum with
// one input changed (each bore coordinate the grouping reads, the bore
// count, the grid's shape, the depth, the bore radius) gives, bit for bit,
// the table of a thread that summed nothing before. (The table over
// ln(t/ts) does not depend on the diffusivity, which only sets ts.)
TEST(GFunction, WhatASumKeepsIsKeyedOnEveryInputItReads) {
    struct Inputs {
        BoreField field;
        double rb, H, alpha;
    };
    const auto sum = [](const Inputs& in) {
        GFunctionTable t;
        t.redim();
        SumFiniteLineSource(nullptr, t, in.field, in.rb, in.H, in.alpha);
        std::vector<double> g;
        for (int r = 0; r <= GFunctionTable::LastTimeRow; ++r)
            g.push_back(t.value(r, 1));
        return g;
    };
    const auto fresh = [&sum](const Inputs& in) {
        std::vector<double> g;
        std::thread([&] { g = sum(in); }).join();
        return g;
    };
    Inputs scattered{{}, rb, H, alpha};
    uint32_t state = 4242;
    const auto uniform = [&state] { // 0..1
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / 16777216.0;
    };
    for (int k = 0; k < 60; ++k) {
        const double x = (k % 8) * 6.0 + uniform();
        scattered.field.coordinates.push_back({x, (k / 8) * 6.0 + uniform(), 0.0});
    }
    scattered.field.count = 60;
    scattered.field.coordinates.push_back({0.0, 0.0, 0.0}); // the reader's spare row
    Inputs grid{{}, rb, H, alpha};
    ASSERT_TRUE(BuildBoreField(grid.field, 4, 3, 6.0, false, {}));

    struct Change {
        const char* what;
        const Inputs& base;
        std::function<void(Inputs&)> change;
    };
    const Change changes[] = {
        {"the first bore's x", scattered, [](Inputs& in) { in.field.coordinates[0][0] += 1.0; }},
        {"the first bore's y", scattered, [](Inputs& in) { in.field.coordinates[0][1] += 1.0; }},
        {"the last bore's x", scattered, [](Inputs& in) { in.field.coordinates[59][0] += 1.0; }},
        {"the last bore's y", scattered, [](Inputs& in) { in.field.coordinates[59][1] -= 1.0; }},
        {"one bore fewer, the rows kept", scattered, [](Inputs& in) { in.field.count = 59; }},
        {"the grid's spacing", grid,
         [](Inputs& in) { ASSERT_TRUE(BuildBoreField(in.field, 4, 3, 7.0, false, {})); }},
        {"the grid's shape", grid,
         [](Inputs& in) { ASSERT_TRUE(BuildBoreField(in.field, 3, 4, 6.0, false, {})); }},
        {"the depth", scattered, [](Inputs& in) { in.H *= 1.011; }},
        {"the bore radius", scattered, [](Inputs& in) { in.rb *= 1.5; }},
    };
    for (const Change& c : changes) {
        Inputs changed = c.base;
        c.change(changed);
        const std::vector<double> expected = fresh(changed);
        ASSERT_NE(expected, fresh(c.base)) << c.what << " changes the table";
        (void)sum(c.base);
        EXPECT_EQ(sum(changed), expected) << c.what;
        EXPECT_EQ(sum(c.base), fresh(c.base)) << c.what << ", back to the base";
    }
}

// The penalty reads the rows around ln(t/ts) of its bore depth and no later
// one: a table summed as far as the row it names gives the same penalty as
// the whole table, one summed a row short gives none. ln(t/ts) by hand for
// the 300 ft bore (ts = 8.64e8 s, 27.4 years): -1.008 for 10 years (rows 27
// and 28), -3.311 for one (rows 23 and 24), past 5 from 4066 years on (row
// 40 alone), below -15 within 4.4 minutes (row 0 alone).
TEST(GFunctionPenalty, ReadsTheRowsItNamesAlone) {
    const GFunctionTable whole = sumGrid(2, 2, 6);
    struct Case {
        double years;
        int last;
    };
    const Case cases[] = {{10, 28}, {5000, 40}, {1e-6, 0}, {1, 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.years);
        EXPECT_EQ(modCalculations::TemperaturePenaltyLastTableRow(2, 2, 1.0, c.years, {1200, 1000}, 0, false),
                  c.last);
        EXPECT_EQ(modCalculations::TemperaturePenaltyLastTableRow(9, 9, 1.0, c.years, {0, 0}, 300, true),
                  c.last)
            << "a fixed length reads its own depth";
        ModeValues full{}, part{};
        ASSERT_TRUE(modCalculations::CalculateTemperaturePenaltyGFunction(
            30, 2, 2, 1.0, 1.2, c.years, 50, {1200, 1000}, 0, 6, false, full, whole));
        for (const int rows : {c.last + 1, c.last}) {
            GFunctionTable t;
            t.redim();
            for (int r = 0; r < rows; ++r)
                for (int col = 0; col < 2; ++col)
                    t.set(r, col, whole.value(r, col));
            const CalcStatus s = modCalculations::CalculateTemperaturePenaltyGFunction(
                30, 2, 2, 1.0, 1.2, c.years, 50, {1200, 1000}, 0, 6, false, part, t);
            if (rows > c.last) {
                EXPECT_TRUE(s.ok());
                EXPECT_EQ(part, full);
            } else {
                EXPECT_EQ(s.failure, CalcFailure::NoGFunctionTable) << "row " << c.last << " unsummed";
            }
        }
    }
    EXPECT_EQ(modCalculations::TemperaturePenaltyLastTableRow(2, 2, 1.0, 10, {0, 0}, 0, false), -1)
        << "a field without depth reads no row";
}

// A table summed row by row gives the rows of the table summed whole, each
// as far as asked and no further. A field of bores over 100 km grouped for
// a shallow depth has groups exact to short of the deep table's reach: the
// deep table's early rows take them, and its later rows those groups
// extended by the pairs beyond a gap in them, once, the field not grouped
// again; every row is that of the table whose field is grouped afresh.
TEST(GFunction, RowsSummedInTurnAreThoseOfTheWholeTable) {
    const BoreField field = test::shapedField(test::FieldShape::Random, 300, 100000);
    const double deep = 600;
    holdTableGroupings(false);
    GFunctionTable afresh;
    afresh.redim();
    SumFiniteLineSource(nullptr, afresh, field, rb, deep, alpha);
    GFunctionTable shallow;
    shallow.redim();
    SumFiniteLineSource(nullptr, shallow, field, rb, 50, alpha); // groups the field for 50 m
    holdTableGroupings(true);

    const long groupings = tableGroupingsOnThisThread(), extensions = tableGroupingExtensionsOnThisThread();
    TableRows rows;
    rows.start(nullptr, field, rb, deep, alpha);
    GFunctionTable t;
    t.redim();
    for (const int upTo : {0, 12, 20}) {
        rows.sumUpTo(nullptr, t, upTo);
        EXPECT_EQ(rows.rowsSummed(), upTo + 1);
        for (int r = 0; r <= GFunctionTable::LastTimeRow; ++r)
            if (r <= upTo)
                EXPECT_EQ(t.value(r, 1), afresh.value(r, 1)) << upTo << " " << r;
            else
                EXPECT_FALSE(t.hasValue(r, 1)) << upTo << " " << r;
    }
    EXPECT_EQ(tableGroupingsOnThisThread(), groupings) << "the early rows take the groups held";
    EXPECT_EQ(tableGroupingExtensionsOnThisThread(), extensions);
    rows.sumUpTo(nullptr, t, GFunctionTable::LastTimeRow);
    EXPECT_EQ(tableGroupingsOnThisThread(), groupings) << "the groups held are extended";
    EXPECT_EQ(tableGroupingExtensionsOnThisThread(), extensions + 1) << "the later rows reach further";
    EXPECT_TRUE(t.complete());
    for (int r = 0; r <= GFunctionTable::LastTimeRow; ++r)
        EXPECT_NEAR(t.value(r, 1), afresh.value(r, 1), 1e-13 * std::fabs(afresh.value(r, 1))) << r;
    EXPECT_GT(afresh.value(GFunctionTable::LastTimeRow, 1), shallow.value(GFunctionTable::LastTimeRow, 1))
        << "the deep table is another";
}

// The tables of one field at many depths (a sizing's trial depths, deep and
// shallow in turn, some read in part) read from one expansion of the
// field's pair responses are the tables summed pair by pair, row by row,
// by the panels' own exp and by the library's; the expansion is made once:
// the same depths again take no pair term. Fields of every shape: random
// bores close together and far apart, clusters far apart (grouped near
// first, the groups extended for the deep tables), one bore far off.
TEST(GFunction, TablesOfManyDepthsAreThoseSummedPairByPair) {
    struct Case {
        const char* name;
        test::FieldShape shape;
        int bores;
        double size;
    };
    const Case cases[] = {
        {"random 100 bores over 30 m", test::FieldShape::Random, 100, 30},
        {"random 400 bores over 120 m", test::FieldShape::Random, 400, 120},
        {"random 1000 bores over 95 m", test::FieldShape::Random, 1000, 95},
        {"random 300 bores over 100 km", test::FieldShape::Random, 300, 100000},
        {"16 clusters over 100 km", test::FieldShape::Clusters, 640, 100000},
        {"a lattice and one bore 99 km off", test::FieldShape::LatticeFar, 401, 99000},
    };
    // Depths (m) and the last row read there, as a length search tries them.
    const std::pair<double, int> depths[] = {{48, 30},  {417, 22}, {53, 30}, {200, 25}, {148, 26},
                                             {112, 27}, {96, 28},  {99, 40}, {30, 40},  {900, 40}};
    // 6 in bores in soil of 0.75 ft2/day, as a sizing's.
    const double rb = 0.0762, alpha = 0.75 * 0.09290304 / 86400.0;
    for (const bool library : {false, true}) {
        sumTablesWithLibraryExp(library);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (library ? ", library exp" : ""));
            const BoreField field = test::shapedField(c.shape, c.bores, c.size);
            std::map<double, GFunctionTable> plainOf;
            holdTableGroupings(false);
            for (const auto& [depth, last] : depths) {
                plainOf[depth].redim();
                SumFiniteLineSource(nullptr, plainOf[depth], field, rb, depth, alpha);
            }
            holdTableGroupings(true);
            TableRows expanded(true);
            for (int pass = 0; pass < 2; ++pass) {
                const long terms = pairTermsExpandedOnThisThread();
                for (const auto& [depth, last] : depths) {
                    const GFunctionTable& plain = plainOf[depth];
                    GFunctionTable t;
                    t.redim();
                    expanded.start(nullptr, field, rb, depth, alpha);
                    expanded.sumUpTo(nullptr, t, last);
                    for (int r = 0; r <= GFunctionTable::LastTimeRow; ++r) {
                        if (r > last) {
                            EXPECT_FALSE(t.hasValue(r, 1)) << depth << " " << r;
                            continue;
                        }
                        EXPECT_NEAR(t.value(r, 1), plain.value(r, 1), 1e-13 * std::fabs(plain.value(r, 1)))
                            << depth << " m, row " << r;
                    }
                }
                if (pass == 0)
                    EXPECT_GT(pairTermsExpandedOnThisThread(), terms);
                else
                    EXPECT_EQ(pairTermsExpandedOnThisThread(), terms) << "the expansion is kept";
            }
        }
    }
    sumTablesWithLibraryExp(false);
}

// The Gaussian factor of the table's pair terms, exp(-rho^2 x^2), against the
// library's exp: from 0 through every range of the reduction by ln 2 (its
// ends and their neighbours among them) down to -700.
TEST(GFunction, PanelExpIsExpWithin1e15) {
    std::vector<double> arguments = {0.0, -0.0, -1e-300, -1e-17, -1e-10, -0.5, -1.0, -60.0, -99.0, -700.0};
    for (int k = 0; k <= 1009; ++k) {
        const double end = -(k + 0.5) * std::log(2.0);
        for (const double a :
             {end, std::nextafter(end, 0.0), std::nextafter(end, -1000.0), -k * std::log(2.0)})
            if (a >= -700.0) arguments.push_back(a);
    }
    for (double a = 0.0; a >= -700.0; a -= 0.0137)
        arguments.push_back(a);
    for (const double a : arguments) {
        const double expected = std::exp(a);
        EXPECT_NEAR(modGFunction::TablePanelExp(a), expected, 1e-15 * expected) << a;
    }
}
