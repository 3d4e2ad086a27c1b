#include "view/PlotDrawing.h"

#include "base/FixedFormat.h"
#include "view/Fonts.h"
#include "view/SeriesColours.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

constexpr COLORREF TEXT_COLOUR = 0x000000;
// A plot 500 pixels high has text this many pixels high; larger pictures scale it.
constexpr int BASE_TEXT_PIXELS = 13;
constexpr double BASE_SIDE = 500.0;
// A linear axis has about this many steps.
constexpr double LINEAR_STEPS = 6.0;
// Arial's mean character width as a share of its height, to place text without measuring.
constexpr double CHAR_WIDTH = 0.55;
// Beyond this many decades a logarithmic axis numbers every other one, or fewer.
constexpr int MAX_LOG_LABELS = 8;

// One axis's range and how values map onto it.
struct CAxisRange
{
    double m_dLow = 0.0;
    double m_dHigh = 1.0;
    double m_dStep = 1.0; // linear: the tick step; logarithmic: decades between numbers
    bool m_bLog = false;

    // The length of the range in the measure Share divides by.
    double Span() const { return m_bLog ? std::log10(m_dHigh / m_dLow) : m_dHigh - m_dLow; }
    // The share 0..1 of the way from low to high; dSpan is Span(), reckoned once per drawing.
    double Share(double dValue, double dSpan) const
    {
        if (m_bLog)
            return std::log10(dValue / m_dLow) / dSpan;
        return (dValue - m_dLow) / dSpan;
    }
};

// A linear axis from 0 (or the lowest value below it) to the highest value (or 0 above it),
// ending on ticks of 1, 2 or 5 times a power of ten.
CAxisRange LinearRange(double dMin, double dMax)
{
    CAxisRange range;
    double dLow = std::min(0.0, dMin);
    double dHigh = std::max(0.0, dMax);
    if (!(dHigh > dLow))
        dHigh = dLow + 1.0;
    const double dRaw = (dHigh - dLow) / LINEAR_STEPS;
    const double dPower = std::pow(10.0, std::floor(std::log10(dRaw)));
    double dStep = dPower * 10.0;
    for (double dFactor : {1.0, 2.0, 5.0})
        if (dPower * dFactor >= dRaw)
        {
            dStep = dPower * dFactor;
            break;
        }
    range.m_dStep = dStep;
    range.m_dLow = std::floor(dLow / dStep) * dStep;
    range.m_dHigh = std::ceil(dHigh / dStep) * dStep;
    return range;
}

// Whole decades around the values; one decade, 1 to 10, without any.
CAxisRange LogRange(double dMin, double dMax)
{
    CAxisRange range;
    range.m_bLog = true;
    if (!(dMax > 0))
    {
        range.m_dLow = 1.0;
        range.m_dHigh = 10.0;
        return range;
    }
    int nLow = static_cast<int>(std::floor(std::log10(dMin)));
    int nHigh = static_cast<int>(std::ceil(std::log10(dMax)));
    if (nHigh <= nLow)
        nHigh = nLow + 1;
    range.m_dLow = std::pow(10.0, nLow);
    range.m_dHigh = std::pow(10.0, nHigh);
    range.m_dStep = std::ceil(double(nHigh - nLow) / MAX_LOG_LABELS);
    return range;
}

// The lowest and highest X and Y of a picture's points; low above high when there are none.
struct CExtents
{
    double m_dMinX = std::numeric_limits<double>::infinity();
    double m_dMaxX = -std::numeric_limits<double>::infinity();
    double m_dMinY = std::numeric_limits<double>::infinity();
    double m_dMaxY = -std::numeric_limits<double>::infinity();
};

CExtents ExtentsOf(const CPlotPicture& picture)
{
    // One pass, the four running values independent of each other: a window asks at every
    // tick, and a picture may hold nine lines of 1400 points.
    CExtents extents;
    for (const CPlotLine& line : picture.m_aLines)
        for (const CPlotPoint& point : line.m_series.m_aPoints)
        {
            extents.m_dMinX = std::min(extents.m_dMinX, point.m_dX);
            extents.m_dMaxX = std::max(extents.m_dMaxX, point.m_dX);
            extents.m_dMinY = std::min(extents.m_dMinY, point.m_dY);
            extents.m_dMaxY = std::max(extents.m_dMaxY, point.m_dY);
        }
    return extents;
}

