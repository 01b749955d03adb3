// Each input of the piping design swept over its rule: the fluid, the
// system flows, the analytic and balancing-valve inputs, the circulation
// pump, the automation presets a GHX module is built from, and every number
// and choice row of the property grid of every kind of unit. The others are
// at a standard system (a reverse-return GHX module with its pump) and at
// two random systems of their own rules. Every run either completes with
// flows, velocities and head losses finite and not negative and a pump power
// that is a number, or is refused with a message that names the input; no
// run's message or result text shows a solver's words, nan or inf. What a
// completed run leaves, the data file writes and reads back equal.
#include "piping/tests/HydraulicsTestNetwork.h"

#include "common/core/Resources.h"
#include "common/tests/LineKinds.h"
#include "common/tests/RuleSweep.h"
#include "engineering/core/FittingList.h"
#include "engineering/core/FluidsList.h"
#include "piping/core/FluidInformation.h"
#include "piping/core/GHXModuleOptions.h"
#include "piping/core/PipingFiles.h"
#include "piping/core/PipingGeneration.h"
#include "piping/core/PipingInputRules.h"
#include "piping/core/PipingPropertyRows.h"
#include "piping/core/PipingResultTexts.h"
#include "piping/tests/PipingTestSupport.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <random>
#include <set>

using namespace cvn;
using namespace cvn::piping;

