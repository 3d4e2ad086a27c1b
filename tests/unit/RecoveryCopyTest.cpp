// The recovery copy of an unsaved test: when it is written, what it holds, and what start-up
// does with one it finds.
#include "FileTestSupport.h"

#include "view/RecoveryCopy.h"
#include "model/SafeSave.h"
#include "model/TestFileReader.h"
#include "model/TestFileWriter.h"
#include "model/TickLogCsv.h"
#include "model/RecoveryFiles.h"
#include "link/CommLink.h"
#include "model/WindSpeed.h"
#include "platform/StateFiles.h"

#include <cstdlib>

namespace
{

class RecoveryCopyTest : public FileViewTest
{
protected:
    void SetUp() override
    {
        FileViewTest::SetUp();
        theApp = CZRVApp();
        theApp.m_pView = m_pView.get();
        m_pRecovery = std::make_unique<CRecoveryCopy>(PathOf("state/zorvantellique"));
        g_pRecoveryCopy = m_pRecovery.get();
    }
    void TearDown() override
    {
        g_pRecoveryCopy = nullptr;
        m_pRecovery.reset();
        theApp = CZRVApp();
        FileViewTest::TearDown();
    }

    // Updates at the time given and waits for the writer; true when the copy was (re)written.
    bool UpdateAt(uint32_t dwNow)
    {
        std::error_code ec;
        fs::remove(CopyPath(), ec);
        m_pRecovery->Update(*m_pView, dwNow);
        m_pRecovery->WaitIdle();
        return fs::exists(CopyPath());
    }
    const std::string& CopyPath() const { return m_pRecovery->Path(); }
    std::string TicksPath() const { return RecoveryTicksPath(CopyPath()); }
    // Ticks of the view's driver with communications alive: each adds a row to the log.
    void LogTicks(int nTicks)
    {
        theCommLink.m_bAlive = 1;
        for (int i = 0; i < nTicks; ++i)
        {
            m_clock.Advance(SAMPLE_PERIOD_MS);
            m_pView->OnTimer(SAMPLE_TIMER_ID);
        }
        theCommLink.m_bAlive = 0;
    }

