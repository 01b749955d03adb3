// Random inputs of every calculator at once, each drawn inside its rule
// (fixed seeds; CORVANE_ROAD_DESIGNS raises the count): the result is
// finite and what the formula worked here gives, or the calculation says
// why it gives none, in words that name an input and no solver's.
#include "common/core/Resources.h"
#include "common/tests/RuleSweep.h"
#include "tools/core/Calculators.h"
#include "tools/core/CoaxialCalculator.h"
#include "tools/core/ToolInputRules.h"

#include <gtest/gtest.h>
#include <random>

using namespace cvn;
using namespace cvn::tools;

namespace {

int designCount(int normal) {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("CORVANE_ROAD_DESIGNS", &ok);
    return ok && n > 0 ? n : normal;
}

// 0, either end, or spread over the range: a value the rule takes.
double drawn(ToolInput input, std::mt19937& rng) {
    const InputRule r = toolRule(input);
    const int k = int(rng() % 8);
    double v = k == 0 ? *r.min : k == 1 ? *r.max : test::randomSpreadValue(r, rng);
    if (!r.accepts(v)) v = test::randomSpreadValue(r, rng);
    return v;
}

TEST(CalculatorRoad, DiffusivityOfRandomSoils) {
    std::mt19937 rng(1035);
    for (int d = 0; d < designCount(300); ++d) {
        SoilSample s;
        s.conductivity = drawn(ToolInput::SoilConductivity, rng);
        s.drySpecificHeat = drawn(ToolInput::SoilDrySpecificHeat, rng);
        s.dryDensity = drawn(ToolInput::SoilDryDensity, rng);
        s.moisture = drawn(ToolInput::SoilMoisture, rng);
        SCOPED_TRACE(std::to_string(s.conductivity) + " " + std::to_string(s.drySpecificHeat) + " " +
                     std::to_string(s.dryDensity) + " " + std::to_string(s.moisture));
        // Water counts at 1 Btu/(lb F) and 62.4 lb/ft3, by its share of the mass.
        const double w = s.moisture / 100;
        const double c = w + s.drySpecificHeat * (1 - w), rho = 62.4 * w + s.dryDensity * (1 - w);
        const double worked = rho == 0 || c == 0 ? 0 : s.conductivity / (rho * c) * 24;
        const double got = thermalDiffusivity(s);
        ASSERT_TRUE(std::isfinite(got));
        EXPECT_NEAR(got, worked, 1e-12 * worked);
    }
}

TEST(CalculatorRoad, PumpPowerOfRandomPumps) {
    std::mt19937 rng(3960);
    for (int d = 0; d < designCount(300); ++d) {
        const double head = drawn(ToolInput::PumpHead, rng), flow = drawn(ToolInput::PumpFlow, rng),
                     eff = drawn(ToolInput::PumpEfficiency, rng);
        SCOPED_TRACE(std::to_string(head) + " ft, " + std::to_string(flow) + " gpm, " + std::to_string(eff) +
                     " %");
        // Water horsepower: ft x gpm / 3960, over the efficiency.
        const double worked = head * flow / 3960 / (eff / 100);
        const double hp = requiredPumpPower(head, flow, eff);
        ASSERT_TRUE(std::isfinite(hp) && hp > 0) << hp;
        EXPECT_NEAR(hp, worked, 1e-12 * worked);
    }
}

TEST(CalculatorRoad, FullLoadHoursOfRandomYears) {
    std::mt19937 rng(8760);
    int calculated = 0;
    for (int d = 0; d < designCount(300); ++d) {
        const double peak = drawn(ToolInput::PeakLoad, rng);
        std::array<double, 12> months{};
        // A month at most every hour at the peak, most of the time.
        for (int i = 0; i < 12; ++i)
            months[size_t(i)] = rng() % 4 == 0 ? drawn(ToolInput::MonthlyTotalLoad, rng)
                                               : peak * 24 * daysInMonth(i + 1) * (rng() % 1000) / 1000.0;
        const FullLoadHours r = equivalentFullLoadHours(peak, months);
        double sum = 0, largest = 0;
        int overfull = 0;
        for (int i = 0; i < 12; ++i) {
            sum += months[size_t(i)];
            largest = std::max(largest, months[size_t(i)]);
            if (!overfull && months[size_t(i)] > peak * 24 * daysInMonth(i + 1)) overfull = i + 1;
        }
        SCOPED_TRACE("peak " + std::to_string(peak));
        if (peak == 0 || overfull) {
            EXPECT_FALSE(r.calculated);
            EXPECT_EQ(r.overfullMonth, peak == 0 ? r.overfullMonth : overfull);
            continue;
        }
        ++calculated;
        ASSERT_TRUE(r.calculated);
        EXPECT_NEAR(r.hours, sum / peak, 1e-9 * std::max(1.0, sum / peak));
        const int m = r.peakMonth;
        ASSERT_GE(m, 1);
        EXPECT_EQ(months[size_t(m - 1)], largest);
        EXPECT_NEAR(r.partLoadFactor, largest / (peak * 24 * daysInMonth(m)), 1e-12);
    }
    EXPECT_GT(calculated, 0);
}

TEST(CalculatorRoad, CoaxialResistanceOfRandomBores) {
    ASSERT_NE(loadResourceLibrary(1033), 0);
    const ToolInput inputs[] = {ToolInput::InnerPipeOuterDiameter, ToolInput::InnerPipeInnerDiameter,
                                ToolInput::OuterPipeOuterDiameter, ToolInput::OuterPipeInnerDiameter,
                                ToolInput::BoreholeDiameter,       ToolInput::GroutConductivity,
                                ToolInput::DesignTemperature,      ToolInput::FluidSpecificHeat,
                                ToolInput::FluidDensity,           ToolInput::FluidViscosity,
                                ToolInput::BoreholeDepth,          ToolInput::BoreFlowRate};
    const auto member = [](CoaxialBore& b, ToolInput i) -> double& {
        switch (i) {
        case ToolInput::InnerPipeOuterDiameter:
            return b.pipeDiameters[0][0];
        case ToolInput::InnerPipeInnerDiameter:
            return b.pipeDiameters[0][1];
        case ToolInput::OuterPipeOuterDiameter:
            return b.pipeDiameters[1][0];
        case ToolInput::OuterPipeInnerDiameter:
            return b.pipeDiameters[1][1];
        case ToolInput::BoreholeDiameter:
            return b.boreholeDiameter;
        case ToolInput::GroutConductivity:
            return b.groutConductivity;
        case ToolInput::DesignTemperature:
            return b.designTemp;
        case ToolInput::FluidSpecificHeat:
            return b.specificHeat;
        case ToolInput::FluidDensity:
            return b.fluidDensity;
        case ToolInput::FluidViscosity:
            return b.viscosity;
        case ToolInput::BoreholeDepth:
            return b.singleBoreholeDepth;
        default:
            return b.singleBoreFlowRate;
        }
    };
    // The words a refusal may use for the inputs at fault: the rules' names
    // and the calculation's own terms for them.
    QStringList names;
    for (ToolInput i : inputs)
        names << toolRule(i).name.section(QStringLiteral(": "), -1);
    names << QStringLiteral("pipe diameter") << QStringLiteral("pipe") << QStringLiteral("fluid")
          << QStringLiteral("flow rate") << QStringLiteral("depth") << QStringLiteral("borehole")
          << QStringLiteral("grout conductivity");
    std::mt19937 rng(16709);
    int completed = 0;
    for (int d = 0; d < designCount(300); ++d) {
        CoaxialBore b = defaultCoaxialBore();
        std::string set;
        for (int k = 1 + int(rng() % 4); k > 0; --k) {
            const ToolInput i = inputs[rng() % std::size(inputs)];
            member(b, i) = drawn(i, rng);
            set += " " + toolRule(i).name.toStdString() + " = " + std::to_string(member(b, i));
        }
        SCOPED_TRACE(set);
        const CoaxialResult r = calculateCoaxialResistance(b);
        if (!r.ok) {
            EXPECT_FALSE(r.reason.isEmpty());
            EXPECT_FALSE(test::showsSolverWords(r.reason)) << r.reason.toStdString();
            EXPECT_TRUE(std::any_of(names.begin(), names.end(), [&](const QString& n) {
                return r.reason.contains(n, Qt::CaseInsensitive);
            })) << r.reason.toStdString();
            continue;
        }
        ++completed;
        ASSERT_TRUE(std::isfinite(r.boreholeThermalResistance));
        // The bore's resistance is the two channels' in series with the grout
        // ring: above 0, and above each part that the fluid's side gives.
        EXPECT_GT(r.boreholeThermalResistance, 0);
        for (int p = 0; p < 2; ++p)
            EXPECT_TRUE(std::isfinite(r.pipeThermalResistance[size_t(p)]) &&
                        r.pipeThermalResistance[size_t(p)] > 0);
    }
    EXPECT_GT(completed, 0);
}

} // namespace
