/*
 * Computes the count, mean, sample standard deviation, minimum and maximum of each run series over
 * a wind range, skipping empty slots. Cd and L/D start no lower than FIRST_RATIO_SLOT.
 */
#include "model/RangeStats.h"

#include "model/SteadyStats.h"

#include <algorithm>
#include <cmath>

namespace
{

CSeriesStats SeriesStats(std::span<const double> adSlots, CSlotSpan span)
{
    CSeriesStats stats;
    CRunningStats running;
    // Clips the span to the array; a low end above the high end skips the loop and leaves the
    // count at 0.
    span.m_nHigh = std::min(span.m_nHigh, int(adSlots.size()) - 1);
    for (int k = span.m_nLow; k <= span.m_nHigh; ++k)
    {
        const double dValue = adSlots[k];
        if (dValue == EMPTY_SLOT)
            continue;
        // The first value seeds min and max; without this, std::min against the NaN defaults would
        // keep NaN.
        if (running.Count() == 0)
            stats.m_dMin = stats.m_dMax = dValue;
        stats.m_dMin = std::min(stats.m_dMin, dValue);
        stats.m_dMax = std::max(stats.m_dMax, dValue);
        running.Add(dValue);
    }
    stats.m_nCount = int(running.Count());
    stats.m_dMean = running.Mean();
    stats.m_dSd = running.Sd();
    return stats;
}

} // namespace

CRangeStats RangeStatistics(const CRunSeries& run, const CWindRange& range)
{
    const CSlotSpan span = SlotsInRange(range, RUN_SLOTS);
    const CSlotSpan ratioSpan = {std::max(span.m_nLow, FIRST_RATIO_SLOT), span.m_nHigh};
    return {SeriesStats(run.m_adLift, span), SeriesStats(run.m_adDrag, span),
            SeriesStats(run.m_adCd, ratioSpan), SeriesStats(run.m_adLD, ratioSpan)};
}
