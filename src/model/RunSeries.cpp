#include "model/RunSeries.h"

#include "model/RunTable.h"

CSlotSpan SlotsInRange(const CWindRange& range, int nSlots)
{
    // Slot k's wind is k / 10.0, the double nearest to the decimal k/10, so a range typed in
    // tenths takes in its end slots exactly.
    int nLow = 1;
    while (nLow < nSlots && !(nLow / 10.0 >= range.m_dFrom))
        ++nLow;
    int nHigh = nSlots - 1;
    while (nHigh >= nLow && !(nHigh / 10.0 <= range.m_dTo))
        --nHigh;
    return {nLow, nHigh};
}

CRunSeries RunSeriesOf(const CRunTable& graph)
{
    return {graph.m_curLift.m_adRun, graph.m_curDrag.m_adRun, graph.m_curCd.m_adRun,
            graph.m_curLD.m_adRun};
}

CRunSeries OverlaySeriesOf(const CRunTable& graph)
{
    return {graph.m_curLift.m_adOverlay, graph.m_curDrag.m_adOverlay, graph.m_curCd.m_adOverlay,
            graph.m_curLD.m_adOverlay};
}

CCoefficientBasis CurrentBasisOf(const CRunTable& graph)
{
    return {graph.m_nUnits, graph.m_dCdArea, g_dAirDensity};
}

CCoefficientBasis StandardBasisOf(const CRunTable& graph)
{
    return {graph.m_nUnits, graph.m_dCdArea, StandardAirDensity(graph.m_nUnits)};
}