namespace {

using RuleOf = const InputRule& (*)(const PipingInputRules&);

// How a swept input reaches the engine.
enum class Run {
    Calculate,       // the Calculate button
    CalculateAll,    // Calculate All: purge flow adjustment and header sizing
    BalancingValves, // Calculate, then the balancing-valve iteration
};

// An input of the design set before the system is built, and the run that reads it.
struct Swept {
    RuleOf rule;
    std::function<void(PipingDesign&, double)> set;
    Run run = Run::Calculate;
};

const PipingInputRules& rules() {
    static const PipingInputRules r = pipingInputRules();
    return r;
}

// The fluid's properties from the tables, as its panel looks them up.
void lookUpFluid(PipingFluid& f) {
    const AntifreezeLookup lookup = LookUpAntifreezePercent(f);
    LookUpFluidProperties(f, lookup.freezingPointEntry, designTemperatureEntry(f.designTemp), true);
}

const std::vector<Swept>& sweptInputs() {
    // clang-format off
    static const std::vector<Swept> inputs{
        {[](const PipingInputRules& r) -> const InputRule& { return r.flowRate[0]; },
         [](PipingDesign& d, double v) { d.flowRate[0] = v; }},
        {[](const PipingInputRules& r) -> const InputRule& { return r.flowRate[1]; },
         [](PipingDesign& d, double v) { d.flowRate[1] = v; }},
        {[](const PipingInputRules& r) -> const InputRule& { return r.flowRate[2]; },
         [](PipingDesign& d, double v) { d.flowRate[2] = v; }, Run::CalculateAll},
        {[](const PipingInputRules& r) -> const InputRule& { return r.flowMode; },
         [](PipingDesign& d, double v) { d.currentFlowMode = int16_t(v); }},
        {[](const PipingInputRules& r) -> const InputRule& { return r.targetVelocity; },
         [](PipingDesign& d, double v) { d.fluid.purgingTargetVelocity[0] = v; }, Run::CalculateAll},
        {[](const PipingInputRules& r) -> const InputRule& { return r.fluidType; },
         [](PipingDesign& d, double v) {
             d.fluid.fluidType = int16_t(v);
             lookUpFluid(d.fluid);
         }},
        {[](const PipingInputRules& r) -> const InputRule& { return r.designTemp; },
         [](PipingDesign& d, double v) {
             d.fluid.designTemp = v;
             lookUpFluid(d.fluid);
         }},
        {[](const PipingInputRules& r) -> const InputRule& { return r.density; },
         [](PipingDesign& d, double v) { d.fluid.fluidDensity = v; }},
        {[](const PipingInputRules& r) -> const InputRule& { return r.specificHeat; },
         [](PipingDesign& d, double v) { d.fluid.specificHeat = v; }},
        {[](const PipingInputRules& r) -> const InputRule& { return r.viscosity; },
         [](PipingDesign& d, double v) { d.fluid.viscosity = v; }},
        {[](const PipingInputRules& r) -> const InputRule& { return r.percentAntifreeze; },
         [](PipingDesign& d, double v) { d.fluid.percentAntifreeze = v; }},
        {[](const PipingInputRules& r) -> const InputRule& { return r.motorEfficiency; },
         [](PipingDesign& d, double v) { d.analytic.purgePumpMotorEfficiency = v; }, Run::CalculateAll},
        {[](const PipingInputRules& r) -> const InputRule& { return r.maxPurgeFlowRate; },
         [](PipingDesign& d, double v) { d.analytic.maxPurgeFlowRate = v; }, Run::CalculateAll},
        {[](const PipingInputRules& r) -> const InputRule& { return r.maxPressureDrop; },
         [](PipingDesign& d, double v) { d.analytic.maxGHXPressureDrop = v; }},
        {[](const PipingInputRules& r) -> const InputRule& { return r.reynoldsNumber; },
         [](PipingDesign& d, double v) { d.analytic.minReynoldsNumber = v; }},
        {[](const PipingInputRules& r) -> const InputRule& { return r.maxReynoldsNumber; },
         [](PipingDesign& d, double v) { d.analytic.maxReynoldsNumber = int16_t(v); }},
        {[](const PipingInputRules& r) -> const InputRule& { return r.peakLoad; },
         [](PipingDesign& d, double v) { d.analytic.peakLoad = v; }},
        {[](const PipingInputRules& r) -> const InputRule& { return r.valveThreshold; },
         [](PipingDesign& d, double v) { d.analytic.balancingValveThreshold = int16_t(v); },
         Run::BalancingValves},
        {[](const PipingInputRules& r) -> const InputRule& { return r.valveFittingRate; },
         [](PipingDesign& d, double v) { d.analytic.balancingValveFittingRate = int16_t(v); },
         Run::BalancingValves},
        {[](const PipingInputRules& r) -> const InputRule& { return r.valveIterationLimit; },
         [](PipingDesign& d, double v) { d.analytic.balancingValveIterationLimit = int16_t(v); },
         Run::BalancingValves},
        {[](const PipingInputRules& r) -> const InputRule& { return r.pressureDropImbalance; },
         [](PipingDesign& d, double v) { d.analytic.maxPressureDropImbalance = v; }},
        {[](const PipingInputRules& r) -> const InputRule& { return r.requiredCircuitLength; },
         [](PipingDesign& d, double v) { d.network.monitor.requiredCircuitLength = v; }},
        {[](const PipingInputRules& r) -> const InputRule& { return r.requiredCircuitNumber; },
         [](PipingDesign& d, double v) { d.network.monitor.requiredCircuitNumber = int16_t(v); }},
        // The automation presets of a GHX module.
        {[](const PipingInputRules& r) -> const InputRule& { return r.returnType; },
         [](PipingDesign& d, double v) { d.presets.returnType[0] = int16_t(v); }},
        {[](const PipingInputRules& r) -> const InputRule& { return r.outletCount; },
         [](PipingDesign& d, double v) { d.presets.sectionOutletNumber[0] = int16_t(v); }},
        {[](const PipingInputRules& r) -> const InputRule& { return r.separation; },
         [](PipingDesign& d, double v) { d.presets.sectionOutletSeparation[0] = v; }},
        {[](const PipingInputRules& r) -> const InputRule& { return r.separation; },
         [](PipingDesign& d, double v) { d.presets.leadPipeDistance[0] = v; }},
        {[](const PipingInputRules& r) -> const InputRule& { return r.pipeSize; },
         [](PipingDesign& d, double v) { d.presets.sectionOutletPipeSize[0] = int16_t(v); }},
        {[](const PipingInputRules& r) -> const InputRule& { return r.pipeType; },
         [](PipingDesign& d, double v) { d.presets.circuitPipeType = int16_t(v); }},
        {[](const PipingInputRules& r) -> const InputRule& { return r.pipeLength; },
         [](PipingDesign& d, double v) { d.presets.oneWayCircuitLength = v; }},
        {[](const PipingInputRules& r) -> const InputRule& { return r.extraLength; },
         [](PipingDesign& d, double v) { d.presets.oneWayCircuitExtraLength = v; }},
        {[](const PipingInputRules& r) -> const InputRule& { return r.circuitCount; },
         [](PipingDesign& d, double v) { d.presets.circuitsPerParallelLoop = int16_t(v); }},
        {[](const PipingInputRules& r) -> const InputRule& { return r.circuitCount; },
         [](PipingDesign& d, double v) { d.presets.circuitsPerOneWayLength = int16_t(v); }},
        // The circulation pump: its efficiency turns the duty into its power.
        {[](const PipingInputRules& r) -> const InputRule& { return r.pumpMotorEfficiency; },
         [](PipingDesign& d, double v) { d.network.circPump.front()->pumpMotorEfficiency = v; }},
        // A spare pump, linked to no unit: its inputs as typed, checked by
        // every run and kept by the data file.
        {[](const PipingInputRules& r) -> const InputRule& { return r.pumpPower; },
         [](PipingDesign& d, double v) {
             CirculationPumpInfo& p = *d.network.circPump.back();
             p.pumpPower = v;
             p.inputPower = PipingNetwork::InputPower(p.pumpPower, p.pumpMotorEfficiency);
         }},
        {[](const PipingInputRules& r) -> const InputRule& { return r.pumpMotorEfficiency; },
         [](PipingDesign& d, double v) {
             CirculationPumpInfo& p = *d.network.circPump.back();
             p.pumpMotorEfficiency = v;
             p.inputPower = PipingNetwork::InputPower(p.pumpPower, p.pumpMotorEfficiency);
         }},
        {[](const PipingInputRules& r) -> const InputRule& { return r.pumpFlowRate; },
         [](PipingDesign& d, double v) { d.network.circPump.back()->flowRate = v; }},
        {[](const PipingInputRules& r) -> const InputRule& { return r.pumpPressureDrop; },
         [](PipingDesign& d, double v) { d.network.circPump.back()->pressureDrop = v; }},
        {[](const PipingInputRules& r) -> const InputRule& { return r.pumpCoefficient; },
         [](PipingDesign& d, double v) { d.network.circPump.back()->coefficients(1, 0) = v; }},
    };
    // clang-format on
    return inputs;
}

// The property grid's number and choice rows, by the rule each is held to;
// a row the sweep does not know fails it.
const InputRule* rowRule(const PropertyRow& row) {
    const PipingInputRules& r = rules();
    const QString fitting = QStringLiteral("#");
    const bool ofFitting = row.name.contains(fitting);
    const QString feet = QStringLiteral(" (") + lengthLabel(false) + u')';
    if (row.kind == RowKind::Text) {
        if (ofFitting && row.name.endsWith(GetResourceText(12407) + feet)) return &r.fittingLength;
        if (ofFitting &&
            row.name.endsWith(GetResourceText(12030) + QStringLiteral(" (") + volumeLabel(false) + u')'))
            return &r.fittingVolume;
        if (!ofFitting && row.name.endsWith(QStringLiteral(", ") + GetResourceText(12004) + feet))
            return &r.extraLength;
        if (!ofFitting && row.name.endsWith(GetResourceText(12401) + feet)) return &r.pipeLength;
        return nullptr;
    }
    if (ofFitting && row.name.endsWith(GetResourceText(12404))) return &r.fittingTypeId;
    if (ofFitting && row.name.endsWith(GetResourceText(12120))) return &r.pipeSize;
    if (!ofFitting && row.name.endsWith(GetResourceText(12403))) return &r.pipeSize;
    if (!ofFitting && row.name.endsWith(GetResourceText(12404))) return &r.pipeType;
    return nullptr;
}

// The rules the grid sweep reaches through rowRule.
std::vector<const InputRule*> gridRules() {
    const PipingInputRules& r = rules();
    return {&r.fittingLength, &r.fittingVolume, &r.extraLength, &r.pipeLength,
            &r.fittingTypeId, &r.pipeSize,      &r.pipeType};
}

// Rules no sweep takes over its range, each with the reason.
std::vector<std::pair<const InputRule*, const char*>> notSwept() {
    const PipingInputRules& r = rules();
    return {
        {&r.freezingTemp, "a choice of the fluid's list: looked up into the swept fluid properties"},
        {&r.specificGravity, "set from the fluid type by the lookup the swept fluid type runs"},
        {&r.unitType, "the kind of each unit the module builder makes; every kind's rows are swept"},
        {&r.storedFlowRate, "a result of the run, held to its rule by the data file"},
        {&r.storedVelocity, "a result of the run, held to its rule by the data file"},
        {&r.storedReynoldsNumber, "a result of the run, held to its rule by the data file"},
        {&r.storedPressureDrop, "a result of the run, held to its rule by the data file"},
        {&r.storedResistance, "a result of the run, held to its rule by the data file"},
        {&r.pumpInputPower, "worked out from the swept power and efficiency of the pump"},
        {&r.configuration, "1 for every unit the window makes"},
        {&r.unitTypeSpecifier, "the kind refinements the module builder gives"},
        {&r.outerDiameter, "the catalogue's, set by the swept pipe size and type"},
        {&r.innerDiameter, "the catalogue's, set by the swept pipe size and type"},
        {&r.includedCircuitLength, "a sum of the circuit monitor over the network"},
        {&r.includedCircuitNumber, "a sum of the circuit monitor over the network"},
        {&r.remainingCircuitLength, "the monitor's target less its sum"},
        {&r.remainingCircuitNumber, "the monitor's target less its sum"},
        {&r.storedResult, "a result of the run, held to its rule by the data file"},
        {&r.storedVolume, "a result of the run, held to its rule by the data file"},
        {&r.storedCount, "a result of the run, held to its rule by the data file"},
        {&r.currentUnitIndex, "the unit on show, bounded by the file's unit count"},
    };
}

const FittingCatalogue& catalogue() {
    static const FittingCatalogue c = [] {
        FittingCatalogue f;
        modListOfFittings::LoadDefaultFittingList(f);
        return f;
    }();
    return c;
}

// The inputs of the standard system: the design's defaults with a peak load.
PipingDesign standardInputs() {
    PipingDesign d;
    d.analytic.peakLoad = 360;
    d.network.AddNewPump(); // linked to the module's runout
    d.network.AddNewPump(); // a spare
    CirculationPumpInfo& spare = *d.network.circPump.back();
    spare.pumpPower = 2.5;
    spare.inputPower = PipingNetwork::InputPower(spare.pumpPower, spare.pumpMotorEfficiency);
    return d;
}

// The system of a design's inputs: a GHX module from its presets, its
// pump linked to the module's runout, every fitting one of the user's own
// (so its length and volume rows take entries).
PipingDesign buildSystem(const PipingDesign& inputs) {
    PipingDesign d = deepCopy(inputs);
    const double efficiency = d.network.circPump.front()->pumpMotorEfficiency;
    d.network.circPump.erase(d.network.circPump.begin());
    GHXBuilderSettings settings;
    TransferGHXModuleListIn(settings,
                            GHXModuleOptions::fromPresets(d.presets, GHXModuleType, QStringLiteral("GHX")));
    const GenerationResult made = d.presets.returnType[0] == kReverseReturn
                                      ? AddReverseReturnGHXModuleUnits(d.network, settings, QString())
                                      : AddGHXModuleUnits(d.network, settings, QString());
    for (const PipingUnitPtr& u : d.network.pipingUnits)
        for (int c = 0; c <= u->fittingList.ubound(); ++c)
            if (u->fittingList[c])
                for (int j = 0; j < u->fittingList[c]->fittingCount; ++j)
                    if (u->fittingList[c]->fitting[j])
                        u->fittingList[c]->fitting[j]->fittingTypeID = kOtherFitting;
    const int pump = d.network.AddCirculationPump(made.topKey, PeakLoadFlowMode);
    if (pump >= 0) d.network.circPump[size_t(pump)]->pumpMotorEfficiency = efficiency;
    return d;
}

// Inputs of a design drawn at random from their rules; `drawn` lists them.
PipingDesign randomInputs(std::mt19937& rng, std::string& drawn) {
    PipingDesign d = standardInputs();
    for (const Swept& s : sweptInputs()) {
        InputRule r = s.rule(rules());
        // A module of a few circuits: the sweeps try the ends one at a time.
        if (&s.rule(rules()) == &rules().outletCount) r.max = 6;
        if (&s.rule(rules()) == &rules().circuitCount) r.max = 3;
        const double v = cvn::test::randomSpreadValue(r, rng);
        s.set(d, v);
        drawn += r.name.toStdString() + " " + QString::number(v).toStdString() + "; ";
    }
    return d;
}

bool namesAnInput(const QString& message) {
    return !cvn::test::ruleNamed(rules(), message).isEmpty();
}

// Refusals of a system whose inputs are each inside their rules: a layout
// the flows cannot take (an open loop, a circuit the header starves, a pipe
// type without the size chosen), or a duty beyond any pump. Each names the
// unit or the inputs to change.
bool systemRefusal(const QString& why) {
    for (int id : {13141, 13142, 13145, 18980, 15083})
        if (why.contains(GetResourceText(id).left(24))) return true;
    const QString duty = GetResourceText(19081);
    return why.contains(duty.mid(duty.indexOf(u':'), 12)) && why.contains(rules().viscosity.name);
}

bool finiteAtLeastZero(double v) {
    return std::isfinite(v) && v >= 0;
}

void checkFlow(const FlowInfo& f, const std::string& what) {
    EXPECT_TRUE(finiteAtLeastZero(f.flowRate)) << what << " flow " << f.flowRate;
    EXPECT_TRUE(finiteAtLeastZero(f.velocity)) << what << " velocity " << f.velocity;
    EXPECT_TRUE(finiteAtLeastZero(f.reynoldsNumber)) << what << " Reynolds number " << f.reynoldsNumber;
    EXPECT_TRUE(finiteAtLeastZero(f.pressureDrop)) << what << " head loss " << f.pressureDrop;
}

void checkText(const QString& text, const std::string& what) {
    EXPECT_FALSE(cvn::test::showsSolverWords(text)) << what << ": " << text.toStdString();
}

struct Sweep {
    QTemporaryDir dir;
    int runs = 0, completed = 0;

