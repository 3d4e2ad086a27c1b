#include "view/ShownRuns.h"
#include "view/xygraph.h"

#include <algorithm>
#include <cstdlib>

void xygraph::DrawRunSpan(CDC* pDC, const xycurve& curve, const xyaxis& axis, double dFrom,
                          double dTo, int nRop) const
{
    DrawSpan(pDC, curve, curve.m_adRun, curve.m_crRun, axis, dFrom, dTo, nRop);
}

void xygraph::DrawOverlaySpan(CDC* pDC, const xycurve& curve, const xyaxis& axis, double dFrom,
                              double dTo, int nRop) const
{
    DrawSpan(pDC, curve, curve.m_adOverlay, curve.m_crOverlay, axis, dFrom, dTo, nRop);
}

void xygraph::DrawSpan(CDC* pDC, const xycurve& curve, const double* adSlots, COLORREF cr,
                       const xyaxis& axis, double dFrom, double dTo, int nRop,
                       const CDash& dash) const
{
    if (curve.m_bShow == 0)
        return;
    const CPlotClip clip(pDC, *this);
    COLORREF crOldBk = pDC->SetBkColor(m_crBackground);
    CPen pen(curve.m_nPenStyle, 0, nRop == R2_XORPEN ? cr ^ pDC->GetBkColor() : cr);
    int i = std::max(TruncateToInt(dFrom * 10), 0);
    int n = std::min(TruncateToInt(dTo * 10), LAST_SLOT);
    MapPlot(pDC, axis, 0);
    // The start point is the first filled slot from i on; the search may step up to two
    // slots past the span (the stretch ends in a run of empty slots), never past the table.
    while (i <= LAST_SLOT && adSlots[i] == EMPTY_SLOT)
    {
        bool bPastSpan = i > n;
        ++i;
        if (bPastSpan)
            break;
    }
    if (i <= n)
    {
        // Negative values are drawn mirrored above the zero line.
        auto yOf = [&](int k) {
            return std::abs(TruncateToInt(adSlots[k] * axis.m_nUnitsPerValue));
        };
        pDC->MoveTo(i, yOf(i));
        pDC->SelectObject(&pen);
        pDC->SetROP2(nRop);
        for (int k = i + 1; k <= n; ++k)
        {
            if (adSlots[k] == EMPTY_SLOT)
                continue;
            // A left-out stretch of a dash moves the pen on without drawing.
            if (dash.Draws(k))
                pDC->LineTo(k, yOf(k));
            else
                pDC->MoveTo(k, yOf(k));
        }
        pDC->SelectStockObject(BLACK_PEN);
    }
    pDC->SetBkColor(crOldBk);
}

void xygraph::DrawCurves(CDC* pDC, int nRop) const
{
    double dTop = m_axWind.ShownMax();
    for (int nSeries = 0; nSeries < SERIES_COUNT; ++nSeries)
        if (m_overlays.m_bFirstShown)
            DrawOverlaySpan(pDC, Series(nSeries), SeriesAxis(nSeries), 0.0, dTop, nRop);
    // The added overlays over Set Overlay's, all under the run.
    for (int nOverlay = 1; nOverlay <= int(m_overlays.m_aAdded.size()); ++nOverlay)
    {
        if (!IsOverlayShown(*this, nOverlay))
            continue;
        const CShownRun overlay = OverlayRun(*this, nOverlay);
        for (int nSeries = 0; nSeries < SERIES_COUNT; ++nSeries)
            DrawSpan(pDC, Series(nSeries), OverlaySlots(*this, nOverlay, nSeries),
                     overlay.m_look.m_acrSeries[nSeries], SeriesAxis(nSeries), 0.0, dTop, nRop,
                     overlay.m_look.m_dash);
    }
    for (int nSeries = 0; nSeries < SERIES_COUNT; ++nSeries)
        DrawRunSpan(pDC, Series(nSeries), SeriesAxis(nSeries), 0.0, dTop, nRop);
    DrawComments(pDC);
}
