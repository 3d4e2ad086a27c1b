/*
 * Draws the tick log as a time plot on a white page. One pass over the log finds the range of
 * wind, on scale 0, and of the two forces together, on scale 1. Time gets its own range, at least
 * MIN_SPAN_S long. Each range is rounded out to whole nice steps by NiceRange, and the scales give
 * the grid, the labels on both sides and the time axis. The black frame is drawn next. Then, for
 * each series, the code draws its legend entry and feeds its values to a CColumnCurve, clipped to
 * the frame. The curve reduces any number of ticks to at most two lines per pixel column.
 */
#include "view/TimePlot.h"

#include "base/FixedFormat.h"
#include "base/Units.h"
#include "model/TickLog.h"
#include "view/Fonts.h"
#include "view/SeriesColours.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
constexpr COLORREF WIND_COLOUR = 0x000000;
constexpr int FONT_HEIGHT = -12;
constexpr int MARGIN_SIDE = 64;
constexpr int MARGIN_TOP = 28;
constexpr int MARGIN_BOTTOM = 36;
// About this many grid steps on each axis; a step is 1, 2 or 5 times a power of ten.
constexpr int DIVISIONS = 5;
// Shortest time shown, in seconds: a log that just began fills it from the left.
constexpr double MIN_SPAN_S = 10.0;

// The smallest 1, 2 or 5 times a power of ten that is at least dValue.
double NiceAbove(double dValue)
{
    // Zero, negative or NaN values give 1.
    if (!(dValue > 0))
        return 1.0;
    // The steps try 1, 2, 5 and 10 times this power: 3.7 gives 5, and 0.23 gives 0.5.
    const double dPower = std::pow(10.0, std::floor(std::log10(dValue)));
    for (double dStep : {1.0, 2.0, 5.0, 10.0})
        if (dStep * dPower >= dValue)
            return dStep * dPower;
    return 10.0 * dPower;
}

struct CScale
{
    double m_dMin;
    double m_dMax;
    int m_nSteps; // grid steps from m_dMin to m_dMax
    double Step() const { return (m_dMax - m_dMin) / m_nSteps; }
    int Decimals() const
    {
        // The decimals needed to show the step: 0.2 needs 1 and 0.05 needs 2. The 1e-9 keeps a
        // step of exactly 0.1, whose log10 may land a hair above -1, at 1 decimal rather than 2.
        return Step() >= 1.0 ? 0 : static_cast<int>(std::ceil(-std::log10(Step()) - 1e-9));
    }
};

// Whole steps that hold dLow .. dHigh and 0.
CScale NiceRange(double dLow, double dHigh)
{
    // Both bounds are pulled to 0 so that 0 is always on the scale.
    dLow = std::min(dLow, 0.0);
    dHigh = std::max(dHigh, 0.0);
    // Example: -0.3 .. 7.2 gives a range of 7.5 and a step of NiceAbove(1.5) = 2. The range then
    // runs from floor(-0.15) * 2 = -2 up to ceil(3.6) * 2 = 8, which is 5 steps.
    const double dStep = NiceAbove((dHigh - dLow) / DIVISIONS);
    const double dMin = std::floor(dLow / dStep) * dStep;
    // At least one step, so an all-zero log still gets 0 .. 1 and nothing divides by zero.
    const int nSteps = std::max(
        1, static_cast<int>(std::lround((std::ceil(dHigh / dStep) * dStep - dMin) / dStep)));
    return {dMin, dMin + nSteps * dStep, nSteps};
}

struct CSeries
{
    // Returns the value in the units of nUnits; NaN marks a tick without one.
    double (*m_pfnValue)(const CTickRow& row, int nUnits);
    COLORREF m_cr;
    // Picks the scale: false is wind on the left, true is the forces on the right.
    bool m_bForce;
};

double WindOf(const CTickRow& row, int nUnits)
{
    return nUnits != 0 ? row.m_dWind : row.m_dWind * MPH_TO_KPH;
}
double LiftOf(const CTickRow& row, int nUnits)
{
    return nUnits != 0 ? row.m_dLiftZeroed : row.m_dLiftZeroed * LBS_TO_KG;
}
double DragOf(const CTickRow& row, int nUnits)
{
    return nUnits != 0 ? row.m_dDragZeroed : row.m_dDragZeroed * LBS_TO_KG;
}

const CSeries SERIES[] = {
    {WindOf, WIND_COLOUR, false},
    {LiftOf, SERIES_COLOURS[0].m_crRun, true},
    {DragOf, SERIES_COLOURS[1].m_crRun, true},
};

