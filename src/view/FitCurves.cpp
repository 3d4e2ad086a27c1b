#include "view/FitCurves.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace
{

// The dash unit is this fraction of the plot's width, and never under MIN_DASH_UNIT pixels.
constexpr int DASH_UNITS_PER_PLOT = 200;
constexpr int MIN_DASH_UNIT = 3;

// On and off lengths in dash units, starting on, repeated along the curve.
constexpr double SQUARE_DASHES[] = {4, 2};
constexpr double POWER_DASHES[] = {4, 2, 1, 2};

std::span<const double> DashesOf(EFitDash eDash)
{
    return eDash == EFitDash::Power ? std::span<const double>(POWER_DASHES)
                                    : std::span<const double>(SQUARE_DASHES);
}

double Distance(CPoint ptFrom, CPoint ptTo)
{
    return std::hypot(double(ptTo.x - ptFrom.x), double(ptTo.y - ptFrom.y));
}

// In doubles: the ends of a curve far off the axis may lie the whole int range apart.
CPoint Between(CPoint ptFrom, CPoint ptTo, double dFraction)
{
    return {int(std::lround(ptFrom.x + (double(ptTo.x) - ptFrom.x) * dFraction)),
            int(std::lround(ptFrom.y + (double(ptTo.y) - ptFrom.y) * dFraction))};
}

// The part [t0, t1] of the segment from ptFrom to ptTo (t from 0 to 1) that lies in the
// rectangle's pixels; none when it misses them.
std::optional<std::pair<double, double>> PartInside(CPoint ptFrom, CPoint ptTo, const CRect& rc)
{
    const double dx = double(ptTo.x) - ptFrom.x;
    const double dy = double(ptTo.y) - ptFrom.y;
    // Liang-Barsky: against each edge, p t <= q.
    const double adP[] = {-dx, dx, -dy, dy};
    const double adQ[] = {double(ptFrom.x) - rc.left, rc.right - 1.0 - ptFrom.x,
                          double(ptFrom.y) - rc.top, rc.bottom - 1.0 - ptFrom.y};
    double t0 = 0.0;
    double t1 = 1.0;
    for (int i = 0; i < 4; ++i)
    {
        if (adP[i] == 0.0)
        {
            if (adQ[i] < 0.0)
                return std::nullopt;
        }
        else if (adP[i] < 0.0)
            t0 = std::max(t0, adQ[i] / adP[i]);
        else
            t1 = std::min(t1, adQ[i] / adP[i]);
    }
    if (t0 > t1)
        return std::nullopt;
    return std::pair{t0, t1};
}

// The polyline in device pixels, its "on" stretches inside rcPlot drawn with the pen selected:
// each dash is one move and the lines along the polyline to its end. What lies outside is
// passed over whole, so a curve far off the axis costs no more than one on it.
void DrawDashed(CDC* pDC, const std::vector<CPoint>& aPoints, std::span<const double> adDashes,
                double dUnit, const CRect& rcPlot)
{
    size_t nDash = 0;
    double dLeft = adDashes[0] * dUnit; // of the current dash or gap
    bool bOn = true;
    auto fnStep = [pDC, &bOn](CPoint pt) {
        if (bOn)
            pDC->LineTo(pt.x, pt.y);
        else
            pDC->MoveTo(pt.x, pt.y);
    };
    for (size_t i = 1; i < aPoints.size(); ++i)
    {
        const CPoint ptFrom = aPoints[i - 1];
        const CPoint ptTo = aPoints[i];
        const std::optional<std::pair<double, double>> inside = PartInside(ptFrom, ptTo, rcPlot);
        if (!inside)
            continue;
        const double dLength = Distance(ptFrom, ptTo);
        double dDone = inside->first * dLength;
        const double dEnd = inside->second * dLength;
        const CPoint ptStart = Between(ptFrom, ptTo, inside->first);
        pDC->MoveTo(ptStart.x, ptStart.y);
        while (dEnd - dDone > dLeft)
        {
            dDone += dLeft;
            fnStep(Between(ptFrom, ptTo, dDone / dLength));
            bOn = !bOn;
            nDash = (nDash + 1) % adDashes.size();
            dLeft = adDashes[nDash] * dUnit;
        }
        dLeft -= dEnd - dDone;
        fnStep(Between(ptFrom, ptTo, inside->second));
    }
}

} // namespace

std::vector<CFitCurve> FittedCurves(const CRunAnalysis& analysis)
{
    std::vector<CFitCurve> aCurves;
    const CPowerFit& power = analysis.m_fitDragPower;
    if (power.m_pszReason == nullptr)
        aCurves.push_back(
            {&CRunTable::m_curDrag, power.m_dA, power.m_dN, power.m_winds, EFitDash::Power});
    for (auto [pSeries, pFit] : {std::pair{&CRunTable::m_curDrag, &analysis.m_fitDragSquare},
                                 std::pair{&CRunTable::m_curLift, &analysis.m_fitLiftSquare}})
    {
        if (pFit->m_pszReason == nullptr)
            aCurves.push_back({pSeries, pFit->m_dK, 2.0, pFit->m_winds, EFitDash::Square});
    }
    return aCurves;
}

std::vector<CPoint> FitCurvePoints(const xygraph& graph, CDC* pDC, const CFitCurve& fit)
{
    const xyaxis& axis = graph.m_axForce;
    graph.MapPlot(pDC, axis, 0);
    // The fitted winds are those of slots.
    const int nFirst = std::max(int(std::lround(fit.m_winds.m_dFrom * 10)),
                                TruncateToInt(graph.m_axWind.ShownMin() * 10));
    const int nLast = std::min(int(std::lround(fit.m_winds.m_dTo * 10)),
                               TruncateToInt(graph.m_axWind.ShownMax() * 10));
    std::vector<CPoint> aPoints;
    for (int k = nFirst; k <= nLast; ++k)
    {
        const double dValue = fit.m_dA * std::pow(k / 10.0, fit.m_dN);
        // As the run's curves: the value in the axis's units, mirrored when negative.
        const CPoint pt = pDC->LPtoDP({k, std::abs(TruncateToInt(dValue * axis.m_nUnitsPerValue))});
        if (aPoints.empty() || !(aPoints.back() == pt))
            aPoints.push_back(pt);
    }
    return aPoints;
}

void DrawFitCurves(const xygraph& graph, CDC* pDC, std::span<const CFitCurve> aFits)
{
    if (aFits.empty())
        return;
    const CPlotClip clip(pDC, graph);
    const CRect rcPlot = graph.PlotInside(pDC);
    const double dUnit = std::max(MIN_DASH_UNIT, rcPlot.Width() / DASH_UNITS_PER_PLOT);
    const int nOldRop = pDC->SetROP2(R2_COPYPEN);
    for (const CFitCurve& fit : aFits)
    {
        const xycurve& curve = graph.*fit.m_pSeries;
        if (curve.m_bShow == 0)
            continue;
        const std::vector<CPoint> aPoints = FitCurvePoints(graph, pDC, fit);
        // The dashes are measured in device pixels.
        pDC->SetMapMode(MM_TEXT);
        // The darker shade of the curve's colour stands apart from the points it runs through.
        CPen pen(PS_SOLID, 0, curve.m_crOverlay);
        CPen* pOldPen = pDC->SelectObject(&pen);
        DrawDashed(pDC, aPoints, DashesOf(fit.m_eDash), dUnit, rcPlot);
        pDC->SelectObject(pOldPen);
    }
    pDC->SetROP2(nOldRop);
}
