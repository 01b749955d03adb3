// The piping calculation on a generated network: a supply pipe pair feeding
// 50 GHX module runouts of 20 circuits each (1000 circuits). Even modules
// feed their circuits from a reverse-return header (19 cascaded pairs, a
// circuit beside each and one under the last), odd modules directly, all
// 20 circuits beside one another. One Calculate computes all three flow
// modes, pass after pass until the flows settle; the purge variant adds the
// flow adjustment.
// Run by hand: build-dir/piping/bench/piping_calculation_bench
#include "piping/core/PipingCalculation.h"

#include <benchmark/benchmark.h>
#include <memory>

using namespace cvn::piping;

namespace {

PipingUnitPtr makeUnit(int16_t type, const QString& key, double length, double bore) {
    auto u = std::make_shared<PipingUnit>();
    u->unitType = type;
    u->key = key;
    u->name = key;
    u->pipeCount = 2;
    u->flowCount = kFlowModeCount;
    u->fittingCategoryCount = type == CircuitUnit ? 3 : 2;
    u->ReDimPipeSection(2);
    for (int p = 0; p < 2; ++p) {
        auto pipe = std::make_shared<Pipe>();
        pipe->Length = length;
        pipe->pipeDiameter[0] = bore * 1.2;
        pipe->pipeDiameter[1] = bore;
        pipe->pipeFluidVolume = pipe->CalculateVolume();
        pipe->ReDimPipeFlowInfo(kFlowModeCount);
        for (int m = 0; m < kFlowModeCount; ++m)
            pipe->pipeFlowInfo[m] = std::make_shared<FlowInfo>();
        u->pipeSection[p] = pipe;
    }
    u->ReDimFittingList(2);
    for (int c = 0; c < kFittingListCount; ++c) {
        auto list = std::make_shared<PipeFittingList>();
        list->fittingCount = 1;
        list->ReDimFitting(1);
        auto f = std::make_shared<PipeFitting>();
        f->fittingTypeID = kNoneFitting;
        f->ReDimFittingFlowInfo(kFlowModeCount);
        for (int m = 0; m < kFlowModeCount; ++m)
            f->fittingFlowInfo[m] = std::make_shared<FlowInfo>();
        list->fitting[0] = f;
        u->fittingList[c] = list;
    }
    return u;
}

struct Generated {
    PipingDesign design;
    int next = 0;

    PipingUnit& add(const QString& parent, int16_t type, const char* prefix, double length, double bore) {
        const QString key = QString::fromLatin1(prefix) + QString::number(next++);
        design.network.pipingUnits.push_back(makeUnit(type, key, length, bore));
        design.network.tree.addNode(parent, key, key, QString());
        return *design.network.pipingUnits.back();
    }

    Generated(int modules, int circuits) {
        const QString root = add({}, PipePairUnit, "PKey - ", 200, 8.0).key;
        for (int m = 0; m < modules; ++m) {
            PipingUnit& runout = add(root, PipePairUnit, "PKey - ", 50, 3.0);
            runout.isModuleRunout = true;
            const QString runoutKey = runout.key;
            if (m % 2 == 0) {
                QString level = runoutKey;
                for (int c = 0; c < circuits - 1; ++c) {
                    add(level, CircuitUnit, "CKey - ", 300, 1.0);
                    level = add(level, ReverseReturnPipePairUnit, "PRRKey - ", 20, 2.0).key;
                }
                add(level, CircuitUnit, "CKey - ", 300, 1.0);
            } else {
                for (int c = 0; c < circuits; ++c)
                    add(runoutKey, CircuitUnit, "CKey - ", 300, 1.0);
            }
        }
        design.flowRate[0] = 3.0 * modules * circuits;
        design.flowRate[1] = 3.5 * modules * circuits;
        design.flowRate[2] = 6.0 * modules * circuits;
    }
};

void BM_CalculateAllFlowModes(benchmark::State& state) {
    Generated net(50, 20);
    HydraulicOptions options;
    PipingCalculation calc(net.design, options);
    for (auto _ : state) {
        if (calc.Calculate() != CalculationOutcome::Completed) state.SkipWithError("not completed");
        benchmark::DoNotOptimize(calc.results);
    }
    state.counters["units"] = static_cast<double>(net.design.network.pipingUnitCount());
    state.counters["passes"] = calc.lastPassCount;
}
BENCHMARK(BM_CalculateAllFlowModes)->Unit(benchmark::kMillisecond);

void BM_PurgeWithFlowAdjustment(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Generated net(50, 20);
        HydraulicOptions options;
        options.autoFlow = true;
        net.design.currentFlowMode = PurgeFlowMode;
        PipingCalculation calc(net.design, options);
        state.ResumeTiming();
        if (calc.Calculate() != CalculationOutcome::Completed) state.SkipWithError("not completed");
        state.counters["cycles"] = calc.lastCycleCount;
        state.counters["passes"] = calc.lastPassCount;
    }
}
BENCHMARK(BM_PurgeWithFlowAdjustment)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