CAxisRange RangeOf(double dMin, double dMax, bool bLog)
{
    if (bLog)
        return LogRange(dMin, dMax);
    return dMin <= dMax ? LinearRange(dMin, dMax) : LinearRange(0.0, 1.0);
}

// The values an axis numbers, low to high.
std::vector<double> TickValues(const CAxisRange& range)
{
    std::vector<double> adTicks;
    if (range.m_bLog)
    {
        const int nLow = static_cast<int>(std::lround(std::log10(range.m_dLow)));
        const int nHigh = static_cast<int>(std::lround(std::log10(range.m_dHigh)));
        for (int n = nLow; n <= nHigh; n += static_cast<int>(range.m_dStep))
            adTicks.push_back(std::pow(10.0, n));
        return adTicks;
    }
    const long nSteps = std::lround((range.m_dHigh - range.m_dLow) / range.m_dStep);
    for (long n = 0; n <= nSteps; ++n)
        adTicks.push_back(range.m_dLow + double(n) * range.m_dStep);
    return adTicks;
}

std::string TickText(const CAxisRange& range, double dValue)
{
    if (range.m_bLog)
    {
        const int nPower = static_cast<int>(std::lround(std::log10(dValue)));
        if (nPower < -3 || nPower > 6)
            return "1e" + std::to_string(nPower);
        return FormatFixed(dValue, 0, std::max(0, -nPower));
    }
    const int nDecimals = std::max(0, -static_cast<int>(std::floor(std::log10(range.m_dStep))));
    // A tick that should be 0 may carry a rounding error's sign.
    return FormatFixed(std::abs(dValue) < range.m_dStep / 2 ? 0.0 : dValue, 0, nDecimals);
}

int TextWidth(const std::string& strText, int nTextPixels)
{
    return static_cast<int>(std::lround(double(strText.size()) * nTextPixels * CHAR_WIDTH));
}

// A text costs a font and a painter even where the clip leaves nothing of it, and a window
// drawing a page in bands or a small change draws mostly such texts. rcReach is a generous
// bound of the text's cell: no glyph is wider than twice the mean width, none reaches a text
// height beyond its cell. A text reaching nothing inside rcClip is not drawn at all.
void TextOutReaching(CDC& dc, const std::optional<CRect>& rcClip, const CRect& rcReach, int x,
                     int y, const std::string& strText)
{
    if (rcClip && (rcReach.right <= rcClip->left || rcReach.left >= rcClip->right ||
                   rcReach.bottom <= rcClip->top || rcReach.top >= rcClip->bottom))
        return;
    dc.TextOut(x, y, strText);
}

// A text written left to right from (x, y), its cell's top left.
void TextOutClipped(CDC& dc, const std::optional<CRect>& rcClip, int x, int y,
                    const std::string& strText, int nTextPixels)
{
    const CRect rcReach{x - nTextPixels, y - nTextPixels,
                        x + 2 * TextWidth(strText, nTextPixels) + nTextPixels, y + 2 * nTextPixels};
    TextOutReaching(dc, rcClip, rcReach, x, y, strText);
}

// The device rectangle the lines are drawn in, and the ranges mapped onto it.
class CPlotFrame
{
public:
    CPlotFrame(const CRect& rcFrame, const CAxisRange& rangeX, const CAxisRange& rangeY)
        : m_rc(rcFrame), m_x(rangeX), m_y(rangeY), m_dSpanX(rangeX.Span()), m_dSpanY(rangeY.Span())
    {
    }
    int X(double dValue) const
    {
        return m_rc.left + Pixels(m_x.Share(dValue, m_dSpanX), m_rc.Width());
    }
    int Y(double dValue) const
    {
        return m_rc.bottom - Pixels(m_y.Share(dValue, m_dSpanY), m_rc.Height());
    }
    CPoint Point(const CPlotPoint& point) const { return {X(point.m_dX), Y(point.m_dY)}; }

    CRect m_rc;
    CAxisRange m_x;
    CAxisRange m_y;

private:
    double m_dSpanX;
    double m_dSpanY;

    // Far outside values are held a little outside the frame, where the clip cuts them.
    static int Pixels(double dShare, int nSide)
    {
        return static_cast<int>(std::lround(std::clamp(dShare, -1.0, 2.0) * nSide));
    }
};

