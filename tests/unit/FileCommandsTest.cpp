/*
 * Drives File Save and File Open through the view's command handler. A fake UI answers dialogs and
 * message boxes from queues and records each request. Round trips save a filled run, clear it,
 * reopen the file and compare slot by slot. A failed open must leave the test as it was but still
 * repaint it. A failed save must show one box and leave the old file's bytes unchanged, and the
 * file at SaveTempPath must be gone after a success and after a cut-short write.
 */
#include "FileTestSupport.h"

#include "model/SafeSave.h"

#include <csignal>
#include <sys/resource.h>

namespace
{

// Both the save and the open dialog show this filter, with ZRV files first.
const char* const FILTER = "ZRV Files (*.ZRV) |*.ZRV| All Files (*.*) |*.*||";

class FileCommandsTest : public FileViewTest
{
protected:
    // Saves the run with comments, forgets it all, opens the file again: every slot but slot 0
    // comes back exactly, Cd and L/D recomputed the way recording stored them (area 2.5).
    void ExpectRoundTrip()
    {
        xygraph& graph = Graph();
        graph.m_astrComment[0] = "Wing A";
        graph.m_astrComment[7] = "carried";
        const std::string strPath = PathOf("run.ZRV");
        Save(strPath);
        // A full copy of the graph as saved, to compare against after the graph is cleared and
        // reopened.
        auto saved = std::make_unique<xygraph>(graph);
        graph.ClearRun();
        for (std::string& strComment : graph.m_astrComment)
            strComment.clear();
        // Callers set area 2.5 before filling. Reading 2.5 back therefore proves the area came
        // from the file and not from this 1.0.
        graph.m_dCdArea = 1.0;

        Open(strPath);
        EXPECT_TRUE(m_ui.m_aBoxes.empty());
        EXPECT_EQ(graph.m_nUnits, saved->m_nUnits);
        EXPECT_EQ(graph.m_dCdArea, 2.5);
        for (int k = 0; k < COMMENT_LINES; ++k)
            EXPECT_EQ(graph.m_astrComment[k], saved->m_astrComment[k]) << k;
        for (int nSeries = 0; nSeries < SERIES_COUNT; ++nSeries)
            EXPECT_EQ(graph.Series(nSeries).m_adRun[0], 0.0);
        for (int k = 1; k < RUN_SLOTS; ++k)
        {
            ASSERT_EQ(graph.m_curLift.m_adRun[k], saved->m_curLift.m_adRun[k]) << k;
            // An empty lift means the slot was not written, so the other series are compared only
            // for filled slots.
            if (graph.m_curLift.m_adRun[k] == EMPTY_SLOT)
                continue;
            ASSERT_EQ(graph.m_curDrag.m_adRun[k], saved->m_curDrag.m_adRun[k]) << k;
            ASSERT_EQ(graph.m_curCd.m_adRun[k], saved->m_curCd.m_adRun[k]) << k;
            ASSERT_EQ(graph.m_curLD.m_adRun[k], saved->m_curLD.m_adRun[k]) << k;
        }
    }
    // A repaint leaves fills in the window's draw log, so tests that look for one clear the log
    // first.
    bool Repainted() const { return !m_wnd.m_log.m_aFills.empty(); }
};

TEST_F(FileCommandsTest, FileDialogsAskForTestFiles)
{
    // Two empty paths cancel both dialogs. Save asks with OFN_OVERWRITEPROMPT, and Open asks with
    // no flags.
    m_ui.m_astrPaths = {"", ""};
    ASSERT_TRUE(m_pView->OnCmdMsg(ID_FILE_SAVE));
    ASSERT_TRUE(m_pView->OnCmdMsg(ID_FILE_OPEN));
    ASSERT_EQ(m_ui.m_aFileRequests.size(), 2u);
    const auto& save = m_ui.m_aFileRequests[0];
    EXPECT_FALSE(save.m_bOpen);
    EXPECT_EQ(save.m_strDefExt, "ZRV");
    EXPECT_EQ(save.m_strFileName, "*.ZRV");
    EXPECT_EQ(save.m_nFlags, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    EXPECT_EQ(save.m_strFilter, FILTER);
    const auto& open = m_ui.m_aFileRequests[1];
    EXPECT_TRUE(open.m_bOpen);
    EXPECT_EQ(open.m_strDefExt, "ZRV");
    EXPECT_EQ(open.m_strFileName, "*.ZRV");
    EXPECT_EQ(open.m_nFlags, 0u);
    EXPECT_EQ(open.m_strFilter, FILTER);
    // Cancelled: nothing written, nothing repainted.
    EXPECT_TRUE(fs::is_empty(m_dir));
    EXPECT_FALSE(Repainted());
}

TEST_F(FileCommandsTest, EnglishRunRoundTrip)
{
    Graph().m_dCdArea = 2.5;
    // 1399 is the last slot a test file holds, as the writer tests show.
    FillSlots(1, 1399, 1);
    ExpectRoundTrip();
}

TEST_F(FileCommandsTest, MetricRunRoundTripKeepsPointsAbove80Kph)
{
    MakeView(0);
    Graph().m_dCdArea = 2.5;
    FillSlots(3, 1200, 7);
    // The locale is set before the save and stays for the reopen, so both directions are checked
    // under it.
    CGermanLocale german;
    ExpectRoundTrip();
    // Slot 1193 is 119.3 kph, above 80 kph, and it must survive the round trip.
    EXPECT_NE(Graph().m_curLift.m_adRun[1193], EMPTY_SLOT);
}

TEST_F(FileCommandsTest, OpeningReplacesTheTestAndRepaintsWithTheFilesScaleSteps)
{
    // Wind scale 1 steps by 10 mph in English units and by 20 kph in metric units.
    Graph().m_astrComment[0] = "before";
    // A file with only the magic line and the units line is still a test file, and everything
    // after it is left empty.
    WriteBytes(PathOf("metric.ZRV"), "ZRV\r\nUnits= Metric\r\n");
    Open(PathOf("metric.ZRV"));
    EXPECT_EQ(Graph().m_nUnits, 0);
    EXPECT_EQ(Graph().m_axWind.m_dStep, 20.0);
    // Opening replaces the comments as well, so "before" is gone.
    EXPECT_EQ(Graph().m_astrComment[0], "");
    EXPECT_TRUE(Repainted());
    EXPECT_TRUE(m_ui.m_aBoxes.empty());
}

// Three opens fail here. A missing file and a folder cannot be read, and a file with LF line ends
// fails the magic check. Each shows one box and keeps slot 50, the comment and the English units,
// yet still repaints.
TEST_F(FileCommandsTest, AFileThatIsNotOpenedIsReportedAndTheTestRepaintedUnchanged)
{
    const std::string strText = PathOf("text.ZRV");
    WriteBytes(strText, "ZRV\nUnits= Metric\n");
    struct
    {
        std::string m_strPath;
        std::string m_strMessage;
    } aCases[] = {
        {PathOf("missing.ZRV"),
         "The file was not opened: " + PathOf("missing.ZRV") + " cannot be read."},
        {m_dir.string(), "The file was not opened: " + m_dir.string() + " cannot be read."},
        {strText, "The file was not opened: " + strText + " is not a test file."},
    };
    Graph().m_curLift.m_adRun[50] = 0.5;
    Graph().m_astrComment[0] = "kept";
    for (const auto& testCase : aCases)
    {
        SCOPED_TRACE(testCase.m_strPath);
        // Cleared for each case, so the repaint and the single box belong to this open.
        m_wnd.m_log.Clear();
        m_ui.m_aBoxes.clear();
        m_ui.m_anAnswers = {IDOK};
        Open(testCase.m_strPath);
        ASSERT_EQ(m_ui.m_aBoxes.size(), 1u);
        EXPECT_EQ(m_ui.m_aBoxes[0].m_strText, testCase.m_strMessage);
        EXPECT_EQ(m_ui.m_aBoxes[0].m_nType, MB_OK | MB_ICONEXCLAMATION);
        EXPECT_TRUE(Repainted());
        EXPECT_EQ(Graph().m_curLift.m_adRun[50], 0.5);
        EXPECT_EQ(Graph().m_astrComment[0], "kept");
        EXPECT_EQ(Graph().m_nUnits, 1);
    }
}

TEST_F(FileCommandsTest, SavingReplacesAnOldFileKeepingItsPermissions)
{
    const std::string strPath = PathOf("run.ZRV");
    WriteBytes(strPath, "old contents that are longer than nothing");
    // Owner read and write plus group read, which must still hold after the file is replaced.
    fs::permissions(strPath,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    Save(strPath);
    EXPECT_EQ(ReadBytes(strPath).substr(0, 5), "ZRV\r\n");
    EXPECT_EQ(fs::status(strPath).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // A successful save leaves nothing at SaveTempPath.
    EXPECT_FALSE(fs::exists(SaveTempPath(strPath)));
    EXPECT_TRUE(m_ui.m_aBoxes.empty());
}

// Tests run as root, whom permission bits do not stop: each failure here is made real in a
// way that holds for root too.
class FileSaveFailureTest : public FileCommandsTest
{
protected:
    void SetUp() override
    {
        FileCommandsTest::SetUp();
        // Slots 1 to 800 give about 800 data lines, well past 1 KiB, and the old file holds
        // OLD_BYTES.
        FillSlots(1, 800, 1);
        m_strPath = PathOf("run.ZRV");
        WriteBytes(m_strPath, OLD_BYTES);
    }
    // The save was refused with strReason, and the old file is as it was.
    void ExpectRefused(const std::string& strReason)
    {
        // Exactly one box, then the old bytes, so a refused save must not have touched the target.
        ASSERT_EQ(m_ui.m_aBoxes.size(), 1u);
        EXPECT_EQ(m_ui.m_aBoxes[0].m_strText, "The test was not saved: " + m_strPath + strReason);
        EXPECT_EQ(m_ui.m_aBoxes[0].m_nType, MB_OK | MB_ICONEXCLAMATION);
        EXPECT_EQ(ReadBytes(m_strPath), OLD_BYTES);
    }

    static constexpr const char* OLD_BYTES = "ZRV\r\nUnits= Metric\r\n";
    static constexpr const char* UNWRITTEN =
        " could not be written. A file already there is unchanged.";
    std::string m_strPath;
};

TEST_F(FileSaveFailureTest, WriteCutShortByTheFileSizeLimit)
{
    // Writes past 1 KiB fail with EFBIG (the signal that would end the process is ignored),
    // in the middle of the new file.
    rlimit oldLimit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
    rlimit smallLimit = oldLimit;
    smallLimit.rlim_cur = 1024;
    // SIGXFSZ is ignored before the limit drops, so a write past 1024 bytes fails with an error
    // instead of ending the process.
    auto pfnOldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &smallLimit), 0);
    m_ui.m_anAnswers = {IDOK};
    Save(m_strPath);
    // The limit and the handler are restored before any assertion, because a failed ASSERT would
    // return and leave them in place for later tests.
    setrlimit(RLIMIT_FSIZE, &oldLimit);
    std::signal(SIGXFSZ, pfnOldHandler);

    ExpectRefused(UNWRITTEN);
    // The partly written file beside the target is removed.
    EXPECT_FALSE(fs::exists(SaveTempPath(m_strPath)));
}

TEST_F(FileSaveFailureTest, NewFileCannotBeCreatedBesideTheOldOne)
{
    // A directory with an entry in it sits at SaveTempPath, so the new file cannot be created
    // there. The save is refused and the directory is left as found.
    fs::create_directories(fs::path(SaveTempPath(m_strPath)) / "occupied");
    m_ui.m_anAnswers = {IDOK};
    Save(m_strPath);
    ExpectRefused(UNWRITTEN);
    EXPECT_TRUE(fs::is_directory(fs::path(SaveTempPath(m_strPath)) / "occupied"));
}

TEST_F(FileSaveFailureTest, ReadOnlyFileIsKept)
{
    // Root could still write this file, so the refusal comes from the command reading the
    // permission bits.
    fs::permissions(m_strPath, fs::perms::owner_read | fs::perms::group_read);
    m_ui.m_anAnswers = {IDOK};
    Save(m_strPath);
    ExpectRefused(" is read-only.");
}

TEST_F(FileSaveFailureTest, MissingFolderOrAFileInPlaceOfOne)
{
    // One path has a missing folder, and the other's parent run.ZRV is a regular file. Neither
    // path may come to exist.
    for (const std::string& strPath : {PathOf("missing/run.ZRV"), PathOf("run.ZRV/run.ZRV")})
    {
        SCOPED_TRACE(strPath);
        m_ui.m_aBoxes.clear();
        m_ui.m_anAnswers = {IDOK};
        Save(strPath);
        ASSERT_EQ(m_ui.m_aBoxes.size(), 1u);
        EXPECT_EQ(m_ui.m_aBoxes[0].m_strText, "The test was not saved: " + strPath + UNWRITTEN);
        EXPECT_FALSE(fs::exists(strPath));
    }
    EXPECT_EQ(ReadBytes(m_strPath), OLD_BYTES);
}

} // namespace
