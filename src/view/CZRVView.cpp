/*
 * Sets up a new test view: the strips of the plot and its four axes, their scales, the series
 * colours and the program's air density for the units mode.
 */
#include "view/CZRVView.h"

#include "view/SeriesColours.h"

CZRVView::CZRVView(int nUnits, double dMaxSpeed, double dCdArea)
{
    m_nUnits = nUnits;
    m_dMaxSpeed = dMaxSpeed;
    m_dCdArea = dCdArea;
    // Once every tick observer has acted, the tick driver hands the tick to LogTick.
    m_ticks.SetClosing([this](uint32_t dwNow) { LogTick(dwNow); });

    m_axWind = xyaxis(0.0, 80.0);
    m_axForce = xyaxis(0.0, 2.0);
    m_axCd = xyaxis(0.0, 2.0);
    m_axLD = xyaxis(0.0, 20.0);

    // Logical units: the wind strip lies below the plot, force to its left, and Cd and L/D share
    // one strip on the right.
    m_rcPlot = {80, 15, 985, 920};
    m_axWind.m_rcArea = {80, 920, 985, 990};
    SetWindScale(1);
    m_axForce.m_rcArea = {0, 15, 80, 920};
    SetForceScale(2);
    m_axCd.m_rcArea = {905, 15, 985, 920};
    SetCdScale(1);
    m_axLD.m_rcArea = {905, 15, 985, 920};
    SetLDScale(1);

    m_axForce.m_nUnitsPerValue = 10000;
    m_axCd.m_nUnitsPerValue = 1000;
    m_axLD.m_nUnitsPerValue = 100;

    for (int nSeries = 0; nSeries < SERIES_COUNT; ++nSeries)
    {
        Series(nSeries).m_crRun = SERIES_COLOURS[nSeries].m_crRun;
        Series(nSeries).m_crOverlay = SERIES_COLOURS[nSeries].m_crOverlay;
    }
    m_curCd.m_bShow = 0;
    m_curLD.m_bShow = 0;

    // The program-wide density is reset for this view's units each time a view is constructed.
    g_dAirDensity = StandardAirDensity(m_nUnits);
}
