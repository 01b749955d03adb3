// Each input of the small calculators swept over its rule, the others at the
// window's starting values and at random values of their own rules: every
// calculation gives a finite result a user can take, or says it calculated
// nothing and why. A rule wider than its formula fails here.
#include "common/core/Resources.h"
#include "common/tests/RuleSweep.h"
#include "tools/core/Calculators.h"
#include "tools/core/CoaxialCalculator.h"
#include "tools/core/ToolInputRules.h"

#include <functional>
#include <gtest/gtest.h>
#include <random>

using namespace cvn;
using namespace cvn::tools;

namespace {

// Every rule of the list: a name and a finite range.
TEST(CalculatorRules, EveryInputHasItsRule) {
    ASSERT_NE(loadResourceLibrary(1033), 0);
    for (int i = 0; i <= int(ToolInput::AutoBuildOffset); ++i) {
        const InputRule r = toolRule(ToolInput(i));
        SCOPED_TRACE(i);
        ASSERT_TRUE(r.min && r.max);
        EXPECT_TRUE(std::isfinite(*r.min) && std::isfinite(*r.max) && *r.min < *r.max);
        EXPECT_FALSE(r.name.isEmpty());
        if (r.replacement) {
            EXPECT_TRUE(r.accepts(*r.replacement));
        }
    }
}

// The soil sample as the window calculates it: a specific heat or density
// left at 0 takes the box's zero default (0.2 Btu/(lb F), 100 lb/ft3).
SoilSample asLeft(SoilSample s) {
    if (s.drySpecificHeat == 0) s.drySpecificHeat = 0.2;
    if (s.dryDensity == 0) s.dryDensity = 100;
    return s;
}

struct SoilInput {
    ToolInput input;
    double SoilSample::*member;
};
const SoilInput kSoil[] = {
    {ToolInput::SoilConductivity, &SoilSample::conductivity},
    {ToolInput::SoilDrySpecificHeat, &SoilSample::drySpecificHeat},
    {ToolInput::SoilDryDensity, &SoilSample::dryDensity},
    {ToolInput::SoilMoisture, &SoilSample::moisture},
};

// A diffusivity is finite and not below 0; 0 only for a soil that conducts
// no heat, and in proportion to the conductivity (twice the conductivity,
// twice the diffusivity).
void expectSoundDiffusivity(const SoilSample& s) {
    const double d = thermalDiffusivity(s);
    ASSERT_TRUE(std::isfinite(d));
    if (s.conductivity == 0) {
        EXPECT_EQ(d, 0);
        return;
    }
    EXPECT_GT(d, 0);
    SoilSample twice = s;
    twice.conductivity *= 2;
    EXPECT_NEAR(thermalDiffusivity(twice), 2 * d, 1e-12 * d);
}

TEST(CalculatorSweep, DiffusivityOverEveryRule) {
    std::mt19937 rng(71);
    for (const SoilInput& swept : kSoil) {
        const InputRule rule = toolRule(swept.input);
        for (int design = 0; design < 4; ++design) {
            SoilSample base;
            if (design > 0)
                for (const SoilInput& other : kSoil)
                    base.*other.member = test::randomValue(toolRule(other.input), rng);
            for (double v : test::sweepValues(rule)) {
                SoilSample s = base;
                s.*swept.member = v;
                SCOPED_TRACE(rule.name.toStdString() + " = " + std::to_string(v) + ", design " +
                             std::to_string(design));
                expectSoundDiffusivity(asLeft(s));
            }
        }
    }
}

// The full-load hours: the peak and each month swept. A run either
// calculates hours within a year (8760) and a part-load factor within 0..1,
// or calculates nothing and says why (no peak, or a month its peak cannot
// give). The hours are checked against the sum worked here.
TEST(CalculatorSweep, FullLoadHoursOverEveryRule) {
    const InputRule peakRule = toolRule(ToolInput::PeakLoad);
    const InputRule monthRule = toolRule(ToolInput::MonthlyTotalLoad);
    std::mt19937 rng(60);
    const auto check = [](double peak, const std::array<double, 12>& months) {
        const FullLoadHours r = equivalentFullLoadHours(peak, months);
        if (!r.calculated) {
            EXPECT_TRUE(peak == 0 || r.overfullMonth != 0) << "nothing calculated and no reason";
            return;
        }
        double sum = 0;
        for (double m : months)
            sum += m;
        ASSERT_TRUE(std::isfinite(r.hours));
        EXPECT_NEAR(r.hours, sum / peak, 1e-9 * r.hours);
        EXPECT_GE(r.hours, 0);
        EXPECT_LE(r.hours, 8760 * (1 + 1e-12));
        EXPECT_GE(r.partLoadFactor, 0);
        EXPECT_LE(r.partLoadFactor, 1 + 1e-12);
    };
    for (int design = 0; design < 4; ++design) {
        // The window starts at 0 everywhere; random designs fill every month.
        std::array<double, 12> months{};
        double peak = 100;
        if (design > 0) {
            peak = test::randomValue(peakRule, rng);
            for (double& m : months)
                m = test::randomValue(monthRule, rng);
        }
        for (double v : test::sweepValues(peakRule)) {
            SCOPED_TRACE("peak " + std::to_string(v) + ", design " + std::to_string(design));
            check(v, months);
        }
        for (int month = 0; month < 12; ++month)
            for (double v : test::sweepValues(monthRule)) {
                SCOPED_TRACE("month " + std::to_string(month + 1) + " = " + std::to_string(v) + ", design " +
                             std::to_string(design));
                std::array<double, 12> m = months;
                m[size_t(month)] = v;
                check(peak, m);
                check(*peakRule.max, m);
            }
    }
}

// A month beyond its peak names the month and calculates nothing.
TEST(CalculatorSweep, AMonthBeyondItsPeakIsNamed) {
    std::array<double, 12> months{};
    months[1] = 28 * 24 * 10 + 1; // February: 6721 kBtu over 10 kBtu/h
    const FullLoadHours r = equivalentFullLoadHours(10, months);
    EXPECT_FALSE(r.calculated);
    EXPECT_EQ(r.overfullMonth, 2);
    months[1] = 28 * 24 * 10; // every hour at the peak: 672 hours
    EXPECT_NEAR(equivalentFullLoadHours(10, months).hours, 672, 1e-9);
}

// The pump power: head, flow and efficiency swept; the power is finite,
// above 0, and head times flow over 3960 hp at the efficiency.
TEST(CalculatorSweep, PumpPowerOverEveryRule) {
    const ToolInput inputs[] = {ToolInput::PumpHead, ToolInput::PumpFlow, ToolInput::PumpEfficiency};
    std::mt19937 rng(3960);
    for (int swept = 0; swept < 3; ++swept)
        for (int design = 0; design < 4; ++design) {
            double values[3] = {50, 100, 80};
            if (design > 0)
                for (int k = 0; k < 3; ++k)
                    values[k] = test::randomValue(toolRule(inputs[k]), rng);
            for (double v : test::sweepValues(toolRule(inputs[swept]))) {
                double x[3] = {values[0], values[1], values[2]};
                x[swept] = v;
                SCOPED_TRACE(std::to_string(swept) + " = " + std::to_string(v));
                const double hp = requiredPumpPower(x[0], x[1], x[2]);
                ASSERT_TRUE(std::isfinite(hp));
                EXPECT_GT(hp, 0);
                EXPECT_NEAR(hp * 3960 * x[2] / 100, x[0] * x[1], 1e-9 * x[0] * x[1]);
            }
        }
}

} // namespace

