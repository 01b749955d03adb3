// Each input of the horizontal design swept over its rule, the others at the
// standard design, in sized and in fixed-length mode: every Calculate either
// ends with finite lengths and fluid temperatures a heat pump can see, or is
// refused with a message that names an input and shows no solver's words.
// What a completed run leaves, the design file writes and reads back.
#include "common/core/Resources.h"
#include "common/tests/RuleSweep.h"
#include "horizontal/core/HorizontalDesignFile.h"
#include "horizontal/core/HorizontalInputRules.h"
#include "horizontal/tests/HorizontalFixture.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <random>

using namespace cvn;
using namespace cvn::hz;

namespace {

struct Swept {
    HzInput input;
    std::function<void(HorizontalDesign&, double)> set;
};

// The inputs Calculate reads in the standard arrangement, each with its member.
const std::vector<Swept>& sweptInputs() {
    static const std::vector<Swept> inputs{
        {HzInput::CoolingInlet, [](HorizontalDesign& d, double v) { d.inletTemp[0] = v; }},
        {HzInput::HeatingInlet, [](HorizontalDesign& d, double v) { d.inletTemp[1] = v; }},
        {HzInput::FlowRate, [](HorizontalDesign& d, double v) { d.flowRate = v; }},
        {HzInput::SpecificHeat, [](HorizontalDesign& d, double v) { d.specificHeat = v; }},
        {HzInput::FluidDensity, [](HorizontalDesign& d, double v) { d.fluidDensity = v; }},
        {HzInput::GroundTemperature, [](HorizontalDesign& d, double v) { d.groundTemperature = v; }},
        {HzInput::SoilConductivity, [](HorizontalDesign& d, double v) { d.soilConductivity = v; }},
        {HzInput::SoilDiffusivity, [](HorizontalDesign& d, double v) { d.soilDiffusivity = v; }},
        {HzInput::AirTemperatureSwing, [](HorizontalDesign& d, double v) { d.airTemperatureSwing = v; }},
        {HzInput::PredictionTime, [](HorizontalDesign& d, double v) { d.numberOfYears = v; }},
        {HzInput::TrenchSeparation, [](HorizontalDesign& d, double v) { d.trenchDimension[0] = v; }},
        {HzInput::TrenchDepth, [](HorizontalDesign& d, double v) { d.trenchDimension[1] = v; }},
        {HzInput::FieldLength, [](HorizontalDesign& d, double v) { d.fixedAreaDimensions[1] = v; }},
        {HzInput::WarmestDay, [](HorizontalDesign& d, double v) { d.extremeDay[0] = v; }},
        {HzInput::ColdestDay, [](HorizontalDesign& d, double v) { d.extremeDay[1] = v; }},
        {HzInput::PipeResistance, [](HorizontalDesign& d, double v) { d.pipeResistance = v; }},
        {HzInput::TrenchNumber, [](HorizontalDesign& d, double v) { d.trenchNumber = int(v); }},
        {HzInput::VerticalSeparation, [](HorizontalDesign& d, double v) { d.pipeSeparation[0] = v; }},
        {HzInput::PipesPerTrench, [](HorizontalDesign& d, double v) { d.pipeNumber = int(v); }},
        {HzInput::AdditionalPower, [](HorizontalDesign& d, double v) { d.extraKW[2] = v; }},
    };
    return inputs;
}

// Inputs the standard arrangement's run does not read as they are, each
// with the reason.
const std::map<HzInput, const char*>& notSwept() {
    static const std::map<HzInput, const char*> exempt{
        {HzInput::PercentAntifreeze, "looked up in the fluid tables into the swept fluid properties"},
        {HzInput::DesignTemperature, "looked up in the fluid tables into the swept fluid properties"},
        {HzInput::RoomTemperature, "the energy slab's, not in a trench design"},
        {HzInput::PipeOuterDiameter, "worked into the swept pipe resistance by the pipe page"},
        {HzInput::PipeInnerDiameter, "worked into the swept pipe resistance by the pipe page"},
        {HzInput::TrenchWidth, "the layout rules widen it to what the pipes need"},
        {HzInput::HorizontalSeparation, "a one-column arrangement's pipes lie one above the other"},
        {HzInput::LoopPitch, "slinky loops only"},
        {HzInput::LoopDiameter, "slinky loops only"},
        {HzInput::FieldWidth, "gives the trench count of a fixed field, swept as the trench count"},
        {HzInput::SlabDepth, "the energy slab's"},
        {HzInput::SlabPipeSpacing, "the energy slab's"},
        {HzInput::SlabThickness, "the energy slab's"},
        {HzInput::SlabConductivity, "the energy slab's"},
        {HzInput::SlabDiffusivity, "the energy slab's"},
        {HzInput::ShaftPower, "derived into the input power, as the additional power swept"},
        {HzInput::MotorEfficiency, "derived into the input power, as the additional power swept"},
        {HzInput::InputPower, "derived from the shaft power and efficiency"},
    };
    return exempt;
}

// A design whose swept inputs are drawn at random from their rules; `drawn`
// lists its values, to repeat a failing run.
HorizontalDesign randomDesign(std::mt19937& rng, bool fixedLength, std::string& drawn) {
    HorizontalDesign d = cvn::hz::test::standardDesign();
    d.fixedLengthModeOn = fixedLength;
    for (const Swept& s : sweptInputs()) {
        InputRule r = horizontalRule(s.input);
        // A few trenches of a few pipes: the sweeps try the ends one at a time.
        if (s.input == HzInput::TrenchNumber || s.input == HzInput::PipesPerTrench) r.max = 6;
        const double v = cvn::test::randomValue(r, rng);
        s.set(d, v);
        drawn += r.name.toStdString() + " " + QString::number(v).toStdString() + "; ";
    }
    applyDepthRule(d);
    return d;
}

bool namesAnInput(const QString& message) {
    for (const HzInput input : everyInput<HzInput>())
        if (message.contains(horizontalRule(input).name, Qt::CaseInsensitive)) return true;
    return false;
}

// One run and what it must have given; `strict`: a refusal names `input`
// itself (the other inputs are at the standard design).
bool checkRun(HorizontalDesign d, HzInput input, const std::string& where, bool strict) {
    SCOPED_TRACE(where);
    const CalculateOutcome out = Calculate(d);
    QString why;
    for (const CalcMessage& m : out.messages) {
        const QString t = m.text(resourceTexts());
        EXPECT_FALSE(cvn::test::showsSolverWords(t)) << t.toStdString();
        why += t + QLatin1Char(' ');
    }
    if (!out.ok()) {
        // A fixed field too short for its loads is no input out of its rule:
        // the refusal names the field length and the ground.
        if (std::any_of(out.messages.begin(), out.messages.end(), [](const CalcMessage& m) {
                return m.text(resourceTexts()).startsWith(ProgramText(MsgFieldCannotCarry, {}).left(20));
            }))
            return false;
        EXPECT_TRUE(why.contains(horizontalRule(input).name, Qt::CaseInsensitive) ||
                    (!strict && namesAnInput(why)))
            << why.toStdString();
        return false;
    }
    const HorizontalResults& r = d.results.value();
    for (int m = 0; m < 2; ++m) {
        EXPECT_TRUE(std::isfinite(r.requiredLength[m])) << m;
        if (r.peakLoad[m] > 0 && !r.lengthFailed[m]) {
            EXPECT_GT(r.requiredLength[m], 0.0) << m;
        }
        EXPECT_TRUE(cvn::test::soundTemperatureF(r.inletTemp[m])) << "inlet " << m << ": " << r.inletTemp[m];
        EXPECT_TRUE(cvn::test::soundTemperatureF(r.outletTemp[m]))
            << "outlet " << m << ": " << r.outletTemp[m];
    }
    // The file the design saves, its reader takes and writes again the same.
    HorizontalDesign back = cvn::hz::test::standardDesign();
    const QStringList lines = horizontalDesignFileLines(d);
    const DesignFileResult read =
        readHorizontalDesignLines(lines, back, QStringLiteral("/docs"), QStringLiteral("S.hzd"));
    EXPECT_TRUE(read.ok) << read.message.toStdString();
    if (read.ok) {
        EXPECT_EQ(horizontalDesignFileLines(back), lines);
    }
    return true;
}

class HorizontalSweep : public ::testing::TestWithParam<bool> {
protected:
    static void SetUpTestSuite() { ASSERT_NE(loadResourceLibrary(1033), 0); }
};

} // namespace

