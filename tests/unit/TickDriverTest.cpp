/*
 * Tests the tick driver that shares one window timer among observers. Add registers a callback and
 * returns its id, Start and Stop switch it on and off, and Tick calls the running callbacks with
 * the time in the order they were added. The timer SAMPLE_TIMER_ID is set on each Start and killed
 * only once no observer runs. A callback may stop or remove observers, itself included, while a
 * tick is under way.
 */
#include "FakeViewWindow.h"

#include "model/WindSpeed.h"
#include "view/TickDriver.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// A driver over a fake window, with observers that write their name at each tick.
class TickDriverTest : public ::testing::Test
{
protected:
    int Add(const std::string& strName)
    {
        return m_driver.Add([this, strName](uint32_t dwNow) {
            m_strCalls += strName + "@" + std::to_string(dwNow) + " ";
        });
    }

    CFakeViewWindow m_wnd;
    // Declared before m_driver so it is initialised when the driver's initialiser reads it.
    IViewWindow* m_pWnd = &m_wnd;
    CTickDriver m_driver{m_pWnd};
    std::string m_strCalls;
};

TEST_F(TickDriverTest, RunningObserversAreCalledInTheOrderTheyWereAdded)
{
    const int nSampling = Add("sampling");
    const int nSweep = Add("sweep");
    const int nLog = Add("log");
    m_driver.Start(nLog);
    m_driver.Start(nSampling);
    m_driver.Tick(150);
    m_driver.Start(nSweep);
    m_driver.Stop(nLog);
    m_driver.Tick(300);
    EXPECT_EQ(m_strCalls, "sampling@150 log@150 sampling@300 sweep@300 ");
}

TEST_F(TickDriverTest, TheWindowsTimerRunsWhileAnyObserverDoes)
{
    const int nSampling = Add("sampling");
    const int nWait = Add("wait");
    // Each Start sets the timer with SAMPLE_PERIOD_MS, so two Starts record two periods; it is
    // killed only when the last running observer stops.
    EXPECT_FALSE(m_wnd.IsTimerRunning(SAMPLE_TIMER_ID));
    m_driver.Start(nSampling);
    m_driver.Start(nWait);
    EXPECT_EQ(m_wnd.m_anPeriods, (std::vector<int>{SAMPLE_PERIOD_MS, SAMPLE_PERIOD_MS}));
    m_driver.Stop(nSampling);
    EXPECT_TRUE(m_wnd.IsTimerRunning(SAMPLE_TIMER_ID)) << "the wait still needs the tick";
    m_driver.Stop(nWait);
    EXPECT_FALSE(m_wnd.IsTimerRunning(SAMPLE_TIMER_ID));
    // Stopping an observer that is already stopped must not kill the timer a second time.
    m_driver.Stop(nWait);
    EXPECT_EQ(m_wnd.m_anKilled, (std::vector<int>{SAMPLE_TIMER_ID})) << "stopped once";
}

TEST_F(TickDriverTest, AnObserverMayStopOrRemoveItselfAndOthersDuringATick)
{
    int nSecond = 0;
    const int nFirst = m_driver.Add([&](uint32_t) {
        m_strCalls += "first ";
        m_driver.Stop(nSecond);
    });
    nSecond = Add("second");
    // Set to zero before Add so the lambda, which captures it by reference, reads the id Add
    // returns when it runs.
    int nThird = 0;
    nThird = m_driver.Add([&](uint32_t) {
        m_strCalls += "third ";
        m_driver.Remove(nThird);
    });
    for (int nId : {nFirst, nSecond, nThird})
        m_driver.Start(nId);
    m_driver.Tick(1);
    m_driver.Tick(2);
    // Tick 1: first stops second, so second is skipped; third runs and removes itself. Tick 2:
    // only first is left.
    EXPECT_EQ(m_strCalls, "first third first ");
    EXPECT_FALSE(m_driver.IsRunning(nThird));
}

} // namespace
