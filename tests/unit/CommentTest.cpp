/*
 * Tests the graph's comment lines. The dialog edits the first five of the COMMENT_LINES lines, the
 * view draws all the lines, and ZRV files read and write them. SetUp fills every line with "line
 * N" and then clears the drawing log, so Drawn sees only what a later command or Open drew. Dialog
 * scripts act on fake controls and press OK or Cancel, and m_anAnswers replies to any message box.
 * Control characters from a file or from the dialog become spaces, so each comment stays one line
 * of the file.
 */
#include "FileTestSupport.h"

#include "dialogs/Comentdlg.h"

#include <algorithm>

namespace
{

// The control ids of the five edit boxes, in the same order as m_astrComment.
const int LINE_IDS[] = {IDC_LINE1, IDC_LINE2, IDC_LINE3, IDC_LINE4, IDC_LINE5};

class CommentTest : public FileViewTest
{
protected:
    void SetUp() override
    {
        FileViewTest::SetUp();
        // Lines are numbered from 1, so m_astrComment[k] holds "line k+1".
        for (int k = 0; k < COMMENT_LINES; ++k)
            Graph().m_astrComment[k] = "line " + std::to_string(k + 1);
        // Clears the log so that drawing done during setup is not counted.
        m_wnd.m_log.Clear();
    }
    bool Drawn(const std::string& strText) const
    {
        const auto& aTexts = m_wnd.m_log.m_aTexts;
        return std::any_of(aTexts.begin(), aTexts.end(),
                           [&](const CDrawnText& text) { return text.m_strText == strText; });
    }
};

TEST_F(CommentTest, DialogShowsTheFirstFiveLinesAndTakesThemBackOnOK)
{
    m_ui.m_afnDialogs.push_back([](CDialog& dlg, CFakeDialogControls& controls) {
        for (int k = 0; k < 5; ++k)
        {
            EXPECT_EQ(controls.m_mapText[LINE_IDS[k]], "line " + std::to_string(k + 1));
            // Each edit box limits input to 50 characters.
            EXPECT_EQ(controls.m_mapLimit[LINE_IDS[k]], 50);
        }
        controls.SetText(IDC_LINE3, "typed on line 3");
        controls.SetText(IDC_LINE5, "");
        dlg.OnCommand(IDOK);
    });
    ASSERT_TRUE(m_pView->OnCmdMsg(ID_ENTER_COMMENTS));
    EXPECT_EQ(m_ui.m_anDialogIds, std::vector<int>{IDD_COMENTDLG});
    EXPECT_EQ(Graph().m_astrComment[2], "typed on line 3");
    EXPECT_EQ(Graph().m_astrComment[4], "");
    // Lines from index 5 onward are not in the dialog and keep their text.
    for (int k = 5; k < COMMENT_LINES; ++k)
        EXPECT_EQ(Graph().m_astrComment[k], "line " + std::to_string(k + 1));
    EXPECT_TRUE(Drawn("typed on line 3"));
    EXPECT_TRUE(Drawn("line 10"));
    EXPECT_FALSE(Drawn("line 5"));
}

TEST_F(CommentTest, CancelChangesNothing)
{
    m_ui.m_afnDialogs.push_back(TypeAndPress(IDC_LINE1, "typed", IDCANCEL));
    m_pView->OnCmdMsg(ID_ENTER_COMMENTS);
    EXPECT_EQ(Graph().m_astrComment[0], "line 1");
    // Cancel draws nothing.
    EXPECT_TRUE(m_wnd.m_log.m_aTexts.empty());
}

TEST_F(CommentTest, LineLongerThan50IsRefusedAndTheDialogStaysOpen)
{
    // The 60 characters are placed straight into the graph, bypassing the box's limit, so OK must
    // check lengths itself.
    const std::string strLong(60, 'x');
    Graph().m_astrComment[1] = strLong;
    m_ui.m_anAnswers = {IDOK};
    m_ui.m_afnDialogs.push_back([&](CDialog& dlg, CFakeDialogControls& controls) {
        // The first OK is refused: a box is shown, the dialog stays open, and focus moves to the
        // line that is too long.
        dlg.OnCommand(IDOK);
        EXPECT_FALSE(dlg.IsEnded());
        EXPECT_EQ(controls.m_nFocus, IDC_LINE2);
        // Cut to exactly 50 characters, the line is accepted by the second OK.
        controls.SetText(IDC_LINE2, strLong.substr(0, 50));
        dlg.OnCommand(IDOK);
    });
    m_pView->OnCmdMsg(ID_ENTER_COMMENTS);
    ASSERT_EQ(m_ui.m_aBoxes.size(), 1u);
    EXPECT_EQ(m_ui.m_aBoxes[0].m_strText, "Enter no more than 50 characters.");
    EXPECT_EQ(m_ui.m_aBoxes[0].m_nType, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(Graph().m_astrComment[1], strLong.substr(0, 50));
}

TEST_F(CommentTest, TenLinesFromAFileAreDrawnAndSavedBack)
{
    std::string strComments;
    for (int k = 1; k <= COMMENT_LINES; ++k)
        strComments += "file " + std::to_string(k) + (k == 2 ? std::string(53, '-') : "") + "\r\n";
    const std::string strFile = "ZRV\r\nUnits= English\r\nCd Area = 1.000000 sq.in.\r\n"
                                "Comment Text=\r\n[\r\n" +
                                strComments + "]\r\nWind, Lift, Drag=\r\n[\r\n]\r\n";
    WriteBytes(PathOf("in.ZRV"), strFile);
    Open(PathOf("in.ZRV"));
    for (int k = 0; k < COMMENT_LINES; ++k)
        EXPECT_TRUE(Drawn(Graph().m_astrComment[k])) << k;
    EXPECT_EQ(Graph().m_astrComment[1].size(), 59u);

    Save(PathOf("out.ZRV"));
    // The comparison leaves out the last three bytes of the input, so only everything before them
    // must match byte for byte.
    EXPECT_EQ(ReadBytes(PathOf("out.ZRV")).substr(0, strFile.size() - 3),
              strFile.substr(0, strFile.size() - 3));
}

// A test file holds one comment per line: control characters, line breaks above all, become
// spaces wherever a comment enters the test, so a saved file keeps its ten lines.
TEST_F(CommentTest, ControlCharactersBecomeSpaces)
{
    // Three comment lines hold a tab, a lone carriage return and the bytes DEL and 0x01. The rest
    // of the ten lines are empty.
    const std::string strFile =
        "ZRV\r\nUnits= English\r\nCd Area = 1.000000 sq.in.\r\n"
        "Comment Text=\r\n[\r\ntab\there\r\nlone\r\rcr\r\n\x7F\x01"
        "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n]\r\nWind, Lift, Drag=\r\n[\r\n]\r\n";
    WriteBytes(PathOf("in.ZRV"), strFile);
    Open(PathOf("in.ZRV"));
    // The tab becomes one space.
    EXPECT_EQ(Graph().m_astrComment[0], "tab here");
    EXPECT_EQ(Graph().m_astrComment[1], "lone cr");
    // DEL and 0x01 each become a space, giving two spaces.
    EXPECT_EQ(Graph().m_astrComment[2], "  ");

    m_ui.m_afnDialogs.push_back(TypeAndPress(IDC_LINE4, "two\r\nlines\n", IDOK));
    ASSERT_TRUE(m_pView->OnCmdMsg(ID_ENTER_COMMENTS));
    // Typed CR and LF also become spaces: "two\r\nlines\n" turns into "two  lines ".
    EXPECT_EQ(Graph().m_astrComment[3], "two  lines ");

    Save(PathOf("out.ZRV"));
    const std::string strSaved = ReadBytes(PathOf("out.ZRV"));
    // The saved block up to the first "]\r\n" holds the ten cleaned lines, each ending in CRLF.
    EXPECT_EQ(strSaved.substr(0, strSaved.find("]\r\n")),
              "ZRV\r\nUnits= English\r\nCd Area = 1.000000 sq.in.\r\nComment Text=\r\n[\r\n"
              "tab here\r\nlone cr\r\n  \r\ntwo  lines \r\n\r\n\r\n\r\n\r\n\r\n\r\n");
}

} // namespace
