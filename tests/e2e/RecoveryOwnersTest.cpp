// Recovery copies of programs running at the same time, each under its own virtual X server
// and against its own zrv-sim, sharing one state folder: each program's run survives a kill -9
// and every orphan is offered at the next start; a running program's copy is neither offered
// nor deleted by another; a run let go at File Exit is not written again; a state folder
// that cannot be written is said to be so.
#include "ProgramProcess.h"
#include "XServer.h"

#include "view/RecoveryCopy.h"
#include "model/RecoveryFiles.h"
#include "model/TickLogCsv.h"
#include "model/TestFileReader.h"
#include "view/xygraph.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <array>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>

namespace
{

const QString kCaption = QStringLiteral("^Zorvantellique$");
// Long enough for a running program to have copied its run at the speed it reached.
constexpr unsigned long RECOVERY_WAIT_MS = RECOVERY_INTERVAL_MS + 1500;

// One program's surroundings: its X server and its instrument, the "V6" on COM3 of its own
// ports folder, exact readings.
struct CStation
{
    QString m_strName;
    CXServer m_x;
    CSimProcess m_sim;
};

class RecoveryOwnersTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    void StartStation(CStation& station, const QString& strName, const QString& strLag = "0")
    {
        station.m_strName = strName;
        ASSERT_TRUE(QDir().mkpath(Path(strName)));
        ASSERT_TRUE(station.m_x.Start()) << "Xvfb did not start";
        ASSERT_TRUE(station.m_sim.Start({"--ports-dir", Path(strName), "--port", "3", "--model",
                                         "2", "--lag", strLag, "--noise", "0", "--log",
                                         Path(strName + ".log")}));
    }
    QProcessEnvironment Environment(const CStation& station) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("QT_QPA_PLATFORM");
        env.remove("WAYLAND_DISPLAY");
        env.insert("DISPLAY", station.m_x.Display());
        env.insert("ZRV_PORTS", Path(station.m_strName));
        env.insert("ZRV_PROFILE", Path(station.m_strName + ".ini"));
        env.insert("XDG_STATE_HOME", Path("state"));
        return env;
    }
    QString Path(const QString& strName) const { return m_dir.filePath(strName); }
    std::string Received(const CStation& station) const
    {
        QFile file(Path(station.m_strName + ".log"));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }
    // The recovery copies in the state folder.
    QStringList Copies() const
    {
        QDir state(Path("state/zorvantellique"));
        QStringList astrPaths;
        for (const QString& strName : state.entryList({"recovery*.ZRV"}, QDir::Files))
            astrPaths << state.filePath(strName);
        return astrPaths;
    }

    // Waits until the splash has gone ("C"); false when it did not.
    bool WaitForStart(const CStation& station, CProgram& program, size_t nBefore)
    {
        return program.WaitFor(
            [&] { return Received(station).find('C', nBefore) != std::string::npos; });
    }
    // Starts the program, waits for the splash to go and presses Page Up nSteps times: the
    // wind ramps to 5 mph a step. Returns the main window.
    unsigned long StartRun(const CStation& station, CProgram& program, int nSteps)
    {
        EXPECT_TRUE(WaitForStart(station, program, 0)) << Received(station);
        const unsigned long nWindow = station.m_x.WindowNamed(kCaption);
        EXPECT_NE(nWindow, 0u);
        station.m_x.TypeKeys(nWindow, QStringList(nSteps, "Prior"));
        const std::string strSpeed = "W" + std::to_string(50 * nSteps) + "\r";
        EXPECT_TRUE(program.WaitFor([&] {
            return Received(station).find(strSpeed) != std::string::npos;
        })) << Received(station);
        return nWindow;
    }
    // Answers the questions about recovered tests that come, "n" each, while nCount are
    // wanted; the texts asked.
    int AnswerNo(const CStation& station, int nCount)
    {
        int nAsked = 0;
        unsigned long nLastBox = 0;
        for (; nAsked < nCount; ++nAsked)
        {
            QDeadlineTimer deadline(4000);
            unsigned long nBox = 0;
            while (((nBox = station.m_x.WindowNamed(kCaption, 2, 500)) == 0 || nBox == nLastBox) &&
                   !deadline.hasExpired())
                QThread::msleep(50);
            if (nBox == 0 || nBox == nLastBox)
                break;
            station.m_x.TypeKeys(nBox, {"n"});
            nLastBox = nBox;
        }
        return nAsked;
    }

    QTemporaryDir m_dir;
};

