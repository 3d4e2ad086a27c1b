// zorvantellique --report run as a script runs it, in a German locale: its JSON parses, and
// its numbers are those the program's own analysis gives for the same file and range.
#include "ProgramProcess.h"

#include "model/RunReport.h"
#include "model/RunTable.h"
#include "model/StandardLoad.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// A drag square law with k = 0.0002 lb/mph^2 and lift five times the drag, in mph.
const QByteArray TEST_BYTES =
    "ZRV\r\nUnits= English\r\nCd Area = 1.000000 sq.in.\r\nComment Text=\r\n[\r\n\r\n\r\n\r\n"
    "\r\n\r\n\r\n\r\n\r\n\r\n\r\n]\r\nWind, Lift, Drag=\r\n[\r\n+0, +0.000000, +0.000000\r\n"
    "+10, +0.100000, +0.020000\r\n+20, +0.400000, +0.080000\r\n+30, +0.900000, +0.180000\r\n"
    "+40, +1.600000, +0.320000\r\n]\r\n";

class ReportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_strTest = m_dir.filePath(QStringLiteral("square.ZRV"));
        QFile file(m_strTest);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(TEST_BYTES);
    }
    static CProgramRun Run(const QStringList& astrArgs)
    {
        QProcessEnvironment env = WindowlessEnvironment();
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
        return RunProgram(astrArgs, env, 30000);
    }

    QTemporaryDir m_dir;
    QString m_strTest;
};

TEST_F(ReportTest, JsonParsesAndHoldsTheAnalysisOfTheSameFileAndRange)
{
    const CProgramRun run = Run({QStringLiteral("--report"), m_strTest, QStringLiteral("--from"),
                                 QStringLiteral("15"), QStringLiteral("--json")});
    ASSERT_EQ(run.m_nExit, 0) << run.m_strErr.toStdString();
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(run.m_strOut, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.m_strOut.toStdString();
    const QJsonObject root = json.object();
    EXPECT_EQ(root["units"].toString(), "english");
    EXPECT_EQ(root["from"].toDouble(), 15.0);
    EXPECT_EQ(root["stats"]["drag"]["n"].toInt(), 3);
    EXPECT_DOUBLE_EQ(root["fits"]["drag_square"]["k"].toDouble(), 0.0002);
    EXPECT_DOUBLE_EQ(root["fits"]["drag_power"]["n"].toDouble(), 2.0);
    EXPECT_EQ(root["fits"]["lift_square"]["cl_ci95"].toArray().size(), 2);

    // The same file and range through the program's own analysis, in this process.
    CRunTable table;
    ASSERT_EQ(ReadTestAtStandardDensity(m_strTest.toStdString(), table), nullptr);
    CReportRequest request{m_strTest.toStdString(), 15.0, std::nullopt, true};
    std::string strExpected;
    ASSERT_EQ(WriteRunReport(table, request, strExpected), "");
    EXPECT_EQ(run.m_strOut.toStdString(), strExpected);
}

TEST_F(ReportTest, BadInputIsOneLineAndStatusOne)
{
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
        const CProgramRun run = Run(testCase.m_astrArgs);
        EXPECT_EQ(run.m_nExit, 1) << testCase.m_astrArgs.join(' ').toStdString();
        EXPECT_EQ(run.m_strErr, testCase.m_strErr);
        EXPECT_EQ(run.m_strOut, "");
    }
}

} // namespace