    // One run; `named`: the rule a refusal must name (none: any input's).
    // True when the run completed.
    bool check(PipingDesign d, Run run, const InputRule* named, const std::string& where) {
        SCOPED_TRACE(where);
        ++runs;
        HydraulicOptions options;
        options.autoFlow = options.autoSize = run == Run::CalculateAll;
        PipingCalculation calc(d, options);
        QStringList messages;
        calc.showMessage = [&](const QString& t, MessageIcon) { messages << t; };
        CalculationOutcome out =
            calc.Run(run == Run::CalculateAll ? PipingCalculation::RunKind::CalculateAllModes
                                              : PipingCalculation::RunKind::Calculate);
        if (out == CalculationOutcome::Completed && run == Run::BalancingValves)
            out = calc.Run(PipingCalculation::RunKind::BalancingValves);
        for (const QString& m : messages)
            checkText(m, "message");
        if (out != CalculationOutcome::Completed) {
            EXPECT_FALSE(messages.isEmpty()) << "a run that gives no result says why";
            const QString why = messages.join(QLatin1Char(' '));
            if (systemRefusal(why)) return false;
            if (named)
                EXPECT_TRUE(why.contains(named->name, Qt::CaseInsensitive)) << why.toStdString();
            else
                EXPECT_TRUE(namesAnInput(why)) << why.toStdString();
            return false;
        }
        ++completed;
        EXPECT_TRUE(d.results.isCurrentFor(pipingInputsDigest(d)));
        for (const PipingUnitPtr& u : d.network.pipingUnits) {
            const std::string unit = u->name.toStdString();
            for (int m = 0; m < kFlowModeCount; ++m) {
                for (int p = 0; p < u->pipeCount; ++p)
                    checkFlow(*u->pipeSection[p]->pipeFlowInfo[m], unit + " pipe " + std::to_string(p));
                for (int c = 0; c <= u->fittingList.ubound(); ++c)
                    if (u->fittingList[c])
                        for (int j = 0; j < u->fittingList[c]->fittingCount; ++j)
                            checkFlow(*u->fittingList[c]->fitting[j]->fittingFlowInfo[m], unit + " fitting");
                for (double v :
                     {u->localPressureDrop[m], u->childPressureDrop[m], u->branchTotalPressureDrop[m]})
                    EXPECT_TRUE(finiteAtLeastZero(v)) << unit << " head loss " << v;
                for (const PropertyRow& row : pipingPropertyRows(*u, m, false, catalogue()))
                    checkText(row.text, unit + " " + row.name.toStdString());
            }
        }
        const HydraulicResults& r = d.results.value();
        for (double v : {r.purgeFlowRate, r.purgePressureDrop, r.purgePumpPower, r.systemPurgeFlowRate,
                         r.systemPurgePressureDrop, r.totalCircuitPipeLength})
            EXPECT_TRUE(finiteAtLeastZero(v)) << v;
        for (int m = 0; m < kFlowModeCount; ++m)
            for (double v : {r.systemPumpPower[size_t(m)], r.pumpPowerPer100Tons[size_t(m)],
                             r.maxModulePressureDrop[size_t(m)], r.minCircuitReynoldsNumber[size_t(m)],
                             r.maxCircuitReynoldsNumber[size_t(m)]})
                EXPECT_TRUE(finiteAtLeastZero(v)) << "mode " << m << ": " << v;
        for (const CirculationPumpPtr& pump : d.network.circPump)
            for (double v : {pump->pumpPower, pump->inputPower, pump->flowRate, pump->pressureDrop})
                EXPECT_TRUE(finiteAtLeastZero(v)) << pump->name.toStdString() << ": " << v;
        for (int m = 0; m < kFlowModeCount; ++m) {
            SummaryState state;
            state.mode = m;
            state.results = &r;
            const PipingSummary summary = BuildPipingSummary(d, state);
            for (auto it = summary.labels.begin(); it != summary.labels.end(); ++it)
                checkText(it.value().text, it.key().toStdString());
        }
        // The file the design saves, its reader takes and writes again the same.
        const QString path = dir.filePath(QStringLiteral("sweep.qfd"));
        try {
            savePipingDesign(d, path);
            const PipingDesign back = readPipingDesign(path, PipingDesign{});
            EXPECT_EQ(pipingDataFileLines(back), pipingDataFileLines(d));
        } catch (const InputRefused& e) {
            ADD_FAILURE() << "saved, then refused: " << e.refusal().message().toStdString();
        } catch (const VbError& e) {
            ADD_FAILURE() << "saved, then not read: " << e.messageText().toStdString();
        }
        return true;
    }
};

class PipingSweep : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        cvn::piping::test::loadTexts();
        QLocale::setDefault(QLocale::c());
    }

    // The standard inputs and two random designs of their own rules.
    std::vector<PipingDesign> bases(std::vector<std::string>& drawn) {
        std::mt19937 rng(71);
        std::vector<PipingDesign> out{standardInputs()};
        drawn.assign(3, std::string());
        // Systems the engine takes: a draw that it refuses is drawn again.
        for (size_t k = 1; k <= 2; ++k) {
            int draws = 0;
            for (;;) {
                ++draws;
                std::string values;
                PipingDesign d = randomInputs(rng, values);
                PipingDesign system = buildSystem(d);
                HydraulicOptions options;
                PipingCalculation calc(system, options);
                if (calc.Run(PipingCalculation::RunKind::Calculate) == CalculationOutcome::Completed) {
                    out.push_back(std::move(d));
                    drawn[k] = std::move(values);
                    break;
                }
                EXPECT_LT(draws, 1000) << "no random system completes";
                if (draws >= 1000) break;
            }
            std::cout << "random system " << k << ": draw " << draws << "\n";
        }
        return out;
    }
};