// Every input is swept or stands on the short list of inputs the run does
// not read as they are: an input added to the rules without either fails.
TEST(HorizontalSweepInputs, EveryInputIsSweptOrSaysWhyNot) {
    for (const HzInput input : everyInput<HzInput>()) {
        const bool swept = std::any_of(sweptInputs().begin(), sweptInputs().end(),
                                       [&](const Swept& s) { return s.input == input; });
        EXPECT_NE(swept, notSwept().count(input) == 1) << "input " << int(input);
    }
}

TEST_P(HorizontalSweep, EachInputOverItsRuleGivesASoundResultOrANamedRefusal) {
    HorizontalDesign standard = cvn::hz::test::standardDesign();
    standard.fixedLengthModeOn = GetParam();
    ASSERT_TRUE(checkRun(standard, HzInput::CoolingInlet, "standard design", false));
    std::mt19937 rng(71);
    std::vector<HorizontalDesign> bases{standard};
    std::vector<std::string> drawn(3);
    for (size_t k = 1; k <= 2; ++k)
        bases.push_back(randomDesign(rng, GetParam(), drawn[k]));
    for (size_t b = 0; b < bases.size(); ++b) {
        for (const Swept& s : sweptInputs()) {
            const InputRule rule = horizontalRule(s.input);
            for (double v : cvn::test::sweepValues(rule)) {
                // A fixed field's trench count follows its width.
                if (s.input == HzInput::TrenchNumber && GetParam()) continue;
                // Large layouts: the ends and the middle only.
                if ((s.input == HzInput::TrenchNumber || s.input == HzInput::PipesPerTrench) && v > 40)
                    continue;
                HorizontalDesign d = bases[b];
                s.set(d, v);
                applyDepthRule(d);
                checkRun(d, s.input,
                         "base " + std::to_string(b) + " (" + drawn[b] + "), " + rule.name.toStdString() +
                             " = " + QString::number(v, 'g', 10).toStdString(),
                         b == 0);
                if (HasFatalFailure()) return;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, HorizontalSweep, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "FixedLength" : "Sized"); });

// Designs measured once as giving numbers no heat pump sees, with no message:
// each is now refused naming its input, and nothing is kept.
TEST(HorizontalSweepCases, MeasuredRunawayDesignsAreRefusedNamingTheirInput) {
    ASSERT_NE(loadResourceLibrary(1033), 0);
    const struct {
        const char* what;
        std::function<void(HorizontalDesign&)> change;
        HzInput named;
    } cases[] = {
        // 28 306 057 705 ft of cooling length.
        {"soil conductivity 1e-7", [](HorizontalDesign& d) { d.soilConductivity = 1e-7; },
         HzInput::SoilConductivity},
        // Inlets of 449.5 F and -93.0 F.
        {"fixed field 10 ft long",
         [](HorizontalDesign& d) {
             d.fixedLengthModeOn = true;
             d.fixedAreaDimensions[1] = 10;
         },
         HzInput::FieldLength},
    };
    for (const auto& c : cases) {
        HorizontalDesign d = cvn::hz::test::standardDesign();
        c.change(d);
        const CalculateOutcome out = Calculate(d);
        EXPECT_FALSE(out.ok()) << c.what;
        ASSERT_FALSE(out.messages.empty()) << c.what;
        EXPECT_TRUE(out.messages[0].text(resourceTexts()).contains(horizontalRule(c.named).name)) << c.what;
        EXPECT_EQ(d.results.state(), ResultsState::None) << c.what;
    }
}
