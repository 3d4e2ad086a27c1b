#pragma once

#include "model/RunTable.h"
#include "model/TestFileReader.h"
#include "platform/DC.h"
#include "view/SeriesColours.h"
#include "view/xyaxis.h"

#include <cstdint>
#include <istream>
#include <optional>
#include <string>

// The axes by number.
constexpr int AXIS_WIND = 0;
constexpr int AXIS_FORCE = 1;
constexpr int AXIS_CD = 2;
constexpr int AXIS_LD = 3;
constexpr int AXIS_COUNT = 4;
constexpr COLORREF SCREEN_BACKGROUND = 0xC0C0C0;
constexpr COLORREF PRINT_BACKGROUND = 0xFFFFFF;

// Speed marker state, one for the whole program: whether a marker is meant to be shown and
// the wind value it was drawn at (EMPTY_SLOT when none is on the picture).
extern int g_bMarkerShown;
extern double g_dMarkerWind;

class xygraph;

// While it lives, nothing is drawn on the context outside the plot frame: curves, overlay,
// speed marker and comments stay inside it on screen, on paper and in pictures, whatever
// values they show.
class CPlotClip
{
public:
    CPlotClip(CDC* pDC, const xygraph& graph);
    ~CPlotClip();
    CPlotClip(const CPlotClip&) = delete;
    CPlotClip& operator=(const CPlotClip&) = delete;

private:
    CDC* m_pDC;
    std::optional<CRect> m_rcOld;
};

// The graph: page layout and the four axes over the run table, and the state of a test. Its
// inherited axis part is unused.
class xygraph : public xyaxis, public CRunTable
{
public:
    // Scales: store the index and the tick steps of that index for the units mode; an index
    // outside the table keeps the steps as they were.
    void SetWindScale(int nIndex);
    void SetForceScale(int nIndex);
    void SetCdScale(int nIndex);
    void SetLDScale(int nIndex);
    // Base ranges of the wind and force axes for m_nUnits.
    void ApplyUnitRanges();
    // Reads a test file into the run table, and on success shows the base ranges of its units.
    EReadResult LoadTestFile(std::istream& file);
    // The axis of a number and its set-scale operation; the narrowest index of its step table.
    const xyaxis& Axis(int nAxis) const;
    void SetScale(int nAxis, int nIndex);
    int NarrowestScale(int nAxis) const;

    // Automatic widening: each step shows twice the range, and nothing here ever narrows an
    // axis. The wind axis widens as long as it shows less than the run table holds (140
    // units), the others as far as MIN_SCALE_INDEX. dValue is a speed for the wind axis and a
    // magnitude for the others.
    // One step wider when dValue reaches the top of what the axis shows; true when it widened.
    bool WidenOneStep(int nAxis, double dValue);
    // As many steps as it takes to show dValue, at the top at most; true when it widened.
    bool WidenToHold(int nAxis, double dValue);
    // Every axis widened to show the curves switched on, run and overlays shown; true when any
    // was.
    bool WidenToHoldCurves();
    // The largest value the curves switched on reach on an axis, run and overlays shown: the speed
    // of the highest filled slot on the wind axis, the largest magnitude on the others (they are
    // drawn mirrored); 0 when they hold nothing.
    double CurvesTop(int nAxis) const;

    // Mappings: the logical rectangle (x at left, y at top, x at right, y at bottom) fills
    // the per-mille area of m_rcClient.
    void MapArea(CDC* pDC, const CRect& rcArea, const CRect& rcLogical) const;
    // Wind in tenths on x and the axis's value x units-per-value on y; with bUnitSquare the
    // plot as 0..1000 in both directions, y upward.
    void MapPlot(CDC* pDC, const xyaxis& axis, int bUnitSquare) const;
    void MapWindStrip(CDC* pDC) const;
    void MapForceStrip(CDC* pDC) const;
    void MapCdStrip(CDC* pDC) const;
    void MapLDStrip(CDC* pDC) const;
    // The client area as 0..1000 both ways, y downward.
    void MapPage(CDC* pDC) const;
    // The plot frame in the plot mapping of the force axis: (x at left, y at top, x at right,
    // y at bottom).
    CRect PlotFrame() const;
    // The pixels inside the plot frame's outline on the context, right and bottom exclusive;
    // maps the plot.
    CRect PlotInside(CDC* pDC) const;

    // Fixed elements.
    void DrawFrame(CDC* pDC) const;
    void DrawPage(CDC* pDC) const;
    void DrawPlotArea(CDC* pDC) const;
    void DrawGrid(CDC* pDC) const;
    void DrawForceLine(CDC* pDC, double dValue, int nRop, COLORREF cr, int nPenStyle) const;
    void DrawWindLine(CDC* pDC, double dValue, int nRop, COLORREF cr, int nPenStyle) const;
    // A straight line in the plot mapping of the force axis (wind in tenths on x, force in
    // ten-thousandths on y) with the pen and raster operation given.
    void DrawPlotLine(CDC* pDC, CPoint ptFrom, CPoint ptTo, int nRop, COLORREF cr,
                      int nPenStyle) const;
    // The series' entries, then one entry per shown overlay, named as ShownRuns names it.
    void DrawLegend(CDC* pDC) const;
    void DrawComments(CDC* pDC) const;
    void ShowSpeedMarker(CDC* pDC, double dWind, int bShow) const;
    // Overlays (Set Overlay's, then the added ones, those shown), then runs, of Lift, Drag, Cd
    // and L/D over the wind range shown; then the comment lines.
    void DrawCurves(CDC* pDC, int nRop) const;


    // The nearest filled Lift slots around slot nSlot, widened over the slots passed since
    // g_nLastSlot: the stretch to erase before the sample is stored.
    CSlotSpan FindSampleSpan(int nSlot) const;
    // Draws a curve's run (overlay) between two wind values against the y axis, joining filled
    // slots; nothing when the curve is hidden.
    void DrawRunSpan(CDC* pDC, const xycurve& curve, const xyaxis& axis, double dFrom, double dTo,
                     int nRop) const;
    void DrawOverlaySpan(CDC* pDC, const xycurve& curve, const xyaxis& axis, double dFrom,
                         double dTo, int nRop) const;

    CRect m_rcPlot{0, 0, 1, 1};
    CRect m_rcClient{0, 0, 0, 0};
    COLORREF m_crBackground = SCREEN_BACKGROUND;
    xyaxis m_axWind;
    xyaxis m_axForce;
    xyaxis m_axCd;
    xyaxis m_axLD;
    double m_dMaxSpeed = 0.0;
    double m_dRampSpeed = 0.0;
    double m_dTargetSpeed = 0.0;
    uint32_t m_tLastReadout = 0;

    // The y axis of each series, in drawing order.
    const xyaxis& SeriesAxis(int nIndex) const;

private:
    // The curve's switch and pen style with the slots, colour and dash given.
    void DrawSpan(CDC* pDC, const xycurve& curve, const double* adSlots, COLORREF cr,
                  const xyaxis& axis, double dFrom, double dTo, int nRop,
                  const CDash& dash = SOLID_DASH) const;
};
