// Recovery copies of several programs in one state folder, with the copy objects of two
// programs in this process (a lock is a lock between two of them here too), and a state
// folder where no copy can be written.
#include "FileTestSupport.h"

#include "view/RecoveryCopy.h"
#include "model/TestFileWriter.h"
#include "platform/StateFiles.h"

namespace
{

class RecoveryOwnersTest : public FileViewTest
{
protected:
    void SetUp() override
    {
        FileViewTest::SetUp();
        theApp = CZRVApp();
        theApp.m_pView = m_pView.get();
    }
    void TearDown() override
    {
        g_pRecoveryCopy = nullptr;
        theApp = CZRVApp();
        FileViewTest::TearDown();
    }
    std::string Folder() const { return PathOf("state"); }
    // A readable copy with one sample at dWind, written as an ended program left it.
    void LeaveOrphan(const std::string& strName, double dWind, fs::file_time_type time)
    {
        auto pGraph = std::make_unique<xygraph>();
        pGraph->StoreSample(static_cast<int>(dWind * 10), 0.1, 0.05, dWind);
        fs::create_directories(Folder());
        WriteBytes(Folder() + "/" + strName, FormatTestFile(*pGraph));
        fs::last_write_time(Folder() + "/" + strName, time);
    }
    std::vector<std::string> Listing() const
    {
        std::vector<std::string> astrNames;
        for (const fs::directory_entry& entry : fs::directory_iterator(Folder()))
            astrNames.push_back(entry.path().filename().string());
        std::sort(astrNames.begin(), astrNames.end());
        return astrNames;
    }
};

TEST_F(RecoveryOwnersTest, EveryOrphanIsOfferedNewestFirstAndALiveCopyIsLeftAlone)
{
    const fs::file_time_type now = fs::file_time_type::clock::now();
    LeaveOrphan("recovery.ZRV", 10.0, now - std::chrono::hours(2)); // of an earlier version
    LeaveOrphan("recovery.77.ZRV", 20.0, now - std::chrono::hours(1));
    // A program still running, with its copy.
    CRecoveryCopy running(Folder());
    Record(30.0);
    ASSERT_TRUE(running.Flush(*m_pView));
    RecordKind(SAMPLE_CLEAR);
    m_pView->MarkKept();

    CRecoveryCopy starting(Folder());
    g_pRecoveryCopy = &starting;
    m_ui.m_anAnswers = {IDNO, IDNO};
    const std::string strNewest = FileTimeText(Folder() + "/recovery.77.ZRV");
    theApp.OfferRecovery();
    ASSERT_EQ(m_ui.m_aBoxes.size(), 2u);
    EXPECT_EQ(m_ui.m_aBoxes[0].m_strText,
              "A test that was not saved was recovered from " + strNewest + ". Open it?");
    // Both let go; the running program's copy and its lock stay, as does the lock of the
    // program starting.
    std::vector<std::string> astrKept{
        fs::path(running.Path()).filename().string(),
        fs::path(running.Path()).replace_extension(".lock").filename().string(),
        fs::path(starting.Path()).replace_extension(".lock").filename().string()};
    std::sort(astrKept.begin(), astrKept.end());
    EXPECT_EQ(Listing(), astrKept);
}

TEST_F(RecoveryOwnersTest, YesOpensOneAndTheOthersWaitForTheNextStart)
{
    const fs::file_time_type now = fs::file_time_type::clock::now();
    LeaveOrphan("recovery.ZRV", 10.0, now - std::chrono::hours(2));
    LeaveOrphan("recovery.77.ZRV", 20.0, now - std::chrono::hours(1));
    {
        CRecoveryCopy starting(Folder());
        g_pRecoveryCopy = &starting;
        m_ui.m_anAnswers = {IDYES};
        theApp.OfferRecovery();
        EXPECT_EQ(m_ui.m_aBoxes.size(), 1u);
        EXPECT_NE(Graph().m_curLift.m_adRun[200], EMPTY_SLOT);
        EXPECT_TRUE(fs::exists(starting.Path())) << "the run opened is this program's";
        EXPECT_FALSE(fs::exists(Folder() + "/recovery.77.ZRV"));
    }
    // The next start (the one before ended unsaved: its copy is an orphan now too).
    RecordKind(SAMPLE_CLEAR);
    m_pView->MarkKept();
    CRecoveryCopy next(Folder());
    g_pRecoveryCopy = &next;
    theApp = CZRVApp();
    theApp.m_pView = m_pView.get();
    m_ui.m_aBoxes.clear();
    m_ui.m_anAnswers = {IDNO, IDNO};
    theApp.OfferRecovery();
    EXPECT_EQ(m_ui.m_aBoxes.size(), 2u);
    EXPECT_EQ(Listing(), std::vector<std::string>{
                             fs::path(next.Path()).replace_extension(".lock").filename().string()});
}

TEST_F(RecoveryOwnersTest, ARunLetGoIsNotCopiedAgainUntilItChanges)
{
    CRecoveryCopy copy(Folder());
    Record(10.0);
    copy.Update(*m_pView, 0);
    copy.WaitIdle();
    ASSERT_TRUE(fs::exists(copy.Path()));
    copy.Remove(*m_pView);
    copy.Update(*m_pView, 250);
    copy.WaitIdle();
    EXPECT_FALSE(fs::exists(copy.Path()));
    Record(11.0);
    copy.Update(*m_pView, 500);
    copy.WaitIdle();
    EXPECT_TRUE(fs::exists(copy.Path()));
}

struct CUnusableCase
{
    const char* m_pszName;
    bool m_bBeforeStart; // the folder is unusable from the start, else from a later write on
};

class RecoveryUnusableTest : public RecoveryOwnersTest,
                             public ::testing::WithParamInterface<CUnusableCase>
{
};

TEST_P(RecoveryUnusableTest, IsSaidOnceInTheStatusLineAndTheLog)
{
    // A file where the folder should be: no account can write there.
    const auto fnBlock = [this] {
        fs::remove_all(Folder());
        WriteBytes(Folder(), "");
    };
    if (GetParam().m_bBeforeStart)
        fnBlock();
    CRecoveryCopy copy(Folder());
    std::vector<std::string> astrLog;
    copy.m_fnLog = [&](const std::string& strLine) { astrLog.push_back(strLine); };
    if (!GetParam().m_bBeforeStart)
        fnBlock();
    m_wnd.m_astrStatus.clear();
    for (uint32_t dwNow = 0; dwNow < 3 * RECOVERY_INTERVAL_MS; dwNow += RECOVERY_CHECK_MS)
    {
        Record(10.0 + dwNow / 1000.0);
        copy.Update(*m_pView, dwNow);
        copy.WaitIdle();
    }
    const std::string strText =
        "Crash protection is off: no recovery copy can be written in " + Folder() + ".";
    EXPECT_EQ(astrLog, std::vector<std::string>{strText});
    EXPECT_EQ(std::count(m_wnd.m_astrStatus.begin(), m_wnd.m_astrStatus.end(), strText), 1);
}

INSTANTIATE_TEST_SUITE_P(Moments, RecoveryUnusableTest,
                         ::testing::Values(CUnusableCase{"FromTheStart", true},
                                           CUnusableCase{"FromALaterWrite", false}),
                         [](const auto& info) { return std::string(info.param.m_pszName); });

} // namespace