std::string where(size_t base, const std::string& drawn, const QString& input, double v) {
    return "base " + std::to_string(base) + " (" + drawn + "), " + input.toStdString() + " = " +
           QString::number(v, 'g', 10).toStdString();
}

} // namespace

// Every rule of the table is swept, through an input or the grid, or stands
// on the short list of rules no run takes as they are. The table is walked
// place by place, so a rule added to it later without either fails here.
TEST(PipingSweepInputs, EveryRuleIsSweptOrSaysWhyNot) {
    cvn::piping::test::loadTexts();
    std::vector<const InputRule*> swept = gridRules(), listed;
    for (const Swept& s : sweptInputs())
        swept.push_back(&s.rule(rules()));
    for (const auto& [rule, why] : notSwept())
        listed.push_back(rule);
    EXPECT_EQ(cvn::test::rulesNotCovered(rules(), swept, listed).join(QStringLiteral("; ")).toStdString(),
              "");
}

// Every number line of the data file of a calculated system is read by a
// rule but the check marks (0 or 1, read as any number): a line of an input
// read without its rule, as any number, fails here.
TEST_F(PipingSweep, EveryNumberLineOfTheDataFileIsReadByARule) {
    PipingDesign d = buildSystem(standardInputs());
    HydraulicOptions options;
    PipingCalculation calc(d, options);
    ASSERT_EQ(calc.Run(PipingCalculation::RunKind::Calculate), CalculationOutcome::Completed);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lines.qfd"));
    savePipingDesign(d, path);
    const QStringList good = pipingDataFileLines(d);
    const auto reads = [&](const QStringList& lines) {
        if (!cvn::piping::test::overwriteLines(path, lines)) return false;
        try {
            (void)readPipingDesign(path, PipingDesign{});
            return true;
        } catch (const InputRefused&) {
            return false;
        } catch (const VbError&) {
            return false;
        }
    };
    ASSERT_TRUE(reads(good));
    const cvn::test::LineKinds kinds = cvn::test::lineKinds(good, reads, 2, int(good.size()));
    for (int l : kinds.anyNumber) {
        const QString held = good[l - 1].trimmed();
        EXPECT_TRUE(held == QLatin1String("0") || held == QLatin1String("1") || held == QLatin1String("-1"))
            << "line " << l << " [" << held.toStdString() << "] is read as any number";
    }
    EXPECT_GT(good.size(), 500);
}

