// The data table beside the graph, through the real main window, the real view and the real
// table, with input as the window system delivers it.
#include "LinkedFrameFixture.h"
#include "MainFrameKeys.h"

#include "base/CommandIds.h"
#include "qt/DataTableDock.h"
#include "qt/QtViewWidget.h"
#include "view/CZRVView.h"
#include "view/PointerWind.h"

#include <QAction>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
// The real view with its graph reachable.
class CTabledView : public CZRVView
{
public:
    // Hands out the view as its xygraph base, so a test can map a pixel column to a wind with
    // WindAtPointer exactly as the view does.
    const xygraph& GraphPart() const { return *this; }
};

// Rows at 10 to 50 mph (lift 0.5, drag 0.25 lbs) and View, Data Table chosen.
class DataTableDockTest : public CLinkedFrameTest<CTabledView>
{
protected:
    // Records five samples before opening the table, so the model already holds five rows when the
    // dock is built; the text and checked state of the action confirm it was the menu command that
    // showed the dock.
    void SetUp() override
    {
        CLinkedFrameTest::SetUp();
        // After a fatal failure in the base setup the frame and view cannot be relied on, so
        // nothing more is done.
        if (HasFatalFailure())
            return;
        for (double dWind : {10.0, 20.0, 30.0, 40.0, 50.0})
            Record(dWind);
        QAction* pSwitch = m_pFrame->CommandAction(ID_VIEW_DATA_TABLE);
        ASSERT_NE(pSwitch, nullptr);
        ASSERT_EQ(pSwitch->text(), "Data &Table");
        pSwitch->trigger();
        ASSERT_TRUE(m_pFrame->DataTableDock()->isVisible());
        ASSERT_TRUE(pSwitch->isChecked());
        m_pTable = m_pFrame->DataTableDock()->Table();
        // Lets queued events run so the table has picked up the recorded rows before they are
        // counted.
        QApplication::processEvents();
        ASSERT_EQ(m_pTable->model()->rowCount(), 5);
    }
    void TearDown() override
    {
        if (m_pDevice != nullptr)
        {
            EXPECT_EQ(m_pDevice->TakeWritten(), "") << "the table never talks to the instrument";
        }
        CLinkedFrameTest::TearDown();
    }

    void Record(double dWind)
    {
        // The client DC stays owned by pDC and lives until this function returns, which covers the
        // RecordSample call.
        auto pDC = m_pFrame->ViewWidget()->GetClientDC();
        // Lift and drag are the same for every sample, so only the wind tells rows apart: row n
        // holds 10 * (n + 1) mph, e.g. row 3 is 40 mph.
        m_pView->RecordSample(pDC.get(), 0.5, 0.25, dWind, SAMPLE_RECORD);
    }
    // A click on a row of the table, where the user sees it.
    void ClickRow(int nRow, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Column 1 of the row, at the centre of its visible rectangle; visualRect is in viewport
        // coordinates, so the click goes to the viewport.
        const QRect rc = m_pTable->visualRect(m_pTable->model()->index(nRow, 1));
        ClickMouse(m_pTable->viewport(), rc.center(), Qt::LeftButton, 1, modifiers);
    }
    std::vector<int> SelectedRows() const
    {
        std::vector<int> anRows;
        for (const QModelIndex& index : m_pTable->selectionModel()->selectedRows())
            anRows.push_back(index.row());
        // Sorted, because selectedRows returns rows in selection order rather than in row order.
        std::sort(anRows.begin(), anRows.end());
        return anRows;
    }
    // A left-button drag across the graph.
    void DragOnGraph(double dFromFraction, double dToFraction)
    {
        QWidget* pGraph = m_pFrame->ViewWidget();
        // The drag runs across the vertical middle; e.g. on an 800-pixel-wide graph, fractions 0.2
        // and 0.5 start at x = 160 and end at x = 400.
        const QPoint ptFrom(int(pGraph->width() * dFromFraction), pGraph->height() / 2);
        const QPoint ptTo(int(pGraph->width() * dToFraction), pGraph->height() / 2);
        // Moves the fixture's mouse clock well on, so this press is timed apart from any earlier
        // input.
        MouseClock() += 100000;
        SendMouse(pGraph, ptFrom, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
        // A move to the midpoint and then one to the end, with the button held, so the view
        // receives a drag and not a plain click.
        SendMouse(pGraph, (ptFrom + ptTo) / 2, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, 20);
        SendMouse(pGraph, ptTo, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, 20);
        SendMouse(pGraph, ptTo, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, 20);
    }

    // Set in SetUp once the dock is shown.
    QTableView* m_pTable = nullptr;
};
} // namespace

