// View, Time Plot: opened from the real menu with keys as the window system delivers them, it
// shows the tick log and follows it as ticks add rows.
#include "LinkedFrameFixture.h"

#include "base/CommandIds.h"
#include "model/WindSpeed.h"
#include "qt/TimePlotWindow.h"
#include "view/CZRVView.h"
#include "view/ResultWindows.h"
#include "view/SeriesColours.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace
{

class TimePlotTest : public CLinkedFrameTest<CZRVView>
{
protected:
    void SetUp() override
    {
        CLinkedFrameTest::SetUp();
        g_pResultWindows = &m_ui;
    }
    void TearDown() override
    {
        g_pResultWindows = nullptr;
        CLinkedFrameTest::TearDown();
    }
    // Ticks of the view's timer with the wind asked for: each samples and logs a row.
    void Ticks(int nTicks)
    {
        for (int i = 0; i < nTicks; ++i)
        {
            m_clock.Advance(SAMPLE_PERIOD_MS);
            m_pView->OnTimer(SAMPLE_TIMER_ID);
        }
    }
    // Pixels of the lift curve's colour in the picture.
    static int LiftPixels(const QImage& image)
    {
        const COLORREF cr = SERIES_COLOURS[0].m_crRun;
        const QRgb rgb = qRgb(GetRValue(cr), GetGValue(cr), GetBValue(cr));
        int nCount = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                nCount += image.pixel(x, y) == rgb ? 1 : 0;
        return nCount;
    }
};

TEST_F(TimePlotTest, ViewTimePlotOpensFromTheMenuAndFollowsTheLog)
{
    m_pFrame->m_fnCommand = [this](int nId) { m_pFrame->OnCommand(nId); };
    m_pDevice->m_fnRespond = CFakeInstrument{.m_strReading = "10.0,0.300,0.500"};
    m_pView->StartSampling();
    Ticks(20);
    ASSERT_EQ(m_pView->TickLog().Size(), 20u);

    // Alt+V opens the View menu at its first item, "&Toolbar"; T, shared by "&Toolbar",
    // "Data &Table" and "&Time Plot", moves on to the next of them, and Enter runs it.
    ASSERT_TRUE(Activate(m_pFrame.get()));
    TypeKey(m_pFrame.get(), Qt::Key_V, Qt::AltModifier);
    QMenu* pView = m_pFrame->menuBar()->actions()[4]->menu();
    ASSERT_TRUE(pView->isVisible());
    EXPECT_EQ(m_pFrame->CommandAction(ID_VIEW_TIME_PLOT)->text(), "&Time Plot");
    TypeKey(pView, Qt::Key_T);
    TypeKey(pView, Qt::Key_T);
    EXPECT_EQ(pView->activeAction(), m_pFrame->CommandAction(ID_VIEW_TIME_PLOT));
    TypeKey(pView, Qt::Key_Return);
    QApplication::processEvents();
    CTimePlotWindow* pPlot = m_ui.TimePlotWindow();
    ASSERT_NE(pPlot, nullptr);
    ASSERT_TRUE(pPlot->isVisible());
    EXPECT_EQ(pPlot->windowTitle(), "Time Plot");
    const int nBefore = LiftPixels(pPlot->grab().toImage());
    EXPECT_GT(nBefore, 0) << "the lift curve is drawn";

    // More ticks: the window draws again at its next look, with the longer curve.
    Ticks(40);
    QDeadlineTimer deadline(5000);
    while (LiftPixels(pPlot->grab().toImage()) == nBefore && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_NE(LiftPixels(pPlot->grab().toImage()), nBefore);
    EXPECT_EQ(pPlot->grab().toImage().convertToFormat(QImage::Format_RGB32),
              pPlot->Picture().convertToFormat(QImage::Format_RGB32));
}

} // namespace
