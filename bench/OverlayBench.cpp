// The graph with all eight overlays full and shown (Set Overlay's and seven added): a live
// sample recorded over them, and a full repaint at 1920 x 1080.
#include "GraphScene.h"

#include "qt/QtDC.h"

#include <benchmark/benchmark.h>

namespace
{

// As BM_RecordSample: samples walking up and down with neighbours 1 to 10 slots apart.
void BM_RecordSampleEightOverlays(benchmark::State& state)
{
    CSceneView view;
    view.ShowAllCurves();
    view.FillEveryOverlay();
    QImage image = NewScreenImage(1920, 1080);
    CQtDC dc(&image);
    view.Graph().m_rcClient = {0, 0, 1920, 1080};
    view.OnDraw(&dc);
    view.RecordSample(&dc, 0, 0, 0, SAMPLE_CLEAR);
    int nSlot = 0;
    int nDirection = 1;
    int nStep = 0;
    for (auto _ : state)
    {
        nStep = nStep % 10 + 1;
        nSlot += nDirection * nStep;
        if (nSlot > 800 || nSlot < 10)
        {
            nDirection = -nDirection;
            nSlot += 2 * nDirection * nStep;
        }
        double dWind = nSlot / 10.0 + 0.05;
        view.RecordSample(&dc, 0.00024 * dWind * dWind, 0.00009 * dWind * dWind + 0.002, dWind,
                          SAMPLE_RECORD);
    }
}
BENCHMARK(BM_RecordSampleEightOverlays)->Unit(benchmark::kMicrosecond);

// Every run and overlay slot of all four curves filled, the legend naming all eight.
void BM_RepaintScreenEightOverlays(benchmark::State& state)
{
    CSceneView view;
    view.ShowAllCurves();
    view.FillRun(0, LAST_SLOT, 1.0, false);
    view.FillEveryOverlay();
    QImage image = NewScreenImage(1920, 1080);
    CQtDC dc(&image);
    view.Graph().m_rcClient = {0, 0, 1920, 1080};
    for (auto _ : state)
    {
        view.OnDraw(&dc);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_RepaintScreenEightOverlays)->Unit(benchmark::kMillisecond);

} // namespace