    std::unique_ptr<CRecoveryCopy> m_pRecovery;
};

TEST_F(RecoveryCopyTest, AChangedUnsavedTestIsCopiedAtMostEveryFiveSeconds)
{
    EXPECT_FALSE(UpdateAt(0)) << "nothing recorded, nothing to keep";
    Record(10.0);
    EXPECT_TRUE(UpdateAt(100)) << "the first change is copied at once";
    EXPECT_FALSE(UpdateAt(5000)) << "unchanged";
    Record(11.0);
    EXPECT_FALSE(UpdateAt(5000 - RECOVERY_CHECK_MS)) << "the last copy is too recent";
    // The check after this one would be later than five seconds after the last copy.
    EXPECT_TRUE(UpdateAt(100 + RECOVERY_INTERVAL_MS - RECOVERY_CHECK_MS + 1));
    // What it holds is the test file of the run, comment lines and units included.
    Graph().m_astrComment[0] = "Wing A";
    Record(12.0);
    ASSERT_TRUE(UpdateAt(20000));
    EXPECT_EQ(ReadBytes(CopyPath()), FormatTestFile(Graph()));
    EXPECT_FALSE(fs::exists(SaveTempPath(CopyPath()))) << "written beside, then renamed";
}

TEST_F(RecoveryCopyTest, SavingRemovesTheCopyAndASavedTestIsNotCopied)
{
    Record(10.0);
    ASSERT_TRUE(UpdateAt(0));
    Save(PathOf("run.ZRV"));
    EXPECT_FALSE(fs::exists(CopyPath()));
    EXPECT_FALSE(UpdateAt(60000));
}

TEST_F(RecoveryCopyTest, FlushWritesAtOnceOnlyWhenChanged)
{
    Record(10.0);
    m_pRecovery->Flush(*m_pView);
    EXPECT_EQ(ReadBytes(CopyPath()), FormatTestFile(Graph()));
    fs::remove(CopyPath());
    m_pRecovery->Flush(*m_pView);
    EXPECT_FALSE(fs::exists(CopyPath())) << "the copy already held this run";
}

TEST_F(RecoveryCopyTest, TheTickLogGoesBesideTheCopyOnlyItsNewRowsAppendedAtEachCheck)
{
    LogTicks(3);
    EXPECT_FALSE(UpdateAt(0)) << "nothing recorded, nothing to keep";
    EXPECT_FALSE(fs::exists(TicksPath()));
    Record(10.0);
    ASSERT_TRUE(UpdateAt(100));
    EXPECT_EQ(ReadBytes(TicksPath()), FormatTickLogCsv(m_pView->TickLog()));
    // The rows on disk are not written again: a file cut back to its header gets the new
    // rows only.
    WriteBytes(TicksPath(), TickLogCsvHeader());
    LogTicks(2);
    EXPECT_FALSE(UpdateAt(100 + RECOVERY_CHECK_MS)) << "the test's copy waits its five seconds";
    EXPECT_EQ(ReadBytes(TicksPath()),
              TickLogCsvHeader() + TickLogCsvRows(m_pView->TickLog().Rows(3, 2)));
    // A log begun again (the run cleared, a test opened) is written anew.
    WriteBytes(TicksPath(), "stale");
    const std::vector<CTickRow> aKept(5);
    m_pView->RestoreTickLog(aKept);
    m_pRecovery->Update(*m_pView, 100 + 2 * RECOVERY_CHECK_MS);
    m_pRecovery->WaitIdle();
    EXPECT_EQ(ReadBytes(TicksPath()), FormatTickLogCsv(m_pView->TickLog()));
    // Flush writes what is left at once; saving removes the log with the copy.
    LogTicks(1);
    m_pRecovery->Flush(*m_pView);
    EXPECT_EQ(ReadBytes(TicksPath()), FormatTickLogCsv(m_pView->TickLog()));
    Save(PathOf("run.ZRV"));
    EXPECT_FALSE(fs::exists(TicksPath()));
}

TEST_F(RecoveryCopyTest, ALongLogIsHandedOverInBatchesOfTheCheck)
{
    Record(10.0);
    std::vector<CTickRow> aKept(CRecoveryCopy::TICKS_PER_CHECK + 10);
    for (size_t i = 0; i < aKept.size(); ++i)
        aKept[i].m_nMs = static_cast<uint32_t>(i);
    m_pView->RestoreTickLog(aKept);
    m_pRecovery->Update(*m_pView, 0);
    m_pRecovery->WaitIdle();
    EXPECT_EQ(ReadBytes(TicksPath()),
              TickLogCsvHeader() +
                  TickLogCsvRows(std::span(aKept).first(CRecoveryCopy::TICKS_PER_CHECK)));
    m_pRecovery->Update(*m_pView, RECOVERY_CHECK_MS);
    m_pRecovery->WaitIdle();
    EXPECT_EQ(ReadBytes(TicksPath()), FormatTickLogCsv(m_pView->TickLog()));
}

TEST_F(RecoveryCopyTest, TheStateDirectoryFollowsXdgStateHome)
{
    const char* pszOldState = std::getenv("XDG_STATE_HOME");
    const std::string strOldState = pszOldState != nullptr ? pszOldState : "";
    const std::string strHome = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
    setenv("XDG_STATE_HOME", "/var/tmp/st", 1);
    EXPECT_EQ(StateDirectory(), "/var/tmp/st/zorvantellique");
    setenv("XDG_STATE_HOME", "relative/st", 1); // not absolute: ignored
    EXPECT_EQ(StateDirectory(), strHome + "/.local/state/zorvantellique");
    unsetenv("XDG_STATE_HOME");
    EXPECT_EQ(StateDirectory(), strHome + "/.local/state/zorvantellique");
    if (pszOldState != nullptr)
        setenv("XDG_STATE_HOME", strOldState.c_str(), 1);
}

class RecoveryOfferTest : public RecoveryCopyTest
{
protected:
    // A copy holding a run at 10 and 20 mph, left by an earlier program that ended.
    void LeaveCopy()
    {
        Record(10.0);
        Record(20.0);
        LogTicks(4);
        m_strTicks = FormatTickLogCsv(m_pView->TickLog());
        m_pRecovery->Flush(*m_pView);
        m_strOrphan = CopyPath();
        m_strCopy = ReadBytes(m_strOrphan);
        RecordKind(SAMPLE_CLEAR);
        m_pView->MarkKept();
        const std::string strFolder = m_pRecovery->Folder();
        m_pRecovery.reset();
        m_pRecovery = std::make_unique<CRecoveryCopy>(strFolder);
        g_pRecoveryCopy = m_pRecovery.get();
    }
    std::string OfferText() const
    {
        return "A test that was not saved was recovered from " + FileTimeText(m_strOrphan) +
               ". Open it?";
    }

