// The steady rule at each tick of a sweep point's settle: one reading in, the trend and the
// mean of the last two seconds tested for lift and drag.
//   zrv-steady-bench [--benchmark_repetitions=N]
#include "model/SteadyDetector.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

namespace
{
constexpr uint32_t TICK_MS = 150;

// Steady readings with 1 % noise: both forces go through the whole test at every tick.
void BM_SteadyTick(benchmark::State& state)
{
    std::mt19937 rng(1);
    std::uniform_real_distribution<double> noise(-0.01, 0.01);
    CSteadyDetector detector;
    uint32_t nNow = 0;
    // Two seconds first, so that every measured tick tests a full window.
    for (int i = 0; i < 20; ++i)
        detector.Add(nNow += TICK_MS, 0.2 * (1 + noise(rng)), 0.05 * (1 + noise(rng)));
    for (auto _ : state)
    {
        const bool bSteady =
            detector.Add(nNow += TICK_MS, 0.2 * (1 + noise(rng)), 0.05 * (1 + noise(rng)));
        benchmark::DoNotOptimize(bSteady);
    }
}
BENCHMARK(BM_SteadyTick);

// A whole point up to its first test (2250 ms), the quantile of Student's t computed then.
void BM_SteadyFirstTest(benchmark::State& state)
{
    for (auto _ : state)
    {
        CSteadyDetector detector;
        bool bSteady = false;
        for (uint32_t nNow = TICK_MS; nNow <= 2250; nNow += TICK_MS)
            bSteady = detector.Add(nNow, 0.2 + 0.001 * (nNow % 7), 0.05);
        benchmark::DoNotOptimize(bSteady);
    }
}
BENCHMARK(BM_SteadyFirstTest);
} // namespace

BENCHMARK_MAIN();