TEST_F(DataTableDockTest, ClickedRowsSelectTheirWindsOnTheGraph)
{
    // Row 1 is 20 mph, so a single row gives a range of zero width.
    ClickRow(1);
    ASSERT_TRUE(m_pView->Selection().has_value());
    EXPECT_EQ(*m_pView->Selection(), (CWindRange{20.0, 20.0}));
    // Shift extends the selection from row 1 to row 3, which is 20 to 40 mph and covers rows 1, 2
    // and 3.
    ClickRow(3, Qt::ShiftModifier);
    ASSERT_TRUE(m_pView->Selection().has_value());
    EXPECT_EQ(*m_pView->Selection(), (CWindRange{20.0, 40.0}));
    EXPECT_TRUE(m_pView->SelectionBand().has_value()) << "the band is shown on the graph";
    EXPECT_EQ(SelectedRows(), (std::vector{1, 2, 3}));
    // The panel of the statistics covers the same range.
    EXPECT_NE(m_pView->AnalysisText().find("Range: 20 mph to 40 mph"), std::string::npos)
        << m_pView->AnalysisText();
}

TEST_F(DataTableDockTest, ADragOnTheGraphSelectsItsRowsAndAClickClearsThem)
{
    DragOnGraph(0.2, 0.5);
    ASSERT_TRUE(m_pView->Selection().has_value());
    QWidget* pGraph = m_pFrame->ViewWidget();
    EXPECT_EQ(m_pView->Selection()->m_dFrom,
              WindAtPointer(m_pView->GraphPart(), int(pGraph->width() * 0.2)))
        << "the drag's range, not that of the rows it selected";
    std::vector<int> anExpected;
    // The expected rows come from the dragged range, since its winds depend on the width of the
    // graph.
    for (int nRow = 0; nRow < 5; ++nRow)
    {
        const double dWind = 10.0 * (nRow + 1);
        if (dWind >= m_pView->Selection()->m_dFrom && dWind <= m_pView->Selection()->m_dTo)
            anExpected.push_back(nRow);
    }
    ASSERT_FALSE(anExpected.empty()) << "the drag covers some rows";
    ASSERT_LT(anExpected.size(), 5U) << "but not all";
    EXPECT_EQ(SelectedRows(), anExpected);

    // A plain click on the graph, with no drag, clears both the range and the table's rows.
    ClickMouse(pGraph, QPoint(pGraph->width() / 2, pGraph->height() / 2), Qt::LeftButton);
    EXPECT_FALSE(m_pView->Selection().has_value());
    EXPECT_EQ(SelectedRows(), std::vector<int>{});
}

TEST_F(DataTableDockTest, ItFollowsARecordingRun)
{
    // A range up to about 76 mph: 60 mph, when it comes, lies in it.
    DragOnGraph(0.2, 0.9);
    ASSERT_TRUE(m_pView->Selection().has_value());
    const CWindRange dragged = *m_pView->Selection();
    // These bounds keep the later expectation sound: rows 1 to 4 are inside the range, and the new
    // 60 mph row falls inside it too.
    ASSERT_LT(dragged.m_dFrom, 20.0);
    ASSERT_GT(dragged.m_dTo, 60.0);
    Record(60.0);
    // At the next tick of the view's timer.
    QDeadlineTimer deadline(5000);
    // Polls for up to five seconds, waiting up to 20 ms each time for new events.
    while (m_pTable->model()->rowCount() != 6 && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    EXPECT_EQ(m_pTable->model()->rowCount(), 6);
    EXPECT_EQ(m_pTable->model()->index(5, 0).data().toString(), "60.0");
    std::vector<int> anExpected{1, 2, 3, 4, 5};
    // Row 0 (10 mph) is selected only if the drag began at or below 10 mph.
    if (dragged.m_dFrom <= 10.0)
        anExpected.insert(anExpected.begin(), 0);
    EXPECT_EQ(SelectedRows(), anExpected) << "the new row joins the selected ones";
    ASSERT_TRUE(m_pView->Selection().has_value());
    EXPECT_EQ(*m_pView->Selection(), dragged) << "and the range stays the one dragged";
}

TEST_F(DataTableDockTest, CopyGivesTheHeadingsAndTheSelectedRowsOrAll)
{
    // Tab-separated columns, with a newline after the heading line and after each row.
    const std::string strHeadings = "wind_mph\tlift_lbs\tdrag_lbs\tcd\tl_d\n";
    auto fnRow = [](const char* pszWind) {
        // The "V6" readout's four decimals of force.
        return std::string(pszWind) + "\t0.5000\t0.2500\t2.0000\t2.0000\n";
    };
    ClickRow(1);
    // Shift-clicking row 2 after row 1 selects the 20 and 30 mph rows.
    ClickRow(2, Qt::ShiftModifier);
    // Clearing the clipboard first means stale text cannot satisfy the check.
    QGuiApplication::clipboard()->clear();
    TypeKey(m_pTable, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              strHeadings + fnRow("20.0") + fnRow("30.0"));

    // With no selection, copying gives every row.
    m_pView->OnClearSelection();
    // The button is found by its object name.
    auto* pCopy = m_pFrame->DataTableDock()->findChild<QPushButton*>(QStringLiteral("copy"));
    ASSERT_NE(pCopy, nullptr);
    QGuiApplication::clipboard()->clear();
    ClickMouse(pCopy, pCopy->rect().center(), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              strHeadings + fnRow("10.0") + fnRow("20.0") + fnRow("30.0") + fnRow("40.0") +
                  fnRow("50.0"));
}