CAxisRange RangeOfLayout(const std::array<double, 3>& adRange, bool bLog)
{
    return {adRange[0], adRange[1], adRange[2], bLog};
}

CPlotFrame FrameOf(const CPlotLayout& layout, const CPlotAxes& axes)
{
    return {layout.m_rcFrame, RangeOfLayout(layout.m_adRangeX, axes.m_bLogX),
            RangeOfLayout(layout.m_adRangeY, axes.m_bLogY)};
}

void DrawTicks(CDC& dc, const CPlotFrame& frame, int nTextPixels,
               const std::optional<CRect>& rcClip)
{
    CPen penGrid(PS_DOT, 0, LIGHT_GRID_COLOUR);
    CPen* pOldPen = dc.SelectObject(&penGrid);
    const int nTick = nTextPixels / 2;
    for (double dValue : TickValues(frame.m_x))
    {
        const int x = frame.X(dValue);
        dc.MoveTo(x, frame.m_rc.top);
        dc.LineTo(x, frame.m_rc.bottom + nTick);
        const std::string strText = TickText(frame.m_x, dValue);
        TextOutClipped(dc, rcClip, x - TextWidth(strText, nTextPixels) / 2,
                       frame.m_rc.bottom + nTick, strText, nTextPixels);
    }
    for (double dValue : TickValues(frame.m_y))
    {
        const int y = frame.Y(dValue);
        dc.MoveTo(frame.m_rc.left - nTick, y);
        dc.LineTo(frame.m_rc.right, y);
        const std::string strText = TickText(frame.m_y, dValue);
        TextOutClipped(dc, rcClip,
                       frame.m_rc.left - nTick - TextWidth(strText, nTextPixels) - nTick / 2,
                       y - nTextPixels * 2 / 3, strText, nTextPixels);
    }
    dc.SelectObject(pOldPen);
}

// The line's segments that reach into rcClip; those wholly outside draw nothing and are passed
// over.
void DrawLine(CDC& dc, const std::vector<CPoint>& aPoints, COLORREF cr, const CRect& rcClip)
{
    CPen pen(PS_SOLID, 0, cr);
    CPen* pOldPen = dc.SelectObject(&pen);
    CPoint ptLast = aPoints.front();
    dc.MoveTo(ptLast.x, ptLast.y);
    // A lone point shows as a dot.
    dc.LineTo(ptLast.x + 1, ptLast.y);
    dc.MoveTo(ptLast.x, ptLast.y);
    for (const CPoint& pt : aPoints)
    {
        // Most neighbouring slots of a full run share a pixel: nothing to draw.
        if (pt.x == ptLast.x && pt.y == ptLast.y)
            continue;
        if (std::max(pt.x, ptLast.x) < rcClip.left || std::min(pt.x, ptLast.x) >= rcClip.right ||
            std::max(pt.y, ptLast.y) < rcClip.top || std::min(pt.y, ptLast.y) >= rcClip.bottom)
            dc.MoveTo(pt.x, pt.y);
        else
            dc.LineTo(pt.x, pt.y);
        ptLast = pt;
    }
    // LineTo leaves the end pixel out.
    dc.LineTo(ptLast.x + 1, ptLast.y);
    dc.SelectObject(pOldPen);
}