void Kill(CProgram& program)
{
    ::kill(static_cast<pid_t>(program.m_process.processId()), SIGKILL);
    ASSERT_TRUE(program.m_process.waitForFinished(5000));
}

// The highest wind slot a recovery copy holds a lift value for; -1 when none.
int TopSlot(const QString& strCopy)
{
    auto pGraph = std::make_unique<xygraph>();
    std::ifstream file(strCopy.toStdString(), std::ios::binary);
    if (ReadTestFile(file, *pGraph) != EReadResult::Read)
        return -1;
    for (int nSlot = RUN_SLOTS - 1; nSlot > 0; --nSlot)
        if (pGraph->m_curLift.m_adRun[nSlot] != EMPTY_SLOT)
            return nSlot;
    return -1;
}

TEST_F(RecoveryOwnersTest, TwoProgramsKilledMidRunAreBothOfferedAtTheNextStart)
{
    std::array<CStation, 2> aStations;
    StartStation(aStations[0], "a");
    StartStation(aStations[1], "b");
    {
        // 5 mph on one, 10 mph on the other, both at once.
        CProgram first(Environment(aStations[0]));
        CProgram second(Environment(aStations[1]));
        StartRun(aStations[0], first, 1);
        StartRun(aStations[1], second, 2);
        // Long enough for each to copy its run at its speed.
        QThread::msleep(RECOVERY_WAIT_MS);
        Kill(first);
        Kill(second);
    }
    const QStringList astrCopies = Copies();
    ASSERT_EQ(astrCopies.size(), 2) << "one copy a program: " << astrCopies.join(' ').toStdString();
    std::vector<int> anTops{TopSlot(astrCopies[0]), TopSlot(astrCopies[1])};
    std::sort(anTops.begin(), anTops.end());
    EXPECT_GE(anTops[0], 40) << "the 5 mph run";
    EXPECT_LE(anTops[0], 50);
    EXPECT_GE(anTops[1], 90) << "the 10 mph run";
    EXPECT_LE(anTops[1], 100);

    // Both are asked about at the next start; No to each lets each go.
    const size_t nBefore = Received(aStations[0]).size();
    CProgram program(Environment(aStations[0]));
    ASSERT_TRUE(WaitForStart(aStations[0], program, nBefore));
    EXPECT_EQ(AnswerNo(aStations[0], 3), 2);
    EXPECT_EQ(Copies(), QStringList());
}

// The times of a tick log's rows, in seconds; empty when it cannot be read.
std::vector<double> TickTimes(const QString& strLog)
{
    std::vector<CTickRow> aRows;
    ReadTickLogCsv(strLog.toStdString(), aRows);
    std::vector<double> adTimes;
    for (const CTickRow& row : aRows)
        adTimes.push_back(row.m_nMs / 1000.0);
    return adTimes;
}

TEST_F(RecoveryOwnersTest, AKilledProgramsTickLogHoldsEveryRowOlderThanFiveSeconds)
{
    CStation station;
    StartStation(station, "a");
    QElapsedTimer sinceFirstTick;
    {
        CProgram program(Environment(station));
        StartRun(station, program, 1);
        // The first tick of the run has asked for its first step by now: the log began no
        // later than this.
        sinceFirstTick.start();
        QThread::msleep(RECOVERY_WAIT_MS);
        Kill(program);
    }
    const double dLogAgeS = sinceFirstTick.elapsed() / 1000.0;
    const QStringList astrCopies = Copies();
    ASSERT_EQ(astrCopies.size(), 1);
    const QString strTicks = QString::fromStdString(RecoveryTicksPath(astrCopies[0].toStdString()));
    const std::vector<double> adTimes = TickTimes(strTicks);
    ASSERT_FALSE(adTimes.empty());
    // Every row up to five seconds before the kill, one a tick and none left out.
    EXPECT_GE(adTimes.back(), dLogAgeS - 5.0);
    EXPECT_GE(adTimes.size(), size_t((adTimes.back() - adTimes.front()) * 1000 / 150 * 0.9));
    EXPECT_TRUE(std::is_sorted(adTimes.begin(), adTimes.end()));

    // Opened again at the next start, the log comes back with the run: the new program's own
    // copy keeps it, and the orphan's goes.
    const size_t nBefore = Received(station).size();
    CProgram program(Environment(station));
    ASSERT_TRUE(WaitForStart(station, program, nBefore));
    unsigned long nBox = 0;
    ASSERT_TRUE(program.WaitFor([&] { return (nBox = station.m_x.WindowNamed(kCaption, 2, 500)) != 0; }));
    station.m_x.TypeKeys(nBox, {"y"});
    ASSERT_TRUE(program.WaitFor([&] { return !QFile::exists(strTicks); })) << "orphan's log kept";
    const QStringList astrOwn = Copies();
    ASSERT_EQ(astrOwn.size(), 1);
    const std::vector<double> adOwn =
        TickTimes(QString::fromStdString(RecoveryTicksPath(astrOwn[0].toStdString())));
    ASSERT_GE(adOwn.size(), adTimes.size());
    EXPECT_TRUE(std::equal(adTimes.begin(), adTimes.end(), adOwn.begin()));
}

