// Each input of the borehole design swept over its rule through the three
// design methods (Design Day, Monthly, Hourly), the others at the standard
// design and at random designs of their own rules: every run either ends
// with finite lengths above 0 and fluid temperatures a heat pump can see, or
// is refused with a message that names an input and shows no solver's words.
// What a run accepts, the design file writes and reads back equal.
#include "borehole/core/BoreholeCalculation.h"
#include "borehole/core/BoreholeDefaults.h"
#include "borehole/core/BoreholeDesignFile.h"
#include "borehole/core/BoreholeInputPlaces.h"
#include "borehole/core/BoreholeInputRules.h"
#include "borehole/core/BoreholeResistance.h"
#include "borehole/tests/QuietCalculationView.h"
#include "borehole/tests/StandardDesign.h"
#include "common/core/Resources.h"
#include "common/core/VbError.h"
#include "common/tests/RuleSweep.h"
#include "designframe/core/LinkedLoads.h"
#include "engineering/core/FluidEntry.h"
#include "engineering/core/FluidsList.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <random>

using namespace cvn;
using namespace cvn::bh;

namespace {

struct Host : CalculationHost {
    QTemporaryDir docs;
    QStringList messages;
    // The Average Block Loads window, for the coaxial simulators: its block
    // zone holds a catalogue heat pump whose curves they take.
    bool avgOpen = false;
    LoadsModel block;
    void openBlockWithPump() {
        avgOpen = true;
        test::fillBlockLoads(block);
        test::setBlockCataloguePump(block, test::coaxialSimulatorPump());
        test::installBuiltSimulators(docs.path());
    }
    int message(const QString& t, int) override {
        messages << t;
        return 6;
    }
    void animateLinkLights(int) override {}
    void processEvents() override {}
    bool zoneManagerOpen() const override { return false; }
    bool averageBlockOpen() const override { return avgOpen; }
    void transferLoadsVariablesIn() override {}
    void sendInletTemperatures(double, double) override {}
    LoadsModel* averageBlockLoads() override { return avgOpen ? &block : nullptr; }
    QString workingZoneFile() override { return {}; }
    BoreholeDesign* design = nullptr;
    // The bore page's work: the resistance from the pipes and the grout.
    CalcStatus recalculateBoreholeResistance() override {
        return calculateBoreholeResistance(*design, false).status;
    }
    void refreshFluidAndPatternPages() override {}
    void checkHeatPumpInletRange() override {}
    void writeEnergyPlusFile() override {}
    void setExportApsEnabled(bool) override {}
    bool stripGraphButtonVisible() const override { return false; }
    QString documentsFolder() const override { return docs.path(); }
};

using View = test::QuietCalculationView;

using Member = std::function<void(BoreholeDesign&, double)>;
struct Swept {
    BhInput input;
    Member set;
};

// The rows of a pattern field one way, and the bores they give.
void setRows(BoreholeDesign& d, int k, double v) {
    d.patternRows[size_t(k)] = v;
    d.numberOfBoreholes = int(d.patternRows[0] * d.patternRows[1]);
    d.gFunctionStale = true;
}

// Inputs no run reads as they are, each with the reason.
const std::map<BhInput, const char*>& notSwept() {
    static const std::map<BhInput, const char*> exempt{
        {BhInput::FreezingPoint, "picks the fluid tables' entry: the fluid sweep runs every entry"},
        {BhInput::LayerThickness, "averaged into the swept soil conductivity and diffusivity"},
        {BhInput::LayerConductivity, "averaged into the swept soil conductivity"},
        {BhInput::LayerDiffusivity, "averaged into the swept soil diffusivity"},
        {BhInput::MotorEfficiency, "derived into the swept input power"},
        {BhInput::LoadAirTemperature, "the loads side's value, no input of this design"},
        {BhInput::LoadWaterTemperature, "the loads side's value, no input of this design"},
        {BhInput::OutletTemperature, "a result of the run, held to its rule by the run itself"},
    };
    return exempt;
}

// Inputs swept on another kind of bore than the U-tube, and which.
const std::map<BhInput, const char*>& sweptOnAnotherBore() {
    static const std::map<BhInput, const char*> other{
        {BhInput::PercentAntifreeze, "the Quendra probe"}, {BhInput::DesignTemperature, "the coaxial bore"},
        {BhInput::Viscosity, "the coaxial bore"},          {BhInput::BoreholeResistance, "the Quendra probe"},
        {BhInput::CementConductivity, "the energy pile"},  {BhInput::PileDiameter, "the energy pile"},
        {BhInput::PileWallThickness, "the energy pile"},   {BhInput::CycleTime, "the Quendra probe"},
        {BhInput::BoreFlowRate, "the coaxial bore"},       {BhInput::InsulationDepth, "the Quendra probe"},
    };
    return other;
}

// The member an input's sweep sets on the U-tube: its first member (the
// rules' own list), and what the pages derive from it.
Member uTubeMember(BhInput input) {
    switch (input) {
    case BhInput::RowsAcross:
        return [](BoreholeDesign& d, double v) { setRows(d, 0, v); };
    case BhInput::RowsDown:
        return [](BoreholeDesign& d, double v) { setRows(d, 1, v); };
    case BhInput::Separation:
        return [](BoreholeDesign& d, double v) {
            d.separationDistance = v;
            d.gFunctionStale = true;
        };
    default:
        return boreholeInputPlaces(input).front().set;
    }
}

// The inputs a U-tube run reads, each with the member it sets: every input
// of the rules but those above.
const std::vector<Swept>& sweptInputs() {
    static const std::vector<Swept> inputs = [] {
        std::vector<Swept> all;
        for (const BhInput input : everyInput<BhInput>())
            if (!notSwept().count(input) && !sweptOnAnotherBore().count(input) &&
                !boreholeInputPlaces(input).empty())
                all.push_back({input, uTubeMember(input)});
        return all;
    }();
    return inputs;
}

enum Method { DesignDay, Monthly, Hourly };

// The standard design with a year of monthly and hourly block loads.
BoreholeDesign standardDesign() {
    BoreholeDesign d;
    applyBuiltInDefaults(d, false, QStringLiteral("/docs"));
    test::standardBlockDesign(d);
    d.borePipeDiameter[0] = {1.05, 0.824};
    d.groutConductivity = 0.85;
    d.pipeResistance[0] = 0.08;
    const auto& z = d.ZoneList[0];
    for (int c = 0; c < 12; ++c) {
        z->setTotalLoads(c, 0, 8000.0 * (1 + (c >= 4 && c <= 8)));
        z->setTotalLoads(c, 1, 6000.0 * (1 + (c <= 2 || c >= 10)));
    }
    z->ReDimHourlyLoads(8760);
    for (int h = 0; h < 8760; ++h) {
        z->setHourlyLoads(h, 0, (h / 24) % 365 > 120 && (h / 24) % 365 < 270 ? 40.0 : 5.0);
        z->setHourlyLoads(h, 1, (h / 24) % 365 < 90 || (h / 24) % 365 > 300 ? 35.0 : 3.0);
    }
    d.includesHourlyData = true;
    d.numberOfYears = 2;
    return d;
}

// A design whose inputs of `inputs` are drawn at random from their rules;
// `drawn` lists its values, to repeat a failing run.
BoreholeDesign randomDesign(BoreholeDesign d, const std::vector<Swept>& inputs, std::mt19937& rng,
                            std::string& drawn) {
    for (const Swept& s : inputs) {
        InputRule r = boreholeRule(s.input);
        // Fields of a few bores each way and short runs: the sweeps try the
        // ends of these rules one at a time.
        if (s.input == BhInput::RowsAcross || s.input == BhInput::RowsDown) r.max = 6;
        if (s.input == BhInput::PredictionTime) r.max = 5;
        const double v = test::randomValue(r, rng);
        s.set(d, v);
        drawn += r.name.toStdString() + " " + QString::number(v).toStdString() + "; ";
    }
    return d;
}

// A Quendra probe (kind 1 or 2) of a fixed field of 250 ft bores, whose
// resistance the first simulator works out (calculated) or the second takes
// as entered.
std::function<void(BoreholeDesign&)> makeQuendra(int probeKind, bool calculatedResistance) {
    return [=](BoreholeDesign& d) {
        d.linkType = QStringLiteral("frmAvgBlock");
        d.configuration = 3;
        d.coaxialSourceMode = probeKind;
        d.borePipeDiameter = {{{1.66, 1.35}, {5.563, 5.135}}};
        d.boreholeDiameter = 8;
        d.pipeWallConductivity = {0.225, 0.225};
        d.groutConductivity = 1.0;
        d.viscosity = 3.73849e-05;
        d.designTemp = 32;
        d.fixedLengthMode = true;
        d.fixedBoreLength = 250;
        d.numberOfYears = 1;
        d.quendraOption = {0, 0};
        d.quendraCycleTime = {3600, 3600};
        d.quendraCalculateBTR = calculatedResistance ? 1 : 0;
        // The antifreeze share as typed, by volume.
        d.byWeightOn = false;
        d.boreholeResistance = 0.25;
    };
}

// A kind of bore beside the standard design's U-tube: how the standard
// design becomes one, the design methods it runs in and the inputs only it
// reads, each with the member it sets.
struct BoreKind {
    const char* name;
    std::function<void(BoreholeDesign&)> make;
    std::vector<Method> methods;
    std::vector<Swept> inputs;
    bool withBlock = false; // runs the coaxial simulators on the block's heat pump
    // Values tried of each input: all a sweep gives, or its ends and middle
    // where each run is a simulator's.
    bool endsAndMiddle = false;
};

const std::vector<BoreKind>& boreKinds() {
    using D = BoreholeDesign&;
    static const std::vector<Swept> coaxial{
        {BhInput::PipeOuterDiameter, [](D d, double v) { d.borePipeDiameter[0][0] = v; }},
        {BhInput::PipeInnerDiameter, [](D d, double v) { d.borePipeDiameter[0][1] = v; }},
        {BhInput::PipeOuterDiameter, [](D d, double v) { d.borePipeDiameter[1][0] = v; }},
        {BhInput::PipeInnerDiameter, [](D d, double v) { d.borePipeDiameter[1][1] = v; }},
        {BhInput::BoreholeDiameter, [](D d, double v) { d.boreholeDiameter = v; }},
        {BhInput::GroutConductivity, [](D d, double v) { d.groutConductivity = v; }},
        {BhInput::Viscosity, [](D d, double v) { d.viscosity = v; }},
        {BhInput::DesignTemperature, [](D d, double v) { d.designTemp = v; }},
        {BhInput::BoreFlowRate, [](D d, double v) { d.boreFlowRate = v; }},
        {BhInput::BoreLength, [](D d, double v) { d.fixedBoreLength = v; }},
        {BhInput::SpecificHeat, [](D d, double v) { d.specificHeat = v; }},
        {BhInput::FluidDensity, [](D d, double v) { d.fluidDensity = v; }},
    };
    static const std::vector<Swept> pile{
        {BhInput::PileDiameter, [](D d, double v) { d.pileDimension[0] = v; }},
        {BhInput::PileWallThickness, [](D d, double v) { d.pileDimension[1] = v; }},
        {BhInput::CementConductivity, [](D d, double v) { d.cementConductivity = v; }},
        {BhInput::GroutConductivity, [](D d, double v) { d.groutConductivity = v; }},
        {BhInput::PipeOuterDiameter, [](D d, double v) { d.borePipeDiameter[0][0] = v; }},
        {BhInput::PipeInnerDiameter, [](D d, double v) { d.borePipeDiameter[0][1] = v; }},
        {BhInput::BoreholeDiameter, [](D d, double v) { d.boreholeDiameter = v; }},
    };
    static const std::vector<Swept> quendra{
        {BhInput::CycleTime, [](D d, double v) { d.quendraCycleTime[0] = int(v); }},
        {BhInput::CycleTime, [](D d, double v) { d.quendraCycleTime[1] = int(v); }},
        {BhInput::InsulationDepth, [](D d, double v) { d.insulationDepth = v; }},
        {BhInput::PercentAntifreeze,
         [](D d, double v) {
             d.fluidType = 4; // propylene glycol
             d.percentAntifreeze = v;
         }},
        {BhInput::BoreLength, [](D d, double v) { d.fixedBoreLength = v; }},
        {BhInput::BoreholeResistance, [](D d, double v) { d.boreholeResistance = v; }},
        {BhInput::GroundTemperature, [](D d, double v) { d.groundTemp = v; }},
        {BhInput::SoilConductivity, [](D d, double v) { d.soilConductivity = v; }},
        {BhInput::PredictionTime, [](D d, double v) { d.numberOfYears = v; }},
        {BhInput::RowsAcross, [](D d, double v) { setRows(d, 0, v); }},
    };
    static const std::vector<BoreKind> kinds{
        {"PlainCoaxial", test::makePlainCoaxial, {DesignDay, Monthly, Hourly}, coaxial},
        {"EnergyPile", test::makeEnergyPile, {DesignDay, Monthly, Hourly}, pile},
        {"QuendraProbe1CalculatedResistance", makeQuendra(1, true), {Monthly}, quendra, true, true},
        {"QuendraProbe2EnteredResistance", makeQuendra(2, false), {Monthly}, quendra, true, true},
    };
    return kinds;
}

// Names of every input, for a refusal that must name one.
bool namesAnInput(const QString& message) {
    for (const BhInput input : everyInput<BhInput>())
        if (message.contains(boreholeRule(input).name, Qt::CaseInsensitive)) return true;
    return false;
}

// One run and what it must have given. `input`: the input swept, which a
// refusal of a design otherwise standard must name.
// True when the run completed.
bool checkRun(BoreholeDesign d, Method method, const std::optional<BhInput>& input, const std::string& where,
              bool withBlock = false) {
    SCOPED_TRACE(where);
    Host host;
    host.design = &d;
    View view;
    if (withBlock) {
        host.openBlockWithPump();
        view.writeQuendraInput = true;
    }
    BoreholeCalculation calc(d, host, view);
    // Calculate runs the design method chosen (the time-step methods after
    // their Design Day start).
    if (method != DesignDay) calc.selectDesignMethod(method);
    calc.calculate(0);
    for (const QString& m : host.messages)
        EXPECT_FALSE(test::showsSolverWords(m)) << m.toStdString();
    if (!calc.lastRunCompleted() || !(resultsStateOf(d) == ResultsState::Current)) {
        EXPECT_FALSE(host.messages.isEmpty()) << "a run that gives no result says why";
        if (host.messages.isEmpty()) return false;
        const QString why = host.messages.join(QLatin1Char(' '));
        // A field too small for the loads is no input out of its rule: the
        // refusal says to add bores or bore length.
        if (why.contains(ProgramText(16100, QString()))) return false;
        if (input)
            EXPECT_TRUE(why.contains(boreholeRule(*input).name, Qt::CaseInsensitive)) << why.toStdString();
        else
            EXPECT_TRUE(namesAnInput(why)) << why.toStdString();
        return false;
    }
    const BoreholeResults& r = d.results.value();
    for (int m = 0; m < 2; ++m) {
        if (r.peakLoad[m] > 0 && method == DesignDay && !d.fixedLengthMode) {
            // A side with a load and no length has said why.
            if (!(r.totalLength[m] > 0)) {
                EXPECT_FALSE(host.messages.isEmpty()) << "mode " << m;
            }
        }
        EXPECT_TRUE(std::isfinite(r.totalLength[m])) << "mode " << m;
        EXPECT_TRUE(test::soundTemperatureF(r.inletTemp[m])) << "inlet " << m << " " << r.inletTemp[m];
        EXPECT_TRUE(test::soundTemperatureF(r.unitOutletTemp[m]))
            << "outlet " << m << " " << r.unitOutletTemp[m];
    }
    if (method != DesignDay) {
        // The extremes of the run's fluid temperatures ([mode][0]; [mode][1] is their step).
        for (int m = 0; m < 2; ++m)
            for (double t :
                 {r.inletAvgMaxMin[m][0], r.inletPkMaxMin[m][0], r.outletAvgMaxMin[m], r.outletPkMaxMin[m]})
                EXPECT_TRUE(test::soundTemperatureF(t)) << "mode " << m << ": " << t;
    }
    // What a completed run leaves, the file writes (as the window saves it,
    // with the digest of the loads it holds) and reads back equal with the
    // loads of its zone file.
    BoreholeDesign back = standardDesign();
    BoreholeDesign saving = d;
    saving.loadsDigest = loadsDigest(d, boreholeLoadsRules(d));
    const QStringList lines = boreholeDesignFileLines(saving);
    const DesignFileResult read =
        readBoreholeDesignLines(lines, back, QStringLiteral("/docs"), QStringLiteral("Sweep.cvn"));
    EXPECT_TRUE(read.ok) << read.message.toStdString();
    if (read.ok) {
        takeCarriedLoads(back, d);
        EXPECT_EQ(boreholeDesignFileLines(back), lines);
    }
    return true;
}

// Each input of `inputs` over its rule on each base design, through one
// design method: the runs it made and how many of them completed.
std::pair<int, int> sweep(const std::vector<BoreholeDesign>& bases, const std::vector<std::string>& drawn,
                          const std::vector<Swept>& inputs, Method method, bool withBlock = false,
                          bool endsAndMiddle = false) {
    int completed = 0, runs = 0;
    for (size_t b = 0; b < bases.size(); ++b) {
        for (const Swept& s : inputs) {
            const InputRule rule = boreholeRule(s.input);
            std::vector<double> values = test::sweepValues(rule);
            if (endsAndMiddle && values.size() > 3)
                values = {values.front(), values[values.size() / 2], values.back()};
            for (double v : values) {
                // Long time-step runs and large fields: sampled by their own test.
                if ((s.input == BhInput::PredictionTime && v > 20 && method != DesignDay) ||
                    ((s.input == BhInput::RowsAcross || s.input == BhInput::RowsDown) && v > 40))
                    continue;
                BoreholeDesign d = bases[b];
                s.set(d, v);
                const std::string where = "base " + std::to_string(b) + " (" + drawn[b] + "), " +
                                          rule.name.toStdString() + " = " +
                                          QString::number(v, 'g', 10).toStdString();
                ++runs;
                completed += checkRun(d, method, b == 0 ? std::optional<BhInput>(s.input) : std::nullopt,
                                      where, withBlock);
                if (::testing::Test::HasFatalFailure()) return {runs, completed};
            }
        }
    }
    return {runs, completed};
}

const char* methodName(Method m) {
    return m == DesignDay ? "DesignDay" : m == Monthly ? "Monthly" : "Hourly";
}

class BoreholeSweep : public ::testing::TestWithParam<Method> {
protected:
    static void SetUpTestSuite() { ASSERT_NE(loadResourceLibrary(1033), 0); }
};

} // namespace

