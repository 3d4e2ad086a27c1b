// A run whose link failed (the user cancelled "Communications Error!") stays on screen and in
// memory, and can still be saved: nothing of it is lost with the instrument. Giving up on the
// link makes one attempt at Stop Wind and says the wind's state is unknown.
#include "RunViewFixture.h"

#include "base/CommandIds.h"
#include "app/ProgramExit.h"
#include "model/TestFileReader.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace
{

using LostLinkRunTest = RunViewTest;

TEST_F(LostLinkRunTest, TheRunSurvivesACancelledLinkAndCanBeSaved)
{
    SetWindRunning(true);
    Graph().m_dTargetSpeed = 12.5;
    Graph().m_dRampSpeed = 12.5;
    m_pView->StartSampling();
    Tick(20);
    const auto pRecorded = std::make_unique<xygraph>(Graph());
    const int nSlot = g_nLastSlot;
    ASSERT_GT(nSlot, 0);
    ASSERT_NE(LiftAt(nSlot), EMPTY_SLOT);

    // The cable is pulled: the next exchange fails and the user gives up on it.
    m_pDevice->m_fnRespond = nullptr;
    m_ui.m_anAnswers = {IDCANCEL};
    Tick(3);
    EXPECT_EQ(theCommLink.m_bAlive, 0);
    for (int k = 0; k < RUN_SLOTS; ++k)
        ASSERT_EQ(LiftAt(k), pRecorded->m_curLift.m_adRun[k]) << k;
    EXPECT_TRUE(m_pView->IsUnsaved());

    // Closing now asks, and Yes saves the whole run.
    const std::string strPath = std::filesystem::temp_directory_path() /
                                ("zrv-lost-link-" + std::to_string(getpid()) + ".ZRV");
    m_ui.m_anAnswers = {IDYES};
    m_ui.m_astrPaths = {strPath};
    EXPECT_EQ(CProgramExit().OnClose(m_pView.get(), 0), EExitStep::Exit)
        << "communications are disabled: nothing to stop";
    auto pSaved = std::make_unique<xygraph>();
    std::ifstream file(strPath, std::ios::binary);
    ASSERT_EQ(pSaved->LoadTestFile(file), EReadResult::Read);
    std::filesystem::remove(strPath);
    for (int k = 1; k < RUN_SLOTS; ++k)
        EXPECT_EQ(pSaved->m_curLift.m_adRun[k] != EMPTY_SLOT, LiftAt(k) != EMPTY_SLOT) << k;
    EXPECT_EQ(Sent().find('O'), std::string::npos);
}

struct CGiveUpCase
{
    const char* m_pszName;
    bool m_bCableAlarm; // else the instrument falls silent
    const char* m_pszBox;

    friend void PrintTo(const CGiveUpCase& testCase, std::ostream* pStream)
    {
        *pStream << testCase.m_pszName;
    }
};

class GiveUpTest : public LostLinkRunTest, public ::testing::WithParamInterface<CGiveUpCase>
{
};

TEST_P(GiveUpTest, OneAttemptAtStopWindWithShortTimeOutsThenNothing)
{
    theCommLink.m_fnGivenUp = [this] { m_pView->OnLinkGivenUp(); };
    SetWindRunning(true);
    Graph().m_dTargetSpeed = 12.5;
    Graph().m_dRampSpeed = 12.5;
    m_pView->StartSampling();
    Tick(2);
    Sent();

    if (GetParam().m_bCableAlarm)
        m_instrument.m_nStatus = 3;
    else
        m_pDevice->m_fnRespond = nullptr;
    m_ui.m_anAnswers = {IDCANCEL};
    Tick();
    ASSERT_EQ(m_ui.m_aBoxes.size(), 1u);
    EXPECT_EQ(m_ui.m_aBoxes[0].m_strText.rfind(GetParam().m_pszBox, 0), 0u);
    EXPECT_EQ(Sent(), "SCO") << "the poll that failed, then Stop Wind once";
    EXPECT_LT(m_pDevice->m_timeouts.m_nReadTotalConstant +
                  m_pDevice->m_timeouts.m_nReadTotalMultiplier,
              200u);
    EXPECT_EQ(theCommLink.m_bAlive, 0);
    EXPECT_FALSE(TimerRunning());
    EXPECT_EQ(Graph().m_dTargetSpeed, 0.0);
    EXPECT_EQ(Graph().m_dRampSpeed, 0.0);
    EXPECT_EQ(m_wnd.m_astrStatus.back(), "Communications lost: the wind's state is unknown");

    // Nothing more is sent or asked, whatever the user does.
    Tick(3);
    m_ui.m_anAnswers = {IDOK};
    m_pView->OnStopWind();
    EXPECT_EQ(Sent(), "");
    EXPECT_EQ(m_ui.m_aBoxes.size(), 2u) << "only \"Command disabled!\"";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, GiveUpTest,
    ::testing::Values(CGiveUpCase{"SilentInstrument", false, "Communications Error!"},
                      CGiveUpCase{"CableAlarm", true, "Cable is disconnected!"}),
    [](const auto& info) { return std::string(info.param.m_pszName); });

} // namespace
