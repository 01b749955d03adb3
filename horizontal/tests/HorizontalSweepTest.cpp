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

// The other arrangements: how the standard design becomes one, and the
// inputs only it reads, each with its member.
struct Arrangement {
    const char* name;
    std::function<void(HorizontalDesign&)> make;
    std::vector<Swept> inputs;
    bool fixedLengthToo; // swept in fixed-length mode as well
    // A refusal names the input swept, or (where the refusal is of a
    // relation: the layers against the slab's depth, the slab's ground
    // against the inlets) the other input of it.
    bool strict;
};

void makeSlinky(HorizontalDesign& d, int type) {
    d.configurationType = type;
    d.pipeNumber = 1;
    d.slinkyDimension = {18, 36};
    d.trenchDimension = {20, 6, 36};
}

const std::vector<Arrangement>& arrangements() {
    using D = HorizontalDesign&;
    static const std::vector<Swept> slinky{
        {HzInput::LoopPitch, [](D d, double v) { d.slinkyDimension[0] = v; }},
        {HzInput::LoopDiameter, [](D d, double v) { d.slinkyDimension[1] = v; }},
        {HzInput::TrenchNumber, [](D d, double v) { d.trenchNumber = int(v); }},
        {HzInput::TrenchWidth, [](D d, double v) { d.trenchDimension[2] = v; }},
        {HzInput::TrenchDepth, [](D d, double v) { d.trenchDimension[1] = v; }},
        {HzInput::TrenchSeparation, [](D d, double v) { d.trenchDimension[0] = v; }},
        {HzInput::FieldWidth, [](D d, double v) { d.fixedAreaDimensions[0] = v; }},
    };
    static const std::vector<Swept> slab{
        {HzInput::RoomTemperature, [](D d, double v) { d.slabAirTemperature.fill(v); }},
        {HzInput::RoomTemperature, [](D d, double v) { d.slabAirTemperature[6] = v; }},
        {HzInput::SlabDepth, [](D d, double v) { d.energySlabDepth = v; }},
        {HzInput::SlabPipeSpacing, [](D d, double v) { d.energySlabPipeSpacing = v; }},
        {HzInput::SlabThickness, [](D d, double v) { d.energySlabThickness[0] = v; }},
        {HzInput::SlabThickness, [](D d, double v) { d.energySlabThickness[1] = v; }},
        {HzInput::SlabConductivity, [](D d, double v) { d.energySlabConductivity[0] = v; }},
        {HzInput::SlabConductivity, [](D d, double v) { d.energySlabConductivity[1] = v; }},
        {HzInput::SlabDiffusivity, [](D d, double v) { d.energySlabDiffusivity[0] = v; }},
        {HzInput::SlabDiffusivity, [](D d, double v) { d.energySlabDiffusivity[1] = v; }},
        {HzInput::FieldWidth, [](D d, double v) { d.fixedAreaDimensions[0] = v; }},
        {HzInput::SoilConductivity, [](D d, double v) { d.soilConductivity = v; }},
        {HzInput::PipeResistance, [](D d, double v) { d.pipeResistance = v; }},
    };
    static const std::vector<Arrangement> all{
        // No slinky in fixed area mode: the window does not offer one, and
        // Calculate and the readers refuse it (ReaderChoicesTest).
        {"SlinkyAtDepth", [](D d) { makeSlinky(d, SlinkyAtDepth); }, slinky, false, true},
        {"SlinkyBelowDepth", [](D d) { makeSlinky(d, SlinkyBelowDepth); }, slinky, false, true},
        {"EnergySlab", [](D d) { d.energySlabModeOn = true; }, slab, false, false},
    };
    return all;
}

// Inputs the standard arrangement's run does not read as they are, each
// with the reason.
const std::map<HzInput, const char*>& notSwept() {
    static const std::map<HzInput, const char*> exempt{
        {HzInput::PercentAntifreeze, "looked up in the fluid tables into the swept fluid properties"},
        {HzInput::DesignTemperature, "looked up in the fluid tables into the swept fluid properties"},
        {HzInput::PipeOuterDiameter, "worked into the swept pipe resistance by the pipe page"},
        {HzInput::PipeInnerDiameter, "worked into the swept pipe resistance by the pipe page"},
        {HzInput::HorizontalSeparation, "a one-column arrangement's pipes lie one above the other"},
        {HzInput::ShaftPower, "derived into the input power, as the additional power swept"},
        {HzInput::MotorEfficiency, "derived into the input power, as the additional power swept"},
        {HzInput::InputPower, "derived from the shaft power and efficiency"},
    };
    return exempt;
}

