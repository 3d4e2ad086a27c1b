// zorvantellique --report run as a script runs it, in a German locale: its JSON parses, and
// its numbers are those the program's own analysis gives for the same file and range, and
// those the Analysis panel of the real window prints for them.
#include "../gui/LinkedFrameFixture.h"
#include "ProgramProcess.h"

#include "base/CommandIds.h"
#include "model/RunReport.h"
#include "model/RunTable.h"
#include "model/StandardLoad.h"
#include "qt/QtViewWidget.h"
#include "view/CZRVView.h"
#include "view/PointerWind.h"

#include <QDeadlineTimer>
#include <QDockWidget>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <vector>

namespace
{

// One line of a test file's table: wind (whole units), lift, drag.
struct CTestRow
{
    // Written as '+' and the whole number, with no decimals, as each row of the file holds it.
    int m_nWind;
    double m_dLift;
    double m_dDrag;
};

// An English test file with a Cd area of 1 sq. in., no comments and the rows given.
QByteArray TestFileBytes(const std::vector<CTestRow>& aRows)
{
    // The header, the empty bracketed comment block and the table's opening are fixed bytes, with
    // CR LF line ends. The table always starts with a zero row (wind 0, lift 0, drag 0), ahead of
    // the rows given.
    QByteArray strBytes =
        "ZRV\r\nUnits= English\r\nCd Area = 1.000000 sq.in.\r\nComment Text=\r\n[\r\n\r\n\r\n"
        "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n]\r\nWind, Lift, Drag=\r\n[\r\n+0, +0.000000, "
        "+0.000000\r\n";
    // Non-negative values get an explicit '+', and negative ones keep their '-'. Six decimals in
    // 'f' format, which QByteArray::number writes with a '.' in any locale: 0.02 becomes
    // "+0.020000" and -0.5 becomes "-0.500000".
    auto fnSigned = [](double dValue) {
        return (dValue < 0 ? QByteArray() : QByteArray("+")) + QByteArray::number(dValue, 'f', 6);
    };
    for (const CTestRow& row : aRows)
        strBytes += "+" + QByteArray::number(row.m_nWind) + ", " + fnSigned(row.m_dLift) + ", " +
                    fnSigned(row.m_dDrag) + "\r\n";
    // The closing bracket ends the table after the last row.
    return strBytes + "]\r\n";
}

// A drag square law with k = 0.0002 lb/mph^2 and lift five times the drag, in mph.
const QByteArray TEST_BYTES =
    TestFileBytes({{10, 0.1, 0.02}, {20, 0.4, 0.08}, {30, 0.9, 0.18}, {40, 1.6, 0.32}});

// A failed open is only recorded with EXPECT_TRUE, so the path is still returned, and the test
// goes on to fail where the file is read.
QString WriteTestFile(const QTemporaryDir& dir, const QString& strName, const QByteArray& strBytes)
{
    const QString strPath = dir.filePath(strName);
    QFile file(strPath);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(strBytes);
    return strPath;
}

// The program run to its end in a German locale, with no display.
CProgramRun RunGerman(const QStringList& astrArgs)
{
    // LC_ALL overrides every other locale variable. A decimal comma would therefore show up in any
    // number the program formats through the locale, while every expected output here uses '.'.
    QProcessEnvironment env = WindowlessEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    return RunProgram(astrArgs, env, 30000);
}

// Each test gets a fresh temporary directory holding square.ZRV, written from TEST_BYTES.
// QTemporaryDir removes the directory and its files with the fixture.
class ReportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Without a directory there is nowhere to write the test file, so the test stops here.
        ASSERT_TRUE(m_dir.isValid());
        m_strTest = WriteTestFile(m_dir, QStringLiteral("square.ZRV"), TEST_BYTES);
    }
    QTemporaryDir m_dir;
    QString m_strTest;
};

