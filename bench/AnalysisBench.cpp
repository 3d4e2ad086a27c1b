// Statistics and the three fits over a full run (all 1400 slots recorded), as the analysis
// panel makes them on each readout and the run report once; and the t quantile each fit
// takes.
//   zrv-analysis-bench [--benchmark_repetitions=N]
#include "model/RunTable.h"
#include "model/RunAnalysis.h"
#include "model/RunReport.h"
#include "model/StudentT.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <random>

namespace
{

// A noisy run of a body whose drag and lift grow with the square of the wind.
class CFullRun
{
public:
    CFullRun()
    {
        std::mt19937 random(7);
        std::normal_distribution<double> noise(0.0, 0.003);
        m_graph.m_nUnits = 1;
        m_graph.m_dCdArea = 12.0;
        m_graph.ClearRun();
        for (int k = 1; k <= LAST_SLOT; ++k)
        {
            const double dWind = k / 10.0;
            m_graph.StoreSample(k, 0.00024 * dWind * dWind + noise(random),
                                0.00009 * std::pow(dWind, 1.9) + 0.002 + noise(random), dWind);
        }
    }
    CRunTable m_graph;
};

const CFullRun& FullRun()
{
    static const CFullRun s_run;
    return s_run;
}

void BM_AnalyseFullRun(benchmark::State& state)
{
    const CRunSeries run = RunSeriesOf(FullRun().m_graph);
    const CCoefficientBasis basis = CurrentBasisOf(FullRun().m_graph);
    for (auto _ : state)
        benchmark::DoNotOptimize(AnalyseRun(run, {}, basis));
}
BENCHMARK(BM_AnalyseFullRun)->Unit(benchmark::kMicrosecond);

void BM_StatisticsFullRun(benchmark::State& state)
{
    const CRunSeries run = RunSeriesOf(FullRun().m_graph);
    for (auto _ : state)
        benchmark::DoNotOptimize(RangeStatistics(run, {}));
}
BENCHMARK(BM_StatisticsFullRun)->Unit(benchmark::kMicrosecond);

void BM_PowerFitFullRun(benchmark::State& state)
{
    const CRunSeries run = RunSeriesOf(FullRun().m_graph);
    for (auto _ : state)
        benchmark::DoNotOptimize(FitDragPower(run.m_adDrag, {}));
}
BENCHMARK(BM_PowerFitFullRun)->Unit(benchmark::kMicrosecond);

void BM_SquareFitFullRun(benchmark::State& state)
{
    const CRunSeries run = RunSeriesOf(FullRun().m_graph);
    const CCoefficientBasis basis = CurrentBasisOf(FullRun().m_graph);
    for (auto _ : state)
        benchmark::DoNotOptimize(FitSquareLaw(run.m_adDrag, {}, basis));
}
BENCHMARK(BM_SquareFitFullRun)->Unit(benchmark::kMicrosecond);

// Few degrees of freedom converge in other steps than many.
void BM_StudentTQuantile(benchmark::State& state)
{
    const int nDegrees = int(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(StudentTQuantile(0.975, nDegrees));
}
BENCHMARK(BM_StudentTQuantile)->Arg(3)->Arg(30)->Arg(1398)->Unit(benchmark::kMicrosecond);

void BM_JsonReportFullRun(benchmark::State& state)
{
    for (auto _ : state)
    {
        std::string strReport;
        benchmark::DoNotOptimize(
            WriteRunReport(FullRun().m_graph, {"run.ZRV", {}, {}, true}, strReport));
        benchmark::DoNotOptimize(strReport);
    }
}
BENCHMARK(BM_JsonReportFullRun)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
