#include "view/xygraph.h"

#include <algorithm>

namespace
{

constexpr xyaxis xygraph::*s_apSeriesAxis[] = {&xygraph::m_axForce, &xygraph::m_axForce,
                                               &xygraph::m_axCd, &xygraph::m_axLD};

} // namespace

const xyaxis& xygraph::SeriesAxis(int nIndex) const
{
    return this->*s_apSeriesAxis[nIndex];
}

CSlotSpan xygraph::FindSampleSpan(int nSlot) const
{
    const double* adLift = m_curLift.m_adRun;
    // The top of the wind range shown, in slots; the search for the upper neighbour stops
    // there (and never reads past the last slot).
    double dTop = m_axWind.ShownMax() * 10;
    int nHigh = nSlot;
    if (nSlot != dTop - 1 && nSlot < LAST_SLOT)
    {
        nHigh = nSlot + 1;
        while (adLift[nHigh] == EMPTY_SLOT && nHigh < dTop && nHigh < LAST_SLOT)
            ++nHigh;
        if (adLift[nHigh] == EMPTY_SLOT)
            nHigh = nSlot;
    }
    int nLow = 0;
    if (nSlot != 0)
    {
        nLow = nSlot - 1;
        while (adLift[nLow] == EMPTY_SLOT && nLow > 0)
            --nLow;
    }
    if (g_nLastSlot < nSlot)
        nLow = std::min(nLow, g_nLastSlot);
    else if (g_nLastSlot > nSlot)
        nHigh = std::max(nHigh, g_nLastSlot);
    return {nLow, nHigh};
}