// The runs' names at the frame's top right, each after a stroke of its colour.
void DrawLegend(CDC& dc, const CPlotPicture& picture, const CRect& rcFrame, int nTextPixels,
                const CRect& rcClip)
{
    int nWidest = 0;
    for (const CPlotLine& line : picture.m_aLines)
        nWidest = std::max(nWidest, TextWidth(line.m_series.m_strName, nTextPixels));
    const int nStroke = 2 * nTextPixels;
    const int nRow = nTextPixels * 3 / 2;
    const int nLeft = rcFrame.right - nWidest - nStroke - nTextPixels;
    int y = rcFrame.top + nTextPixels / 2;
    // On a white ground of its own, over the lines it may cover.
    CBrush brush(PAGE_COLOUR);
    CBrush* pOldBrush = dc.SelectObject(&brush);
    CPen penEdge(PS_SOLID, 0, LIGHT_GRID_COLOUR);
    CPen* pOldPen = dc.SelectObject(&penEdge);
    dc.Rectangle(nLeft - nTextPixels / 2, y - nTextPixels / 4, rcFrame.right - nTextPixels / 2,
                 y + nRow * static_cast<int>(picture.m_aLines.size()) + nTextPixels / 4);
    dc.SelectObject(pOldPen);
    dc.SelectObject(pOldBrush);
    for (const CPlotLine& line : picture.m_aLines)
    {
        CPen pen(PS_SOLID, 0, line.m_cr);
        CPen* pOldPen = dc.SelectObject(&pen);
        for (int nThick = 0; nThick < std::max(2, nTextPixels / 6); ++nThick)
        {
            dc.MoveTo(nLeft, y + nRow / 2 + nThick);
            dc.LineTo(nLeft + nStroke * 4 / 5, y + nRow / 2 + nThick);
        }
        dc.SelectObject(pOldPen);
        TextOutClipped(dc, rcClip, nLeft + nStroke, y + nRow / 8, line.m_series.m_strName,
                       nTextPixels);
        y += nRow;
    }
}

} // namespace

std::vector<CPlotSeries> SeriesOf(const CPlotPicture& picture)
{
    std::vector<CPlotSeries> aSeries;
    for (const CPlotLine& line : picture.m_aLines)
        aSeries.push_back(line.m_series);
    return aSeries;
}

std::string DroppedNote(const CPlotPicture& picture)
{
    int nDropped = 0;
    for (const CPlotLine& line : picture.m_aLines)
        nDropped += line.m_series.m_nDropped;
    if (nDropped == 0)
        return {};
    const std::string strCount =
        std::to_string(nDropped) + (nDropped == 1 ? " point" : " points") + " not shown: ";
    if (picture.m_axes.m_bLogX || picture.m_axes.m_bLogY)
        return strCount + "not positive on a logarithmic axis";
    return strCount + "without a value";
}

CPlotLayout LayoutOf(const CPlotPicture& picture, int nWidth, int nHeight)
{
    CPlotLayout layout;
    layout.m_nWidth = nWidth;
    layout.m_nHeight = nHeight;
    layout.m_nText = std::max(
        BASE_TEXT_PIXELS,
        static_cast<int>(std::lround(BASE_TEXT_PIXELS * std::min(nWidth, nHeight) / BASE_SIDE)));
    const int nText = layout.m_nText;
    layout.m_rcFrame = {nText * 8, nText * 4, nWidth - nText * 2, nHeight - nText * 4};
    const CExtents extents = ExtentsOf(picture);
    const CAxisRange rangeX = RangeOf(extents.m_dMinX, extents.m_dMaxX, picture.m_axes.m_bLogX);
    const CAxisRange rangeY = RangeOf(extents.m_dMinY, extents.m_dMaxY, picture.m_axes.m_bLogY);
    layout.m_adRangeX = {rangeX.m_dLow, rangeX.m_dHigh, rangeX.m_dStep};
    layout.m_adRangeY = {rangeY.m_dLow, rangeY.m_dHigh, rangeY.m_dStep};
    return layout;
}

bool SameBackground(const CPlotPicture& pictureA, const CPlotPicture& pictureB)
{
    if (!(pictureA.m_axes == pictureB.m_axes) || pictureA.m_strXTitle != pictureB.m_strXTitle ||
        pictureA.m_strYTitle != pictureB.m_strYTitle ||
        pictureA.m_aLines.size() != pictureB.m_aLines.size() ||
        DroppedNote(pictureA) != DroppedNote(pictureB))
        return false;
    for (size_t i = 0; i < pictureA.m_aLines.size(); ++i)
        if (pictureA.m_aLines[i].m_series.m_strName != pictureB.m_aLines[i].m_series.m_strName ||
            pictureA.m_aLines[i].m_cr != pictureB.m_aLines[i].m_cr)
            return false;
    return true;
}

size_t PointCount(const CPlotPicture& picture)
{
    size_t nPoints = 0;
    for (const CPlotLine& line : picture.m_aLines)
        nPoints += line.m_series.m_aPoints.size();
    return nPoints;
}

