// Each input of the surface water design swept over its rule, the others at
// the standard design: every Calculate either ends with finite circuit
// lengths above 0 and fluid temperatures a heat pump can see, or is refused
// with a message that names an input and shows no solver's words. What a
// completed run leaves, the design file writes and reads back equal.
#include "common/core/Resources.h"
#include "common/tests/RuleSweep.h"
#include "surfacewater/core/SurfaceWaterFiles.h"
#include "surfacewater/core/SurfaceWaterInputRules.h"
#include "surfacewater/tests/SurfaceWaterFixture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <random>

using namespace cvn;

namespace {

struct Swept {
    SwInput input;
    std::function<void(SurfaceWaterDesign&, double)> set;
};

// The inputs Calculate reads, each with the member it sets.
const std::vector<Swept>& sweptInputs() {
    static const std::vector<Swept> inputs{
        {SwInput::CoolingInlet, [](SurfaceWaterDesign& d, double v) { d.inletTemp[0] = v; }},
        {SwInput::HeatingInlet, [](SurfaceWaterDesign& d, double v) { d.inletTemp[1] = v; }},
        {SwInput::FlowRate, [](SurfaceWaterDesign& d, double v) { d.flowRate = v; }},
        {SwInput::SpecificHeat, [](SurfaceWaterDesign& d, double v) { d.specificHeat = v; }},
        {SwInput::FluidDensity, [](SurfaceWaterDesign& d, double v) { d.fluidDensity = v; }},
        {SwInput::SummerWaterTemperature, [](SurfaceWaterDesign& d, double v) { d.loopWaterTemp[0] = v; }},
        {SwInput::WinterWaterTemperature, [](SurfaceWaterDesign& d, double v) { d.loopWaterTemp[1] = v; }},
        {SwInput::HeaderDepth, [](SurfaceWaterDesign& d, double v) { d.headerDepth = v; }},
        {SwInput::HeaderLines, [](SurfaceWaterDesign& d, double v) { d.headerNumber[0] = v; }},
        {SwInput::SurfaceArea, [](SurfaceWaterDesign& d, double v) { d.surfaceArea = v; }},
        {SwInput::CircuitDepth, [](SurfaceWaterDesign& d, double v) { d.loopPipeDepth = v; }},
        {SwInput::CorrectedGroundTemperature,
         [](SurfaceWaterDesign& d, double v) {
             d.correctedGroundTemp = {v, v};
         }},
        {SwInput::MinimumFlow, [](SurfaceWaterDesign& d, double v) { d.minflowRate[0] = v; }},
        {SwInput::MinimumFlow, [](SurfaceWaterDesign& d, double v) { d.minflowRate[1] = v; }},
        {SwInput::GroundTemperature, [](SurfaceWaterDesign& d, double v) { d.groundTemp = v; }},
        {SwInput::AirTemperatureSwing, [](SurfaceWaterDesign& d, double v) { d.airTempSwing = v; }},
        {SwInput::WarmestDay, [](SurfaceWaterDesign& d, double v) { d.extremeDay[0] = int16_t(v); }},
        {SwInput::ColdestDay, [](SurfaceWaterDesign& d, double v) { d.extremeDay[1] = int16_t(v); }},
        {SwInput::CircuitHeadLoss,
         [](SurfaceWaterDesign& d, double v) {
             d.loopHeadLoss = {v, v};
         }},
        {SwInput::HeaderHeadLoss, [](SurfaceWaterDesign& d, double v) { d.headerHeadLoss.fill(v); }},
        {SwInput::ExtraEquivalentLength, [](SurfaceWaterDesign& d, double v) { d.extraEqvLength = v; }},
        {SwInput::HeaderLength, [](SurfaceWaterDesign& d, double v) { d.headerLength[0] = v; }},
        {SwInput::HeaderLength, [](SurfaceWaterDesign& d, double v) { d.headerLength[1] = v; }},
        {SwInput::BranchHeaderLines, [](SurfaceWaterDesign& d, double v) { d.headerNumber[1] = v; }},
        {SwInput::HeaderWaterTemperature, [](SurfaceWaterDesign& d, double v) { d.headerWaterTemp[0] = v; }},
        {SwInput::HeaderWaterTemperature, [](SurfaceWaterDesign& d, double v) { d.headerWaterTemp[1] = v; }},
        {SwInput::AdditionalPower, [](SurfaceWaterDesign& d, double v) { d.extraKW[2] = v; }},
        {SwInput::ParallelCircuits,
         [](SurfaceWaterDesign& d, double v) {
             d.parallelLoopNumber = {int16_t(std::round(v)), int16_t(std::round(v))};
         }},
    };
    return inputs;
}

// Inputs no run reads as they are, each with the reason.
const std::map<SwInput, const char*>& notSwept() {
    static const std::map<SwInput, const char*> exempt{
        {SwInput::PercentAntifreeze, "looked up in the fluid tables into the swept fluid properties"},
        {SwInput::DesignTemperature, "looked up in the fluid tables into the swept fluid properties"},
        {SwInput::PumpMotorEfficiency, "derived into the input power the run reads"},
        {SwInput::PumpShaftPower, "derived into the input power the run reads"},
        {SwInput::InputPower, "derived from the shaft power and efficiency, as the additional power swept"},
    };
    return exempt;
}

bool sweepNamesAnInput(const QString& message) {
    for (const SwInput input : everyInput<SwInput>())
        if (message.contains(surfaceWaterRule(input).name, Qt::CaseInsensitive)) return true;
    return false;
}

class SurfaceWaterSweep : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_NE(loadResourceLibrary(1033), 0); }
};

} // namespace

