// The wind the program did not command, in the real program started against zrv-sim: wind
// found running once the splash has gone is stopped and the status line says so; a link the
// user gives up on gets one attempt at Stop Wind, and the status line says the wind's state is
// no longer known.
#include "StartedProgram.h"

#include "qt/MainFrame.h"

#include <algorithm>
#include <csignal>
#include <vector>

namespace
{
const std::string kLeftRunningText =
    "The wind was running when the program started; it has been stopped.";
const std::string kLinkLostText = "Communications lost: the wind's state is unknown";

class FanLeftBlowingTest : public CStartedProgramTest
{
protected:
    // What a program that ended without stopping the wind left behind: 20 mph.
    void LeaveTheWindRunning()
    {
        char achReply[8] = {};
        ASSERT_EQ(theCommLink.SendCommand("W200\r", achReply, 1, 0), 1);
        m_nBefore = ReceivedBytes().size();
    }
    // Runs the program until its status line shows strText; that text.
    std::string RunUntilTheStatusLineSays(const std::string& strText)
    {
        QDeadlineTimer deadline(10000);
        while (StatusLine() != strText && !deadline.hasExpired())
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        return StatusLine();
    }
    std::string StatusLine() const { return m_ui.MainWindow()->MessageText().toStdString(); }
    // The commands the instrument received since the wind was left running.
    std::vector<std::string> CommandsSince() const
    {
        return Commands(ReceivedBytes().substr(m_nBefore));
    }

    size_t m_nBefore = 0;
};

// The status asked, Stop Wind, then polls only (the last one said stopped).
void ExpectStatusStopAndPolls(std::vector<std::string> astrCommands)
{
    ASSERT_GE(astrCommands.size(), 4u);
    EXPECT_EQ(astrCommands[0], "S");
    const auto itStop = std::find(astrCommands.begin(), astrCommands.end(), "C");
    ASSERT_NE(itStop, astrCommands.end());
    EXPECT_EQ(std::count(astrCommands.begin(), itStop, "S"), itStop - astrCommands.begin());
    ASSERT_GE(astrCommands.end() - itStop, 3);
    EXPECT_EQ(*(itStop + 1), "O");
    EXPECT_EQ(std::count(itStop + 2, astrCommands.end(), "S"), astrCommands.end() - itStop - 2);
}
} // namespace

TEST_F(FanLeftBlowingTest, WindFoundRunningAfterTheSplashIsStoppedAndTheStatusLineSaysSo)
{
    ASSERT_NO_FATAL_FAILURE(LeaveTheWindRunning());
    RunPastTheSplashTime();
    EXPECT_EQ(RunUntilTheStatusLineSays(kLeftRunningText), kLeftRunningText);
    std::vector<std::string> astrCommands = CommandsSince();
    ASSERT_FALSE(astrCommands.empty());
    EXPECT_EQ(astrCommands.front(), "C") << "the splash's clear first";
    ExpectStatusStopAndPolls({astrCommands.begin() + 1, astrCommands.end()});
}

TEST_F(FanLeftBlowingTest, AKeyThatRemovesTheSplashHasTheWindLookedAtFirst)
{
    ASSERT_NO_FATAL_FAILURE(LeaveTheWindRunning());
    PressKey(Qt::Key_Q);
    EXPECT_EQ(RunUntilTheStatusLineSays(kLeftRunningText), kLeftRunningText);
    ExpectStatusStopAndPolls(CommandsSince());
}

TEST_F(FanLeftBlowingTest, WindAtRestIsLeftAloneAfterTheSplash)
{
    RunPastTheSplashTime();
    EXPECT_EQ(ReceivedUpToAStatusPoll(), "VVCSS") << "identified, the clear, the status asked";
    EXPECT_NE(StatusLine(), kLeftRunningText);
}

TEST_F(FanLeftBlowingTest, CancelOnALostLinkTriesStopWindOnceAndSaysTheWindsStateIsUnknown)
{
    RunPastTheSplashTime();
    PressKey(Qt::Key_PageUp);
    QDeadlineTimer deadline(10000);
    while (ReceivedBytes().find("W5\r") == std::string::npos && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_NE(ReceivedBytes().find("W5\r"), std::string::npos) << "the wind did not start";
    m_sim.Signal(SIGUSR1); // silent from now on
    ASSERT_TRUE(m_sim.WaitForOutput(QStringLiteral("silent")));

    WhenCommunicationsError(QMessageBox::Cancel, [this] { m_nBefore = ReceivedBytes().size(); });
    EXPECT_EQ(RunUntilTheStatusLineSays(kLinkLostText), kLinkLostText);
    ASSERT_TRUE(m_bCommErrorBox);
    // Whatever the sampling timer would have done meanwhile.
    QDeadlineTimer quiet(1000);
    while (!quiet.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(CommandsSince(), (std::vector<std::string>{"C", "O"}));
    EXPECT_EQ(theCommLink.m_bAlive, 0);
    EXPECT_EQ(StatusLine(), kLinkLostText);
}
