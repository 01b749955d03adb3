// Field g-function of rectangular fields: 10 x 10, 20 x 20 and 40 x 25 bores,
// 300 ft deep, 20 ft apart, 6 in bores, soil diffusivity 1 ft2/day.
#include "engineering/GFunction.h"

#include <benchmark/benchmark.h>

namespace {
void fieldGFunction(benchmark::State& state) {
    const int a = static_cast<int>(state.range(0));
    const int b = static_cast<int>(state.range(1));
    cvn::GFunctionTable table;
    int count = 0;
    for (auto _ : state) {
        const cvn::CalcStatus s =
            cvn::modGFunction::CalculateGFunction(nullptr, table, 300, 1.0, 0.5, a, b, 20, false, {}, count);
        benchmark::DoNotOptimize(s);
        benchmark::DoNotOptimize(table);
    }
    state.counters["bores"] = count;
}
} // namespace

BENCHMARK(fieldGFunction)->Args({10, 10})->Args({20, 20})->Args({40, 25})->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
