// The fitted curves drawn over the graph: where their points lie, when they are drawn, how
// they are dashed, and that print takes them.
#include "GraphTestSupport.h"

#include "base/CommandIds.h"
#include "model/RunAnalysis.h"
#include "platform/NullDC.h"
#include "view/FitCurves.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{

// The view in a fake window (1000 x 800) with a run of drag = 0.0002 V^n and lift = 0.0005 V^2
// at every other mph from 10 to 40.
class FitCurvesTest : public GraphTest
{
protected:
    void RecordLaws(double dDragPower)
    {
        for (int nWind = 10; nWind <= 40; nWind += 2)
            Record(nWind, 0.0005 * nWind * nWind, 0.0002 * std::pow(nWind, dDragPower));
    }
    std::vector<CFitCurve> FitsOfTheRun()
    {
        return FittedCurves(
            AnalyseRun(RunSeriesOf(Graph()), CWindRange{}, CurrentBasisOf(Graph())));
    }
    // The device points of the run's curve of a series, as the window draws them.
    std::vector<CPoint> RunCurvePoints(const xycurve& curve)
    {
        CDrawLog log;
        CRecordingDC dc(log, 1000, 800);
        Graph().DrawRunSpan(&dc, curve, Graph().m_axForce, 0.0, 140.0, R2_COPYPEN);
        std::vector<CPoint> aPoints;
        for (const CDrawnLine& line : log.m_aLines)
            aPoints.push_back(line.m_ptTo);
        return aPoints;
    }
    // Lines the view draws over its picture, in a colour.
    std::vector<CDrawnLine> OverPicture(COLORREF cr)
    {
        CDrawLog log;
        CRecordingDC dc(log, 1000, 800);
        m_pView->DrawOverPicture(&dc);
        std::vector<CDrawnLine> aLines;
        std::copy_if(log.m_aLines.begin(), log.m_aLines.end(), std::back_inserter(aLines),
                     [cr](const CDrawnLine& line) { return line.m_cr == cr; });
        return aLines;
    }
    void ShowFits()
    {
        m_pView->OnViewAnalysis();
        EXPECT_TRUE(m_pView->OnCmdMsg(ID_VIEW_SHOW_FITS));
    }
    // The colours of the fits: the darker shade of their curves'.
    COLORREF Lift() { return Graph().m_curLift.m_crOverlay; }
    COLORREF Drag() { return Graph().m_curDrag.m_crOverlay; }
};

bool Near(CPoint pt0, CPoint pt1)
{
    return std::abs(pt0.x - pt1.x) <= 1 && std::abs(pt0.y - pt1.y) <= 1;
}

struct CLawCase
{
    const char* m_pszName;
    double m_dDragPower;
    EFitDash m_eDash;              // the fit of drag that meets every point
    xycurve CRunTable::*m_pSeries; // its series
};

class FitCurvePointsTest : public FitCurvesTest, public ::testing::WithParamInterface<CLawCase>
{
};

TEST_P(FitCurvePointsTest, AnExactLawPassesThroughEveryRecordedPointAndSpansThem)
{
    const CLawCase& law = GetParam();
    RecordLaws(law.m_dDragPower);
    const std::vector<CFitCurve> aFits = FitsOfTheRun();
    auto it = std::find_if(aFits.begin(), aFits.end(), [&law](const CFitCurve& fit) {
        return fit.m_eDash == law.m_eDash && fit.m_pSeries == law.m_pSeries;
    });
    ASSERT_NE(it, aFits.end());
    CNullDC dc(1000, 800);
    const std::vector<CPoint> aFitPoints = FitCurvePoints(Graph(), &dc, *it);
    std::vector<CPoint> aRunPoints = RunCurvePoints(Graph().*law.m_pSeries);
    // Slot 0's anchor is no recorded point.
    std::erase_if(aRunPoints, [&](CPoint pt) { return pt.x < aFitPoints.front().x - 1; });
    ASSERT_EQ(aRunPoints.size(), 16u);
    for (const CPoint& ptRun : aRunPoints)
        EXPECT_TRUE(std::any_of(aFitPoints.begin(), aFitPoints.end(),
                                [&](CPoint pt) { return Near(pt, ptRun); }))
            << ptRun.x << "," << ptRun.y;
    EXPECT_TRUE(Near(aFitPoints.front(), aRunPoints.front()));
    EXPECT_TRUE(Near(aFitPoints.back(), aRunPoints.back()));

    // Between the points too it is the law: at 25 mph, k V^n mapped as the curves are.
    Graph().MapPlot(&dc, Graph().m_axForce, 0);
    const bool bLift = law.m_pSeries == &CRunTable::m_curLift;
    const double dK = bLift ? 0.0005 : 0.0002;
    const double dPower = bLift ? 2.0 : law.m_dDragPower;
    const CPoint pt25 =
        dc.LPtoDP({250, int(dK * std::pow(25.0, dPower) * Graph().m_axForce.m_nUnitsPerValue)});
    EXPECT_TRUE(std::any_of(aFitPoints.begin(), aFitPoints.end(),
                            [&](CPoint pt) { return Near(pt, pt25); }));
}

INSTANTIATE_TEST_SUITE_P(
    Laws, FitCurvePointsTest,
    ::testing::Values(CLawCase{"DragSquare", 2.0, EFitDash::Square, &CRunTable::m_curDrag},
                      CLawCase{"DragPower18", 1.8, EFitDash::Power, &CRunTable::m_curDrag},
                      CLawCase{"LiftSquare", 2.0, EFitDash::Square, &CRunTable::m_curLift}),
    [](const auto& info) { return std::string(info.param.m_pszName); });