// Every input is swept (on the U-tube or on another kind of bore) or stands
// on the short list of inputs no run reads as they are: an input added to
// the rules without either fails here.
TEST(BoreholeSweepInputs, EveryInputIsSweptOrSaysWhyNot) {
    const auto swept = [](BhInput input) {
        return test::sweeps(sweptInputs(), input) ||
               std::any_of(boreKinds().begin(), boreKinds().end(),
                           [&](const BoreKind& k) { return test::sweeps(k.inputs, input); });
    };
    EXPECT_EQ(test::inputsNeitherSweptNorListed(swept, notSwept()), std::vector<int>{});
    // An input left to another kind of bore is swept on one.
    for (const auto& [input, why] : sweptOnAnotherBore()) {
        const BhInput in = input; // a structured binding is no capture for clang 14
        EXPECT_TRUE(std::any_of(boreKinds().begin(), boreKinds().end(),
                                [&](const BoreKind& k) { return test::sweeps(k.inputs, in); }))
            << boreholeRule(input).name.toStdString() << ": " << why;
    }
}

TEST_P(BoreholeSweep, EachInputOverItsRuleGivesASoundResultOrANamedRefusal) {
    const Method method = GetParam();
    std::mt19937 rng(71);
    std::vector<BoreholeDesign> bases{standardDesign()};
    std::vector<std::string> drawn(3);
    for (size_t k = 1; k <= 2; ++k)
        bases.push_back(randomDesign(standardDesign(), sweptInputs(), rng, drawn[k]));
    // The sweep runs the engine: the standard design completes.
    ASSERT_TRUE(checkRun(bases[0], method, std::nullopt, "standard design"));
    const auto [runs, completed] = sweep(bases, drawn, sweptInputs(), method);
    std::cout << completed << " of " << runs << " runs completed\n";
}