// Draws one curve as pixel columns: in each, a line from the lowest to the highest value that
// falls in it, joined to the column before by a line from its last value to the first here.
class CColumnCurve
{
public:
    explicit CColumnCurve(CDC* pDC) : m_pDC(pDC) {}
    void Add(int x, int y)
    {
        // A value in the same column only widens its span and becomes its last value.
        if (m_bOpen && x == m_x)
        {
            m_yLast = y;
            m_yMin = std::min(m_yMin, y);
            m_yMax = std::max(m_yMax, y);
            return;
        }
        // The join goes from the last value of the previous column to this point; a break leaves
        // m_bOpen false, so there is no join.
        const bool bJoin = m_bOpen;
        const CPoint ptFrom{m_x, m_yLast};
        Close();
        if (bJoin)
        {
            m_pDC->MoveTo(ptFrom.x, ptFrom.y);
            m_pDC->LineTo(x, y);
        }
        m_bOpen = true;
        m_x = x;
        m_yLast = m_yMin = m_yMax = y;
    }
    // A tick without a value: the curve starts again at the next.
    void Break() { Close(); }
    void Close()
    {
        if (!m_bOpen)
            return;
        m_pDC->MoveTo(m_x, m_yMin);
        // LineTo leaves out its end pixel, hence + 1; a column with one value draws one pixel.
        m_pDC->LineTo(m_x, m_yMax + 1);
        m_bOpen = false;
    }

private:
    CDC* m_pDC;
    bool m_bOpen = false;
    int m_x = 0;
    int m_yLast = 0;
    int m_yMin = 0;
    int m_yMax = 0;
};

void DrawLabel(CDC* pDC, int x, int y, const std::string& strText)
{
    pDC->TextOut(x, y, strText);
}

// Value labels beside the frame, grid lines across it.
void DrawValueAxis(CDC* pDC, const CRect& rcPlot, const CScale& scale, bool bRight)
{
    CPen grid(PS_DOT, 0, LIGHT_GRID_COLOUR);
    const int nDecimals = scale.Decimals();
    for (int i = 0; i <= scale.m_nSteps; ++i)
    {
        // Step i from the bottom: with a height of 200 and 5 steps, step 2 is 80 pixels up.
        const int y = rcPlot.bottom - (rcPlot.Height() * i) / scale.m_nSteps;
        // Only the left axis draws the grid, so it is not drawn twice, and the first and last
        // lines are left to the frame.
        if (!bRight && i > 0 && i < scale.m_nSteps)
        {
            pDC->SelectObject(&grid);
            pDC->MoveTo(rcPlot.left, y);
            pDC->LineTo(rcPlot.right, y);
        }
        const double dValue = scale.m_dMin + scale.Step() * i;
        const std::string strText = FormatFixed(dValue, 0, nDecimals);
        // Left labels end 6 pixels before the frame, at an estimated 7 pixels per character.
        const int x = bRight ? rcPlot.right + 4 : rcPlot.left - 6 - 7 * int(strText.size());
        // Raised 7 pixels to sit roughly centred on its line.
        DrawLabel(pDC, x, y - 7, strText);
    }
}
} // namespace

