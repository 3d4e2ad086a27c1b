/*
 * Checks the overlay commands on a file view. Set Overlay moves every series' run slots into the
 * overlay and empties the run. Clear empties only the overlay. Opening a file puts its run over
 * the overlay that is kept. A hidden curve draws neither. An added overlay file is converted
 * whenever the graph's units change. Each test fills slots with FillSlots or a written file, runs
 * a command through OnCmdMsg or a view method, and then checks the graph's slot arrays and the
 * fixture's log of drawn lines.
 */
#include "FileTestSupport.h"

#include "model/TestFileWriter.h"

#include <algorithm>

namespace
{

class OverlayTest : public FileViewTest
{
protected:
    // True if any line in the fixture's drawing log used colour cr. Tests clear the log before the
    // command, so only what that command drew is counted.
    bool DrawnIn(COLORREF cr) const
    {
        const auto& aLines = m_wnd.m_log.m_aLines;
        return std::any_of(aLines.begin(), aLines.end(),
                           [cr](const CDrawnLine& line) { return line.m_cr == cr; });
    }
};

TEST_F(OverlayTest, SetMovesTheWholeRunSlot0Included)
{
    FillSlots(10, 500, 10);
    Graph().m_astrComment[0] = "kept";
    g_nLastSlot = 500;
    // A full copy of the graph taken before Set, so each series' new overlay can be compared slot
    // by slot with the run it replaced.
    auto before = std::make_unique<xygraph>(Graph());

    ASSERT_TRUE(m_pView->OnCmdMsg(ID_OVERLAY_SET));
    for (int nSeries = 0; nSeries < SERIES_COUNT; ++nSeries)
    {
        const xycurve& curve = Graph().Series(nSeries);
        for (int k = 0; k < RUN_SLOTS; ++k)
        {
            ASSERT_EQ(curve.m_adOverlay[k], before->Series(nSeries).m_adRun[k]) << k;
            ASSERT_EQ(curve.m_adRun[k], EMPTY_SLOT) << k;
        }
    }
    // Set moves only slot values: the comment in slot 0 and g_nLastSlot stay as they were.
    EXPECT_EQ(Graph().m_astrComment[0], "kept");
    EXPECT_EQ(g_nLastSlot, 500);
    // Redrawn: the lift overlay in dark red.
    EXPECT_TRUE(DrawnIn(Graph().m_curLift.m_crOverlay));
}

TEST_F(OverlayTest, SecondSetLosesTheOverlay)
{
    FillSlots(10, 500, 10);
    m_pView->OnCmdMsg(ID_OVERLAY_SET);
    // The second Set moves the run, which the first Set emptied, over the overlay, so every
    // overlay slot ends up empty.
    m_pView->OnCmdMsg(ID_OVERLAY_SET);
    for (int nSeries = 0; nSeries < SERIES_COUNT; ++nSeries)
        for (int k = 0; k < RUN_SLOTS; ++k)
            ASSERT_EQ(Graph().Series(nSeries).m_adOverlay[k], EMPTY_SLOT) << nSeries << " " << k;
}

TEST_F(OverlayTest, ClearEmptiesOnlyTheOverlayAndRedraws)
{
    FillSlots(10, 500, 10);
    m_pView->OnCmdMsg(ID_OVERLAY_SET);
    // A second, different run, so the test can tell whether Clear touched the run or only the
    // overlay.
    FillSlots(20, 300, 20);
    auto before = std::make_unique<xygraph>(Graph());
    // After this, the log holds only the lines drawn by the redraw that Clear triggers.
    m_wnd.m_log.Clear();

    ASSERT_TRUE(m_pView->OnCmdMsg(ID_OVERLAY_CLEAR));
    for (int nSeries = 0; nSeries < SERIES_COUNT; ++nSeries)
        for (int k = 0; k < RUN_SLOTS; ++k)
        {
            ASSERT_EQ(Graph().Series(nSeries).m_adOverlay[k], EMPTY_SLOT) << k;
            ASSERT_EQ(Graph().Series(nSeries).m_adRun[k], before->Series(nSeries).m_adRun[k]);
        }
    EXPECT_TRUE(DrawnIn(Graph().m_curLift.m_crRun));
    EXPECT_FALSE(DrawnIn(Graph().m_curLift.m_crOverlay));
}

TEST_F(OverlayTest, OpeningAFileShowsItsRunOverTheKeptOverlay)
{
    FillSlots(10, 500, 10);
    m_pView->OnCmdMsg(ID_OVERLAY_SET);
    WriteBytes(PathOf("run.ZRV"), "ZRV\r\nUnits= English\r\nCd Area = 1 sq.in.\r\n\r\n[\r\n"
                                  "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n]\r\nlabel\r\n[\r\n"
                                  "5, 0.5, 0.05\r\n6, 0.6, 0.06\r\n]\r\n");
    m_wnd.m_log.Clear();
    Open(PathOf("run.ZRV"));
    // The overlay from FillSlots still holds slot 100, while the run now comes from the file: slot
    // 50 is filled and slot 100 is empty.
    EXPECT_EQ(Graph().m_curLift.m_adOverlay[100], MillionthsFor(100, 1));
    EXPECT_EQ(Graph().m_curLift.m_adRun[50], 0.5);
    EXPECT_EQ(Graph().m_curLift.m_adRun[100], EMPTY_SLOT);
    EXPECT_TRUE(DrawnIn(Graph().m_curLift.m_crOverlay));
    EXPECT_TRUE(DrawnIn(Graph().m_curLift.m_crRun));
}

TEST_F(OverlayTest, HiddenCurveDrawsNeitherRunNorOverlay)
{
    FillSlots(10, 500, 10);
    m_pView->OnCmdMsg(ID_OVERLAY_SET);
    FillSlots(20, 300, 20);
    Graph().m_curLift.m_bShow = 0;
    m_wnd.m_log.Clear();
    m_pView->OnPaint();
    EXPECT_FALSE(DrawnIn(Graph().m_curLift.m_crOverlay));
    EXPECT_FALSE(DrawnIn(Graph().m_curLift.m_crRun));
    EXPECT_TRUE(DrawnIn(Graph().m_curDrag.m_crOverlay));
    EXPECT_TRUE(DrawnIn(Graph().m_curDrag.m_crRun));
}

} // namespace