INSTANTIATE_TEST_SUITE_P(Methods, BoreholeSweep, ::testing::Values(DesignDay, Monthly, Hourly),
                         [](const auto& info) { return std::string(methodName(info.param)); });

// The other kinds of bore, each through the design methods it runs in: the
// inputs only that bore reads swept on its standard design and on a design
// of its inputs drawn at random.
struct KindAndMethod {
    size_t kind;
    Method method;
};

std::vector<KindAndMethod> kindsAndMethods() {
    std::vector<KindAndMethod> out;
    for (size_t k = 0; k < boreKinds().size(); ++k)
        for (Method m : boreKinds()[k].methods)
            out.push_back({k, m});
    return out;
}

class BoreKindSweep : public ::testing::TestWithParam<KindAndMethod> {
protected:
    static void SetUpTestSuite() { ASSERT_NE(loadResourceLibrary(1033), 0); }
};

TEST_P(BoreKindSweep, EachInputOfTheBoreOverItsRuleGivesASoundResultOrANamedRefusal) {
    const BoreKind& kind = boreKinds()[GetParam().kind];
    const Method method = GetParam().method;
    BoreholeDesign standard = standardDesign();
    kind.make(standard);
    std::mt19937 rng(71);
    std::vector<BoreholeDesign> bases{standard};
    std::vector<std::string> drawn(2);
    if (!kind.endsAndMiddle) bases.push_back(randomDesign(standard, kind.inputs, rng, drawn[1]));
    // The bore's standard design completes.
    ASSERT_TRUE(checkRun(standard, method, std::nullopt, "standard design", kind.withBlock));
    const auto [runs, completed] =
        sweep(bases, drawn, kind.inputs, method, kind.withBlock, kind.endsAndMiddle);
    std::cout << completed << " of " << runs << " runs completed\n";
}