void DrawTimePlot(CDC* pDC, const CRect& rcDevice, const CTickLog& log, int nUnits)
{
    pDC->SetMapMode(MM_TEXT);
    pDC->SetROP2(R2_COPYPEN);
    pDC->SetBkMode(TRANSPARENT);
    CPen penWhite(PS_SOLID, 0, PAGE_COLOUR);
    CBrush brushWhite(PAGE_COLOUR);
    CPen* pOldPen = pDC->SelectObject(&penWhite);
    CBrush* pOldBrush = pDC->SelectObject(&brushWhite);
    // Filled with the page colour by both pen and brush, so nothing of an earlier picture shows
    // through.
    pDC->Rectangle(rcDevice.left, rcDevice.top, rcDevice.right, rcDevice.bottom);
    CFont font;
    CreateArialFont(font, FONT_HEIGHT);
    CFont* pOldFont = pDC->SelectObject(&font);

    const CRect rcPlot{rcDevice.left + MARGIN_SIDE, rcDevice.top + MARGIN_TOP,
                       rcDevice.right - MARGIN_SIDE, rcDevice.bottom - MARGIN_BOTTOM};
    // The ranges that hold every value of the log.
    double adLow[2] = {0.0, 0.0};
    double adHigh[2] = {0.0, 0.0};
    // Starting from 0, the ranges hold 0 even when the log is empty.
    for (size_t i = 0; i < log.Size(); ++i)
        for (const CSeries& series : SERIES)
        {
            const double dValue = series.m_pfnValue(log[i], nUnits);
            if (std::isnan(dValue))
                continue;
            // The m_bForce flag indexes the pair of ranges directly.
            adLow[series.m_bForce] = std::min(adLow[series.m_bForce], dValue);
            adHigh[series.m_bForce] = std::max(adHigh[series.m_bForce], dValue);
        }
    const CScale scales[2] = {NiceRange(adLow[0], adHigh[0]), NiceRange(adLow[1], adHigh[1])};
    // Milliseconds since the log began, taken from the last row.
    const double dLastS = log.Empty() ? 0.0 : log[log.Size() - 1].m_nMs / 1000.0;
    const CScale time = NiceRange(0.0, std::max(dLastS, MIN_SPAN_S));

    DrawValueAxis(pDC, rcPlot, scales[0], false);
    DrawValueAxis(pDC, rcPlot, scales[1], true);
    CPen grid(PS_DOT, 0, LIGHT_GRID_COLOUR);
    for (int i = 0; i <= time.m_nSteps; ++i)
    {
        const int x = rcPlot.left + (rcPlot.Width() * i) / time.m_nSteps;
        if (i > 0 && i < time.m_nSteps)
        {
            pDC->SelectObject(&grid);
            pDC->MoveTo(x, rcPlot.top);
            pDC->LineTo(x, rcPlot.bottom);
        }
        DrawLabel(pDC, x - 8, rcPlot.bottom + 4, FormatFixed(time.Step() * i, 0, time.Decimals()));
    }
    DrawLabel(pDC, rcPlot.left + rcPlot.Width() / 2 - 20, rcPlot.bottom + 18, "Time (s)");

    // The frame first: a value at the top or bottom of its scale is drawn over it.
    CPen frame(PS_SOLID, 0, 0x000000);
    pDC->SelectObject(&frame);
    pDC->MoveTo(rcPlot.left, rcPlot.top);
    pDC->LineTo(rcPlot.right, rcPlot.top);
    pDC->LineTo(rcPlot.right, rcPlot.bottom);
    pDC->LineTo(rcPlot.left, rcPlot.bottom);
    pDC->LineTo(rcPlot.left, rcPlot.top);

    const CUnitNames& units = UnitNames(nUnits);
    const std::string astrNames[] = {std::string("Wind (") + units.m_pszSpeed + ")",
                                     std::string("Lift (") + units.m_pszForce + ")",
                                     std::string("Drag (") + units.m_pszForce + ")"};
    int xLegend = rcPlot.left;
    for (size_t nSeries = 0; nSeries < std::size(SERIES); ++nSeries)
    {
        const CSeries& series = SERIES[nSeries];
        CPen pen(PS_SOLID, 2, series.m_cr);
        pDC->SelectObject(&pen);
        pDC->MoveTo(xLegend, rcPlot.top - 12);
        pDC->LineTo(xLegend + 20, rcPlot.top - 12);
        DrawLabel(pDC, xLegend + 24, rcPlot.top - 20, astrNames[nSeries]);
        // The next entry starts 40 pixels plus an estimated 8 per character further on.
        xLegend += 40 + 8 * int(astrNames[nSeries].size());

        const CScale& scale = scales[series.m_bForce];
        // Nothing is drawn outside the frame.
        const std::optional<CRect> rcOldClip = pDC->SetClipRect(rcPlot);
        CColumnCurve curve(pDC);
        for (size_t i = 0; i < log.Size(); ++i)
        {
            const double dValue = series.m_pfnValue(log[i], nUnits);
            if (std::isnan(dValue))
            {
                curve.Break();
                continue;
            }
            // Time starts at 0, so this is the tick's fraction of the axis.
            const double dX = log[i].m_nMs / 1000.0 / time.m_dMax;
            const double dY = (dValue - scale.m_dMin) / (scale.m_dMax - scale.m_dMin);
            // Scaled to Width - 1 and Height - 1 so the values at both ends fall on the last pixel
            // inside the frame: with a width of 501, half-way is left + 250.
            curve.Add(rcPlot.left + static_cast<int>(std::lround(dX * (rcPlot.Width() - 1))),
                      rcPlot.bottom - 1 -
                          static_cast<int>(std::lround(dY * (rcPlot.Height() - 1))));
        }
        curve.Close();
        // Gives back the clip that was in place before, for the next series and the caller.
        pDC->SetClipRect(rcOldClip);
    }

    // The device context gets its own font, brush and pen back before the local ones are
    // destroyed.
    pDC->SelectObject(pOldFont);
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}
