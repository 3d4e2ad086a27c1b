// Ending the program: the wind is brought to rest first, by the same exchanges as Stop Wind,
// without a box nobody may be there to answer; the exit status says how the program ended.
#include "RunViewFixture.h"

#include "app/ProgramExit.h"

#include <csignal>

namespace
{

class ProgramExitTest : public RunViewTest
{
protected:
    // Ticks the wait until it is over; the number of ticks it took (0: not over in 200).
    int TickUntilOver()
    {
        // Each tick moves the fake clock on one sampling period before asking the exit whether its
        // wait is over, so a result of n means n periods have passed.
        for (int nTicks = 1; nTicks <= 200; ++nTicks)
        {
            m_clock.Advance(SAMPLE_PERIOD_MS);
            if (m_exit.Tick(m_clock.GetTickCount()))
                return nTicks;
        }
        return 0;
    }

    // Shared by the fixture's tests, so state set by OnClose carries into the Ticks that follow.
    CProgramExit m_exit;
};

// The wind's status, target, ramp and return-to-zero flag, and whether the view should count the
// wind as moving.
struct CMovingCase
{
    const char* m_pszName;
    bool m_bRunning;
    double m_dTarget;
    double m_dRamp;
    int m_bReturnToZero;
    bool m_bMoving;
};

class WindMovingTest : public ProgramExitTest, public ::testing::WithParamInterface<CMovingCase>
{
};

TEST_P(WindMovingTest, TheWindIsStoppedWhenItRunsOrRamps)
{
    const CMovingCase& testCase = GetParam();
    SetWindRunning(testCase.m_bRunning);
    Graph().m_dTargetSpeed = testCase.m_dTarget;
    Graph().m_dRampSpeed = testCase.m_dRamp;
    theCommLink.m_bReturnToZero = testCase.m_bReturnToZero;
    // Any one of the four conditions on its own counts as moving.
    EXPECT_EQ(CWindShutdown::WindIsMoving(*m_pView), testCase.m_bMoving);
    const EExitStep eStep = m_exit.OnClose(m_pView.get(), m_clock.GetTickCount());
    EXPECT_EQ(eStep, testCase.m_bMoving ? EExitStep::Wait : EExitStep::Exit);
    // Moving: the close sends the Stop Wind exchanges and waits. At rest: it only polls with "S"
    // and exits.
    EXPECT_EQ(Sent(), testCase.m_bMoving ? "CO" : "S") << "at rest: the instrument is asked";
}

INSTANTIATE_TEST_SUITE_P(States, WindMovingTest,
                         ::testing::Values(CMovingCase{"StatusSaysRunning", true, 0, 0, 0, true},
                                           CMovingCase{"TargetAboveZero", false, 0.5, 0, 0, true},
                                           CMovingCase{"RampAboveZero", false, 0, 0.5, 0, true},
                                           CMovingCase{"StillReturningToZero", false, 0, 0, 1,
                                                       true},
                                           CMovingCase{"AtRest", false, 0, 0, 0, false}),
                         [](const auto& info) { return std::string(info.param.m_pszName); });

TEST_F(ProgramExitTest, WindTheProgramHasNotHeardOfIsAskedForAndStopped)
{
    // Start-up has not yet asked; the instrument's wind runs.
    m_instrument.m_nStatus = 0;
    ASSERT_EQ(theCommLink.m_bRunning, 0);
    // Although m_bRunning is 0, the signal polls first, learns that the wind runs, stops it, and
    // waits.
    EXPECT_EQ(m_exit.OnSignal(SIGTERM, m_pView.get(), m_clock.GetTickCount()), EExitStep::Wait);
    EXPECT_EQ(Sent(), "SCO");
}

TEST_F(ProgramExitTest, CloseStopsTheWindAndPollsUntilTheInstrumentSaysStopped)
{
    BlowAt20();
    // BlowAt20 leaves the wind blowing, so the close has to stop it and returns Wait, not Exit.
    ASSERT_EQ(m_exit.OnClose(m_pView.get(), m_clock.GetTickCount()), EExitStep::Wait);
    EXPECT_EQ(Sent(), "CO");
    EXPECT_EQ(m_wnd.m_astrStatus.back(), "Returning Wind speed to Zero");
    EXPECT_FALSE(TimerRunning()) << "the sampling tick must not ramp the wind up again";
    EXPECT_EQ(Graph().m_dTargetSpeed, 0.0);

    // Three polls still report the wind running, the fourth reports it stopped.
    int nPolls = 0;
    m_pDevice->m_fnRespond = [&](const std::string& strRequest) {
        EXPECT_EQ(strRequest, "S");
        // Only the fourth reply ends the wait, so it takes four ticks and four "S" polls.
        return std::string(++nPolls < 4 ? "0\r" : "2\r");
    };
    EXPECT_EQ(TickUntilOver(), 4);
    EXPECT_EQ(Sent(), "SSSS");
    // A close ends with status 0, unlike a signal, which gives 128 plus its number.
    EXPECT_EQ(m_exit.ExitCode(), 0);
    EXPECT_TRUE(m_ui.m_aBoxes.empty());
}

TEST_F(ProgramExitTest, AWindAskedForDuringTheWaitIsStoppedAgain)
{
    BlowAt20();
    ASSERT_EQ(m_exit.OnClose(m_pView.get(), m_clock.GetTickCount()), EExitStep::Wait);
    Sent();
    // Between two ticks of the wait the wind has stopped, and the window still takes
    // commands: Stop Wind ends the watch, Page Up asks for wind again.
    SetWindRunning(false);
    m_pView->OnStopWind();
    m_pView->OnWindUp5();
    ASSERT_GT(Graph().m_dTargetSpeed, 0.0);
    Sent();
    m_clock.Advance(SAMPLE_PERIOD_MS);
    // The next tick finds a target above zero again, stops it once more, and only then ends the
    // wait.
    EXPECT_TRUE(m_exit.Tick(m_clock.GetTickCount()));
    EXPECT_EQ(Sent(), "COS") << "stopped again before the program lets go";
    EXPECT_EQ(Graph().m_dTargetSpeed, 0.0);
    EXPECT_FALSE(TimerRunning());
    // The second stop sets return-to-zero again.
    EXPECT_EQ(theCommLink.m_bReturnToZero, 1);
}

TEST_F(ProgramExitTest, OnceDecidedALaterCloseDoesNotAskAgain)
{
    Record(10.0);
    m_ui.m_anAnswers = {IDNO};
    // IDNO declines to save the recorded run. The decision is kept, so the second close exits
    // without a second box.
    EXPECT_EQ(m_exit.OnClose(m_pView.get(), m_clock.GetTickCount()), EExitStep::Exit);
    // Qt closes the windows once more as the loop ends.
    EXPECT_EQ(m_exit.OnClose(m_pView.get(), m_clock.GetTickCount()), EExitStep::Exit);
    EXPECT_EQ(m_ui.m_aBoxes.size(), 1u);
}

TEST_F(ProgramExitTest, TheWaitEndsAfterFifteenSecondsWhateverTheInstrumentSays)
{
    BlowAt20();
    ASSERT_EQ(m_exit.OnClose(m_pView.get(), m_clock.GetTickCount()), EExitStep::Wait);
    m_instrument.m_nStatus = 0; // never stops
    const int nTicks = TickUntilOver();
    // The wait ends after SHUTDOWN_WAIT_MS divided by the tick period, even though every poll
    // still reports the wind running.
    EXPECT_EQ(nTicks, static_cast<int>(SHUTDOWN_WAIT_MS / SAMPLE_PERIOD_MS));
}

TEST_F(ProgramExitTest, ASilentInstrumentEndsTheWaitWithoutAskingAnything)
{
    BlowAt20();
    m_pDevice->m_fnRespond = nullptr;
    // "C" needs no reply; "O" times out: nothing to wait for.
    EXPECT_EQ(m_exit.OnSignal(SIGTERM, m_pView.get(), m_clock.GetTickCount()), EExitStep::Exit);
    EXPECT_EQ(Sent(), "CO");
    EXPECT_EQ(m_exit.ExitCode(), 128 + SIGTERM);
    EXPECT_TRUE(m_ui.m_aBoxes.empty());
}

TEST_F(ProgramExitTest, AnInstrumentFallingSilentDuringTheWaitEndsIt)
{
    BlowAt20();
    ASSERT_EQ(m_exit.OnClose(m_pView.get(), m_clock.GetTickCount()), EExitStep::Wait);
    m_pDevice->m_fnRespond = nullptr;
    // The first poll gets no reply, which ends the wait at once without an error box.
    EXPECT_EQ(TickUntilOver(), 1);
    EXPECT_TRUE(m_ui.m_aBoxes.empty());
}

TEST_F(ProgramExitTest, DisabledCommunicationsExitAtOnce)
{
    BlowAt20();
    theCommLink.m_bAlive = 0;
    // With the link marked dead, nothing is sent and the close exits at once.
    EXPECT_EQ(m_exit.OnClose(m_pView.get(), m_clock.GetTickCount()), EExitStep::Exit);
    EXPECT_EQ(Sent(), "");
}

TEST_F(ProgramExitTest, SignalsGiveTheirStatusAndASecondInterruptEndsTheWait)
{
    struct CCase
    {
        int m_nFirst;
        int m_nSecond;
        EExitStep m_eSecondStep;
        int m_nStatus;
    };
    // After a first signal, a second SIGTERM or SIGINT ends the wait and its number sets the
    // status. A SIGHUP after SIGINT leaves both the wait and the status as they were.
    for (const CCase& testCase : {CCase{SIGTERM, SIGTERM, EExitStep::Exit, 128 + SIGTERM},
                                  CCase{SIGTERM, SIGINT, EExitStep::Exit, 128 + SIGINT},
                                  CCase{SIGINT, SIGHUP, EExitStep::Stay, 128 + SIGINT},
                                  CCase{SIGHUP, SIGINT, EExitStep::Exit, 128 + SIGINT}})
    {
        // The trace packs both signals into one number: with Linux numbering, SIGTERM then SIGINT
        // is 15 * 100 + 2 = 1502.
        SCOPED_TRACE(testCase.m_nFirst * 100 + testCase.m_nSecond);
        // A new exit object for each case, so no decision from an earlier case carries over.
        CProgramExit exit;
        BlowAt20();
        ASSERT_EQ(exit.OnSignal(testCase.m_nFirst, m_pView.get(), m_clock.GetTickCount()),
                  EExitStep::Wait);
        EXPECT_EQ(exit.ExitCode(), 128 + testCase.m_nFirst);
        EXPECT_EQ(exit.OnSignal(testCase.m_nSecond, m_pView.get(), m_clock.GetTickCount()),
                  testCase.m_eSecondStep);
        EXPECT_EQ(exit.ExitCode(), testCase.m_nStatus);
        // A close during the wait changes nothing.
        EXPECT_EQ(exit.OnClose(m_pView.get(), m_clock.GetTickCount()), EExitStep::Stay);
        // Only the first signal's stop exchanges go out; the second signal and the close send
        // nothing.
        EXPECT_EQ(Sent(), "CO");
    }
}

TEST_F(ProgramExitTest, TheSessionsEndStopsTheWindWithStatusZeroAndNoQuestion)
{
    BlowAt20();
    Record(10.0);
    // Once the session is ending, a close waits for the wind without asking to save. The session's
    // end itself stays until the wait is over.
    m_exit.OnSessionEnding(m_pView.get());
    EXPECT_EQ(m_exit.OnClose(m_pView.get(), m_clock.GetTickCount()), EExitStep::Wait);
    EXPECT_EQ(m_exit.OnSessionEnd(m_pView.get(), m_clock.GetTickCount()), EExitStep::Stay);
    EXPECT_EQ(m_exit.ExitCode(), 0);
    EXPECT_TRUE(m_ui.m_aBoxes.empty()) << "an unsaved run does not hold up the session's end";
}

} // namespace