std::string kindAndMethodName(const KindAndMethod& c) {
    return std::string(boreKinds()[c.kind].name) + methodName(c.method);
}

void PrintTo(const KindAndMethod& c, std::ostream* os) {
    *os << kindAndMethodName(c);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BoreKindSweep, ::testing::ValuesIn(kindsAndMethods()),
                         [](const auto& info) { return kindAndMethodName(info.param); });

// The fluid page's automatic entry: every fluid at every freezing point and
// design temperature of the fluid tables. What the tables give is held to
// the fluid's rules, and the run (a U-tube and a coaxial bore, whose
// resistance reads the viscosity and the design temperature) completes
// soundly, or says that the tables hold nothing for that choice.
TEST(BoreholeSweepFluids, EveryFluidOfTheTablesGivesASoundResultOrSaysTheTablesHoldNone) {
    ASSERT_NE(loadResourceLibrary(1033), 0);
    const InputRule heat = boreholeRule(BhInput::SpecificHeat), density = boreholeRule(BhInput::FluidDensity),
                    viscosity = boreholeRule(BhInput::Viscosity);
    int found = 0;
    for (int fluid = 0; fluid < kNamedFluid; ++fluid)
        for (int fe = 0; fe < int(kFreezingPointsF.size()); ++fe)
            for (int de = 0; de < int(kDesignTemperaturesF.size()); ++de) {
                const std::string where = "fluid " + std::to_string(fluid) + ", freezing point " +
                                          std::to_string(kFreezingPointsF[size_t(fe)]) + " F, design " +
                                          std::to_string(kDesignTemperaturesF[size_t(de)]) + " F";
                SCOPED_TRACE(where);
                BoreholeDesign d = standardDesign();
                FluidState st{d.specificHeat, d.fluidDensity, d.viscosity, true};
                const double percent = fluid == 0 ? 0.0 : automaticPercent(fluid, fe, true);
                try {
                    st = lookUpFluidProperties(fluid, fe, de, st, percent);
                } catch (const VbError&) {
                    continue; // the page says the tables index no such choice, and keeps the fluid
                }
                d.fluidType = fluid;
                d.freezingTemp = kFreezingPointsF[size_t(fe)];
                d.designTemp = kDesignTemperaturesF[size_t(de)];
                d.percentAntifreeze = percent;
                d.specificHeat = st.specificHeat;
                d.fluidDensity = st.density;
                d.viscosity = st.viscosity;
                d.fluidDataFound = st.dataFound;
                if (st.dataFound) {
                    ++found;
                    EXPECT_TRUE(heat.accepts(st.specificHeat)) << st.specificHeat;
                    EXPECT_TRUE(density.accepts(st.density)) << st.density;
                    EXPECT_TRUE(viscosity.accepts(st.viscosity)) << st.viscosity;
                }
                checkRun(d, DesignDay, std::nullopt, where + ", U-tube");
                test::makePlainCoaxial(d);
                checkRun(d, DesignDay, std::nullopt, where + ", coaxial");
            }
    EXPECT_GT(found, 100);
}

