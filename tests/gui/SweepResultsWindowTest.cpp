// The "Sweep Results" window with the real widgets; its buttons pressed with keys the window
// system delivers. With ZRV_SCREENSHOT_DIR set, the window is saved there as sweep-results.png.
#include "MainFrameKeys.h"

#include "FakePlatform.h"

#include "qt/QtUserInterface.h"
#include "qt/SweepResultsWindow.h"
#include "model/Coefficients.h"
#include "model/RunTable.h"

#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Eight sweep points at winds of 5 to 40 in steps of 5, each averaged from three samples so that
// every mean comes with a nonzero spread.
CSweepTable EightPoints()
{
    CSweepTable table;
    const CAirConditions air{1, STANDARD_AIR_DENSITY, 1.0, 1.0, STANDARD_AIR_KELVIN};
    for (int nPoint = 1; nPoint <= 8; ++nPoint)
    {
        CSteadyStats stats;
        const double dWind = 5.0 * nPoint;
        // The noise cancels in the means. For point 2 the winds are 9.99, 10 and 10.01 (mean 10),
        // lift is 0.1 scaled by 0.99, 1 and 1.01 (mean 0.1), and drag is 0.2 scaled the opposite
        // way (mean 0.2).
        for (double dNoise : {-0.01, 0.0, 0.01})
        {
            stats.m_wind.Add(dWind + dNoise);
            stats.m_lift.Add(0.001 * dWind * dWind * (1 + dNoise));
            stats.m_drag.Add(0.002 * dWind * dWind * (1 - dNoise));
        }
        table.m_aRows.push_back(MakeSweepRow(nPoint, dWind, stats, air));
    }
    return table;
}

class SweepResultsWindowTest : public CFakePlatformTest
{
protected:
    // The table is kept in m_table so that each test can compare the window with the formatter
    // output for that same table. The window must be active before Press can give focus to a
    // button and type a key.
    void SetUp() override
    {
        CFakePlatformTest::SetUp();
        m_table = EightPoints();
        m_window.SetTable(m_table);
        ASSERT_TRUE(Activate(&m_window));
    }

    // Presses the button the way a user does from the keyboard: focus, then Space.
    void Press(const QString& strText)
    {
        // Buttons are matched by their exact text, ellipsis included. The first match is pressed
        // and the search stops.
        for (QPushButton* pButton : m_window.findChildren<QPushButton*>())
        {
            if (pButton->text() == strText)
            {
                pButton->setFocus();
                // Space on the focused button presses it, as a keyboard user would.
                TypeKey(&m_window, Qt::Key_Space);
                return;
            }
        }
        ADD_FAILURE() << "no button " << strText.toStdString();
    }

    CSweepTable m_table;
    CSweepResultsWindow m_window;
};

TEST_F(SweepResultsWindowTest, TheZerosDriftIsShownUnderTheTableOnlyWhenItWasRead)
{
    EXPECT_FALSE(m_window.Drift()->isVisible());
    CSteadyStats before;
    CSteadyStats after;
    // The lift zero reads 0.101 on average before the sweep and 0.111 after. Drag stays at 0.05.
    for (double dLift : {0.100, 0.101, 0.102})
    {
        before.m_lift.Add(dLift);
        before.m_drag.Add(0.05);
    }
    after.m_lift.Add(0.111);
    after.m_drag.Add(0.05);
    // m_drift is optional. Setting it is what makes the drift line appear.
    m_table.m_drift = MeasureZeroDrift(before, after, 1);
    m_window.SetTable(m_table);
    EXPECT_TRUE(m_window.Drift()->isVisible());
    EXPECT_EQ(m_window.Drift()->text().toStdString(), SweepDriftLine(m_table));
    // Clearing the drift and setting the table again must hide the line, not leave the old text in
    // place.
    m_table.m_drift.reset();
    m_window.SetTable(m_table);
    EXPECT_FALSE(m_window.Drift()->isVisible());
}

