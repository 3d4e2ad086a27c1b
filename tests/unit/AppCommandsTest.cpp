// The application's share of command routing: the test view first, then About, Help and
// File New; the keys with no handler anywhere do nothing.
#include "RunViewFixture.h"

#include "dialogs/AboutDlg.h"
#include "base/CommandIds.h"

namespace
{
// Fixture that sends commands through theApp with this test's view attached, so the application's
// OnCmdMsg can hand view commands on to it.
class AppCommandsTest : public RunViewTest
{
protected:
    void SetUp() override
    {
        RunViewTest::SetUp();
        // theApp is one global object shared by every test, so each test points it at its own
        // freshly made view before any command is routed.
        theApp.m_pView = m_pView.get();
    }
    void TearDown() override
    {
        // The pointer is cleared before the base TearDown releases the view, so theApp never keeps
        // the address of a destroyed view into the next test.
        theApp.m_pView = nullptr;
        RunViewTest::TearDown();
    }

    // Records one sample at 10 mph so that there is a run to clear.
    void RecordOne()
    {
        auto pDC = m_wnd.GetClientDC();
        // With a tenth of a mph per slot, the 10 mph sample lands in slot 100; the assertion makes
        // sure there is something for the later command to clear.
        m_pView->RecordSample(pDC.get(), 0.5, 0.25, 10.0, SAMPLE_RECORD);
        ASSERT_NE(LiftAt(100), EMPTY_SLOT);
    }
};

// Plays the About box: checks its line, then presses OK.
DialogScript CheckAboutAndClose()
{
    // The script stands in for the user: it fails the test if the version line differs, then
    // presses OK to end the box.
    return [](CDialog& dlg, CFakeDialogControls& controls) {
        EXPECT_EQ(controls.GetText(IDC_VERSION_LINE), "Zorvantellique  Version 4.01");
        dlg.OnCommand(IDOK);
    };
}
} // namespace

TEST_F(AppCommandsTest, AboutFromTheFrameworkIdAndTheMenuOpenTheSameBox)
{
    // One script is queued for each box the loop expects to open, and the streamed id names the
    // command that failed.
    for (int nId : {ID_APP_ABOUT, ID_MENU_ABOUT})
    {
        m_ui.m_afnDialogs.push_back(CheckAboutAndClose());
        EXPECT_TRUE(theApp.OnCmdMsg(nId)) << nId;
    }
    // Each box shown records its template id, so two IDD_ABOUTBOX entries show that both ids
    // opened the same dialog.
    EXPECT_EQ(m_ui.m_anDialogIds, (std::vector<int>{IDD_ABOUTBOX, IDD_ABOUTBOX}));
}

TEST(AboutTemplateTest, MatchesTheBoxLayout)
{
    const CDlgTemplate& about = AboutTemplate();
    EXPECT_EQ(about.m_strCaption, "About Zorvantellique");
    EXPECT_EQ((std::vector<int>{about.m_nX, about.m_nY, about.m_nCx, about.m_nCy}),
              (std::vector<int>{34, 22, 220, 56}));
    // The size is asserted first because the checks below index controls 1 and 2 directly.
    ASSERT_EQ(about.m_aControls.size(), 3u);
    const CDlgControl& line = about.m_aControls[1];
    EXPECT_EQ(line.m_nId, IDC_VERSION_LINE);
    EXPECT_EQ((std::vector<int>{line.m_nX, line.m_nY, line.m_nCx, line.m_nCy}),
              (std::vector<int>{40, 10, 119, 8}));
    const CDlgControl& ok = about.m_aControls[2];
    EXPECT_EQ(ok.m_nId, IDOK);
    EXPECT_EQ(ok.m_eKind, EControlKind::DefPushButton);
    EXPECT_EQ((std::vector<int>{ok.m_nX, ok.m_nY, ok.m_nCx, ok.m_nCy}),
              (std::vector<int>{170, 6, 32, 14}));
}

TEST_F(AppCommandsTest, HelpFromKeyButtonAndMenuShowsTheManual)
{
    EXPECT_TRUE(theApp.OnCmdMsg(ID_HELP_CONTENTS));
    EXPECT_TRUE(theApp.OnCmdMsg(ID_MENU_HELP));
    EXPECT_EQ(m_ui.m_nHelpShown, 2);
    // No message box appears on the way to the manual.
    EXPECT_TRUE(m_ui.m_aBoxes.empty());
}

TEST_F(AppCommandsTest, FileNewClearsTheRunThroughTheView)
{
    RecordOne();
    // IDNO answers the prompt about the unsaved run, so the run is dropped rather than saved.
    m_ui.m_anAnswers = {IDNO}; // the run was never saved: let it go
    EXPECT_TRUE(theApp.OnCmdMsg(ID_FILE_NEW));
    EXPECT_EQ(LiftAt(100), EMPTY_SLOT);
}

TEST_F(AppCommandsTest, TheViewTakesItsCommandsFirst)
{
    RecordOne();
    // ID_CLEAR_GRAPH belongs to the view: theApp passes it to m_pView, which empties slot 100.
    EXPECT_TRUE(theApp.OnCmdMsg(ID_CLEAR_GRAPH));
    EXPECT_EQ(LiftAt(100), EMPTY_SLOT);
}

TEST_F(AppCommandsTest, KeysWithoutHandlerAndTheDesktopsOwnCommandsAreLeft)
{
    RecordOne();
    for (int nId :
         {ID_EDIT_COPY, ID_EDIT_CUT, ID_EDIT_PASTE, ID_EDIT_UNDO, ID_NEXT_PANE, ID_PREV_PANE,
          ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_SETUP, ID_APP_EXIT, ID_VIEW_TOOLBAR})
        EXPECT_FALSE(theApp.OnCmdMsg(nId)) << nId;
    // Because every id above returns false and the run is still there, none of them did any work;
    // the next checks show nothing was sent and no box or dialog opened.
    EXPECT_NE(LiftAt(100), EMPTY_SLOT);
    EXPECT_EQ(Sent(), "");
    EXPECT_TRUE(m_ui.m_aBoxes.empty());
    EXPECT_TRUE(m_ui.m_anDialogIds.empty());
}

TEST_F(AppCommandsTest, AboutAndHelpWorkBeforeTheViewExists)
{
    theApp.m_pView = nullptr;
    m_ui.m_afnDialogs.push_back(CheckAboutAndClose());
    EXPECT_TRUE(theApp.OnCmdMsg(ID_MENU_ABOUT));
    EXPECT_TRUE(theApp.OnCmdMsg(ID_HELP_CONTENTS));
    // With no view, About and Help are still handled, while the view-only ID_CLEAR_GRAPH reports
    // false rather than being handled.
    EXPECT_FALSE(theApp.OnCmdMsg(ID_CLEAR_GRAPH));
    EXPECT_EQ(m_ui.m_nHelpShown, 1);
}
