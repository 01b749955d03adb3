#include "engineering/core/CoaxialResistance.h"
#include "TestTexts.h"

#include "common/core/VbError.h"

#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::modCalculations;
using cvn::test::errorOf;

namespace {
// Inner pipe 1.315 / 1.076 in, outer pipe 3.5 / 2.9 in, both walls 0.225
// (type 0), 300 ft bore, 1.25 in grout ring of 0.8, 50 F water-like fluid.
struct Result {
    double rb;
    PipePair k, re, partial;
};
Result coaxial(double flow, double T = 50, double depth = 300, double grout = 0.8, double density = 62.4) {
    Result r{};
    r.rb = CalculateCoaxialBoreholeResistance(depth, 1.25, {0, 0}, {{{1.315, 1.076}, {3.5, 2.9}}}, T, 1.0,
                                              density, 2.736e-5, r.k, r.re, grout, r.partial, flow);
    return r;
}
} // namespace

// The published example rounds its resistances loosely: its own R12 and Rb put
// through the effective-resistance step give 0.2055 and 0.5308 where it quotes
// 0.2054 and 0.5285, so the results are held to it within 0.5 %; the
// Reynolds numbers and R12 agree to its last digit.
TEST(CoaxialResistance, WorkedValues) {
    struct Case {
        double flow, re0, r12, rb, result;
    };
    const Case cases[] = {
        {5, 11213, 0.4287, 0.3759, 0.2054},
        {15, 0, 0.4227, 0.3759, 0.1899},
        {1, 2243, 0.6541, 0.3759, 0.5285},
    };
    for (const Case& c : cases) {
        const Result r = coaxial(c.flow);
        if (c.re0 != 0) {
            EXPECT_NEAR(r.re[0], c.re0, 0.5) << c.flow;
        }
        EXPECT_NEAR(r.partial[0], c.r12, 1e-4) << c.flow;
        EXPECT_NEAR(r.partial[1], c.rb, 1e-3 * c.rb) << c.flow;
        EXPECT_NEAR(r.rb, c.result, 5e-3 * c.result) << c.flow;
        EXPECT_EQ(r.k, (PipePair{0.225, 0.225}));
    }
    EXPECT_NEAR(coaxial(5).re[1], 4161, 0.5);
    EXPECT_NEAR(coaxial(15).re[0], 3 * coaxial(5).re[0], 1e-6) << "Reynolds number grows with the flow";
}

// The same example worked by hand, term by term (SI, then / 0.5777892):
// Rb = annulus film 0.135944 + outer wall 0.133020 + grout 0.107230 = 0.376193;
// at 15 gpm (Gnielinski) R* = (Rb/2)(1 + H^2 / (3 (m c)^2 Z Rb/2)) = 0.190063
// (c = 4186.8 J/(kg K) for 1 Btu/(lb F)).
TEST(CoaxialResistance, HandWorkedTerms) {
    const Result r = coaxial(15);
    EXPECT_NEAR(r.partial[1], 0.135944 + 0.133020 + 0.107230, 2e-6);
    EXPECT_NEAR(r.rb, 0.190063, 2e-6);
    // Rb does not depend on the flow; R12 only through the inner film.
    EXPECT_DOUBLE_EQ(coaxial(5).partial[1], r.partial[1]);
    EXPECT_GT(coaxial(5).partial[0], r.partial[0]);
}

TEST(CoaxialResistance, FluidConductivityBelowFreezing) {
    // At or below 32 F the fluid conductivity is 0.561 W/(m K) whatever the temperature,
    // so every resistance is the same at 32 F and at 20 F.
    const Result a = coaxial(5, 32);
    const Result b = coaxial(5, 20);
    EXPECT_EQ(a.rb, b.rb);
    EXPECT_EQ(a.partial, b.partial);
    EXPECT_NE(coaxial(5, 50).partial[0], a.partial[0]);
}

TEST(CoaxialResistance, InputsWithoutResult) {
    EXPECT_EQ(errorOf([] { coaxial(0); }), 11) << "no flow";
    EXPECT_EQ(errorOf([] { coaxial(5, 50, 300, 0); }), 11) << "no grout conductivity";
    EXPECT_EQ(errorOf([] { coaxial(5, 50, 300, 0.8, 0); }), 11) << "no density";
    EXPECT_EQ(errorOf([] { coaxial(1, 50, 0); }), 11) << "laminar inner flow in a bore of no depth";
    EXPECT_EQ(errorOf([] {
                  PipePair k, re, part;
                  CalculateCoaxialBoreholeResistance(300, 1.25, {0, 0}, {{{1.315, 0}, {3.5, 2.9}}}, 50, 1.0,
                                                     62.4, 2.736e-5, k, re, 0.8, part, 5);
              }),
              11)
        << "an inner diameter of 0";
}
