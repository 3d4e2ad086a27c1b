// zorvantellique --sweep and its CSV file against zrv-sim: a file that cannot be written is
// found out before any wind is asked for, and the rows measured are in the file as the sweep
// goes, so that a program killed midway leaves them.
#include "ProgramProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>

namespace
{

// Each test starts zrv-sim on port 3 inside its own temporary directory, with the bytes it
// receives logged to received.log there.
class SweepCsvTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(m_sim.Start({"--ports-dir", m_dir.filePath("ports"), "--port", "3", "--model",
                                 "2", "--lag", "0", "--log", m_dir.filePath("received.log")}));
    }
    void TearDown() override
    {
        // The program is ended before the simulator, so it never runs without its port's other
        // end.
        EndProcess(m_program);
        m_sim.Stop();
    }
    // ZRV_PORTS points the program at the simulator's ports, and ZRV_PROFILE keeps its settings in
    // the temporary directory. The sweep 10:30:10 gives three points, 10, 20 and 30, hence "of 3".
    void StartSweep(const QString& strCsv)
    {
        QProcessEnvironment env = WindowlessEnvironment();
        env.insert("ZRV_PORTS", m_dir.filePath("ports"));
        env.insert("ZRV_PROFILE", m_dir.filePath("Zorvantellique.ini"));
        m_program.setProcessEnvironment(env);
        m_program.start(QStringLiteral(ZRV_APP_PATH), {"--sweep", "10:30:10", "--settle", "1",
                                                       "--average", "1", "--csv", strCsv});
        ASSERT_TRUE(m_program.waitForStarted(5000));
    }
    QByteArray Read(const QString& strName) const
    {
        QFile file(m_dir.filePath(strName));
        // A missing file reads as empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
    CSimProcess m_sim;
    QProcess m_program;
};

// Three kinds of target: a file in a missing directory, a directory and a read-only file.
TEST_F(SweepCsvTest, AFileThatCannotBeWrittenIsRefusedBeforeAnyWind)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder.csv"));
    QFile kept(m_dir.filePath("kept.csv"));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("kept");
    kept.close();
    // Only read bits are set, so the owner cannot write the file.
    ASSERT_TRUE(kept.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    const struct
    {
        QString m_strCsv;
        const char* m_pszReason;
    } aCases[] = {
        {m_dir.filePath("none/x.csv"), "cannot be written"},
        {m_dir.filePath("folder.csv"), "cannot be written"},
        {m_dir.filePath("kept.csv"), "is read-only"},
    };
    for (const auto& test : aCases)
    {
        SCOPED_TRACE(test.m_strCsv.toStdString());
        StartSweep(test.m_strCsv);
        ASSERT_TRUE(m_program.waitForFinished(30000));
        EXPECT_EQ(m_program.exitCode(), 1);
        EXPECT_EQ(
            QString::fromLocal8Bit(m_program.readAllStandardError()).toStdString(),
            ("zorvantellique: " + test.m_strCsv + " " + test.m_pszReason + ": no sweep was run.\n")
                .toStdString());
        // 'W' in the log would mean a wind command reached the instrument.
        EXPECT_FALSE(Read("received.log").contains('W')) << "no wind was asked for";
    }
    EXPECT_EQ(Read("kept.csv"), "kept");
    // Only files are listed, in name order, so any stray CSV left by a refused sweep would show
    // here.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).join(' ').toStdString(),
              "kept.csv received.log");
}

TEST_F(SweepCsvTest, ARunKilledMidwayLeavesThePointsMeasured)
{
    StartSweep(m_dir.filePath("sweep.csv"));
    QByteArray strErrors;
    QDeadlineTimer deadline(60000);
    // The program is still running when the second point is announced; the test expects two
    // complete rows in the file by then.
    while (!strErrors.contains("Point 2 of 3") && !deadline.hasExpired() &&
           m_program.state() == QProcess::Running)
    {
        m_program.waitForReadyRead(200);
        strErrors += m_program.readAllStandardError();
    }
    ASSERT_TRUE(strErrors.contains("Point 2 of 3")) << strErrors.toStdString();
    ::kill(static_cast<pid_t>(m_program.processId()), SIGKILL);
    ASSERT_TRUE(m_program.waitForFinished(5000));
    const QList<QByteArray> astrLines = Read("sweep.csv").split('\n');
    // Splitting the header and two newline-ended rows on '\n' gives four pieces, the last one
    // empty.
    ASSERT_EQ(astrLines.size(), 4) << "the header, two rows and the end of the last line";
    EXPECT_TRUE(astrLines[1].startsWith("1,10.0")) << astrLines[1].toStdString();
    EXPECT_TRUE(astrLines[2].startsWith("2,20.0")) << astrLines[2].toStdString();
    EXPECT_TRUE(astrLines[3].isEmpty());
}

} // namespace