void MapDeviceLines(const CPlotPicture& picture, const CPlotLayout& layout, size_t nFrom,
                    size_t nTo, CDeviceLines& aLines)
{
    const CPlotFrame frame = FrameOf(layout, picture.m_axes);
    aLines.resize(picture.m_aLines.size());
    size_t nLineStart = 0;
    for (size_t nLine = 0; nLine < picture.m_aLines.size(); ++nLine)
    {
        const std::vector<CPlotPoint>& aPoints = picture.m_aLines[nLine].m_series.m_aPoints;
        const size_t nLineEnd = nLineStart + aPoints.size();
        for (size_t i = std::max(nFrom, nLineStart); i < std::min(nTo, nLineEnd); ++i)
            aLines[nLine].push_back(frame.Point(aPoints[i - nLineStart]));
        nLineStart = nLineEnd;
    }
}

CDeviceLines DeviceLinesOf(const CPlotPicture& picture, const CPlotLayout& layout)
{
    CDeviceLines aLines;
    MapDeviceLines(picture, layout, 0, PointCount(picture), aLines);
    return aLines;
}

std::optional<CRect> FollowDeviceLines(const CPlotPicture& pictureShown, const CDeviceLines& aShown,
                                       const CPlotPicture& picture, const CPlotLayout& layout,
                                       CDeviceLines& aLines)
{
    const CPlotFrame frame = FrameOf(layout, picture.m_axes);
    std::optional<CRect> rcChanged;
    const auto fnTakeIn = [&rcChanged](const std::vector<CPoint>& aDevice, size_t nFrom,
                                       size_t nTo) {
        // The stretch's points and the neighbours its segments run to.
        nFrom = nFrom > 0 ? nFrom - 1 : 0;
        nTo = std::min(nTo + 1, aDevice.size());
        for (size_t i = nFrom; i < nTo; ++i)
        {
            const CPoint& pt = aDevice[i];
            // A line's last pixel and a lone point's dot lie one to the right.
            const CRect rcPoint{pt.x - 1, pt.y - 1, pt.x + 3, pt.y + 2};
            rcChanged = rcChanged ? CRect{std::min(rcChanged->left, rcPoint.left),
                                          std::min(rcChanged->top, rcPoint.top),
                                          std::max(rcChanged->right, rcPoint.right),
                                          std::max(rcChanged->bottom, rcPoint.bottom)}
                                  : rcPoint;
        }
    };
    aLines.resize(picture.m_aLines.size());
    for (size_t nLine = 0; nLine < picture.m_aLines.size(); ++nLine)
    {
        const std::vector<CPlotPoint>& aOld = pictureShown.m_aLines[nLine].m_series.m_aPoints;
        const std::vector<CPlotPoint>& aNew = picture.m_aLines[nLine].m_series.m_aPoints;
        // What lies between the equal beginning and the equal end changed.
        size_t nFirst = 0;
        while (nFirst < aOld.size() && nFirst < aNew.size() && aOld[nFirst] == aNew[nFirst])
            ++nFirst;
        size_t nSame = 0;
        while (nSame < aOld.size() - nFirst && nSame < aNew.size() - nFirst &&
               aOld[aOld.size() - 1 - nSame] == aNew[aNew.size() - 1 - nSame])
            ++nSame;
        const std::vector<CPoint>& aOldDevice = aShown[nLine];
        std::vector<CPoint>& aNewDevice = aLines[nLine];
        aNewDevice.assign(aOldDevice.begin(), aOldDevice.begin() + ptrdiff_t(nFirst));
        for (size_t i = nFirst; i < aNew.size() - nSame; ++i)
            aNewDevice.push_back(frame.Point(aNew[i]));
        aNewDevice.insert(aNewDevice.end(), aOldDevice.end() - ptrdiff_t(nSame), aOldDevice.end());
        if (nFirst + nSame == aOld.size() && nFirst + nSame == aNew.size())
            continue;
        fnTakeIn(aOldDevice, nFirst, aOld.size() - nSame);
        fnTakeIn(aNewDevice, nFirst, aNew.size() - nSame);
    }
    return rcChanged;
}

