#pragma once
// Builder layouts imported as Calculate All imports them, and every value a
// calculation leaves, for the tests that compare calculations bit for bit.

#include "builder/core/BuilderModel.h"
#include "piping/core/PipingCalculation.h"
#include "piping/core/PipingGeneration.h"

#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace cvn::piping::test {

// A builder layout imported into a piping design as Calculate All imports it.
inline PipingDesign importedLayout(const psb::BuilderModel& b) {
    PipingDesign design;
    GHXBuilderSettings settings;
    const PipingImportResult imported =
        ImportPipingSystem(design, settings, b, QStringLiteral("Field"), QString(), 1);
    EXPECT_EQ(imported.status, PipingImportResult::Imported);
    return design;
}

// One builder module of n circuits (U-bends of 1 in. pipe, 600 ft and each
// next one lengthStep ft longer, 3 gpm each) on a reverse-return header of
// the given pipe size, 20 ft between circuits, imported into a piping design
// as Calculate All imports it.
inline PipingDesign importedModule(int n, int headerSize, int returnType = 0, double lengthStep = 0.0) {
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
    mod.runouts()->pipeSize = headerSize;
    mod.runouts()->pipeType = 1;
    mod.ReDimCircuit(n);
    for (int k = 0; k < n; ++k) {
        auto c = std::make_unique<psb::CircuitConstructor>();
        c->Length = 600 + lengthStep * k;
        c->extraLength = 20;
        c->flowPathType = 1;
        for (int p = 0; p < 2; ++p) {
            c->setPipeSize(p, 4);
            c->setPipeType(p, 1);
        }
        mod.setCircuit(k, std::move(c));
    }
    mod.circuitNumber = n;
    return importedLayout(b);
}

// Every value a calculation leaves in the units, their pipes and fittings,
// bit for bit, and the totals of the results.
inline std::vector<uint64_t> everyUnitValue(const PipingDesign& design, const HydraulicResults& r) {
    std::vector<uint64_t> v;
    auto put = [&v](double x) { v.push_back(std::bit_cast<uint64_t>(x)); };
    auto putFlow = [&put](const FlowInfo& f) {
        for (double x : {f.flowRate, f.velocity, f.reynoldsNumber, f.pressureDrop, f.resistanceCoefficient})
            put(x);
    };
    for (const PipingUnitPtr& u : design.network.pipingUnits) {
        for (const ModeValues* values :
             {&u->localEquivalentResistanceCoefficient, &u->childEquivalentResistanceCoefficient,
              &u->totalEquivalentResistanceCoefficient, &u->localEquivalentFlowRate,
              &u->childEquivalentFlowRate, &u->localPressureDrop, &u->childPressureDrop,
              &u->childPressureDropMax, &u->branchTotalPressureDrop})
            for (double x : *values)
                put(x);
        for (double x : {u->localFluidVolume, u->childFluidVolume, u->branchTotalFluidVolume,
                         u->localPipeLength, u->childPipeLength, u->branchTotalPipeLength,
                         u->localPipeOnlyLength, u->childPipeOnlyLength, u->branchTotalPipeOnlyLength})
            put(x);
        for (const PipePtr& pipe : u->pipeSection)
            if (pipe)
                for (const FlowInfoPtr& f : pipe->pipeFlowInfo)
                    if (f) putFlow(*f);
        for (const PipeFittingListPtr& list : u->fittingList)
            for (const PipeFittingPtr& fitting : list ? list->fitting : VbArray<PipeFittingPtr>{})
                if (fitting)
                    for (const FlowInfoPtr& f : fitting->fittingFlowInfo)
                        if (f) putFlow(*f);
    }
    for (double x : {r.purgeFlowRate, r.purgePressureDrop, r.purgePumpPower, r.systemPurgeFlowRate,
                     r.systemPurgePressureDrop, r.totalCircuitPipeLength})
        put(x);
    v.push_back(r.flowsSettled ? 1 : 0);
    return v;
}

} // namespace cvn::piping::test