TEST_F(SweepResultsWindowTest, ShowsEveryPointWithSpreadsBesideTheirMeans)
{
    EXPECT_EQ(m_window.windowTitle(), "Sweep Results");
    EXPECT_FALSE(m_window.isModal());
    QTableWidget* pTable = m_window.Table();
    ASSERT_EQ(pTable->rowCount(), 8);
    const std::vector<std::string> astrHeadings = SweepWindowHeadings(1);
    ASSERT_EQ(pTable->columnCount(), static_cast<int>(astrHeadings.size()));
    for (int nColumn = 0; nColumn < pTable->columnCount(); ++nColumn)
        EXPECT_EQ(pTable->horizontalHeaderItem(nColumn)->text().toStdString(),
                  astrHeadings[size_t(nColumn)]);
    for (int nRow = 0; nRow < 8; ++nRow)
    {
        const std::vector<std::string> astrTexts = SweepWindowTexts(m_table.m_aRows[size_t(nRow)]);
        for (int nColumn = 0; nColumn < pTable->columnCount(); ++nColumn)
            EXPECT_EQ(pTable->item(nRow, nColumn)->text().toStdString(),
                      astrTexts[size_t(nColumn)]);
    }
    // The ± sign shows the sample spread beside its mean, which the noisy samples of EightPoints
    // guarantee.
    EXPECT_TRUE(pTable->item(1, 3)->text().contains(QStringLiteral("\u00b1")));
    // Every column and row shows without scrolling, as far as the screen has room.
    const QSize sizeRoom = m_window.screen()->availableSize() * 0.8;
    EXPECT_GE(pTable->width(), std::min(pTable->horizontalHeader()->length(), sizeRoom.width()));
    EXPECT_GE(pTable->height(), std::min(pTable->verticalHeader()->length(), sizeRoom.height()));
    // The screenshot is written only when the directory variable is set, so normal runs leave no
    // files.
    if (const QString strDir = qEnvironmentVariable("ZRV_SCREENSHOT_DIR"); !strDir.isEmpty())
        m_window.grab().save(strDir + "/sweep-results.png");
}

TEST_F(SweepResultsWindowTest, CopyPutsTheTableOnTheClipboardForASpreadsheet)
{
    // Clearing the clipboard first stops text left by an earlier copy from passing the test.
    QGuiApplication::clipboard()->clear();
    Press("Copy");
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), SweepTabText(m_table));
}

TEST_F(SweepResultsWindowTest, SaveCsvWritesTheChosenFile)
{
    QTemporaryDir dir;
    const QString strPath = dir.filePath("lab.csv");
    // The fake interface answers the file dialog with this path and records the request. A save
    // request has m_bOpen false and asks for a default extension of csv.
    m_ui.m_astrPaths = {strPath.toStdString()};
    Press("Save CSV...");
    ASSERT_EQ(m_ui.m_aFileRequests.size(), 1u);
    EXPECT_FALSE(m_ui.m_aFileRequests[0].m_bOpen);
    EXPECT_EQ(m_ui.m_aFileRequests[0].m_strDefExt, "csv");
    QFile file(strPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), SweepCsv(m_table));
}

TEST_F(SweepResultsWindowTest, SaveCsvIntoAFolderThatIsNotThereSaysSo)
{
    // The folder does not exist, so the write fails. The single IDOK answers the message box that
    // reports it.
    m_ui.m_astrPaths = {"/nonexistent-folder/lab.csv"};
    m_ui.m_anAnswers = {IDOK};
    Press("Save CSV...");
    // Exactly one message is shown, and it names the path.
    ASSERT_EQ(m_ui.Texts().size(), 1u);
    EXPECT_EQ(m_ui.Texts()[0], "The sweep results were not saved: /nonexistent-folder/lab.csv "
                               "could not be written. A file already there is unchanged.");
}

TEST_F(SweepResultsWindowTest, CloseHidesTheWindow)
{
    // Close only hides the window. The window object, a fixture member, still exists afterwards.
    Press("Close");
    EXPECT_FALSE(m_window.isVisible());
}

} // namespace

namespace
{
TEST(SweepResultsShowTest, OneWindowShowsTheLatestTable)
{
    CQtUserInterface ui;
    // No results window exists before the first call to ShowSweepResults.
    EXPECT_EQ(ui.SweepResultsWindow(), nullptr);
    CSweepTable table = EightPoints();
    ui.ShowSweepResults(table);
    CSweepResultsWindow* pWindow = ui.SweepResultsWindow();
    ASSERT_NE(pWindow, nullptr);
    EXPECT_TRUE(pWindow->isVisible());
    EXPECT_EQ(pWindow->Table()->rowCount(), 8);
    // The next sweep's results replace the table in the same window, brought back if closed.
    pWindow->close();
    table.m_aRows.resize(2);
    ui.ShowSweepResults(table);
    EXPECT_EQ(ui.SweepResultsWindow(), pWindow);
    EXPECT_TRUE(pWindow->isVisible());
    EXPECT_EQ(pWindow->Table()->rowCount(), 2);
}
} // namespace
