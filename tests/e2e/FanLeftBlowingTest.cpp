// The wind the program did not command, in the real program started against zrv-sim: wind
// found running once the splash has gone is stopped and the status line says so.
#include "StartedProgram.h"

#include "qt/MainFrame.h"

#include <algorithm>
#include <vector>

namespace
{
const std::string kLeftRunningText =
    "The wind was running when the program started; it has been stopped.";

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
