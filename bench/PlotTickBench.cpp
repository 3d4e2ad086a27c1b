// What the open Plot window adds to a tick of a run (1400 slots and the overlay): after each
// new sample, the picture brought up to date with the slots it changed (CLivePlot) and the
// canvas's image too (CPlotImage: what changed drawn again through the view's drawing, a new
// page in bands: its background, then its lines). Each preset at the window's first size
// (720 x 480) and full screen (1920 x 1080), for a full run recorded again and for a run growing
// past its ranges, with the mean, the 99th percentile and the worst tick; and the first drawing,
// which is no tick. In the thread's processor time (the machine is shared).
//   zrv-plot-tick-bench [--benchmark_repetitions=N]
#include "GraphScene.h"

#include "app/HeadlessUi.h"
#include "model/RunTable.h"
#include "platform/Profile.h"
#include "qt/PlotImage.h"
#include "qt/QtDC.h"
#include "view/LivePlot.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <vector>

namespace
{
// The thread's own processor time: the machine's other work does not count.
double ThreadSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// No settings kept: the reference length is its default.
class CNoSettings : public IProfile
{
public:
    int GetProfileInt(const std::string&, const std::string&, int nDefault) override
    {
        return nDefault;
    }
    bool WriteProfileInt(const std::string&, const std::string&, int) override { return false; }
};

// The view at full screen with a full run over a full overlay, or, growing, no run yet over an
// overlay that ends halfway; no settings kept.
class CPlotScene
{
public:
    explicit CPlotScene(bool bGrowing)
    {
        InstallToolPlatform();
        g_platform.m_pProfile = &m_settings;
        m_view.m_pWnd = &m_wnd;
        m_view.Graph().m_rcClient = {0, 0, 1920, 1080};
        m_view.FillRun(1, bGrowing ? 700 : 1400, bGrowing ? 0.9 : 1.0, true);
        if (!bGrowing)
            m_view.FillRun(1, 1400, 1.0, false);
        // Each case starts as a new run would: the last slot is process-wide and the case
        // before left its own, which the first sample would empty the run back to.
        g_nLastSlot = 0;
    }
    ~CPlotScene() { g_platform.m_pProfile = nullptr; }
    CPlotScene(const CPlotScene&) = delete;
    CPlotScene& operator=(const CPlotScene&) = delete;

    CNoSettings m_settings;
    CHeadlessViewWindow m_wnd;
    CSceneView m_view;
};

// Each tick: a sample recorded at the next slot, then the window's update timed. The worst tick
// (max_us) is the one that counts; pages counts the new pages shown.
void TimeTicks(benchmark::State& state, bool bGrowing, bool bEveryOverlay = false)
{
    CPlotScene scene(bGrowing);
    if (bEveryOverlay)
        scene.m_view.FillEveryOverlay();
    CSceneView& view = scene.m_view;
    QImage imageGraph = NewScreenImage(1920, 1080);
    CQtDC dcGraph(&imageGraph);
    const CPlotAxes axes = PlotPresets()[size_t(state.range(0))].m_axes;
    const int nWidth = int(state.range(1));
    const int nHeight = int(state.range(2));
    CLivePlot live;
    CPlotImage plot;
    // Opening the window draws the first picture; that is no tick.
    plot.Show(live.Update(view, axes), nWidth, nHeight);
    std::vector<double> adUs;
    adUs.reserve(static_cast<size_t>(state.max_iterations));
    int nSlot = 0;
    int nStep = 1;
    int nPages = 0;
    for (auto _ : state)
    {
        // Up the winds to the last slot and down again, as a run goes: a jump from the last
        // slot to the first would empty every slot between.
        if (nSlot + nStep < 1 || nSlot + nStep > 1400)
            nStep = -nStep;
        nSlot += nStep;
        const double dWind = nSlot / 10.0;
        view.RecordSample(&dcGraph, 0.00024 * dWind * dWind, 0.00009 * dWind * dWind + 0.002, dWind,
                          SAMPLE_RECORD);
        const double dStart = ThreadSeconds();
        // CPlotWindow::Refresh without its widgets.
        const std::optional<QRect> rc = plot.Show(live.Update(view, axes), nWidth, nHeight);
        const double dElapsed = ThreadSeconds() - dStart;
        nPages += rc && rc->size() == QSize(nWidth, nHeight) ? 1 : 0;
        state.SetIterationTime(dElapsed);
        adUs.push_back(dElapsed * 1e6);
    }
    std::sort(adUs.begin(), adUs.end());
    state.counters["p99_us"] = adUs[adUs.size() * 99 / 100];
    state.counters["max_us"] = adUs.back();
    state.counters["pages"] = nPages;
}

// A full run recorded again, slot after slot up to the last and down again.
void BM_PlotAfterASample(benchmark::State& state)
{
    TimeTicks(state, false);
}
BENCHMARK(BM_PlotAfterASample)
    ->ArgNames({"preset", "width", "height"})
    ->ArgsProduct({{0, 1, 2, 3}, {720}, {480}})
    ->Args({0, 1920, 1080})
    ->Args({1, 1920, 1080})
    ->UseManualTime()
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);

// A run recorded from empty to full past the overlay's end: its new points push the axes'
// ranges out again and again, and the note changes, each a new page.
void BM_PlotAsTheRunGrows(benchmark::State& state)
{
    TimeTicks(state, true);
}
BENCHMARK(BM_PlotAsTheRunGrows)
    ->ArgNames({"preset", "width", "height"})
    ->ArgsProduct({{0, 1, 2, 3}, {720}, {480}})
    ->ArgsProduct({{0, 1, 2, 3}, {1920}, {1080}})
    ->UseManualTime()
    ->Iterations(1400)
    ->Unit(benchmark::kMicrosecond);

// A full run recorded again with every overlay the graph holds shown, each full: the most
// points a picture has.
void BM_PlotWithEveryOverlay(benchmark::State& state)
{
    TimeTicks(state, false, true);
}
BENCHMARK(BM_PlotWithEveryOverlay)
    ->ArgNames({"preset", "width", "height"})
    ->ArgsProduct({{0, 1, 2, 3}, {1920}, {1080}})
    ->UseManualTime()
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);

// The first drawing when the window opens or takes a new size (no tick): its pages new.
void BM_PlotFirstDrawing(benchmark::State& state)
{
    CPlotScene scene(false);
    const CPlotPicture picture = scene.m_view.PlotPicture(PlotPresets()[0].m_axes);
    for (auto _ : state)
    {
        const double dStart = ThreadSeconds();
        CPlotImage plot;
        benchmark::DoNotOptimize(plot.Show(picture, 1920, 1080));
        state.SetIterationTime(ThreadSeconds() - dStart);
    }
}
BENCHMARK(BM_PlotFirstDrawing)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);

} // namespace