TEST_F(FitCurvesTest, TheyAreDrawnOnlyWhileThePanelAndShowFitsAreOn)
{
    RecordLaws(2.0);
    EXPECT_TRUE(OverPicture(Drag()).empty());
    m_pView->OnViewAnalysis();
    EXPECT_TRUE(OverPicture(Drag()).empty()) << "Show fits starts off";
    EXPECT_TRUE(m_pView->OnCmdMsg(ID_VIEW_SHOW_FITS));
    EXPECT_FALSE(OverPicture(Drag()).empty());
    EXPECT_FALSE(OverPicture(Lift()).empty());

    m_pView->OnViewAnalysis();
    EXPECT_TRUE(OverPicture(Drag()).empty()) << "the panel hidden";
    m_pView->OnViewAnalysis();
    EXPECT_FALSE(OverPicture(Drag()).empty()) << "and shown again";
    EXPECT_TRUE(m_pView->OnCmdMsg(ID_VIEW_SHOW_FITS));
    EXPECT_TRUE(OverPicture(Drag()).empty());
}

TEST_F(FitCurvesTest, TheyAreDashedAndStayWithinTheirPointsAndThePlot)
{
    RecordLaws(2.0);
    ShowFits();
    const std::vector<CDrawnLine> aLines = OverPicture(Lift());
    ASSERT_FALSE(aLines.empty());
    int nBreaks = 0;
    for (size_t i = 1; i < aLines.size(); ++i)
        nBreaks += aLines[i].m_ptFrom == aLines[i - 1].m_ptTo ? 0 : 1;
    EXPECT_GT(nBreaks, 5) << "dashes, not one line";
    const std::vector<CPoint> aRun = RunCurvePoints(Graph().m_curLift);
    const int nLeft = aRun.front().x; // the line from slot 0's anchor ends there
    const int nRight = aRun.back().x;
    for (const CDrawnLine& line : aLines)
    {
        EXPECT_EQ(line.m_nRop, R2_COPYPEN);
        EXPECT_GE(std::min(line.m_ptFrom.x, line.m_ptTo.x), nLeft - 1);
        EXPECT_LE(std::max(line.m_ptFrom.x, line.m_ptTo.x), nRight + 1);
    }
}

TEST_F(FitCurvesTest, TheSelectionIsTheirRangeAndFitsThatCannotBeMadeAreNotDrawn)
{
    RecordLaws(2.0);
    ShowFits();
    m_pView->SetSelection(CWindRange{20.0, 30.0});
    m_pView->Ticks().Tick(0);
    const std::vector<CDrawnLine> aLines = OverPicture(Drag());
    ASSERT_FALSE(aLines.empty());
    CNullDC dc(1000, 800);
    Graph().MapPlot(&dc, Graph().m_axForce, 0);
    const int nLeft = dc.LPtoDP({200, 0}).x;
    const int nRight = dc.LPtoDP({300, 0}).x;
    for (const CDrawnLine& line : aLines)
    {
        EXPECT_GE(std::min(line.m_ptFrom.x, line.m_ptTo.x), nLeft - 1);
        EXPECT_LE(std::max(line.m_ptFrom.x, line.m_ptTo.x), nRight + 1);
    }

    // Two points: no fit, nothing drawn.
    m_pView->SetSelection(CWindRange{19.0, 22.5});
    m_pView->Ticks().Tick(0);
    EXPECT_TRUE(OverPicture(Drag()).empty());
    EXPECT_TRUE(OverPicture(Lift()).empty());
}

TEST_F(FitCurvesTest, AHiddenCurveHasItsFitsHiddenToo)
{
    RecordLaws(2.0);
    ShowFits();
    Graph().m_curLift.m_bShow = 0;
    EXPECT_TRUE(OverPicture(Lift()).empty());
    EXPECT_FALSE(OverPicture(Drag()).empty());
}

TEST_F(FitCurvesTest, ThePrintedPageHasThemAndTheWindowsPictureNot)
{
    RecordLaws(2.0);
    auto fnPrinted = [this] {
        CDrawLog log;
        CRecordingDC dc(log, 3000, 2000, true);
        m_pView->OnPrint(&dc);
        return log.m_aLines.size();
    };
    auto fnPainted = [this] {
        m_wnd.ClearRecords();
        m_pView->OnPaint();
        return m_wnd.m_log.m_aLines.size();
    };
    const size_t nPrinted = fnPrinted();
    fnPainted(); // the first paint after recording leaves the marker's state settled
    const size_t nPainted = fnPainted();
    ShowFits();
    EXPECT_GT(fnPrinted(), nPrinted);
    EXPECT_EQ(fnPainted(), nPainted) << "on screen they are drawn over the picture";
}

TEST_F(FitCurvesTest, AFitFarOffTheAxisIsCutAtThePlotAtOnce)
{
    // A file may hold forces up to 10^9 lbs; the force axis shows its narrowest range.
    for (int nSlot = 100; nSlot <= 400; nSlot += 20)
    {
        const double dWind = nSlot / 10.0;
        Graph().StoreSample(nSlot, 1e5 * dWind * dWind, 0.001 * dWind * dWind, dWind);
    }
    Graph().SetForceScale(Graph().NarrowestScale(AXIS_FORCE));
    m_pView->OnPaint();
    ShowFits();
    const std::vector<CDrawnLine> aLines = OverPicture(Lift());
    CNullDC dc(1000, 800);
    const CRect rcPlot = Graph().PlotInside(&dc);
    EXPECT_LT(aLines.size(), 1000u);
    for (const CDrawnLine& line : aLines)
        for (CPoint pt : {line.m_ptFrom, line.m_ptTo})
        {
            EXPECT_GE(pt.y, rcPlot.top - 1);
            EXPECT_LE(pt.y, rcPlot.bottom);
        }
}

} // namespace