namespace
{

// A file added in the other units, and a change of units afterwards: the added overlay is in
// the graph's units each time, as Set Overlay's is.
TEST_F(OverlayTest, AddedOverlayFollowsTheGraphsUnits)
{
    // View 0 is metric and view 1 is English, so the file is written in one set of units and added
    // in the other.
    MakeView(0);
    // 0.3175 kg at 48.3 kph is 0.7 lbs at 30.0 mph.
    Graph().StoreSample(483, 0.7 * 0.453592, 0.1, 48.3);
    Graph().StoreSample(600, 0.5, 0.2, 60.0);
    const std::string strPath = PathOf("metric.ZRV");
    WriteBytes(strPath, FormatTestFile(Graph()));
    MakeView(1);
    ASSERT_TRUE(m_pView->AddOverlayFile(strPath));
    ASSERT_EQ(Graph().m_overlays.m_aAdded.size(), 1u);
    const CAddedOverlay& overlay = Graph().m_overlays.m_aAdded.front();
    EXPECT_EQ(overlay.m_strName, "metric.ZRV");
    // Slots count tenths of the speed unit, so 30.0 mph is slot 300, and the metric slot 483 holds
    // nothing in this view.
    EXPECT_NEAR(overlay.m_aadSlots[0][300], 0.7, 1e-5);
    EXPECT_EQ(overlay.m_aadSlots[0][483], EMPTY_SLOT);

    // The same added overlay is converted in place: slot 483 fills again and slot 300 empties.
    Graph().SetUnits(0);
    EXPECT_EQ(overlay.m_aadSlots[0][300], EMPTY_SLOT);
    EXPECT_NEAR(overlay.m_aadSlots[0][483], 0.7 * 0.453592, 1e-5);
}

TEST_F(OverlayTest, AFileThatCannotBeReadIsNotAddedAndSaysWhy)
{
    WriteBytes(PathOf("notes.ZRV"), "ZRV\n");
    // Two OK answers, one for each box that explains a refusal.
    m_ui.m_anAnswers = {IDOK, IDOK};
    // A file that does not exist and a file with only a header line, each refused for its own
    // reason.
    for (const char* pszName : {"none.ZRV", "notes.ZRV"})
        EXPECT_FALSE(m_pView->AddOverlayFile(PathOf(pszName)));
    EXPECT_TRUE(Graph().m_overlays.m_aAdded.empty());
    EXPECT_EQ(m_ui.Texts(),
              (std::vector<std::string>{
                  "The overlay was not added: " + PathOf("none.ZRV") + ": not found.",
                  "The overlay was not added: " + PathOf("notes.ZRV") + ": not a test file."}));
}

} // namespace
