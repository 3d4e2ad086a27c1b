// Selecting a wind range on the graph with the mouse, through the real main window and the
// real view, with input as the window system delivers it.
#include "FakeClock.h"
#include "FakeProfile.h"
#include "FakeSerial.h"
#include "LinkedFrameFixture.h"
#include "MainFrameKeys.h"

#include "app/ZRVApp.h"
#include "base/CommandIds.h"
#include "link/CommLink.h"
#include "model/WindSpeed.h"
#include "platform/Platform.h"
#include "qt/MainFrame.h"
#include "qt/QtUserInterface.h"
#include "qt/QtViewWidget.h"
#include "view/CZRVView.h"
#include "view/PointerWind.h"

#include <QAction>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QDockWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace
{
// The real view with its graph reachable.
class CSelectingView : public CZRVView
{
public:
    // Returns the view itself as its xygraph base, so the tests can map a pointer's x to wind with
    // WindAtPointer and read graph state such as m_dTargetSpeed.
    const xygraph& GraphPart() const { return *this; }
};

// Drags and clicks on the real frame's view widget.
class GraphSelectionTest : public CLinkedFrameTest<CSelectingView>
{
protected:
    void SetUp() override
    {
        // The base SetUp builds the frame with ASSERTs; returning on a fatal failure keeps
        // m_pFrame, which may still be null, from being dereferenced.
        CLinkedFrameTest::SetUp();
        if (HasFatalFailure())
            return;
        m_pWnd = m_pFrame->ViewWidget();
        // Lets pending show and layout events run before any test reads the widget's width and
        // height through AtWidth.
        QApplication::processEvents();
    }

    // DragMouse sends a press, four moves 20 ms apart and a release, so the view gets the same
    // press, move and release sequence a real drag produces.
    void Drag(QPoint ptFrom, QPoint ptTo) { DragMouse(m_pWnd, ptFrom, ptTo); }
    // Only the x coordinate is passed: the wind under the pointer depends on the horizontal
    // position alone.
    double WindAt(QPoint pt) const { return WindAtPointer(m_pView->GraphPart(), pt.x()); }
    QPoint AtWidth(double dFraction) const
    {
        // The point sits at the vertical middle and int() truncates x; for example, a width of 800
        // and a fraction of 0.6 give x = 480.
        return {int(m_pWnd->width() * dFraction), m_pWnd->height() / 2};
    }

    CQtViewWidget* m_pWnd = nullptr;
};
} // namespace

TEST_F(GraphSelectionTest, ADragSelectsTheRangeUnderThePointerAndAClickClearsIt)
{
    // The drag runs right to left, so the selection is expected with m_dFrom at the left end
    // (ptTo) and m_dTo at the right end (ptFrom), whichever way the pointer went.
    const QPoint ptFrom = AtWidth(0.6);
    const QPoint ptTo = AtWidth(0.3);
    Drag(ptFrom, ptTo);
    ASSERT_TRUE(m_pView->Selection().has_value());
    EXPECT_EQ(m_pView->Selection()->m_dFrom, WindAt(ptTo));
    EXPECT_EQ(m_pView->Selection()->m_dTo, WindAt(ptFrom));
    EXPECT_FALSE(m_pView->IsSampling()) << "a drag is no speed request";

    // A plain click anywhere on the graph clears the selection and still starts no sampling.
    ClickMouse(m_pWnd, AtWidth(0.5), Qt::LeftButton);
    EXPECT_FALSE(m_pView->Selection().has_value());
    EXPECT_FALSE(m_pView->IsSampling());
    EXPECT_EQ(m_pDevice->TakeWritten(), "") << "neither drag nor click talks to the instrument";
}

TEST_F(GraphSelectionTest, AMoveOfAFewPixelsIsStillAClick)
{
    Drag(AtWidth(0.6), AtWidth(0.3));
    ASSERT_TRUE(m_pView->Selection().has_value());
    // A move one pixel short of DRAG_DISTANCE stays below the drag threshold, so this release
    // counts as a click and clears the selection made just before.
    Drag(AtWidth(0.5), AtWidth(0.5) + QPoint(DRAG_DISTANCE - 1, 0));
    EXPECT_FALSE(m_pView->Selection().has_value());
}

TEST_F(GraphSelectionTest, ViewClearSelectionClearsIt)
{
    Drag(AtWidth(0.3), AtWidth(0.6));
    ASSERT_TRUE(m_pView->Selection().has_value());
    // The command is looked up by id in the frame's action table, and its text is checked so the
    // action triggered is the one the menu shows.
    QAction* pAction = m_pFrame->CommandAction(ID_VIEW_CLEAR_SELECTION);
    ASSERT_NE(pAction, nullptr);
    EXPECT_EQ(pAction->text(), "Clear Selection");
    pAction->trigger();
    EXPECT_FALSE(m_pView->Selection().has_value());
}

TEST_F(GraphSelectionTest, ADoubleClickStillChoosesASpeedAndSelectsNothing)
{
    const QPoint ptMiddle = AtWidth(0.5);
    // Two press and release pairs only 1 ms apart make Qt deliver the second press as a
    // double-click.
    ClickMouse(m_pWnd, ptMiddle, Qt::LeftButton, 2);
    EXPECT_TRUE(m_pView->IsSampling());
    // The expected target is the wind under the pointer converted from display units to mph, then
    // limited with 80.0 as the limit.
    EXPECT_EQ(m_pView->GraphPart().m_dTargetSpeed,
              LimitRequestedSpeed(DisplaySpeedToMph(WindAt(ptMiddle), 1), 80.0));
    EXPECT_FALSE(m_pView->Selection().has_value());
}

