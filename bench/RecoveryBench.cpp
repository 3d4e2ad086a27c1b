// What keeping the recovery copy costs the sampling tick, for a test with all 1400 slots
// filled: the tick's share when the copy is handed to the writer thread (a copy of the test's
// memory), against formatting and writing the file in the tick itself; and the check with a
// two-hour tick log beside it. Times are per tick.
// The worst ticks of a loaded machine include its preemptions: compare with the floor.
//   zrv-recovery-bench [--benchmark_repetitions=N]
#include "GraphScene.h"

#include "view/RecoveryCopy.h"
#include "link/CommLink.h"
#include "model/WindSpeed.h"
#include "model/SafeSave.h"
#include "model/TestFileWriter.h"
#include "qt/QtDC.h"

#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

// A full test on a screen picture, unsaved.
class CFullTest
{
public:
    CFullTest() : m_image(NewScreenImage(1920, 1080)), m_dc(&m_image)
    {
        InstallToolPlatform();
        m_view.ShowAllCurves();
        m_view.Graph().m_rcClient = {0, 0, 1920, 1080};
        m_view.FillRun(1, 1400, 1.0, true);
        m_view.FillRun(1, 1400, 1.0, false);
        m_view.Graph().m_astrComment[0] = "Wing A, 12 degrees";
    }
    // One more sample, as a tick records it: the test has changed.
    void RecordOne()
    {
        m_nSlot = m_nSlot % 1400 + 1;
        const double dWind = m_nSlot / 10.0;
        m_view.RecordSample(&m_dc, 0.00024 * dWind * dWind, 0.00009 * dWind * dWind + 0.002, dWind,
                            SAMPLE_RECORD);
    }

    CSceneView m_view;
    QImage m_image;
    CQtDC m_dc;
    int m_nSlot = 0;
};

// Times fnTick alone each iteration (what fnBefore does first is not counted); besides the
// mean, the 99th and 99.9th percentiles and the worst tick.
template <class TBefore, class TTick>
void RunTicksAfter(benchmark::State& state, TBefore fnBefore, TTick fnTick)
{
    std::vector<double> adUs;
    adUs.reserve(static_cast<size_t>(state.max_iterations));
    for (auto _ : state)
    {
        fnBefore();
        const auto tStart = Clock::now();
        fnTick();
        const std::chrono::duration<double> elapsed = Clock::now() - tStart;
        state.SetIterationTime(elapsed.count());
        adUs.push_back(elapsed.count() * 1e6);
    }
    std::sort(adUs.begin(), adUs.end());
    state.counters["p99_us"] = adUs[adUs.size() * 99 / 100];
    state.counters["p999_us"] = adUs[adUs.size() * 999 / 1000];
    state.counters["max_us"] = adUs.back();
}

// The same, after one sample recorded each time.
template <class TTick>
void RunTicks(benchmark::State& state, CFullTest& test, TTick fnTick)
{
    RunTicksAfter(state, [&] { test.RecordOne(); }, fnTick);
}

// The floor: the same copy of the test's memory without handing it over, so that "max_us"
// shows what the machine itself adds to a region of that length.
void BM_SnapshotOnly(benchmark::State& state)
{
    CFullTest test;
    RunTicks(state, test, [&] {
        auto pSnapshot = std::make_unique<xygraph>(test.m_view.Graph());
        benchmark::DoNotOptimize(pSnapshot.get());
    });
}
BENCHMARK(BM_SnapshotOnly)->UseManualTime()->Iterations(20000)->Unit(benchmark::kMicrosecond);

// Every tick is one that hands a copy over (the clock jumps the interval each time), so the
// writer thread is busy throughout: worse than the real once in five seconds.
void BM_RecoveryCopyHandedToWriter(benchmark::State& state)
{
    QTemporaryDir dir;
    CFullTest test;
    CRecoveryCopy copy(dir.path().toStdString());
    uint32_t dwNow = 0;
    RunTicks(state, test, [&] { copy.Update(test.m_view, dwNow += RECOVERY_INTERVAL_MS); });
    copy.WaitIdle();
}
BENCHMARK(BM_RecoveryCopyHandedToWriter)
    ->UseManualTime()
    ->Iterations(20000)
    ->Unit(benchmark::kMicrosecond);

// The alternative: format and write in the tick.
void BM_RecoveryCopyWrittenInTheTick(benchmark::State& state)
{
    QTemporaryDir dir;
    CFullTest test;
    const std::string strPath = dir.filePath("recovery.ZRV").toStdString();
    RunTicks(state, test, [&] { SaveReplacing(strPath, FormatTestFile(test.m_view.Graph())); });
}
BENCHMARK(BM_RecoveryCopyWrittenInTheTick)
    ->UseManualTime()
    ->Iterations(20000)
    ->Unit(benchmark::kMicrosecond);

// Two hours of 150 ms ticks.
constexpr size_t TWO_HOURS_ROWS = 2 * 3600 * 1000 / SAMPLE_PERIOD_MS;

// The full test with a two-hour tick log, all of it on disk already beside the copy.
class CLoggedTest : public CFullTest
{
public:
    explicit CLoggedTest(CRecoveryCopy& copy) : m_copy(copy)
    {
        const std::vector<CTickRow> aRows(TWO_HOURS_ROWS);
        m_view.RestoreTickLog(aRows);
        RecordOne();
        for (size_t n = 0; n * CRecoveryCopy::TICKS_PER_CHECK <= TWO_HOURS_ROWS; ++n)
            Check();
        m_copy.WaitIdle();
        theCommLink.m_bAlive = 1; // a tick then logs its row
    }
    ~CLoggedTest() { theCommLink.m_bAlive = 0; }
    // One tick of the view: its row goes into the log.
    void Tick() { m_view.OnTimer(SAMPLE_TIMER_ID); }
    // The recovery check, RECOVERY_CHECK_MS after the last.
    void Check() { m_copy.Update(m_view, m_dwNow += RECOVERY_CHECK_MS); }

    CRecoveryCopy& m_copy;
    uint32_t m_dwNow = 0;
};

// The checks while a two-hour log grows: the rows of the one or two ticks since the last check
// appended to the file, and every twentieth check (five seconds) the test copied as well.
void BM_TwoHourTickLogCheck(benchmark::State& state)
{
    QTemporaryDir dir;
    CRecoveryCopy copy(dir.path().toStdString());
    CLoggedTest test(copy);
    bool bSecond = false;
    RunTicksAfter(
        state,
        [&] {
            test.RecordOne();
            test.Tick();
            if ((bSecond = !bSecond))
                test.Tick();
        },
        [&] { test.Check(); });
    copy.WaitIdle();
}
BENCHMARK(BM_TwoHourTickLogCheck)
    ->UseManualTime()
    ->Iterations(20000)
    ->Unit(benchmark::kMicrosecond);

// The worst check: a two-hour log to be written anew (after a save, or a recovered test), so
// the check hands over the most rows it ever does.
void BM_TwoHourTickLogWrittenAnew(benchmark::State& state)
{
    QTemporaryDir dir;
    CRecoveryCopy copy(dir.path().toStdString());
    CLoggedTest test(copy);
    const std::vector<CTickRow> aRows(TWO_HOURS_ROWS);
    RunTicksAfter(
        state,
        [&] {
            copy.WaitIdle();
            test.m_view.RestoreTickLog(aRows);
        },
        [&] { test.Check(); });
    copy.WaitIdle();
}
BENCHMARK(BM_TwoHourTickLogWrittenAnew)
    ->UseManualTime()
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);

} // namespace