namespace {

struct CoaxialInput {
    ToolInput input;
    std::function<double&(CoaxialBore&)> member;
};
const std::vector<CoaxialInput>& coaxialInputs() {
    static const std::vector<CoaxialInput> inputs{
        {ToolInput::InnerPipeOuterDiameter, [](CoaxialBore& b) -> double& { return b.pipeDiameters[0][0]; }},
        {ToolInput::InnerPipeInnerDiameter, [](CoaxialBore& b) -> double& { return b.pipeDiameters[0][1]; }},
        {ToolInput::OuterPipeOuterDiameter, [](CoaxialBore& b) -> double& { return b.pipeDiameters[1][0]; }},
        {ToolInput::OuterPipeInnerDiameter, [](CoaxialBore& b) -> double& { return b.pipeDiameters[1][1]; }},
        {ToolInput::BoreholeDiameter, [](CoaxialBore& b) -> double& { return b.boreholeDiameter; }},
        {ToolInput::GroutConductivity, [](CoaxialBore& b) -> double& { return b.groutConductivity; }},
        {ToolInput::DesignTemperature, [](CoaxialBore& b) -> double& { return b.designTemp; }},
        {ToolInput::FluidSpecificHeat, [](CoaxialBore& b) -> double& { return b.specificHeat; }},
        {ToolInput::FluidDensity, [](CoaxialBore& b) -> double& { return b.fluidDensity; }},
        {ToolInput::FluidViscosity, [](CoaxialBore& b) -> double& { return b.viscosity; }},
        {ToolInput::BoreholeDepth, [](CoaxialBore& b) -> double& { return b.singleBoreholeDepth; }},
        {ToolInput::BoreFlowRate, [](CoaxialBore& b) -> double& { return b.singleBoreFlowRate; }},
        // The pipe conductivities are not swept: the calculation takes the
        // pipe type's, whatever was typed; nor is the antifreeze, looked up
        // in the fluid tables into the swept fluid properties.
    };
    return inputs;
}

// The bore as the window calculates it: a 0 left in a box that puts its
// zero default in its place takes that default.
CoaxialBore asLeft(CoaxialBore b) {
    if (b.groutConductivity == 0) b.groutConductivity = 2.0;
    if (b.designTemp == 0) b.designTemp = 32;
    if (b.specificHeat == 0) b.specificHeat = 1.0;
    if (b.fluidDensity == 0) b.fluidDensity = 62.4;
    if (b.viscosity == 0) b.viscosity = 3.73849e-05;
    return b;
}

// A resistance is finite and above 0, and so are its parts and Reynolds
// numbers; no resistance comes with a reason in the user's words.
void expectSoundCoaxial(CoaxialBore b) {
    const CoaxialResult r = calculateCoaxialResistance(b);
    if (!r.ok) {
        EXPECT_FALSE(r.reason.isEmpty());
        EXPECT_FALSE(test::showsSolverWords(r.reason)) << r.reason.toStdString();
        // Inside the rules a refusal names the input at fault, never the
        // catch-all of the resistance routine.
        EXPECT_NE(r.reason, GetResourceText(16715));
        return;
    }
    EXPECT_TRUE(std::isfinite(r.boreholeThermalResistance) && r.boreholeThermalResistance > 0)
        << r.boreholeThermalResistance;
    for (int k = 0; k < 2; ++k) {
        EXPECT_TRUE(std::isfinite(r.reynolds[size_t(k)]) && r.reynolds[size_t(k)] > 0)
            << r.reynolds[size_t(k)];
        EXPECT_TRUE(std::isfinite(r.pipeThermalResistance[size_t(k)]) &&
                    r.pipeThermalResistance[size_t(k)] > 0)
            << r.pipeThermalResistance[size_t(k)];
    }
}

} // namespace

TEST(CalculatorSweep, CoaxialResistanceOverEveryRule) {
    ASSERT_NE(loadResourceLibrary(1033), 0);
    std::mt19937 rng(16708);
    for (const CoaxialInput& swept : coaxialInputs()) {
        const InputRule rule = toolRule(swept.input);
        for (int design = 0; design < 4; ++design) {
            CoaxialBore base = defaultCoaxialBore();
            if (design > 0)
                for (const CoaxialInput& other : coaxialInputs())
                    other.member(base) = test::randomValue(toolRule(other.input), rng);
            for (double v : test::sweepValues(rule)) {
                CoaxialBore b = base;
                swept.member(b) = v;
                SCOPED_TRACE(rule.name.toStdString() + " = " + std::to_string(v) + ", design " +
                             std::to_string(design));
                expectSoundCoaxial(asLeft(b));
            }
        }
    }
}
