// The pointer over the graph in the real main window against zrv-sim: moving it, dragging a
// range and clicking read the recorded run only, so the instrument receives nothing for them,
// idle or during a run; a double-click still asks for a speed.
#include "../gui/MainFrameKeys.h"
#include "SimFrameFixture.h"

#include "app/ZRVApp.h"
#include "link/CommLink.h"
#include "qt/MainFrame.h"
#include "qt/QtUserInterface.h"
#include "qt/QtViewWidget.h"
#include "view/CZRVView.h"
#include "view/PointerWind.h"

#include <QDeadlineTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
class PointerSimTest : public CSimFrameTest
{
protected:
    void SetUp() override
    {
        if (!SetUpWithV6())
            return;
        OpenFrame();
        if (HasFatalFailure())
            return;
        m_pWnd = m_pFrame->ViewWidget();
        QApplication::processEvents();
        Received(); // the identification
    }

    // Runs the program for nMs, returning what the instrument received meanwhile.
    std::vector<std::string> RunFor(int nMs)
    {
        QDeadlineTimer deadline(nMs);
        while (!deadline.hasExpired())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        return Received();
    }
    // Runs the program until the instrument has received strCommand, at most 20 s.
    bool RunUntil(const std::string& strCommand)
    {
        QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired())
        {
            const std::vector<std::string> astr = RunFor(20);
            if (std::find(astr.begin(), astr.end(), strCommand) != astr.end())
                return true;
        }
        return false;
    }
    QPoint AtWind(double dWind) const
    {
        return {PointerXOfWind(m_pView->Graph(), dWind), m_pWnd->height() / 2};
    }
    // Moves across the plot, drags a range and clicks it away, as the window system reports it.
    void MoveDragAndClick()
    {
        for (double dWind : {5.0, 15.0, 25.0, 35.0})
            SendMouse(m_pWnd, AtWind(dWind), QEvent::MouseMove, Qt::NoButton, Qt::NoButton, 30);
        DragMouse(m_pWnd, AtWind(30.0), AtWind(10.0));
        EXPECT_TRUE(m_pView->Selection().has_value());
        ClickMouse(m_pWnd, AtWind(20.0), Qt::LeftButton);
        EXPECT_FALSE(m_pView->Selection().has_value());
    }

    CQtViewWidget* m_pWnd = nullptr;
};
} // namespace

TEST_F(PointerSimTest, MovesDragsAndClicksSendNothingIdleOrDuringARun)
{
    // Idle: nothing at all goes to the instrument, for two tick periods after the gestures.
    MoveDragAndClick();
    EXPECT_EQ(RunFor(300), std::vector<std::string>{});

    // A double-click chooses 2 mph; the ramp gets there in four ticks.
    ClickMouse(m_pWnd, AtWind(2.0), Qt::LeftButton, 2);
    ASSERT_TRUE(RunUntil("W20")) << "the double-click asked for no speed";
    RunUntil("H");

    // During the run the ticks go on polling and reading, and nothing else is sent.
    MoveDragAndClick();
    std::vector<std::string> astrDuring = RunFor(450);
    ASSERT_FALSE(astrDuring.empty()) << "the run's ticks went on";
    for (const std::string& str : astrDuring)
        EXPECT_TRUE(str == "S" || str == "H") << str;

    m_pView->OnStopWind();
    EXPECT_TRUE(RunUntil("O"));
}