// Fields larger than 40 rows and time-step runs longer than 20 years, up to
// their rules' ends: a few values each, since each run costs.
class BoreholeSweepLarge : public ::testing::TestWithParam<Method> {
protected:
    static void SetUpTestSuite() { ASSERT_NE(loadResourceLibrary(1033), 0); }
};

TEST_P(BoreholeSweepLarge, LargeFieldsAndLongRunsGiveASoundResultOrANamedRefusal) {
    const Method method = GetParam();
    const struct {
        double across, down;
    } fields[] = {{41, 1}, {100, 3}, {1000, 1}, {32767, 1}, {60, 60}, {181, 181}};
    int completed = 0, runs = 0;
    for (const auto& f : fields) {
        BoreholeDesign d = standardDesign();
        setRows(d, 0, f.across);
        setRows(d, 1, f.down);
        ++runs;
        completed += checkRun(d, method, BhInput::RowsAcross,
                              "rows " + std::to_string(int(f.across)) + " x " + std::to_string(int(f.down)));
    }
    // The sweeps try every prediction time of the Design Day method.
    if (method != DesignDay) {
        const InputRule years = boreholeRule(BhInput::PredictionTime);
        for (double v : {21.0, 50.0, *years.max}) {
            BoreholeDesign d = standardDesign();
            d.numberOfYears = v;
            ++runs;
            completed += checkRun(d, method, BhInput::PredictionTime, "prediction time " + std::to_string(v));
        }
    }
    std::cout << completed << " of " << runs << " runs completed\n";
}