TEST_F(RecoveryOwnersTest, ARunningProgramsCopyIsNeitherOfferedNorDeletedByAnother)
{
    std::array<CStation, 2> aStations;
    StartStation(aStations[0], "a");
    StartStation(aStations[1], "b");
    CProgram running(Environment(aStations[0]));
    StartRun(aStations[0], running, 1);
    ASSERT_TRUE(running.WaitFor([&] { return Copies().size() == 1; })) << "no recovery copy";
    const QStringList astrCopies = Copies();

    CProgram second(Environment(aStations[1]));
    ASSERT_TRUE(WaitForStart(aStations[1], second, 0));
    EXPECT_EQ(AnswerNo(aStations[1], 1), 0) << "the running program's run was offered";
    EXPECT_EQ(Copies(), astrCopies);
}

TEST_F(RecoveryOwnersTest, ARunLetGoAtFileExitIsNotWrittenAgainWhileTheWindComesDown)
{
    CStation station;
    StartStation(station, "a", "0.3"); // the fan takes its time to come down
    {
        CProgram program(Environment(station));
        const unsigned long nWindow = StartRun(station, program, 1);
        ASSERT_TRUE(program.WaitFor([&] { return Copies().size() == 1; })) << "no recovery copy";
        station.m_x.TypeKeys(nWindow, {"alt+f", "x"});
        const unsigned long nBox = station.m_x.WindowNamed(kCaption, 2);
        ASSERT_NE(nBox, 0u) << "no question about the unsaved run";
        station.m_x.TypeKeys(nBox, {"n"});
        ASSERT_TRUE(program.m_process.waitForFinished(20000));
        EXPECT_EQ(program.m_process.exitCode(), 0);
        EXPECT_NE(Received(station).rfind('O'), std::string::npos) << "the wind was stopped";
    }
    EXPECT_EQ(Copies(), QStringList());
    const size_t nBefore = Received(station).size();
    CProgram program(Environment(station));
    ASSERT_TRUE(WaitForStart(station, program, nBefore));
    EXPECT_EQ(AnswerNo(station, 1), 0) << "the run let go was offered";
}

TEST_F(RecoveryOwnersTest, AStateFolderThatCannotBeWrittenIsSaidOnceWithItsName)
{
    // A file where the folder should be: no account can write there, root included.
    ASSERT_TRUE(QDir().mkpath(Path("state")));
    QFile inTheWay(Path("state/zorvantellique"));
    ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly));
    inTheWay.close();
    CStation station;
    StartStation(station, "a");
    CProgram program(Environment(station));
    StartRun(station, program, 1);
    QThread::msleep(1500); // a run that would be copied
    ::kill(static_cast<pid_t>(program.m_process.processId()), SIGTERM);
    ASSERT_TRUE(program.m_process.waitForFinished(20000));
    const QString strErrors = QString::fromLocal8Bit(program.m_process.readAllStandardError());
    const QString strLine = "zorvantellique: Crash protection is off: no recovery copy can be "
                            "written in " +
                            Path("state/zorvantellique") + ".\n";
    EXPECT_EQ(strErrors.count(strLine), 1) << strErrors.toStdString();
}

} // namespace
