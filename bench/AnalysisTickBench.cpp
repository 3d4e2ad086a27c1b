// What the open analysis panel and the open data table add to a tick of a full run: after each
// new sample, the tick's observers with the panel's made again (statistics, three fits, the
// table's text) or the data table's rows, against the same tick with both closed.
//   zrv-analysis-tick-bench [--benchmark_repetitions=N]
#include "GraphScene.h"

#include "app/HeadlessUi.h"
#include "qt/QtDC.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

// A full run (1400 slots and the overlay) on a screen picture, in a window that shows nothing.
class CFullRun
{
public:
    CFullRun() : m_image(NewScreenImage(1920, 1080)), m_dc(&m_image)
    {
        InstallToolPlatform();
        m_view.m_pWnd = &m_wnd;
        m_view.ShowAllCurves();
        m_view.Graph().m_rcClient = {0, 0, 1920, 1080};
        m_view.FillRun(1, 1400, 1.0, true);
        m_view.FillRun(1, 1400, 1.0, false);
    }
    // One more sample, as the sampling of a tick records it: the run has changed.
    void RecordOne()
    {
        m_nSlot = m_nSlot % 1400 + 1;
        const double dWind = m_nSlot / 10.0;
        m_view.RecordSample(&m_dc, 0.00024 * dWind * dWind, 0.00009 * dWind * dWind + 0.002, dWind,
                            SAMPLE_RECORD);
    }

    CHeadlessViewWindow m_wnd;
    CSceneView m_view;
    QImage m_image;
    CQtDC m_dc;
    int m_nSlot = 0;
};

// Times the tick's observers after each sample (the sample itself is not counted); besides
// the mean, the 99th percentile and the worst tick. Arguments: the panel open, the table open.
void BM_TickAfterASample(benchmark::State& state)
{
    CFullRun run;
    if (state.range(0) != 0)
        run.m_view.OnViewAnalysis();
    if (state.range(1) != 0)
        run.m_view.OnViewDataTable();
    std::vector<double> adUs;
    adUs.reserve(static_cast<size_t>(state.max_iterations));
    for (auto _ : state)
    {
        run.RecordOne();
        const auto tStart = Clock::now();
        run.m_view.Ticks().Tick(0);
        const std::chrono::duration<double> elapsed = Clock::now() - tStart;
        state.SetIterationTime(elapsed.count());
        adUs.push_back(elapsed.count() * 1e6);
    }
    std::sort(adUs.begin(), adUs.end());
    state.counters["p99_us"] = adUs[adUs.size() * 99 / 100];
    state.counters["max_us"] = adUs.back();
}
BENCHMARK(BM_TickAfterASample)
    ->ArgNames({"panel", "table"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->UseManualTime()
    ->Iterations(5000)
    ->Unit(benchmark::kMicrosecond);

} // namespace
