// A calculation that runs again keeps the room of its ladders' flow lists
// from the runs before: every run must end as a calculation that never ran
// before ends, bit for bit, whatever changed in between.
#include "HydraulicsTestNetwork.h"

#include "builder/core/BuilderModel.h"
#include "piping/core/PipingCalculation.h"
#include "piping/core/PipingGeneration.h"

#include <bit>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace cvn;
using namespace cvn::piping;
using namespace cvn::piping::test;

namespace {

// One builder module of n circuits (600 ft U-bends, 3 gpm each) on a
// header of 1 1/4 in. pipe, imported as Calculate All imports it.
PipingDesign module(int n, int returnType) {
    psb::BuilderModel b;
    b.InitializeVariables();
    b.systemFlowRate = 3.0 * n;
    b.circuitLoopsPerInstallationUnit = 1;
    b.installationUnitTripsPerCircuit = 1;
    psb::ManifoldConstructor* m = b.manifold(0);
    if (m->GetModuleUBound() < 1) b.addModule(0);
    psb::ModuleConstructor& mod = *m->module(0);
    mod.returnType = returnType; // 0 reverse return, 1 direct return
    mod.circuitSeparation = 20;
    mod.runouts()->pipeSize = 10;
    mod.runouts()->pipeType = 1;
    mod.ReDimCircuit(n);
    for (int k = 0; k < n; ++k) {
        auto c = std::make_unique<psb::CircuitConstructor>();
        c->Length = 600 + 40 * k;
        c->extraLength = 20;
        c->flowPathType = 1;
        for (int p = 0; p < 2; ++p) {
            c->setPipeSize(p, 4);
            c->setPipeType(p, 1);
        }
        mod.setCircuit(k, std::move(c));
    }
    mod.circuitNumber = n;
    PipingDesign design;
    GHXBuilderSettings settings;
    EXPECT_EQ(ImportPipingSystem(design, settings, b, QStringLiteral("Field"), QString(), 1).status,
              PipingImportResult::Imported);
    return design;
}

// Every flow state and mode value of every unit, and the run's results.
std::vector<uint64_t> everyValue(const PipingDesign& design, const HydraulicResults& r) {
    std::vector<uint64_t> v;
    auto put = [&v](double x) { v.push_back(std::bit_cast<uint64_t>(x)); };
    for (const PipingUnitPtr& u : design.network.pipingUnits) {
        for (const ModeValues* values :
             {&u->localEquivalentResistanceCoefficient, &u->totalEquivalentResistanceCoefficient,
              &u->localEquivalentFlowRate, &u->childEquivalentFlowRate, &u->localPressureDrop,
              &u->childPressureDrop, &u->branchTotalPressureDrop})
            for (double x : *values)
                put(x);
        for (const PipePtr& pipe : u->pipeSection)
            if (pipe)
                for (const FlowInfoPtr& f : pipe->pipeFlowInfo)
                    if (f)
                        for (double x : {f->flowRate, f->velocity, f->reynoldsNumber, f->pressureDrop})
                            put(x);
    }
    for (double x : {r.purgeFlowRate, r.purgePressureDrop, r.systemPurgeFlowRate, r.systemPurgePressureDrop})
        put(x);
    return v;
}

} // namespace

// Each case is a design the calculation runs on after a run on a
// reverse-return module of six circuits: its ladder solved again with other
// flows in every mode, a purge flow of its own, ladders of fewer and of more
// levels, and no ladder at all; each again after the case itself.
TEST(NetworkSolutionStorage, ARunAfterOthersEndsAsAFirstRunBitForBit) {
    loadTexts();
    struct Case {
        const char* what;
        std::function<PipingDesign()> design;
    };
    const Case cases[] = {
        {"the same design", [] { return module(6, 0); }},
        {"other flows", [] {
             PipingDesign d = module(6, 0);
             for (double& q : d.flowRate) q *= 1.3;
             return d;
         }},
        {"another purge flow", [] {
             PipingDesign d = module(6, 0);
             d.flowRate[PurgeFlowMode] *= 0.7;
             return d;
         }},
        {"fewer levels", [] { return module(4, 0); }},
        {"more levels", [] { return module(9, 0); }},
        {"no ladder", [] { return module(6, 1); }},
    };
    for (const Case& c : cases) {
        for (const auto kind :
             {PipingCalculation::RunKind::Calculate, PipingCalculation::RunKind::CalculateAllModes}) {
            PipingDesign freshDesign = c.design();
            HydraulicOptions freshOptions;
            PipingCalculation fresh(freshDesign, freshOptions);
            ASSERT_EQ(fresh.Run(kind), CalculationOutcome::Completed) << c.what;
            const std::vector<uint64_t> expected = everyValue(freshDesign, fresh.results);

            PipingDesign design = module(6, 0);
            HydraulicOptions options;
            PipingCalculation calc(design, options);
            ASSERT_EQ(calc.Run(kind), CalculationOutcome::Completed) << c.what;
            if (std::string(c.what) != "the same design") {
                EXPECT_NE(everyValue(design, calc.results), expected) << c.what << ": proves nothing";
            }
            for (int again = 0; again < 2; ++again) {
                design = c.design();
                ASSERT_EQ(calc.Run(kind), CalculationOutcome::Completed) << c.what;
                EXPECT_EQ(everyValue(design, calc.results), expected) << c.what << ", run " << again + 2;
            }
        }
    }
}