TEST_F(PipingSweep, EachInputOverItsRuleGivesASoundResultOrANamedRefusal) {
    std::vector<std::string> drawn;
    const std::vector<PipingDesign> inputs = bases(drawn);
    Sweep sweep;
    ASSERT_TRUE(sweep.check(buildSystem(inputs[0]), Run::BalancingValves, nullptr, "standard system"));
    for (size_t b = 0; b < inputs.size(); ++b)
        for (const Swept& s : sweptInputs()) {
            const InputRule& rule = s.rule(rules());
            for (double v : cvn::test::sweepValuesAndNeighbours(rule)) {
                // Large modules: the ends and the middle only.
                if ((&rule == &rules().outletCount && v > 40) || (&rule == &rules().circuitCount && v > 12))
                    continue;
                PipingDesign d = deepCopy(inputs[b]);
                s.set(d, v);
                sweep.check(buildSystem(d), s.run, b == 0 ? &rule : nullptr,
                            where(b, drawn[b], rule.name, v));
                if (HasFatalFailure()) return;
            }
        }
    std::cout << sweep.completed << " of " << sweep.runs << " runs completed\n";
}

// Every number and choice row of the grid, of every kind of unit, over its
// rule: an entry the row refuses names the input and stores nothing.
TEST_F(PipingSweep, EachGridRowOverItsRuleGivesASoundResultOrANamedRefusal) {
    std::vector<std::string> drawn;
    const std::vector<PipingDesign> inputs = bases(drawn);
    Sweep sweep;
    std::set<int> kinds;
    for (size_t b = 0; b < inputs.size(); ++b) {
        const PipingDesign system = buildSystem(inputs[b]);
        // The first unit of each kind.
        std::map<int, size_t> firstOfKind;
        for (size_t i = 0; i < system.network.pipingUnits.size(); ++i)
            firstOfKind.emplace(system.network.pipingUnits[i]->unitType, i);
        for (const auto& [kind, index] : firstOfKind) {
            kinds.insert(kind);
            for (const PropertyRow& row :
                 pipingPropertyRows(*system.network.pipingUnits[index], 0, false, catalogue())) {
                if (!row.editable || row.kind == RowKind::Bool) continue;
                if (row.kind == RowKind::Text) {
                    // A name row takes any text; a row of results stores nothing.
                    PipingDesign probe = deepCopy(system);
                    PipingUnit& u = *probe.network.pipingUnits[index];
                    if (applyPropertyEdit(u, row.name, RowKind::Text, "abc", false, catalogue()).stored)
                        continue;
                    const PropertyEditOutcome one =
                        applyPropertyEdit(u, row.name, RowKind::Text, "1", false, catalogue());
                    if (!one.stored && one.error.isEmpty()) continue;
                }
                const InputRule* rule = rowRule(row);
                ASSERT_NE(rule, nullptr) << "row " << row.name.toStdString() << " of unit kind " << kind
                                         << " is held to no rule the sweep knows";
                for (double v : cvn::test::sweepValuesAndNeighbours(*rule)) {
                    PipingDesign d = deepCopy(system);
                    PipingUnit& u = *d.network.pipingUnits[index];
                    const std::string at =
                        where(b, drawn[b], row.name + QStringLiteral(" of kind ") + QString::number(kind), v);
                    PropertyEditOutcome edit;
                    if (row.kind == RowKind::Text) {
                        edit = applyPropertyEdit(u, row.name, RowKind::Text, QString::number(v, 'g', 17),
                                                 false, catalogue());
                        if (!edit.stored) {
                            EXPECT_TRUE(edit.error.contains(rule->name))
                                << at << ": " << edit.error.toStdString();
                            continue;
                        }
                    } else {
                        // A choice row offers its list: an index beyond it is no entry.
                        const int entry = int(v) + (rule == &rules().fittingTypeId ? 4 : 1);
                        if (entry > row.choices.size()) continue;
                        edit = applyPropertyEdit(u, row.name, RowKind::Choice, entry, false, catalogue());
                        EXPECT_TRUE(edit.stored) << at;
                    }
                    sweep.check(std::move(d), Run::Calculate, b == 0 ? rule : nullptr, at);
                    if (HasFatalFailure()) return;
                }
            }
        }
    }
    // Every kind of unit the grid shows.
    EXPECT_EQ(kinds.size(), size_t(kLastUnitType + 1));
    std::cout << sweep.completed << " of " << sweep.runs << " runs completed\n";
}