TEST_F(GraphSelectionTest, APressRightAfterADragIsNoDoubleClick)
{
    // Back where the drag began, at once: the window system makes it a double-click.
    const QPoint ptFrom = AtWidth(0.5);
    // The drag's press is at t and its release at t + 100 ms; this press comes 20 ms later, at the
    // drag's starting point, within double-click reach of that press.
    Drag(ptFrom, AtWidth(0.7));
    SendMouse(m_pWnd, ptFrom, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, 20);
    SendMouse(m_pWnd, ptFrom, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, 20);
    EXPECT_FALSE(m_pView->IsSampling()) << "no speed was chosen";
    EXPECT_FALSE(m_pView->Selection().has_value()) << "it was a click";
    EXPECT_EQ(m_pDevice->TakeWritten(), "");
}

TEST_F(GraphSelectionTest, TheBandLeavesNoTraceWhileRecordingGoesOn)
{
    // Each call records one sample through a fresh client DC, which draws the sample into the
    // widget's picture.
    auto fnRecord = [this](double dWind) {
        auto pDC = m_pWnd->GetClientDC();
        m_pView->RecordSample(pDC.get(), 0.5, 0.25, dWind, SAMPLE_RECORD);
    };
    // What the window shows: its picture, one to one, and anything drawn over it.
    auto fnShown = [this] {
        // The grab is converted to the picture's format so the shown pixels and m_pWnd->Image()
        // compare exactly.
        return m_pWnd->grab().toImage().convertToFormat(m_pWnd->Image().format());
    };
    fnRecord(10.0);
    QApplication::processEvents();
    const QImage imageBefore = m_pWnd->Image().copy();
    // With no band yet, the widget shows its picture unchanged, which the rest of the test relies
    // on as its baseline.
    ASSERT_EQ(fnShown(), imageBefore);

    Drag(AtWidth(0.2), AtWidth(0.7));
    ASSERT_TRUE(m_pView->Selection().has_value());
    EXPECT_NE(fnShown(), imageBefore) << "the band is shown";
    // The band is painted over the widget at display time only; the backing picture is left byte
    // for byte as it was.
    EXPECT_EQ(m_pWnd->Image(), imageBefore) << "but never drawn into the picture";
    ClickMouse(m_pWnd, AtWidth(0.5), Qt::LeftButton);
    ASSERT_FALSE(m_pView->Selection().has_value());
    // Clearing the selection restores the screen exactly, with no band pixels left behind.
    EXPECT_EQ(fnShown(), imageBefore);

    // Samples under the band draw their exclusive-or stretches into the picture as ever.
    Drag(AtWidth(0.2), AtWidth(0.7));
    fnRecord(20.0);
    fnRecord(30.0);
    const QImage imageRecorded = m_pWnd->Image().copy();
    EXPECT_NE(imageRecorded, imageBefore);
    ClickMouse(m_pWnd, AtWidth(0.5), Qt::LeftButton);
    // After the click, the screen equals the picture with the two new samples, so the band is
    // erased without erasing what was recorded under it.
    EXPECT_EQ(fnShown(), imageRecorded);
    EXPECT_EQ(m_pDevice->TakeWritten(), "");
}

TEST_F(GraphSelectionTest, ViewAnalysisShowsThePanelOfTheSelectionAndCopiesItsText)
{
    for (double dWind : {10.0, 20.0, 30.0, 40.0})
    {
        auto pDC = m_pWnd->GetClientDC();
        // Lift and drag grow with the square of the wind; at 20 mph, for example, lift is 0.4 and
        // drag is 0.08.
        m_pView->RecordSample(pDC.get(), 0.001 * dWind * dWind, 0.0002 * dWind * dWind, dWind,
                              SAMPLE_RECORD);
    }
    QAction* pSwitch = m_pFrame->CommandAction(ID_VIEW_ANALYSIS);
    ASSERT_NE(pSwitch, nullptr);
    EXPECT_EQ(pSwitch->text(), "&Analysis");
    // ID_VIEW_ANALYSIS toggles the dock together with its check mark; the second trigger further
    // down hides it again.
    pSwitch->trigger();
    QDockWidget* pDock = m_pFrame->AnalysisDock();
    ASSERT_TRUE(pDock->isVisible());
    EXPECT_TRUE(pSwitch->isChecked());
    auto* pText = pDock->findChild<QPlainTextEdit*>();
    ASSERT_NE(pText, nullptr);
    EXPECT_EQ(pText->toPlainText().toStdString(), m_pView->AnalysisText());
    // With no selection, the panel reports the whole axis as its range.
    EXPECT_TRUE(pText->toPlainText().contains("Range: 0 mph to 140 mph"));

    // A selection made with the mouse reaches the panel at the next tick of the view's timer.
    Drag(AtWidth(0.2), AtWidth(0.5));
    ASSERT_TRUE(m_pView->Selection().has_value());
    // Waits up to 5 s, handling events in 20 ms slices, until the range line shows the selection's
    // start; the view's timer tick, not the drag, updates the panel.
    QDeadlineTimer deadline(5000);
    while (!pText->toPlainText().contains("Range: 1") && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    EXPECT_EQ(pText->toPlainText().toStdString(), m_pView->AnalysisText());

    auto* pCopy = pDock->findChild<QPushButton*>(QStringLiteral("copy"));
    ASSERT_NE(pCopy, nullptr);
    // Clearing the clipboard first means a stale clipboard text cannot pass the comparison.
    QGuiApplication::clipboard()->clear();
    ClickMouse(pCopy, pCopy->rect().center(), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), pText->toPlainText());

    pSwitch->trigger();
    EXPECT_FALSE(pDock->isVisible());
    EXPECT_FALSE(pSwitch->isChecked());
    EXPECT_EQ(m_pDevice->TakeWritten(), "");
}