// The rows are winds 0, 10, 20, 30 and 40, so --from 15 keeps 20, 30 and 40, hence n = 3. Drag is
// exactly 0.0002 V^2 there, so the square fit gives k = 0.0002 and the power fit an exponent of 2.
TEST_F(ReportTest, JsonParsesAndHoldsTheAnalysisOfTheSameFileAndRange)
{
    const CProgramRun run =
        RunGerman({QStringLiteral("--report"), m_strTest, QStringLiteral("--from"),
                   QStringLiteral("15"), QStringLiteral("--json")});
    // On a non-zero exit the child's stderr is shown, since it holds the reason.
    ASSERT_EQ(run.m_nExit, 0) << run.m_strErr.toStdString();
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(run.m_strOut, &error);
    // On a parse error the whole stdout is shown, to see where the JSON broke.
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.m_strOut.toStdString();
    const QJsonObject root = json.object();
    EXPECT_EQ(root["units"].toString(), "english");
    EXPECT_EQ(root["from"].toDouble(), 15.0);
    EXPECT_EQ(root["stats"]["drag"]["n"].toInt(), 3);
    EXPECT_DOUBLE_EQ(root["fits"]["drag_square"]["k"].toDouble(), 0.0002);
    EXPECT_DOUBLE_EQ(root["fits"]["drag_power"]["n"].toDouble(), 2.0);
    // The interval is a pair of bounds.
    EXPECT_EQ(root["fits"]["lift_square"]["cl_ci95"].toArray().size(), 2);

    // The same file and range through the program's own analysis, in this process.
    CRunTable table;
    // The file is read the same way the report reads it, at standard air density. The test expects
    // a null result on success.
    ASSERT_EQ(ReadTestAtStandardDensity(m_strTest.toStdString(), table), nullptr);
    // Mirrors the command line: the same path, from 15, and no --to (nullopt).
    CReportRequest request{m_strTest.toStdString(), 15.0, std::nullopt, true};
    std::string strExpected;
    // An empty string means the report was written.
    ASSERT_EQ(WriteRunReport(table, request, strExpected), "");
    // The whole text is compared byte for byte. The child ran in German while this process did not
    // set that locale, so equality shows the output does not depend on the locale.
    EXPECT_EQ(run.m_strOut.toStdString(), strExpected);
}

// Every failure must exit with 1, print exactly one line on stderr prefixed with the program name,
// and print nothing on stdout.
TEST_F(ReportTest, BadInputIsOneLineAndStatusOne)
{
    // A plain text file that exists but is not a test file.
    const QString strNotTest = m_dir.filePath(QStringLiteral("notes.txt"));
    QFile notes(strNotTest);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("notes\n");
    notes.close();
    struct CCase
    {
        QStringList m_astrArgs;
        QString m_strErr;
    };
    // "zehn" is not taken as a number even in German. 30 to 20 is inverted. From 50 lies above the
    // highest wind, 40, so the range is empty. --size without --export is reported against the
    // command line, not the file.
    const CCase aCases[] = {
        {{"--report", m_strTest, "--from", "zehn"}, "zorvantellique: --from zehn: not a number\n"},
        {{"--report", m_strTest, "--from", "30", "--to", "20"},
         "zorvantellique: " + m_strTest + ": the range starts above its end\n"},
        {{"--report", m_strTest, "--from", "50"},
         "zorvantellique: " + m_strTest + ": nothing was recorded in the range\n"},
        {{"--report", strNotTest}, "zorvantellique: " + strNotTest + ": not a test file\n"},
        {{"--report", m_strTest, "--size", "10x10"},
         "zorvantellique: command line: --size goes with --export only\n"},
    };
    for (const CCase& testCase : aCases)
    {
        const CProgramRun run = RunGerman(testCase.m_astrArgs);
        EXPECT_EQ(run.m_nExit, 1) << testCase.m_astrArgs.join(' ').toStdString();
        EXPECT_EQ(run.m_strErr, testCase.m_strErr);
        EXPECT_EQ(run.m_strOut, "");
    }
}

// A number as the panel prints it: six significant digits, whatever the locale.
std::string PanelNumber(double dValue)
{
    // Equivalent to %g with precision 6, but to_chars ignores the locale. For example, 0.0002
    // gives "0.0002", 15.0 gives "15" and 1234567 gives "1.23457e+06".
    char achDigits[32];
    const auto result = std::to_chars(achDigits, achDigits + sizeof(achDigits), dValue,
                                      std::chars_format::general, 6);
    return std::string(achDigits, result.ptr);
}