// A design whose inputs of `inputs` are drawn at random from their rules;
// `drawn` lists its values, to repeat a failing run.
HorizontalDesign randomDesign(HorizontalDesign d, const std::vector<Swept>& inputs, std::mt19937& rng,
                              std::string& drawn) {
    for (const Swept& s : inputs) {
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

// Every input is swept (in the standard arrangement or another) or stands
// on the short list of inputs no run reads as they are: an input added to
// the rules without either fails.
TEST(HorizontalSweepInputs, EveryInputIsSweptOrSaysWhyNot) {
    const auto swept = [](HzInput input) {
        return cvn::test::sweeps(sweptInputs(), input) ||
               std::any_of(arrangements().begin(), arrangements().end(),
                           [&](const Arrangement& a) { return cvn::test::sweeps(a.inputs, input); });
    };
    EXPECT_EQ(cvn::test::inputsNeitherSweptNorListed(swept, notSwept()), std::vector<int>{});
}

// Each input of `inputs` over its rule on each base design.
void sweep(const std::vector<HorizontalDesign>& bases, const std::vector<std::string>& drawn,
           const std::vector<Swept>& inputs, bool fixedLength, bool strict = true) {
    for (size_t b = 0; b < bases.size(); ++b) {
        for (const Swept& s : inputs) {
            const InputRule rule = horizontalRule(s.input);
            for (double v : cvn::test::sweepValues(rule)) {
                // A fixed field's trench count follows its width.
                if (s.input == HzInput::TrenchNumber && fixedLength) continue;
                // Large layouts: the ends and the middle only.
                if ((s.input == HzInput::TrenchNumber || s.input == HzInput::PipesPerTrench) && v > 40)
                    continue;
                HorizontalDesign d = bases[b];
                s.set(d, v);
                // What the layout page does on leaving any box of the trench.
                applyDepthRule(d);
                applyWidthRules(d);
                checkRun(d, s.input,
                         "base " + std::to_string(b) + " (" + drawn[b] + "), " + rule.name.toStdString() +
                             " = " + QString::number(v, 'g', 10).toStdString(),
                         strict && b == 0);
                if (::testing::Test::HasFatalFailure()) return;
            }
        }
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
        bases.push_back(randomDesign(standard, sweptInputs(), rng, drawn[k]));
    sweep(bases, drawn, sweptInputs(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Modes, HorizontalSweep, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "FixedLength" : "Sized"); });

// The slinky loops and the energy slab, each in the modes it runs in: the
// inputs only that arrangement reads swept on its standard design and on a
// design of its inputs drawn at random.
struct ArrangementAndMode {
    size_t arrangement;
    bool fixedLength;
};

std::vector<ArrangementAndMode> arrangementsAndModes() {
    std::vector<ArrangementAndMode> out;
    for (size_t a = 0; a < arrangements().size(); ++a) {
        out.push_back({a, false});
        if (arrangements()[a].fixedLengthToo) out.push_back({a, true});
    }
    return out;
}

class ArrangementSweep : public ::testing::TestWithParam<ArrangementAndMode> {
protected:
    static void SetUpTestSuite() { ASSERT_NE(loadResourceLibrary(1033), 0); }
};

TEST_P(ArrangementSweep, EachInputOfTheArrangementOverItsRuleGivesASoundResultOrANamedRefusal) {
    const Arrangement& a = arrangements()[GetParam().arrangement];
    HorizontalDesign standard = cvn::hz::test::standardDesign();
    a.make(standard);
    standard.fixedLengthModeOn = GetParam().fixedLength;
    applyWidthRules(standard);
    ASSERT_TRUE(checkRun(standard, HzInput::CoolingInlet, "standard design", false));
    std::mt19937 rng(71);
    std::vector<std::string> drawn(2);
    const std::vector<HorizontalDesign> bases{standard, randomDesign(standard, a.inputs, rng, drawn[1])};
    sweep(bases, drawn, a.inputs, GetParam().fixedLength, a.strict);
}

std::string arrangementAndModeName(const ArrangementAndMode& c) {
    return std::string(arrangements()[c.arrangement].name) + (c.fixedLength ? "FixedLength" : "Sized");
}

void PrintTo(const ArrangementAndMode& c, std::ostream* os) {
    *os << arrangementAndModeName(c);
}

INSTANTIATE_TEST_SUITE_P(Arrangements, ArrangementSweep, ::testing::ValuesIn(arrangementsAndModes()),
                         [](const auto& info) { return arrangementAndModeName(info.param); });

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
        EXPECT_EQ(resultsStateOf(d), ResultsState::None) << c.what;
    }
}
