// Appending a tick's row to the log, and the log's memory after two hours of ticks.
//   zrv-ticklog-bench [--benchmark_repetitions=N]
#include "model/TickLog.h"
#include "model/WindSpeed.h"

#include <benchmark/benchmark.h>

namespace
{
// Two hours of 150 ms ticks.
constexpr size_t TWO_HOURS_ROWS = 2 * 3600 * 1000 / SAMPLE_PERIOD_MS;

CTickRow SomeRow(uint32_t n)
{
    CTickRow row;
    row.m_fTargetMph = 30.0f;
    row.m_fRampMph = 30.0f;
    row.m_dWind = 29.9 + (n % 7) * 0.01;
    row.m_dLift = 0.512;
    row.m_dDrag = 0.2;
    row.m_dLiftZeroed = 0.5;
    row.m_dDragZeroed = 0.19;
    row.m_nSlot = 299;
    row.m_eAction = ETickAction::Record;
    return row;
}

// One append a tick; the log is begun again after two hours' worth, so every append of a
// whole two-hour log is counted, block allocations included.
void BM_AppendRow(benchmark::State& state)
{
    CTickLog log;
    uint32_t nNow = 0;
    for (auto _ : state)
    {
        if (log.Size() == TWO_HOURS_ROWS)
            log.Clear();
        nNow += SAMPLE_PERIOD_MS;
        log.Append(nNow, SomeRow(nNow));
        benchmark::DoNotOptimize(log.Size());
    }
}
BENCHMARK(BM_AppendRow);

// A whole two hours appended; the memory the log then takes.
void BM_TwoHourLog(benchmark::State& state)
{
    size_t nBytes = 0;
    for (auto _ : state)
    {
        CTickLog log;
        for (uint32_t i = 0; i < TWO_HOURS_ROWS; ++i)
            log.Append(i * SAMPLE_PERIOD_MS, SomeRow(i));
        nBytes = log.MemoryBytes();
        benchmark::DoNotOptimize(nBytes);
    }
    state.counters["rows"] = double(TWO_HOURS_ROWS);
    state.counters["bytes"] = double(nBytes);
}
BENCHMARK(BM_TwoHourLog)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
