#include "conductivity/core/PolyFit.h"

#include "ConductivityTestSupport.h"

#include "common/tests/CaseNames.h"
#include <gtest/gtest.h>

using namespace cvn::conductivity;

namespace {

struct FitCase {
    const char* regime;
    std::vector<double> x, y;
    int degree;
    std::vector<double> expected; // worked by hand
};

void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.regime;
}

class PolyFitCases : public ::testing::TestWithParam<FitCase> {};

TEST_P(PolyFitCases, ReproducesTheCurveThroughThePoints) {
    const FitCase& c = GetParam();
    const PolyFitResult fit = PolyFit(c.x, c.y, static_cast<int>(c.x.size()), c.degree);
    ASSERT_TRUE(fit.ok) << c.regime;
    ASSERT_EQ(fit.coefficients.size(), c.expected.size());
    for (size_t k = 0; k < c.expected.size(); ++k)
        EXPECT_NEAR(fit.coefficients[k], c.expected[k], 1e-9) << c.regime << k;
}

INSTANTIATE_TEST_SUITE_P(Points, PolyFitCases,
                         ::testing::Values(
                             // A quadratic through three points of a straight line: c2 is 0.
                             FitCase{"line through three points", {1, 2, 3}, {5, 10, 15}, 2, {0, 5, 0}},
                             // y = 2/3 + 2x + x²/3 passes through (1,3), (2,6), (4,14).
                             FitCase{"true quadratic", {1, 2, 4}, {3, 6, 14}, 2, {2.0 / 3.0, 2, 1.0 / 3.0}},
                             FitCase{"straight line", {0, 1, 2}, {1, 3, 5}, 1, {1, 2}},
                             // Least squares over (0,0), (1,1), (2,1), (3,3): Sx=6, Sy=5, Sxx=14,
                             // Sxy=12, so m = (4*12-6*5)/(4*14-36) = 0.9 and b = (5-0.9*6)/4 = -0.1.
                             FitCase{"overdetermined line", {0, 1, 2, 3}, {0, 1, 1, 3}, 1, {-0.1, 0.9}}),
                         cvn::test::byRegime);

TEST(PolyFit, AllAbscissaeZeroIsAFittingError) {
    const PolyFitResult fit = PolyFit({0, 0, 0}, {5, 10, 15}, 3, 2);
    EXPECT_FALSE(fit.ok);
    ASSERT_TRUE(cvn::conductivity::testing::englishTexts());
    EXPECT_EQ(fittingErrorText(), QStringLiteral("Fitting error."));
}

TEST(PolyFit, NoPointsIsAFittingError) {
    EXPECT_FALSE(PolyFit({}, {}, 0, 1).ok);
}

TEST(GaussJordan, EqualPivotCandidatesKeepTheUpperRow) {
    // Column 0 holds 4 and -4: row 0 stays the pivot; the solution is unchanged either way.
    std::vector<double> A{4, 1, -4, 3};
    std::vector<double> r{6, 2};
    ASSERT_TRUE(GaussJordanSolve(A, r, 2));
    // 4a + b = 6, -4a + 3b = 2  ->  b = 2, a = 1.
    EXPECT_NEAR(r[0], 1.0, 1e-12);
    EXPECT_NEAR(r[1], 2.0, 1e-12);
}

} // namespace
