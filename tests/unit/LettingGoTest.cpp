// Letting go of the instrument past the orderly end (the process exits from inside a library, or
// the loop ends with the wind still commanded): a wind the program commanded and has not
// stopped gets Stop Wind's exchanges once, with short time-outs and no box; a wind already
// being stopped or at rest gets nothing.
#include "RunViewFixture.h"

#include "app/ProgramExit.h"
#include "app/ZRVApp.h"

namespace
{

class LettingGoTest : public RunViewTest
{
protected:
    // Clears the app's view pointer, which the ExitInstance test sets, because the fixture owns
    // and destroys that view.
    void TearDown() override
    {
        theApp.m_pView = nullptr;
        RunViewTest::TearDown();
    }
};

// One state: whether the wind timer runs, the target and ramp speeds, the link's return-to-zero
// flag, and what letting go must send.
struct CLetGoCase
{
    const char* m_pszName;
    bool m_bRunning;
    double m_dTarget;
    double m_dRamp;
    int m_bReturnToZero;
    const char* m_pszSent;
};

class LetGoStateTest : public LettingGoTest, public ::testing::WithParamInterface<CLetGoCase>
{
};

TEST_P(LetGoStateTest, OnlyAWindNobodyHasStoppedGetsStopWind)
{
    const CLetGoCase& testCase = GetParam();
    SetWindRunning(testCase.m_bRunning);
    Graph().m_dTargetSpeed = testCase.m_dTarget;
    Graph().m_dRampSpeed = testCase.m_dRamp;
    theCommLink.m_bReturnToZero = testCase.m_bReturnToZero;
    m_pView->StopWindOnLettingGo();
    EXPECT_EQ(Sent(), testCase.m_pszSent);
    EXPECT_TRUE(m_ui.m_aBoxes.empty());
}

// A commanded wind, a target above zero alone or a ramp still above zero alone each get Stop Wind.
// A running timer with return-to-zero set, where Stop Wind was already sent and is watched, gets
// nothing, and so does full rest.
INSTANTIATE_TEST_SUITE_P(States, LetGoStateTest,
                         ::testing::Values(CLetGoCase{"Commanded", true, 20, 20, 0, "CO"},
                                           CLetGoCase{"TargetAboveZero", false, 0.5, 0, 0, "CO"},
                                           CLetGoCase{"RampingDown", false, 0, 3.5, 0, "CO"},
                                           CLetGoCase{"StopWindSentAndWatched", true, 0, 0, 1, ""},
                                           CLetGoCase{"AtRest", false, 0, 0, 0, ""}),
                         [](const auto& info) { return std::string(info.param.m_pszName); });

TEST_F(LettingGoTest, StopWindIsSentOnceWithShortTimeOuts)
{
    BlowAt20();
    m_pView->StopWindOnLettingGo();
    EXPECT_EQ(Sent(), "CO");
    // Both time-outs are kept at 50 or less, so a silent line does not hold the exit.
    EXPECT_LE(m_pDevice->m_timeouts.m_nReadTotalConstant, 50u) << "a dead line must not hold";
    EXPECT_LE(m_pDevice->m_timeouts.m_nWriteTotalConstant, 50u);
    m_pView->StopWindOnLettingGo();
    EXPECT_EQ(Sent(), "") << "not twice";
}

TEST_F(LettingGoTest, ASilentInstrumentAsksNothing)
{
    BlowAt20();
    // With no responder the device answers nothing, yet the one attempt raises no box.
    m_pDevice->m_fnRespond = nullptr;
    m_pView->StopWindOnLettingGo();
    EXPECT_EQ(Sent(), "CO");
    EXPECT_TRUE(m_ui.m_aBoxes.empty());
}

TEST_F(LettingGoTest, AfterTheOrderlyEndNothingMoreIsSent)
{
    BlowAt20();
    CProgramExit exit;
    // This is the orderly close: OnClose starts the wait, the wind comes to rest, and the next
    // period's Tick ends the wait.
    ASSERT_EQ(exit.OnClose(m_pView.get(), m_clock.GetTickCount()), EExitStep::Wait);
    SetWindRunning(false);
    m_clock.Advance(SAMPLE_PERIOD_MS);
    ASSERT_TRUE(exit.Tick(m_clock.GetTickCount()));
    EXPECT_EQ(Sent(), "COS");
    m_pView->StopWindOnLettingGo();
    EXPECT_EQ(Sent(), "");
}

TEST_F(LettingGoTest, AWaitThatTimedOutIsNotStoppedAgain)
{
    BlowAt20();
    CProgramExit exit;
    ASSERT_EQ(exit.OnClose(m_pView.get(), m_clock.GetTickCount()), EExitStep::Wait);
    // The wait runs out its full SHUTDOWN_WAIT_MS with the wind still running, and that stop
    // counts as the one attempt.
    m_clock.Advance(SHUTDOWN_WAIT_MS);
    ASSERT_TRUE(exit.Tick(m_clock.GetTickCount()));
    Sent();
    m_pView->StopWindOnLettingGo();
    EXPECT_EQ(Sent(), "");
}

TEST_F(LettingGoTest, ALinkGivenUpHasHadItsOneAttempt)
{
    BlowAt20();
    theCommLink.m_fnGivenUp = [this] { m_pView->OnLinkGivenUp(); };
    Sent();
    // The instrument falls silent; Cancel on "Communications Error!".
    m_pDevice->m_fnRespond = nullptr;
    m_ui.m_anAnswers = {IDCANCEL};
    // After Cancel the link is dead, and letting go afterwards sends nothing because the link has
    // had its one attempt.
    Tick();
    ASSERT_EQ(theCommLink.m_bAlive, 0);
    ASSERT_EQ(Sent(), "SCO");
    m_pView->StopWindOnLettingGo();
    EXPECT_EQ(Sent(), "");
}

TEST_F(LettingGoTest, APortLostUnderAnOpenBoxIsOpenedAgainForStopWind)
{
    BlowAt20();
    // An exchange failed: the port is closed while "Communications Error!" is shown.
    theCommLink.m_hComm.reset();
    theCommLink.m_bAlive = 0;
    const int nOpens = m_pDevice->m_nOpens;
    // Letting go opens the port once more for Stop Wind, then leaves it closed and the link marked
    // dead, as it found them.
    m_pView->StopWindOnLettingGo();
    EXPECT_EQ(m_pDevice->m_nOpens, nOpens + 1);
    EXPECT_EQ(Sent(), "CO");
    EXPECT_EQ(theCommLink.m_hComm, nullptr);
    EXPECT_EQ(theCommLink.m_bAlive, 0);
}

TEST_F(LettingGoTest, TheAppStopsAWindStillCommandedBeforeItDropsThePort)
{
    BlowAt20();
    theApp.m_pView = m_pView.get();
    // ExitInstance stops the commanded wind before closing the port, and clears the app's view
    // pointer.
    theApp.ExitInstance();
    EXPECT_EQ(Sent(), "CO");
    EXPECT_EQ(theCommLink.m_hComm, nullptr);
    EXPECT_EQ(theApp.m_pView, nullptr);
}

} // namespace