    std::string m_strOrphan;
    std::string m_strCopy;
    std::string m_strTicks; // the orphan's tick log
};

TEST_F(RecoveryOfferTest, YesOpensTheCopyAsTheCurrentUnsavedTest)
{
    LeaveCopy();
    const std::string strText = OfferText();
    m_ui.m_anAnswers = {IDYES};
    theApp.OnIdle(0); // the splash is gone
    theApp.OnIdle(1); // asked once only
    ASSERT_EQ(m_ui.Texts(), std::vector<std::string>{strText});
    EXPECT_EQ(m_ui.m_aBoxes[0].m_nType, MB_YESNO | MB_ICONQUESTION);
    EXPECT_NE(Graph().m_curLift.m_adRun[100], EMPTY_SLOT);
    EXPECT_NE(Graph().m_curLift.m_adRun[200], EMPTY_SLOT);
    EXPECT_TRUE(m_pView->IsUnsaved());
    // The run is this program's now: its own copy keeps it until it is saved.
    EXPECT_NE(CopyPath(), m_strOrphan);
    EXPECT_EQ(ReadBytes(CopyPath()), m_strCopy);
    EXPECT_FALSE(fs::exists(m_strOrphan));
    // Its tick log comes back with it, and goes into this program's copy.
    EXPECT_EQ(FormatTickLogCsv(m_pView->TickLog()), m_strTicks);
    EXPECT_EQ(ReadBytes(TicksPath()), m_strTicks);
    EXPECT_FALSE(fs::exists(RecoveryTicksPath(m_strOrphan)));
}

TEST_F(RecoveryOfferTest, ALogCutShortComesBackUpToItsLastWholeRow)
{
    LeaveCopy();
    WriteBytes(RecoveryTicksPath(m_strOrphan), m_strTicks.substr(0, m_strTicks.size() - 5));
    m_ui.m_anAnswers = {IDYES};
    theApp.OfferRecovery();
    EXPECT_EQ(m_pView->TickLog().Size(), 3u);
}

TEST_F(RecoveryOfferTest, NoDeletesTheCopy)
{
    LeaveCopy();
    m_ui.m_anAnswers = {IDNO};
    theApp.OfferRecovery();
    EXPECT_EQ(m_ui.m_aBoxes.size(), 1u);
    EXPECT_FALSE(fs::exists(m_strOrphan));
    EXPECT_FALSE(fs::exists(RecoveryTicksPath(m_strOrphan)));
    EXPECT_EQ(Graph().m_curLift.m_adRun[100], EMPTY_SLOT);
}

TEST_F(RecoveryOfferTest, WithoutACopyNothingIsAsked)
{
    theApp.OfferRecovery();
    EXPECT_TRUE(m_ui.m_aBoxes.empty());
}

TEST_F(RecoveryOfferTest, AnUnreadableCopyIsKeptAsideAndNeverDeleted)
{
    // The single copy of earlier versions, which any program may take.
    const auto LegacyPath = [this] { return m_pRecovery->Folder() + "/recovery.ZRV"; };
    for (const char* pszBytes : {"not a test file\r\n", ""})
    {
        const std::string strBytes = pszBytes;
        SCOPED_TRACE(strBytes.size());
        fs::remove_all(fs::path(LegacyPath()).parent_path());
        fs::create_directories(fs::path(LegacyPath()).parent_path());
        WriteBytes(LegacyPath(), strBytes);
        const fs::path kept = fs::path(LegacyPath()).parent_path() /
                              ("recovery-" + FileTimeStamp(LegacyPath()) + ".ZRV");
        // A copy kept aside earlier under the same name stays as it is.
        WriteBytes(kept, "earlier");
        m_ui.m_aBoxes.clear();
        m_ui.m_anAnswers = {IDOK};
        theApp = CZRVApp();
        theApp.m_pView = m_pView.get();
        theApp.OfferRecovery();

        EXPECT_FALSE(fs::exists(LegacyPath()));
        EXPECT_EQ(ReadBytes(kept), "earlier");
        const fs::path keptNow = kept.parent_path() / (kept.stem().string() + "-2.ZRV");
        EXPECT_EQ(ReadBytes(keptNow), strBytes);
        ASSERT_EQ(m_ui.m_aBoxes.size(), 1u);
        EXPECT_EQ(m_ui.m_aBoxes[0].m_strText,
                  "A recovery copy of a test was found but cannot be read. It was kept as " +
                      keptNow.string() + ".");
    }
}

} // namespace
