/*
 * Tests the analysis panel that View, Analysis toggles. Its text must equal the run report that
 * Report writes for the same graph, range and basis, and the sample timer's tick refreshes it. The
 * fixture records one run at four winds. Each test then changes the selection, the overlays, the
 * air density or the opened test, ticks once, and compares the panel with a freshly written
 * report.
 */
#include "GraphTestSupport.h"

#include "base/CommandIds.h"
#include "model/RunReport.h"
#include "model/RunSeries.h"
#include "model/TestFileWriter.h"
#include "model/WindSpeed.h"
#include "view/ShownRuns.h"

#include <algorithm>
#include <memory>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace
{

// The view in a fake window, with a run of drag = 0.0002 V^2 and lift five times the drag
// from 10 to 40 mph.
class AnalysisPanelTest : public GraphTest
{
protected:
    void SetUp() override
    {
        GraphTest::SetUp();
        for (double dWind : {10.0, 20.0, 30.0, 40.0})
            Record(dWind, 0.001 * dWind * dWind, 0.0002 * dWind * dWind);
    }
    // The run report's table of the same run and range, at the basis in use.
    std::string Report(std::optional<double> dFrom, std::optional<double> dTo) const
    {
        CReportRequest request;
        request.m_strFile = "the run on the graph";
        request.m_dFrom = dFrom;
        request.m_dTo = dTo;
        request.m_basis = CurrentBasisOf(m_pView->Graph());
        std::string strReport;
        // An empty return is expected here; the table itself goes into strReport.
        EXPECT_EQ(WriteRunReport(m_pView->Graph(), request, strReport), "");
        return strReport;
    }
    void Tick() { m_pView->Ticks().Tick(0); }
};

TEST_F(AnalysisPanelTest, ViewAnalysisShowsTheWholeRunsReportAndHidesItAgain)
{
    EXPECT_TRUE(m_pView->OnCmdMsg(ID_VIEW_ANALYSIS));
    EXPECT_TRUE(m_wnd.m_bAnalysisShown);
    EXPECT_EQ(m_wnd.m_strAnalysis, Report(std::nullopt, std::nullopt));
    EXPECT_NE(m_wnd.m_strAnalysis.find("Drag square law, drag = k V^2: k = 0.0002 "),
              std::string::npos)
        << m_wnd.m_strAnalysis;
    // It follows the run at the tick, after the sampling.
    EXPECT_TRUE(m_wnd.IsTimerRunning(SAMPLE_TIMER_ID));

    EXPECT_TRUE(m_pView->OnCmdMsg(ID_VIEW_ANALYSIS));
    EXPECT_FALSE(m_wnd.m_bAnalysisShown);
    // Hiding stops the sample timer that showing had running.
    EXPECT_FALSE(m_wnd.IsTimerRunning(SAMPLE_TIMER_ID));
}

TEST_F(AnalysisPanelTest, EveryShownOverlayFollowsTheRunUnderItsName)
{
    // The run becomes Set Overlay's, then a weaker one is recorded; a further overlay added.
    m_pView->OnCmdMsg(ID_OVERLAY_SET);
    RecordKind(SAMPLE_END_MOTION);
    for (double dWind : {10.0, 20.0, 30.0})
        Record(dWind, 0.0005 * dWind * dWind, 0.0001 * dWind * dWind);
    auto pAdded = std::make_unique<CAddedOverlay>();
    pAdded->m_strName = "sphere.ZRV";
    // Index 1 of the shown runs is the set overlay. The added overlay copies the same slots, so
    // both reports come from this one series and differ only in their file name.
    const CRunSeries overlay = ShownRuns(Graph()).at(1).m_series;
    for (int nSeries = 0; nSeries < SERIES_COUNT; ++nSeries)
        std::copy(Graph().Series(nSeries).m_adOverlay,
                  Graph().Series(nSeries).m_adOverlay + RUN_SLOTS, pAdded->m_aadSlots[nSeries]);
    Graph().m_overlays.m_aAdded.push_back(*pAdded);
    // The overlay list is changed directly here, so its revision is raised along with it.
    ++Graph().m_overlays.m_nRevision;

    m_pView->OnViewAnalysis();
    CReportRequest request;
    request.m_basis = CurrentBasisOf(Graph());
    std::string strOverlay;
    request.m_strFile = "Overlay";
    ASSERT_EQ(WriteSeriesReport(overlay, request, strOverlay), "");
    std::string strAdded;
    request.m_strFile = "sphere.ZRV";
    ASSERT_EQ(WriteSeriesReport(overlay, request, strAdded), "");
    EXPECT_EQ(m_wnd.m_strAnalysis,
              Report(std::nullopt, std::nullopt) + "\n" + strOverlay + "\n" + strAdded);

    // Hidden, it leaves the panel at the next tick.
    ASSERT_TRUE(m_pView->OnCmdMsg(ID_OVERLAY_SHOW_FIRST + 1));
    Tick();
    EXPECT_EQ(m_wnd.m_strAnalysis, Report(std::nullopt, std::nullopt) + "\n" + strOverlay);
}

TEST_F(AnalysisPanelTest, ItCoversTheSelectionAndFollowsTheRunAtEachTick)
{
    m_pView->OnViewAnalysis();
    m_pView->SetSelection(CWindRange{15.0, 35.0});
    Tick();
    EXPECT_EQ(m_wnd.m_strAnalysis, Report(15.0, 35.0));

    // The wind back at 25 mph: the run replaces what it passed over (30), as the graph shows.
    const std::string strBefore = m_wnd.m_strAnalysis;
    Record(25.0, 0.001 * 625, 0.0002 * 625);
    Tick();
    EXPECT_NE(m_wnd.m_strAnalysis, strBefore);
    EXPECT_EQ(m_wnd.m_strAnalysis, Report(15.0, 35.0));

    // A tick that changed nothing makes nothing again.
    const int nTexts = m_wnd.m_nAnalysisTexts;
    Tick();
    EXPECT_EQ(m_wnd.m_nAnalysisTexts, nTexts);

    m_pView->OnClearSelection();
    Tick();
    EXPECT_EQ(m_wnd.m_strAnalysis, Report(std::nullopt, std::nullopt));
}

TEST_F(AnalysisPanelTest, TheFitsTakeTheAirDensityInUse)
{
    m_pView->OnViewAnalysis();
    const std::string strStandard = m_wnd.m_strAnalysis;
    // The density is global, so it is restored at the end for later tests.
    g_dAirDensity = STANDARD_AIR_DENSITY / 2;
    Tick();
    EXPECT_NE(m_wnd.m_strAnalysis, strStandard);
    EXPECT_EQ(m_wnd.m_strAnalysis, Report(std::nullopt, std::nullopt));
    g_dAirDensity = STANDARD_AIR_DENSITY;
}

TEST_F(AnalysisPanelTest, ARangeWithNothingRecordedSaysSo)
{
    // The 50 to 60 mph range lies beyond the 10 to 40 mph recorded.
    m_pView->SetSelection(CWindRange{50.0, 60.0});
    m_pView->OnViewAnalysis();
    EXPECT_EQ(m_wnd.m_strAnalysis, "No statistics: nothing was recorded in the range.\n");
}

TEST_F(AnalysisPanelTest, ATestOpenedWhileItIsShownIsAnalysedAtTheNextTick)
{
    m_pView->OnViewAnalysis();
    CRunTable opened;
    opened.m_nUnits = 1;
    opened.ClearRun();
    for (int nSlot : {100, 150, 200})
        opened.StoreSample(nSlot, 0.3, 0.1, nSlot / 10.0);
    // The process id keeps this file name apart from that of another test process running at once.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("zrv-panel-" + std::to_string(getpid()) + ".ZRV");
    std::ofstream(path, std::ios::binary) << FormatTestFile(opened);
    ASSERT_TRUE(m_pView->OpenTestFile(path.string()));
    std::filesystem::remove(path);
    Tick();
    EXPECT_EQ(m_wnd.m_strAnalysis, Report(std::nullopt, std::nullopt));
    // The Lift row is expected to start with 3, matching the three slots stored above.
    EXPECT_NE(m_wnd.m_strAnalysis.find("\nLift       3 "), std::string::npos)
        << m_wnd.m_strAnalysis;
}

} // namespace
