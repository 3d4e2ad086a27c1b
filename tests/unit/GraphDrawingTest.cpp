/*
 * Paints the view in a fake 1000 x 800 window and checks the lines, texts and fills it records:
 * axis labels, ticks and titles, the grid, the legend and comments, the XOR redraw while
 * recording, the speed marker, edge cases of span drawing, and printing. The helpers filter the
 * window's draw log by colour or by text. Plot maps a logical point through the graph's own
 * mapping, so expected device points are rounded exactly as the drawing's are. Logical x is in
 * tenths of a wind unit, which is the slot; force y is 10000 per lb.
 */
#include "GraphTestSupport.h"

#include <algorithm>

namespace
{

// The window's background colour. Lines drawn with R2_XORPEN are logged in the pen colour XORed
// with it, so the tests look for a curve's colour ^ BACKGROUND. Printing must leave m_crBackground
// at this value.
constexpr COLORREF BACKGROUND = 0xC0C0C0;

class DrawingTest : public GraphTest
{
protected:
    // Device point of a logical point under a mapping of the graph.
    CPoint Plot(CPoint pt, const xyaxis& axis)
    {
        // A throwaway recording DC of the window's size gets the same mapping MapPlot gives the
        // window, so the device point matches the drawn one; its log is never read.
        CDrawLog log;
        CRecordingDC dc(log, 1000, 800);
        Graph().MapPlot(&dc, axis, 0);
        return dc.LPtoDP(pt);
    }
    std::vector<CDrawnLine> LinesOf(COLORREF cr) const
    {
        // Reads the window's log, so it holds every line since the last Clear, in drawing order;
        // callers clear first to see only one step's lines.
        std::vector<CDrawnLine> aLines;
        std::copy_if(m_wnd.m_log.m_aLines.begin(), m_wnd.m_log.m_aLines.end(),
                     std::back_inserter(aLines),
                     [cr](const CDrawnLine& l) { return l.m_cr == cr; });
        return aLines;
    }
    const CDrawnText* FindText(const std::string& str) const
    {
        // The first text with that string wins; the pointer is into the log and dangles after the
        // next Clear.
        for (const CDrawnText& text : m_wnd.m_log.m_aTexts)
            if (text.m_strText == str)
                return &text;
        return nullptr;
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> astr;
        for (const CDrawnText& text : m_wnd.m_log.m_aTexts)
            astr.push_back(text.m_strText);
        return astr;
    }
    void Paint()
    {
        // Clearing before painting keeps lines from earlier recordings out of the counts.
        m_wnd.m_log.Clear();
        m_pView->OnPaint();
    }
    bool HasLine(const std::vector<CDrawnLine>& aLines, CPoint ptFrom, CPoint ptTo) const
    {
        // Direction matters: a line from ptTo to ptFrom does not match.
        return std::any_of(aLines.begin(), aLines.end(), [&](const CDrawnLine& l) {
            return l.m_ptFrom == ptFrom && l.m_ptTo == ptTo;
        });
    }
};

TEST_F(DrawingTest, WindAxisTicksLabelsAndTitle)
{
    Paint();
    for (int nMph = 0; nMph <= 80; nMph += 10)
        EXPECT_NE(FindText(std::to_string(nMph) + ".0"), nullptr) << nMph;
    // The strip maps up to 85 mph, yet the labels stop at 80.
    EXPECT_EQ(FindText("85.0"), nullptr);
    EXPECT_NE(FindText("Wind Speed (MPH)"), nullptr);
    // Client 1000 x 800: the wind strip maps 0..850 onto 80..985 per-mille, 0..100 up from
    // the bottom of 920..990.
    const CDrawnText* pLabel = FindText("10.0");
    ASSERT_NE(pLabel, nullptr);
    EXPECT_EQ(pLabel->m_pt, (CPoint{189, 747}));
    EXPECT_EQ(pLabel->m_nPixelHeight, 15); // 27 x 800 / 1428
    // Ticks hang down from the plot's bottom row 736, 11 px for a major step, 7 for a half step
    // and 4 for a minor one; the 10 mph label sits at x 189, three to the right of its tick at
    // 186.
    std::vector<CDrawnLine> aBlack = LinesOf(0x000000);
    EXPECT_TRUE(HasLine(aBlack, {186, 736}, {186, 747}));  // major tick at 10
    EXPECT_TRUE(HasLine(aBlack, {133, 736}, {133, 743}));  // half step at 5
    EXPECT_TRUE(HasLine(aBlack, {91, 736}, {91, 740}));    // minor at 1
    EXPECT_FALSE(HasLine(aBlack, {985, 736}, {985, 747})); // none at 85
}

TEST_F(DrawingTest, ForceAxisLabelsOfTheFirstModel)
{
    Paint();
    for (const char* psz : {"0.000", "0.100", "0.500", "0.900"})
        EXPECT_NE(FindText(psz), nullptr) << psz;
    // The axis tops out at 1.0 lbs (logical 10000, as the grid test shows), but that top value
    // gets no label.
    EXPECT_EQ(FindText("1.000"), nullptr);
    const CDrawnText* pTitle = FindText("Force (lbs)");
    ASSERT_NE(pTitle, nullptr);
    // GDI escapement is in tenths of a degree, so -900 turns the title a quarter turn.
    EXPECT_EQ(pTitle->m_nEscapement, -900);
    EXPECT_EQ(pTitle->m_nPixelHeight, 14); // 200 x 800 / 11049
    EXPECT_EQ(FindText("0.100")->m_nPixelHeight, 14);
}

TEST_F(DrawingTest, GridIsDottedGrayAtEveryMajorStepInside)
{
    Paint();
    std::vector<CDrawnLine> aGrid = LinesOf(0x808080);
    // Nine force lines at 0.1 to 0.9 lbs come first, then eight wind lines at 10 to 80 mph; none
    // lies on an edge of the plot, which is why index 9 is the 10 mph line.
    ASSERT_EQ(aGrid.size(), 9u + 8u);
    for (const CDrawnLine& line : aGrid)
    {
        EXPECT_EQ(line.m_nStyle, PS_DOT);
        EXPECT_EQ(line.m_nRop, R2_COPYPEN);
    }
    // 0.1 lbs across the plot; 10 mph from the top to the bottom of the plot.
    EXPECT_EQ(aGrid[0].m_ptFrom, Plot({0, 1000}, Graph().m_axForce));
    EXPECT_EQ(aGrid[0].m_ptTo, Plot({850, 1000}, Graph().m_axForce));
    EXPECT_EQ(aGrid[9].m_ptFrom, Plot({100, 10000}, Graph().m_axForce));
    EXPECT_EQ(aGrid[9].m_ptTo, Plot({100, 0}, Graph().m_axForce));
}

TEST_F(DrawingTest, CdAxisAtIndexFourAndOnlyOneRightAxis)
{
    Graph().m_curCd.m_bShow = 1;
    Graph().m_curLD.m_bShow = 1;
    // Index 4 gives labels that include 0.02, 0.12 and 0.24 but neither 0.01 nor 0.25; with L/D
    // shown as well, only this Cd axis takes the right side.
    Graph().SetCdScale(4);
    Paint();
    for (const char* psz : {"0.00", "0.02", "0.12", "0.24"})
        EXPECT_NE(FindText(psz), nullptr) << psz;
    EXPECT_EQ(FindText("0.25"), nullptr);
    EXPECT_EQ(FindText("0.01"), nullptr);
    EXPECT_NE(FindText("Cd @ 1.00 sq. in."), nullptr);
    // "L/D" appears once: the legend entry, not an axis title.
    std::vector<std::string> astr = Texts();
    EXPECT_EQ(std::count(astr.begin(), astr.end(), std::string("L/D")), 1);
    EXPECT_NE(FindText("Cd"), nullptr);
}

TEST_F(DrawingTest, LegendAndCommentsAtTheirPlaces)
{
    // A hidden curve loses its legend entry.
    Graph().m_curDrag.m_bShow = 0;
    Graph().m_astrComment[1] = "second";
    Graph().m_astrComment[4] = "fifth";
    Paint();
    EXPECT_NE(FindText("Lift"), nullptr);
    EXPECT_EQ(FindText("Drag"), nullptr);
    // Plot square 0..1000 up from the plot's bottom (736 px) over 905 per-mille of 800 px.
    ASSERT_NE(FindText("second"), nullptr);
    EXPECT_EQ(FindText("second")->m_pt, (CPoint{623, 44}));
    EXPECT_EQ(FindText("fifth")->m_pt, (CPoint{623, 120}));
    // Comment text is drawn on the window's background colour.
    EXPECT_EQ(FindText("fifth")->m_crBk, BACKGROUND);
}

TEST_F(DrawingTest, RecordingRedrawsTheChangedStretchWithXor)
{
    Graph().m_curCd.m_bShow = 1;
    Graph().m_curLD.m_bShow = 1;
    Record(0.0, 0.0);
    Record(0.5, 0.1);
    Record(1.0, 0.2);
    // Clearing here counts only the redraw the fourth sample causes: at 0.7 mph it lands in slot
    // 7, between the filled slots 5 and 10.
    m_wnd.m_log.Clear();
    Record(0.7, 0.15);

    COLORREF crLift = 0x0000FF ^ BACKGROUND;
    std::vector<CDrawnLine> aLift = LinesOf(crLift);
    const xyaxis& force = Graph().m_axForce;
    CPoint pt5 = Plot({5, 1000}, force);
    CPoint pt7 = Plot({7, 1500}, force);
    CPoint pt10 = Plot({10, 2000}, force);
    ASSERT_EQ(aLift.size(), 3u);
    // XOR drawing the old 5-to-10 segment a second time erases it; then the two new segments
    // through slot 7 are drawn, three lines per shown curve.
    EXPECT_TRUE(HasLine({aLift[0]}, pt5, pt10)); // erased
    EXPECT_TRUE(HasLine({aLift[1]}, pt5, pt7));
    EXPECT_TRUE(HasLine({aLift[2]}, pt7, pt10));
    for (const CDrawnLine& line : aLift)
        EXPECT_EQ(line.m_nRop, R2_XORPEN);
    // Every shown curve is redrawn over the same stretch.
    EXPECT_EQ(LinesOf(0xFF0000 ^ BACKGROUND).size(), 3u);
    EXPECT_EQ(LinesOf(0x00FF00 ^ BACKGROUND).size(), 3u);
    EXPECT_EQ(LinesOf(0xFFFF00 ^ BACKGROUND).size(), 3u);
}

TEST_F(DrawingTest, HiddenCurveIsNeitherErasedNorDrawnButRecorded)
{
    Record(1.0, 0.1, 0.05);
    Graph().m_curDrag.m_bShow = 0;
    m_wnd.m_log.Clear();
    // This sample would erase and redraw drag in XOR; with drag hidden neither happens, yet its
    // value still reaches slot 20.
    Record(2.0, 0.2, 0.07);
    EXPECT_TRUE(LinesOf(0xFF0000 ^ BACKGROUND).empty());
    EXPECT_FALSE(LinesOf(0x0000FF ^ BACKGROUND).empty());
    EXPECT_EQ(Graph().m_curDrag.m_adRun[20], 0.07);
}

TEST_F(DrawingTest, SpeedMarkerAppearsMovesAndVanishes)
{
    COLORREF crMarker = 0x000080 ^ BACKGROUND;
    Record(1.0);
    std::vector<CDrawnLine> aMarker = LinesOf(crMarker);
    // One XOR line at slot 10, from the top of the force axis (10000) down to 0, shows the marker.
    ASSERT_EQ(aMarker.size(), 1u);
    EXPECT_EQ(aMarker[0].m_ptFrom, Plot({10, 10000}, Graph().m_axForce));
    EXPECT_EQ(aMarker[0].m_ptTo, Plot({10, 0}, Graph().m_axForce));
    EXPECT_EQ(aMarker[0].m_nRop, R2_XORPEN);

    m_wnd.m_log.Clear();
    Record(1.0); // same slot: the marker stays
    EXPECT_TRUE(LinesOf(crMarker).empty());

    Record(1.5);
    aMarker = LinesOf(crMarker);
    // Moving costs two lines: the old marker at slot 10 is XORed away, then the new one at slot 15
    // is drawn.
    ASSERT_EQ(aMarker.size(), 2u);
    EXPECT_EQ(aMarker[0].m_ptFrom.x, Plot({10, 0}, Graph().m_axForce).x);
    EXPECT_EQ(aMarker[1].m_ptFrom.x, Plot({15, 0}, Graph().m_axForce).x);

    m_wnd.m_log.Clear();
    RecordKind(SAMPLE_END_MOTION);
    aMarker = LinesOf(crMarker);
    // Ending the motion only erases the marker and sets its wind to EMPTY_SLOT, so there is
    // nothing left to erase later.
    ASSERT_EQ(aMarker.size(), 1u);
    EXPECT_EQ(aMarker[0].m_ptFrom.x, Plot({15, 0}, Graph().m_axForce).x);
    EXPECT_EQ(g_dMarkerWind, EMPTY_SLOT);
}

TEST_F(DrawingTest, RepaintHidesTheMarkerUntilTheSlotChanges)
{
    Record(1.0);
    Paint();
    EXPECT_EQ(LinesOf(0x000080 ^ BACKGROUND).size(), 1u); // erased before the background
    EXPECT_EQ(g_bMarkerShown, 0);
    m_wnd.m_log.Clear();
    // After the repaint the marker counts as hidden, so the next sample draws it with a single
    // line and erases nothing.
    Record(1.2);
    EXPECT_EQ(LinesOf(0x000080 ^ BACKGROUND).size(), 1u);
}

TEST_F(DrawingTest, OneFilledSlotDrawsNoLine)
{
    // Slot 30 alone has no filled neighbour, so the span has nothing to join.
    Graph().m_curDrag.m_adOverlay[30] = 0.3;
    std::unique_ptr<CDC> pDC = m_wnd.GetClientDC();
    Graph().DrawOverlaySpan(pDC.get(), Graph().m_curDrag, Graph().m_axForce, 0.0, 85.0, R2_COPYPEN);
    EXPECT_TRUE(m_wnd.m_log.m_aLines.empty());
}

TEST_F(DrawingTest, NegativeValuesAreMirroredAboveZero)
{
    Graph().m_curLift.m_adRun[10] = -0.5;
    Graph().m_curLift.m_adRun[20] = 0.5;
    std::unique_ptr<CDC> pDC = m_wnd.GetClientDC();
    Graph().DrawRunSpan(pDC.get(), Graph().m_curLift, Graph().m_axForce, 1.0, 2.0, R2_COPYPEN);
    ASSERT_EQ(m_wnd.m_log.m_aLines.size(), 1u);
    // The -0.5 lbs at slot 10 is drawn at 0.5 lbs (logical 5000), level with slot 20's +0.5.
    EXPECT_EQ(m_wnd.m_log.m_aLines[0].m_ptFrom, Plot({10, 5000}, Graph().m_axForce));
    EXPECT_EQ(m_wnd.m_log.m_aLines[0].m_ptTo, Plot({20, 5000}, Graph().m_axForce));
}

TEST_F(DrawingTest, SpanSearchStopsAtTheLastSlot)
{
    MakeView(0);
    xycurve& lift = Graph().m_curLift;
    // Every slot after 0 is empty, so the first span, at the very end of the metric table, finds
    // no neighbour up to slot 1400. The second call has slot 1400 filled just past its own span,
    // and it must draw nothing either.
    std::fill(lift.m_adRun + 1, lift.m_adRun + RUN_SLOTS, EMPTY_SLOT);
    std::unique_ptr<CDC> pDC = m_wnd.GetClientDC();
    Graph().DrawRunSpan(pDC.get(), lift, Graph().m_axForce, 139.9, 140.0, R2_XORPEN);
    lift.m_adRun[1400] = 0.2;
    Graph().DrawRunSpan(pDC.get(), lift, Graph().m_axForce, 139.8, 139.9, R2_XORPEN);
    EXPECT_TRUE(m_wnd.m_log.m_aLines.empty());
}

TEST_F(DrawingTest, PrintMapsOntoThePageAndRestoresTheWindowState)
{
    Record(1.0); // a marker on the screen
    CDrawLog log;
    // The page is far larger than the window, so any window mapping left in place would show up in
    // the fill rectangles.
    CRecordingDC dc(log, 4800, 6600, true);
    m_pView->OnPrint(&dc);
    // The page, then the plot on white: its left edge on column 384 and its bottom edge on
    // row 6072 (exclusive), so the outline runs on column 384 and row 6071 and the fill
    // lies inside.
    ASSERT_GE(log.m_aFills.size(), 2u);
    EXPECT_EQ(log.m_aFills[0].m_rc, (CRect{1, 1, 4799, 6599}));
    EXPECT_EQ(log.m_aFills[1].m_cr, 0xFFFFFFu);
    EXPECT_EQ(log.m_aFills[1].m_rc.left, 385);
    EXPECT_EQ(log.m_aFills[1].m_rc.bottom, 6071);
    EXPECT_TRUE(HasLine(log.m_aLines, {384, 6071}, {384, 99}));
    // Once printing is done, the graph's client rectangle and background are back to the window's,
    // so the next paint is not mapped onto the page.
    EXPECT_EQ(Graph().m_rcClient, (CRect{0, 0, 1000, 800}));
    EXPECT_EQ(Graph().m_crBackground, BACKGROUND);
    // The marker on the screen is left as it is: not drawn on paper, still shown.
    for (const CDrawnLine& line : log.m_aLines)
        EXPECT_NE(line.m_nRop, R2_XORPEN);
    EXPECT_EQ(g_bMarkerShown, 1);
    EXPECT_EQ(g_dMarkerWind, 1.0);
}

} // namespace
