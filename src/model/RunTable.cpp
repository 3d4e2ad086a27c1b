/*
 * Keeps the run's four series slot by slot. It maps a wind to its slot, clears the run, empties
 * the slots a jump in wind passes over, stores a sample with its derived Cd and L/D, and trims a
 * changed span to filled slots. g_nLastSlot marks the last sample; EmptyPassedSlots reads it and
 * ClearRun resets it.
 */
#include "model/RunTable.h"

#include <algorithm>
#include <iterator>

int g_nLastSlot = 0;

namespace
{

constexpr xycurve CRunTable::*s_apSeries[] = {&CRunTable::m_curLift, &CRunTable::m_curDrag,
                                              &CRunTable::m_curCd, &CRunTable::m_curLD};

} // namespace

int SlotOfWind(double dWind)
{
    double dTenths = dWind * 10;
    // The negated test also rejects NaN; allowing values above -1 lets -0.05 truncate to slot 0.
    if (!(dTenths > -1.0 && dTenths < RUN_SLOTS))
        return -1;
    return int(dTenths);
}

xycurve& CRunTable::Series(int nIndex)
{
    return this->*s_apSeries[nIndex];
}

const xycurve& CRunTable::Series(int nIndex) const
{
    return this->*s_apSeries[nIndex];
}

void CRunTable::ClearRun()
{
    for (int nSeries = 0; nSeries < SERIES_COUNT; ++nSeries)
    {
        xycurve& curve = Series(nSeries);
        std::fill(std::begin(curve.m_adRun), std::end(curve.m_adRun), EMPTY_SLOT);
        curve.m_adRun[0] = 0.0;
    }
    m_overlays.m_strRunName.clear();
    g_nLastSlot = 0;
}

CSlotSpan CRunTable::EmptyPassedSlots(int nSlot)
{
    // Moving up empties what lies above the last sample up to the new one; moving down, the
    // new slot up to just below the last one.
    int nFirst = g_nLastSlot < nSlot ? g_nLastSlot + 1 : nSlot;
    // With last slot 20, new slot 25 empties 21 to 25 and returns 21..25; new slot 15 empties and
    // returns 15..19; new slot 20 empties nothing and returns 20..20.
    int nEnd = g_nLastSlot < nSlot ? nSlot + 1 : g_nLastSlot;
    for (int nSeries = 0; nSeries < SERIES_COUNT; ++nSeries)
        std::fill(Series(nSeries).m_adRun + nFirst, Series(nSeries).m_adRun + nEnd, EMPTY_SLOT);
    return {std::min(nFirst, nSlot), std::max(nEnd - 1, nSlot)};
}

void CRunTable::StoreSample(int nSlot, double dLift, double dDrag, double dWind)
{
    double dCd = ComputeCd(dWind, dDrag);
    double dLD = ComputeLD(dLift, dDrag);
    if (dWind < LOW_SPEED_LIMIT)
    {
        dCd = 0.0;
        dLD = 0.0;
    }
    m_curLift.m_adRun[nSlot] = dLift;
    m_curDrag.m_adRun[nSlot] = dDrag;
    m_curCd.m_adRun[nSlot] = dCd;
    m_curLD.m_adRun[nSlot] = dLD;
}

void CRunTable::NarrowToFilled(CSlotSpan& span, int nSlot) const
{
    if (m_curLift.m_adRun[span.m_nLow] == EMPTY_SLOT)
        span.m_nLow = nSlot;
    if (m_curLift.m_adRun[span.m_nHigh] == EMPTY_SLOT)
        span.m_nHigh = nSlot;
}