void DrawPlotBackground(CDC& dc, const CPlotPicture& picture, const CPlotLayout& layout,
                        const std::optional<CRect>& rcClip)
{
    const int nText = layout.m_nText;
    const CRect& rcFrame = layout.m_rcFrame;
    const CPlotFrame frame = FrameOf(layout, picture.m_axes);
    dc.SetMapMode(MM_TEXT);
    dc.SetViewportOrg(0, 0);
    const std::optional<CRect> rcOldClip = dc.SetClipRect(rcClip);
    dc.SetROP2(R2_COPYPEN);
    dc.SetBkMode(TRANSPARENT);

    CBrush brushPage(PAGE_COLOUR);
    CBrush* pOldBrush = dc.SelectObject(&brushPage);
    CPen penPage(PS_SOLID, 0, PAGE_COLOUR);
    CPen* pOldPen = dc.SelectObject(&penPage);
    dc.Rectangle(0, 0, layout.m_nWidth, layout.m_nHeight);
    CPen penFrame(PS_SOLID, 0, TEXT_COLOUR);
    dc.SelectObject(&penFrame);

    CFont font;
    CreateArialFont(font, -nText);
    CFont* pOldFont = dc.SelectObject(&font);
    TextOutClipped(dc, rcClip, rcFrame.left, nText,
                   picture.m_strYTitle + " against " + picture.m_strXTitle, nText);
    TextOutClipped(dc, rcClip, rcFrame.left, nText * 5 / 2, DroppedNote(picture), nText);
    DrawTicks(dc, frame, nText, rcClip);
    // The outline, over the grid's dots that meet it.
    dc.MoveTo(rcFrame.left, rcFrame.top);
    for (const CPoint& pt :
         {CPoint{rcFrame.right - 1, rcFrame.top}, CPoint{rcFrame.right - 1, rcFrame.bottom - 1},
          CPoint{rcFrame.left, rcFrame.bottom - 1}, CPoint{rcFrame.left, rcFrame.top}})
        dc.LineTo(pt.x, pt.y);
    TextOutClipped(dc, rcClip,
                   rcFrame.left + (rcFrame.Width() - TextWidth(picture.m_strXTitle, nText)) / 2,
                   rcFrame.bottom + nText * 2, picture.m_strXTitle, nText);
    CFont fontTurned;
    CreateArialFont(fontTurned, -nText, true);
    dc.SelectObject(&fontTurned);
    // A turned text's cell lies to the left of its point; it may run up or down from it.
    const int nTurnedWidth = TextWidth(picture.m_strYTitle, nText);
    const int nTurnedTop = rcFrame.top + (rcFrame.Height() - nTurnedWidth) / 2;
    TextOutReaching(dc, rcClip,
                    CRect{0, nTurnedTop - 2 * nTurnedWidth - nText, nText * 4,
                          nTurnedTop + 2 * nTurnedWidth + nText},
                    nText * 2, nTurnedTop, picture.m_strYTitle);

    dc.SelectObject(pOldFont);
    dc.SelectObject(pOldPen);
    dc.SelectObject(pOldBrush);
    dc.SetClipRect(rcOldClip);
}

void DrawPlotLines(CDC& dc, const CPlotPicture& picture, const CDeviceLines& aLines,
                   const CPlotLayout& layout, const CRect& rcClip)
{
    const CRect& rcFrame = layout.m_rcFrame;
    const CRect rcInside{
        std::max(rcFrame.left + 1, rcClip.left), std::max(rcFrame.top + 1, rcClip.top),
        std::min(rcFrame.right - 1, rcClip.right), std::min(rcFrame.bottom - 1, rcClip.bottom)};
    dc.SetROP2(R2_COPYPEN);
    CFont font;
    CreateArialFont(font, -layout.m_nText);
    CFont* pOldFont = dc.SelectObject(&font);
    const std::optional<CRect> rcOldClip = dc.SetClipRect(rcInside);
    if (rcInside.Width() > 0 && rcInside.Height() > 0)
    {
        for (size_t nLine = 0; nLine < picture.m_aLines.size(); ++nLine)
            if (!aLines[nLine].empty())
                DrawLine(dc, aLines[nLine], picture.m_aLines[nLine].m_cr, rcInside);
        DrawLegend(dc, picture, rcFrame, layout.m_nText, rcInside);
    }
    dc.SetClipRect(rcOldClip);
    dc.SelectObject(pOldFont);
}

void DrawPlot(CDC& dc, const CPlotPicture& picture)
{
    const CPlotLayout layout =
        LayoutOf(picture, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
    DrawPlotBackground(dc, picture, layout, std::nullopt);
    DrawPlotLines(dc, picture, DeviceLinesOf(picture, layout), layout, layout.m_rcFrame);
}