// Every input is swept or stands on the short list of inputs no run reads
// as they are: an input added to the rules without either fails here.
TEST(SurfaceWaterSweepInputs, EveryInputIsSweptOrSaysWhyNot) {
    const auto swept = [](SwInput input) { return test::sweeps(sweptInputs(), input); };
    EXPECT_EQ(test::inputsNeitherSweptNorListed(swept, notSwept()), std::vector<int>{});
}

TEST_F(SurfaceWaterSweep, EachInputOverItsRuleGivesASoundResultOrANamedRefusal) {
    // The standard design and two designs whose swept inputs are drawn at
    // random from their rules.
    std::vector<SurfaceWaterDesign> bases{test::standardSurfaceWaterDesign()};
    std::vector<std::string> drawn(3);
    std::mt19937 rng(71);
    for (size_t k = 1; k <= 2; ++k) {
        SurfaceWaterDesign d = test::standardSurfaceWaterDesign();
        for (const Swept& s : sweptInputs()) {
            InputRule r = surfaceWaterRule(s.input);
            if (s.input == SwInput::HeaderLines) r.max = 6; // a few lines: the sweep tries the ends
            const double v = test::randomValue(r, rng);
            s.set(d, v);
            drawn[k] += r.name.toStdString() + " " + QString::number(v).toStdString() + "; ";
        }
        bases.push_back(d);
    }
    int completed = 0;
    for (size_t b = 0; b < bases.size(); ++b)
        for (const Swept& s : sweptInputs()) {
            const InputRule rule = surfaceWaterRule(s.input);
            for (double v : test::sweepValues(rule)) {
                SCOPED_TRACE("base " + std::to_string(b) + " (" + drawn[b] + "), " + rule.name.toStdString() +
                             " = " + QString::number(v, 'g', 10).toStdString());
                SurfaceWaterDesign d = bases[b];
                s.set(d, v);
                const SurfaceWaterRun run = runSurfaceWaterCalculate(d, false);
                EXPECT_FALSE(test::showsSolverWords(run.refusal)) << run.refusal.toStdString();
                if (!run.completed) {
                    // The refusal names an input: the one swept, or the one
                    // whose relation to it fails (a cooling inlet below the
                    // summer water, header lines and lengths that hold no
                    // circuit length).
                    EXPECT_TRUE(run.refusal.contains(rule.name, Qt::CaseInsensitive) ||
                                sweepNamesAnInput(run.refusal))
                        << run.refusal.toStdString();
                    continue;
                }
                ++completed;
                const SurfaceWaterResults& r = d.results.value();
                for (int m = 0; m < 2; ++m) {
                    EXPECT_TRUE(std::isfinite(r.totalCircuitLength[m])) << m;
                    if (r.peakLoad[m] > 0) {
                        EXPECT_GT(r.totalCircuitLength[m], 0.0) << m;
                    }
                    EXPECT_TRUE(test::soundTemperatureF(r.inletTemp[m])) << r.inletTemp[m];
                    EXPECT_TRUE(test::soundTemperatureF(r.unitOutletTemp[m])) << r.unitOutletTemp[m];
                }
                SurfaceWaterDesign back = test::standardSurfaceWaterDesign();
                const QStringList lines = surfaceWaterDesignFileLines(d);
                const DesignFileResult read =
                    readSurfaceWaterDesignLines(lines, back, QDir::tempPath(), QStringLiteral("S.swd"));
                EXPECT_TRUE(read.ok) << read.message.toStdString();
                if (read.ok) {
                    EXPECT_EQ(surfaceWaterDesignFileLines(back), lines);
                }
            }
        }
    EXPECT_GT(completed, 0);
}