INSTANTIATE_TEST_SUITE_P(Methods, BoreholeSweepLarge, ::testing::Values(DesignDay, Monthly, Hourly),
                         [](const auto& info) { return std::string(methodName(info.param)); });

// Designs measured once as giving numbers no heat pump sees, a solver's
// words, or a message naming another input: each is now refused naming its
// own input, and keeps no result.
TEST(BoreholeSweepCases, MeasuredDesignsAreRefusedNamingTheirInput) {
    ASSERT_NE(loadResourceLibrary(1033), 0);
    const struct {
        const char* what;
        std::function<void(BoreholeDesign&)> change;
        BhInput named;
        const char* notNamed; // an input the message once named instead
    } cases[] = {
        // Outlets of 352.6 F and -101.4 F beside a 507 ft result.
        {"loop flow 0.12 gpm/ton", [](BoreholeDesign& d) { d.flowRate = 0.12; }, BhInput::FlowRate, ""},
        {"pipe outer diameter 0", [](BoreholeDesign& d) { d.borePipeDiameter[0][0] = 0; },
         BhInput::PipeOuterDiameter, "borehole diameter"},
        {"pipes too large for the bore",
         [](BoreholeDesign& d) {
             d.borePipeDiameter[0] = {4, 3.5};
         },
         BhInput::BoreholeDiameter, ""},
        {"no rows across", [](BoreholeDesign& d) { d.patternRows[0] = 0; }, BhInput::RowsAcross, ""},
        // "Results do not converge... Iterations = 6".
        {"ground 212 F, inlets on its cold side",
         [](BoreholeDesign& d) {
             d.groundTemp = 212;
             d.inletTemp = {90, 212};
         },
         BhInput::GroundTemperature, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BoreholeDesign d = standardDesign();
        c.change(d);
        Host host;
        host.design = &d;
        View view;
        BoreholeCalculation calc(d, host, view);
        calc.calculate(0);
        EXPECT_FALSE((resultsStateOf(d) == ResultsState::Current));
        ASSERT_FALSE(host.messages.isEmpty());
        const QString why = host.messages.join(QLatin1Char(' '));
        EXPECT_TRUE(why.contains(boreholeRule(c.named).name, Qt::CaseInsensitive)) << why.toStdString();
        if (*c.notNamed) {
            EXPECT_FALSE(why.contains(QLatin1String(c.notNamed), Qt::CaseInsensitive)) << why.toStdString();
        }
        EXPECT_FALSE(test::showsSolverWords(why)) << why.toStdString();
    }
    // The ground at 212 F with the standard inlets: no solver's words either way.
    BoreholeDesign d = standardDesign();
    d.groundTemp = 212;
    Host host;
    host.design = &d;
    View view;
    BoreholeCalculation calc(d, host, view);
    calc.calculate(0);
    for (const QString& m : host.messages)
        EXPECT_FALSE(test::showsSolverWords(m)) << m.toStdString();
}