// The real window with the "V6" instrument on a fake port; the test file opened in it.
class ReportPanelTest : public CLinkedFrameTest<CZRVView>
{
protected:
    // The panel's text once it has changed from strOld, at the view's timer.
    QString PanelTextAfter(const QString& strOld)
    {
        // Waits on the event loop in 20 ms steps until the dock's first QPlainTextEdit differs
        // from strOld, or 5 s pass. On timeout the old text comes back, so the caller's later
        // matches fail instead of hanging.
        auto* pText = m_pFrame->AnalysisDock()->findChild<QPlainTextEdit*>();
        QDeadlineTimer deadline(5000);
        while (pText->toPlainText() == strOld && !deadline.hasExpired())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        return pText->toPlainText();
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(ReportPanelTest, TheReportsJsonHasThePanelsNumbersForTheSameFileAndRange)
{
    // Noisy lift and drag, drag roughly as V^1.9, from 8 to 60 mph.
    std::vector<CTestRow> aRows;
    // Winds 8 to 60 give 53 rows after the zero row. Lift is 0.0004 V^2 with ±5% sine noise, and
    // drag is 0.00015 V^1.9 with ±4% cosine noise, so no fit is exact.
    for (int nWind = 8; nWind <= 60; ++nWind)
        aRows.push_back({nWind, 0.0004 * nWind * nWind * (1 + 0.05 * std::sin(nWind * 1.7)),
                         0.00015 * std::pow(nWind, 1.9) * (1 + 0.04 * std::cos(nWind * 2.3))});
    const QString strTest = WriteTestFile(m_dir, QStringLiteral("noisy.ZRV"), TestFileBytes(aRows));
    ASSERT_TRUE(m_pView->OpenTestFile(strTest.toStdString()));
    // The report reads at standard density, so the panel must use the same density for the numbers
    // to match.
    ASSERT_EQ(g_dAirDensity, StandardAirDensity(m_pView->UnitsMode()));

    m_pFrame->CommandAction(ID_VIEW_ANALYSIS)->trigger();
    // The first text the panel shows is the analysis of the whole file.
    const QString strWhole = PanelTextAfter(QString());
    CQtViewWidget* pWnd = m_pFrame->ViewWidget();
    // Dragging across the middle of the graph, from the x of 15 mph to the x of 45 mph, makes a
    // selection.
    const int y = pWnd->height() / 2;
    DragMouse(pWnd, {PointerXOfWind(m_pView->Graph(), 15.0), y},
              {PointerXOfWind(m_pView->Graph(), 45.0), y});
    ASSERT_TRUE(m_pView->Selection().has_value());
    // The panel's text changes from the whole-file text once the selection is analysed.
    const QString strPanel = PanelTextAfter(strWhole);

    // The bounds the panel printed are passed on as they stand, with a '.', to a program running
    // in German. They are not exactly 15 and 45, since they come from pixel positions.
    const QRegularExpressionMatch range =
        QRegularExpression(QStringLiteral("^Range: (\\S+) mph to (\\S+) mph$"),
                           QRegularExpression::MultilineOption)
            .match(strPanel);
    ASSERT_TRUE(range.hasMatch()) << strPanel.toStdString();
    const CProgramRun run =
        RunGerman({QStringLiteral("--report"), strTest, QStringLiteral("--from"), range.captured(1),
                   QStringLiteral("--to"), range.captured(2), QStringLiteral("--json")});
    ASSERT_EQ(run.m_nExit, 0) << run.m_strErr.toStdString();
    QJsonParseError error;
    const QJsonObject root = QJsonDocument::fromJson(run.m_strOut, &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.m_strOut.toStdString();
    // The report's bounds, printed the panel's way, must equal the panel's own text.
    EXPECT_EQ(PanelNumber(root["from"].toDouble()), range.captured(1).toStdString());
    EXPECT_EQ(PanelNumber(root["to"].toDouble()), range.captured(2).toStdString());

    // Each number the panel prints, and the JSON value printed as the panel prints.
    auto fnExpectRow = [&](const char* pszRow, const QJsonObject& stats) {
        // The label is escaped so it is matched literally, followed by the count and four fields:
        // mean, sd, min and max.
        const QRegularExpressionMatch row =
            QRegularExpression(QStringLiteral("^%1 +(\\d+) +(\\S+) +(\\S+) +(\\S+) +(\\S+)$")
                                   .arg(QRegularExpression::escape(QString::fromLatin1(pszRow))),
                               QRegularExpression::MultilineOption)
                .match(strPanel);
        ASSERT_TRUE(row.hasMatch()) << pszRow << "\n" << strPanel.toStdString();
        // The count must match exactly. The four statistics are compared as printed, so they agree
        // to six significant digits, not as exact doubles.
        EXPECT_EQ(row.captured(1).toInt(), stats["n"].toInt()) << pszRow;
        const char* apszKeys[] = {"mean", "sd", "min", "max"};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(row.captured(2 + i).toStdString(),
                      PanelNumber(stats[QLatin1String(apszKeys[i])].toDouble()))
                << pszRow << " " << apszKeys[i];
    };
    const QJsonObject stats = root["stats"].toObject();
    fnExpectRow("Lift", stats["lift"].toObject());
    fnExpectRow("Drag", stats["drag"].toObject());
    fnExpectRow("Cd", stats["cd"].toObject());
    fnExpectRow("L/D", stats["l_d"].toObject());
    // More than 20 rows shows the drag really selected a wide span, not a few points.
    EXPECT_GT(stats["drag"]["n"].toInt(), 20);

    // The fits: the panel's line of each, with the JSON's values in the same places.
    auto fnFitLine = [&](const char* pszLaw) {
        // Everything after the law's label to the end of the line. With no match the text is
        // empty, so the rfind checks fail as well.
        const QRegularExpressionMatch line =
            QRegularExpression(QStringLiteral("^%1: (.*)$")
                                   .arg(QRegularExpression::escape(QString::fromLatin1(pszLaw))),
                               QRegularExpression::MultilineOption)
                .match(strPanel);
        EXPECT_TRUE(line.hasMatch()) << pszLaw;
        return line.captured(1).toStdString();
    };
    // Writes an interval as the panel does, for example "(95% 1.9 to 2.1)".
    auto fnInterval = [](const QJsonValue& ci) {
        return "(95% " + PanelNumber(ci[0].toDouble()) + " to " + PanelNumber(ci[1].toDouble()) +
               ")";
    };
    const QJsonObject fits = root["fits"].toObject();
    const QJsonObject power = fits["drag_power"].toObject();
    // rfind(prefix, 0) can only find a match at position 0, so this is a starts-with test. The
    // trailing ", " leaves the rest of the line after R^2 unchecked.
    EXPECT_EQ(fnFitLine("Drag power law, drag = a V^n")
                  .rfind("n = " + PanelNumber(power["n"].toDouble()) + " " +
                             fnInterval(power["n_ci95"]) +
                             ", a = " + PanelNumber(power["a"].toDouble()) +
                             ", R^2 = " + PanelNumber(power["r2"].toDouble()) + ", ",
                         0),
              0u);
    // Each square law names its coefficient one way in the panel and another way in the JSON.
    const struct
    {
        const char* m_pszLaw;
        const char* m_pszFit;
        const char* m_pszName; // of the coefficient, in the panel
        const char* m_pszKey;  // and in the JSON
    } aSquares[] = {{"Drag square law, drag = k V^2", "drag_square", "Cd", "cd"},
                    {"Lift square law, lift = k V^2", "lift_square", "CL", "cl"}};
    for (const auto& square : aSquares)
    {
        const QJsonObject fit = fits[QLatin1String(square.m_pszFit)].toObject();
        const QString strKey = QLatin1String(square.m_pszKey);
        EXPECT_EQ(fnFitLine(square.m_pszLaw)
                      .rfind("k = " + PanelNumber(fit["k"].toDouble()) + " " +
                                 fnInterval(fit["k_ci95"]) + ", " + square.m_pszName + " = " +
                                 PanelNumber(fit[strKey].toDouble()) + " " +
                                 fnInterval(fit[strKey + "_ci95"]) + ", ",
                             0),
                  0u)
            << square.m_pszLaw;
    }
    // Opening the file, selecting a range and running the report wrote nothing to the fake port's
    // device.
    EXPECT_EQ(m_pDevice->TakeWritten(), "");
}
