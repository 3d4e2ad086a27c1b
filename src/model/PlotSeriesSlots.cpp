/*
 * Keeps a plot series in step with its run. Each Take recomputes one slot span, updates the
 * per-slot dropped flags and the dropped count, and splices the new points into place. It finds
 * that place through m_anPointSlots, which records the slot of every point in rising order. Slots
 * outside the span keep their points and flags, so spans may be taken in any order.
 */
#include "model/PlotSeriesSlots.h"

#include "model/RangeStats.h"

#include <algorithm>
#include <cmath>

namespace
{
bool Plottable(double dValue, bool bLog)
{
    return std::isfinite(dValue) && (!bLog || dValue > 0);
}

// The table's Cd and L/D: below the first ratio slot it holds 0 for "no ratio", which is no
// value to plot (nor one dropped from a logarithmic axis).
bool IsTableRatio(EQuantity eQuantity)
{
    return eQuantity == EQuantity::Cd || eQuantity == EQuantity::LD;
}

// The stretch [nFrom, nTo) of aItems replaced by aNew.
template <class T>
void Splice(std::vector<T>& aItems, size_t nFrom, size_t nTo, const std::vector<T>& aNew)
{
    // Overwrites in place as many items as both stretches share, then inserts the rest or erases
    // the surplus. Replacing 2 old items by 3 copies 2 and inserts 1; replacing them by 1 copies 1
    // and erases 1.
    const size_t nKept = std::min(nTo - nFrom, aNew.size());
    std::copy_n(aNew.begin(), nKept, aItems.begin() + ptrdiff_t(nFrom));
    if (nKept < aNew.size())
        aItems.insert(aItems.begin() + ptrdiff_t(nFrom + nKept), aNew.begin() + ptrdiff_t(nKept),
                      aNew.end());
    else
        aItems.erase(aItems.begin() + ptrdiff_t(nFrom + nKept), aItems.begin() + ptrdiff_t(nTo));
}
} // namespace

CPlotSeriesSlots::CPlotSeriesSlots(const CPlotAxes& axes, const CAirConditions& air)
    : m_axes(axes), m_air(air), m_siAir(SiAirOf(air))
{
}

void CPlotSeriesSlots::Take(CPlotSeries& series, const CRunSeries& run, const CSlotSpan& span)
{
    const int nSlots = static_cast<int>(run.m_adLift.size());
    const bool bRatios = IsTableRatio(m_axes.m_eX) || IsTableRatio(m_axes.m_eY);
    const int nLow = std::max(bRatios ? FIRST_RATIO_SLOT : 1, span.m_nLow);
    const int nHigh = std::min(nSlots - 1, span.m_nHigh);
    if (nLow > nHigh)
        return;
    m_abDropped.resize(size_t(nSlots));
    m_aNew.clear();
    m_anNewSlots.clear();
    for (int nSlot = nLow; nSlot <= nHigh; ++nSlot)
    {
        uint8_t& bDropped = m_abDropped[size_t(nSlot)];
        // Each slot's old flag comes off the count first, so retaking a slot never counts it
        // twice.
        series.m_nDropped -= bDropped;
        bDropped = 0;
        // An empty slot is neither a point nor dropped.
        if (run.m_adLift[static_cast<size_t>(nSlot)] == EMPTY_SLOT)
            continue;
        const double dX = QuantityAt(m_axes.m_eX, run, nSlot, m_air, m_siAir);
        const double dY = QuantityAt(m_axes.m_eY, run, nSlot, m_air, m_siAir);
        if (Plottable(dX, m_axes.m_bLogX) && Plottable(dY, m_axes.m_bLogY))
        {
            m_aNew.push_back({dX, dY});
            m_anNewSlots.push_back(nSlot);
        }
        else
        {
            bDropped = 1;
            ++series.m_nDropped;
        }
    }
    // The points of the span's slots lie together, the slots rising.
    const auto itFrom = std::lower_bound(m_anPointSlots.begin(), m_anPointSlots.end(), nLow);
    const auto itTo = std::upper_bound(itFrom, m_anPointSlots.end(), nHigh);
    const size_t nFrom = size_t(itFrom - m_anPointSlots.begin());
    const size_t nTo = size_t(itTo - m_anPointSlots.begin());
    Splice(series.m_aPoints, nFrom, nTo, m_aNew);
    Splice(m_anPointSlots, nFrom, nTo, m_anNewSlots);
}
