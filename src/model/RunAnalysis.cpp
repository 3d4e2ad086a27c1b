/*
 * Judges a wind range of a run, then gathers its statistics and three curve fits into one
 * analysis; WriteSeriesReport calls CheckRange first and AnalyseRun only when the range is Valid.
 */
#include "model/RunAnalysis.h"

ERangeCheck CheckRange(const CRunSeries& run, const CWindRange& range)
{
    if (range.m_dFrom > range.m_dTo)
        return ERangeCheck::Reversed;
    // A span with no slots (low above high) skips the loop entirely, so the range counts as Empty.
    const CSlotSpan span = SlotsInRange(range, int(run.m_adLift.size()));
    for (int k = span.m_nLow; k <= span.m_nHigh; ++k)
        if (run.m_adLift[k] != EMPTY_SLOT)
            return ERangeCheck::Valid;
    return ERangeCheck::Empty;
}

CRunAnalysis AnalyseRun(const CRunSeries& run, const CWindRange& range,
                        const CCoefficientBasis& basis)
{
    return {RangeStatistics(run, range), FitDragPower(run.m_adDrag, range),
            FitSquareLaw(run.m_adDrag, range, basis), FitSquareLaw(run.m_adLift, range, basis)};
}
