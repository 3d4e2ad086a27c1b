#include "GraphTestSupport.h"

#include "base/CommandIds.h"
#include "link/CommLink.h"
#include "model/WindSpeed.h"
#include "view/DataTable.h"

#include <clocale>
#include <vector>

namespace
{

using GraphTest = CViewTest<CFakePlatformTest>;

// One step of a recording: 'R' a sample (wind, lift, drag), 'E' the end of a motion, 'O' the
// run moved into the overlay.
struct CStep
{
    char m_chKind;
    double m_dWind = 0;
    double m_dLift = 0;
    double m_dDrag = 0;
};

// A recording on a fresh view and the table's whole text, in every locale.
struct CTableCase
{
    const char* m_pszName;
    int m_nUnits;
    int m_nModel; // 2: the "V6", whose readout has four decimals of force
    std::vector<CStep> m_aSteps;
    const char* m_pszText;
};

class DataTableTextTest : public GraphTest, public ::testing::WithParamInterface<CTableCase>
{
protected:
    void TearDown() override
    {
        theCommLink.m_nModel = 0;
        GraphTest::TearDown();
    }
};

TEST_P(DataTableTextTest, HoldsTheRecordedSlotsAsTheReadoutShowsThem)
{
    const CTableCase& testCase = GetParam();
    MakeView(testCase.m_nUnits);
    theCommLink.m_nModel = testCase.m_nModel;
    for (const CStep& step : testCase.m_aSteps)
    {
        if (step.m_chKind == 'R')
            Record(step.m_dWind, step.m_dLift, step.m_dDrag);
        else if (step.m_chKind == 'E')
            RecordKind(SAMPLE_END_MOTION);
        else
            m_pView->MoveRunToOverlay();
    }
    const std::string strOldLocale = std::setlocale(LC_ALL, nullptr);
    for (const char* pszLocale : {"C", "de_DE.UTF-8"})
    {
        ASSERT_NE(std::setlocale(LC_ALL, pszLocale), nullptr) << pszLocale;
        const CDataTable table(Graph(), CZRVView::ReadoutForceDecimals());
        EXPECT_EQ(table.TabText(), testCase.m_pszText) << pszLocale;
    }
    std::setlocale(LC_ALL, strOldLocale.c_str());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataTableTextTest,
    ::testing::Values(
        CTableCase{"NothingRecorded", 1, 1, {}, "wind_mph\tlift_lbs\tdrag_lbs\tcd\tl_d\n"},
        // Slot order whatever the order of recording; no ratios below 5 mph, as in the
        // statistics; the anchor at slot 0 is no row.
        CTableCase{"EnglishInSlotOrder",
                   1,
                   1,
                   {{'R', 40.0, -0.5, 0.02}, {'E'}, {'R', 3.0, 0.1, 0.05}},
                   "wind_mph\tlift_lbs\tdrag_lbs\tcd\tl_d\n"
                   "3.0\t0.100\t0.050\t\t\n"
                   "40.0\t-0.500\t0.020\t0.7151\t-20.0000\n"},
        CTableCase{"MetricWithTheV6sDecimals",
                   0,
                   2,
                   {{'R', 70.0, 0.01234, 0.00567}},
                   "wind_kph\tlift_kg\tdrag_kg\tcd\tl_d\n"
                   "70.0\t0.0123\t0.0057\t0.3780\t2.1764\n"},
        // A row for every slot either recorded, the other's cells empty.
        CTableCase{"WithTheOverlaysColumns",
                   1,
                   1,
                   {{'R', 30.0, 0.25, 0.125}, {'O'}, {'E'}, {'R', 45.0, -0.5, 0.375}},
                   "wind_mph\tlift_lbs\tdrag_lbs\tcd\tl_d\toverlay_lift_lbs\toverlay_drag_lbs\t"
                   "overlay_cd\toverlay_l_d\n"
                   "30.0\t\t\t\t\t0.250\t0.125\t2.0000\t2.0000\n"
                   "45.0\t-0.500\t0.375\t2.0000\t-1.3333\t\t\t\t\n"}),
    [](const auto& info) { return std::string(info.param.m_pszName); });

// The view in a fake window with a run at 10, 20, 30 and 40 mph, lift 0.5 and drag 0.25 lbs.
class DataTablePanelTest : public GraphTest
{
protected:
    void SetUp() override
    {
        GraphTest::SetUp();
        for (int nTens = 1; nTens <= 4; ++nTens)
            Record(10.0 * nTens, 0.5, 0.25);
    }
    void Tick() { m_pView->Ticks().Tick(0); }
    int Rows() const { return m_wnd.m_pDataTable ? m_wnd.m_pDataTable->RowCount() : -1; }
};

TEST_F(DataTablePanelTest, ViewDataTableShowsTheTableAndHidesItAgain)
{
    EXPECT_TRUE(m_pView->OnCmdMsg(ID_VIEW_DATA_TABLE));
    EXPECT_TRUE(m_wnd.m_bDataTableShown);
    ASSERT_EQ(Rows(), 4);
    EXPECT_EQ(m_wnd.m_pDataTable->TabText(0, Rows() - 1),
              CDataTable(Graph(), CZRVView::ReadoutForceDecimals()).TabText());
    EXPECT_TRUE(m_wnd.IsTimerRunning(SAMPLE_TIMER_ID)) << "it follows the run at the tick";

    EXPECT_TRUE(m_pView->OnCmdMsg(ID_VIEW_DATA_TABLE));
    EXPECT_FALSE(m_wnd.m_bDataTableShown);
    EXPECT_FALSE(m_wnd.IsTimerRunning(SAMPLE_TIMER_ID));
}

TEST_F(DataTablePanelTest, ItIsMadeAgainOnlyWhenTheRunChanged)
{
    m_pView->OnViewDataTable();
    const int nTables = m_wnd.m_nDataTables;
    Tick();
    EXPECT_EQ(m_wnd.m_nDataTables, nTables) << "a tick that changed nothing";
    Record(50.0);
    Tick();
    EXPECT_EQ(m_wnd.m_nDataTables, nTables + 1);
    EXPECT_EQ(Rows(), 5);
}

// Every change of the run or the overlay reaches the panels that follow the run, not only
// samples.
TEST_F(DataTablePanelTest, ClearsOverlaysAndFilesReachTheTableAndTheAnalysis)
{
    m_pView->OnViewDataTable();
    m_pView->OnViewAnalysis();

    m_pView->OnSetOverlay();
    Tick();
    EXPECT_EQ(m_wnd.m_pDataTable->ColumnCount(), 9) << "the overlay's columns";
    EXPECT_EQ(m_wnd.m_strAnalysis, m_pView->AnalysisText());

    m_pView->OnClearOverlay();
    Tick();
    EXPECT_EQ(Rows(), 0);

    Record(20.0);
    Tick();
    m_pView->OnClearGraph();
    Tick();
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(m_wnd.m_strAnalysis, "No statistics: nothing was recorded in the range.\n");
}

TEST_F(DataTablePanelTest, TheSelectedRangeAndTheSelectedRowsFollowEachOther)
{
    m_pView->OnViewDataTable();
    m_pView->SetSelection(CWindRange{15.0, 35.0});
    EXPECT_EQ(m_wnd.m_dataRows, (std::pair{1, 2}));

    // Rows chosen in the window: from the first one's wind to the last one's.
    m_pView->OnDataRowsSelected(0, 2);
    EXPECT_EQ(m_pView->Selection(), (CWindRange{10.0, 30.0}));
    m_pView->OnDataRowsSelected(0, -1);
    EXPECT_FALSE(m_pView->Selection().has_value());
    EXPECT_EQ(m_wnd.m_dataRows, (std::pair{0, -1}));

    // A sample recorded in the range joins the selected rows at the next tick.
    m_pView->SetSelection(CWindRange{15.0, 55.0});
    EXPECT_EQ(m_wnd.m_dataRows, (std::pair{1, 3}));
    Record(50.0);
    Tick();
    EXPECT_EQ(m_wnd.m_dataRows, (std::pair{1, 4}));

    m_pView->SetSelection(CWindRange{60.0, 70.0});
    EXPECT_EQ(m_wnd.m_dataRows, (std::pair{5, 4})) << "none";
}

TEST_F(DataTablePanelTest, TheRangeOfRowsSelectsTheSameRows)
{
    const CDataTable table(Graph(), CZRVView::ReadoutForceDecimals());
    for (int nFirst = 0; nFirst < table.RowCount(); ++nFirst)
        for (int nLast = nFirst; nLast < table.RowCount(); ++nLast)
            EXPECT_EQ(table.RowsIn(table.RangeOf(nFirst, nLast)), (std::pair{nFirst, nLast}));
    // Cd is at its 2.0 limit at these speeds.
    EXPECT_EQ(table.TabText(1, 2), "wind_mph\tlift_lbs\tdrag_lbs\tcd\tl_d\n"
                                   "20.0\t0.500\t0.250\t2.0000\t2.0000\n"
                                   "30.0\t0.500\t0.250\t2.0000\t2.0000\n");
}

} // namespace
