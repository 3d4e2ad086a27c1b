// The whole program under a virtual X server against zrv-sim: however it ends during a run,
// the instrument is told to stop and watched until it says stopped, and told to stop even when
// the X server dies under it; a signal while it starts ends it with the signal's status; the
// next start stops the wind a killed program left running; a run survives kill -9 in its
// recovery copy; and giving up on a silent instrument still tries to stop its wind.
#include "ProgramProcess.h"
#include "XServer.h"

#include "model/TestFileReader.h"
#include "model/TestFileWriter.h"
#include "view/xygraph.h"
#include "model/WindSpeed.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace
{

const QString kCaption = QStringLiteral("^Zorvantellique$");

class ProgramExitE2eTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(m_x.Start()) << "Xvfb did not start";
    }

    // The "V6" instrument on COM3, exact readings, logging both ways.
    void StartSim(const QStringList& astrOptions)
    {
        ASSERT_TRUE(m_sim.Start(QStringList{"--ports-dir", m_dir.path(), "--port", "3", "--model",
                                            "2", "--noise", "0", "--log", Path("received.log"),
                                            "--log-replies", Path("replies.log")} +
                                astrOptions));
    }
    QProcessEnvironment Environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("QT_QPA_PLATFORM"); // the real X server, not the offscreen platform
        env.remove("WAYLAND_DISPLAY");
        env.insert("DISPLAY", m_x.Display());
        env.insert("ZRV_PORTS", m_dir.path());
        env.insert("ZRV_PROFILE", Path("Zorvantellique.ini"));
        env.insert("XDG_STATE_HOME", Path("state"));
        env.insert("LC_ALL", "de_DE.UTF-8"); // the recovery copy must not take a decimal comma
        return env;
    }
    QString Path(const QString& strName) const { return m_dir.filePath(strName); }
    std::string Bytes(const QString& strName) const
    {
        QFile file(Path(strName));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }
    std::string Received() const { return Bytes("received.log"); }

    // Starts the program, waits until the splash has gone ("C") and presses Page Up: the wind
    // ramps to 5 mph. Returns the main window.
    unsigned long StartRun(CProgram& program)
    {
        const size_t nBefore = Received().size();
        EXPECT_TRUE(program.WaitFor([&] {
            return Received().find('C', nBefore) != std::string::npos;
        })) << Received();
        const unsigned long nWindow = m_x.WindowNamed(kCaption);
        EXPECT_NE(nWindow, 0u);
        m_x.TypeKeys(nWindow, {"Prior"});
        EXPECT_TRUE(program.WaitFor([&] {
            return Received().find("W50\r", nBefore) != std::string::npos;
        })) << "the wind did not reach 5 mph: "
            << Received();
        return nWindow;
    }

    // The program ended with nStatus after "C", "O" and status polls, the last of which the
    // instrument answered "stopped".
    void ExpectWindStoppedAndExit(CProgram& program, int nStatus)
    {
        ASSERT_TRUE(program.m_process.waitForFinished(20000)) << "the program did not end";
        EXPECT_EQ(program.m_process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.m_process.exitCode(), nStatus)
            << program.m_process.readAllStandardError().toStdString();
        const std::vector<std::string> astrCommands = Commands(Received());
        const auto itClear = std::find(astrCommands.rbegin(), astrCommands.rend(), "C");
        ASSERT_NE(itClear, astrCommands.rend());
        const std::vector<std::string> astrTail(itClear.base() - 1, astrCommands.end());
        ASSERT_GE(astrTail.size(), 3u) << Received();
        EXPECT_EQ(astrTail[1], "O");
        EXPECT_EQ(std::count(astrTail.begin() + 2, astrTail.end(), "S"),
                  static_cast<long>(astrTail.size() - 2))
            << "only status polls after the stop: " << Received();
        const std::string strReplies = Bytes("replies.log");
        EXPECT_EQ(strReplies.substr(strReplies.size() - 2), "2\r") << "the last poll said stopped";
    }

    QTemporaryDir m_dir;
    CXServer m_x;
    CSimProcess m_sim;
};

TEST_F(ProgramExitE2eTest, ClosingTheWindowDuringARunStopsTheWindFirst)
{
    StartSim({"--lag", "0.3"});
    CProgram program(Environment());
    const unsigned long nWindow = StartRun(program);
    ASSERT_TRUE(m_x.Close(nWindow));
    // The run was never saved: the question comes first; No lets it go.
    const unsigned long nBox = m_x.WindowNamed(kCaption, 2);
    ASSERT_NE(nBox, 0u);
    ASSERT_NE(nBox, nWindow);
    m_x.TypeKeys(nBox, {"n"});
    ExpectWindStoppedAndExit(program, 0);
}

TEST_F(ProgramExitE2eTest, SignalsDuringARunStopTheWindAndExitWithTheirStatus)
{
    StartSim({"--lag", "0.3"});
    for (int nSignal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT})
    {
        SCOPED_TRACE(nSignal);
        // The signal leaves the run in the recovery copy; a fresh start is wanted here.
        QDir(Path("state")).removeRecursively();
        CProgram program(Environment());
        StartRun(program);
        ::kill(static_cast<pid_t>(program.m_process.processId()), nSignal);
        ExpectWindStoppedAndExit(program, 128 + nSignal);
    }
}

TEST_F(ProgramExitE2eTest, ASilentInstrumentDoesNotKeepTheProgram)
{
    StartSim({"--lag", "0.3"});
    CProgram program(Environment());
    StartRun(program);
    m_sim.Signal(SIGUSR1); // silent from now on
    QElapsedTimer timer;
    timer.start();
    ::kill(static_cast<pid_t>(program.m_process.processId()), SIGTERM);
    ASSERT_TRUE(program.m_process.waitForFinished(30000));
    // Each exchange gives up after its time-outs; the wait itself after 15 s.
    EXPECT_LT(timer.elapsed(), 2000 + 15000);
    EXPECT_EQ(program.m_process.exitCode(), 128 + SIGTERM);
}

// The recovery copies in a state folder.
std::vector<std::string> CopiesIn(const QString& strFolder)
{
    std::vector<std::string> astrCopies;
    const QDir folder(strFolder);
    for (const QString& strName : folder.entryList({"recovery*.ZRV"}, QDir::Files))
        astrCopies.push_back(folder.filePath(strName).toStdString());
    return astrCopies;
}

// The slots the program had recorded once it had received the replies of the first
// nReceived bytes it sent: with the fan following at once and no noise, each "H" reads the
// speed of the last "W", and the program smooths it as it always does.
std::vector<int> RecordedSlots(const std::string& strReceived)
{
    std::vector<int> anSlots;
    double dLastSpeed = 0;
    double dFiltWind = 0;
    for (const std::string& strCommand : Commands(strReceived))
    {
        if (strCommand[0] == 'W')
            dLastSpeed = std::stoi(strCommand.substr(1)) / 10.0;
        else if (strCommand == "H")
        {
            dFiltWind = SmoothValue(dLastSpeed, dFiltWind, SMOOTHING_WEIGHT);
            anSlots.push_back(SlotOfWind(dFiltWind));
        }
    }
    return anSlots;
}

TEST_F(ProgramExitE2eTest, AfterKillNineTheRecoveredTestHoldsTheRunButItsLastFiveSeconds)
{
    StartSim({"--lag", "0"});
    const QString strState = Path("state/zorvantellique");
    std::string strReceivedBefore; // what the instrument had received 5 s before the kill
    {
        CProgram program(Environment());
        const unsigned long nWindow = StartRun(program);
        // Up to 20 mph: a ramp of some 6 s, noting what the instrument received every 100 ms.
        m_x.TypeKeys(nWindow, {"Prior", "Prior", "Prior"});
        std::vector<std::pair<qint64, std::string>> aHistory;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 9000)
        {
            aHistory.emplace_back(timer.elapsed(), Received());
            QThread::msleep(100);
        }
        ::kill(static_cast<pid_t>(program.m_process.processId()), SIGKILL);
        const qint64 nKilledAt = timer.elapsed();
        ASSERT_TRUE(program.m_process.waitForFinished(5000));
        // A little margin for the replies in flight and the writer's own time.
        for (const auto& [nAt, strReceived] : aHistory)
            if (nAt <= nKilledAt - 5300)
                strReceivedBefore = strReceived;
    }
    const std::vector<int> anSlots = RecordedSlots(strReceivedBefore);
    ASSERT_GT(anSlots.size(), 10u) << "the run had hardly started 5 s before the kill";
    const std::vector<std::string> astrKilledCopies = CopiesIn(strState);
    ASSERT_EQ(astrKilledCopies.size(), 1u) << "no recovery copy";

    // Started again: the question after the splash, Yes (the default), then SIGTERM, which
    // writes the test in memory to the new program's own copy once more.
    {
        const size_t nBefore = Received().size();
        CProgram program(Environment());
        ASSERT_TRUE(
            program.WaitFor([&] { return Received().find('C', nBefore) != std::string::npos; }));
        const unsigned long nBox = m_x.WindowNamed(kCaption, 2);
        ASSERT_NE(nBox, 0u) << "no question about the recovered test";
        m_x.TypeKeys(nBox, {"Return"});
        ASSERT_TRUE(program.WaitFor(
            [&] {
                const std::vector<std::string> astrCopies = CopiesIn(strState);
                return astrCopies.size() == 1 && astrCopies != astrKilledCopies;
            },
            10000))
            << "the recovered test was not opened as an unsaved test";
        ::kill(static_cast<pid_t>(program.m_process.processId()), SIGTERM);
        ASSERT_TRUE(program.m_process.waitForFinished(20000));
    }
    const std::vector<std::string> astrCopies = CopiesIn(strState);
    ASSERT_EQ(astrCopies.size(), 1u);
    auto pRecovered = std::make_unique<xygraph>();
    std::ifstream file(astrCopies.front(), std::ios::binary);
    ASSERT_EQ(pRecovered->LoadTestFile(file), EReadResult::Read);
    for (int nSlot : anSlots)
        EXPECT_NE(pRecovered->m_curLift.m_adRun[nSlot], EMPTY_SLOT) << nSlot;
}

// What a sanitizer or the undefined-behaviour checks write when they find something.
bool HasSanitizerReport(const std::string& strErrors)
{
    return strErrors.find("Sanitizer") != std::string::npos ||
           strErrors.find("runtime error:") != std::string::npos;
}

TEST_F(ProgramExitE2eTest, AnXServerThatDiesDuringARunStillLeavesTheWindStopped)
{
    StartSim({"--lag", "0.3"});
    CProgram program(Environment());
    StartRun(program);
    // The window system ends the program itself, past the orderly way out.
    m_x.Kill();
    ASSERT_TRUE(program.m_process.waitForFinished(10000)) << "the program did not end";
    const std::string strErrors = program.m_process.readAllStandardError().toStdString();
    EXPECT_EQ(program.m_process.exitStatus(), QProcess::NormalExit) << strErrors;
    EXPECT_FALSE(HasSanitizerReport(strErrors)) << "the exit's own work went wrong: " << strErrors;
    const std::vector<std::string> astrStop = {"C", "O"};
    const auto fnEndsWithStop = [&] {
        const std::vector<std::string> astrCommands = Commands(Received());
        return astrCommands.size() >= 2 &&
               std::equal(astrStop.begin(), astrStop.end(), astrCommands.end() - 2);
    };
    QDeadlineTimer deadline(2000); // the instrument may still be reading the last bytes
    while (!fnEndsWithStop() && !deadline.hasExpired())
        QThread::msleep(20);
    EXPECT_TRUE(fnEndsWithStop()) << "the last commands were not Stop Wind: " << Received();
}

// When a signal comes while the program starts.
enum class EStartMoment
{
    AfterMs,         // that long after the start, the instrument found
    NotFoundBox,     // "Zorvantellique not found!" shows
    AfterDisabledOk, // half a second after "Communications Disabled!" was answered
};

struct CStartSignalCase
{
    const char* m_pszName;
    int m_nSignal;
    EStartMoment m_eMoment;
    int m_nMs = 0;

    friend void PrintTo(const CStartSignalCase& testCase, std::ostream* pStream)
    {
        *pStream << testCase.m_pszName;
    }
};

class StartupSignalTest : public ProgramExitE2eTest,
                          public ::testing::WithParamInterface<CStartSignalCase>
{
protected:
    // Cancel on the not-found box, Cancel on the COM Port dialog, OK on "Communications
    // Disabled!".
    void AnswerUntilCommunicationsDisabled()
    {
        const unsigned long nNotFound = m_x.WindowNamed(kCaption, 2, 30000);
        ASSERT_NE(nNotFound, 0u) << "no not-found box";
        m_x.TypeKeys(nNotFound, {"Escape"});
        const unsigned long nPortDialog = m_x.WindowNamed(QStringLiteral("^COM Port$"));
        ASSERT_NE(nPortDialog, 0u) << "no COM Port dialog";
        m_x.TypeKeys(nPortDialog, {"Escape"});
        QDeadlineTimer deadline(10000);
        unsigned long nDisabled = 0;
        while ((nDisabled = m_x.WindowNamed(kCaption, 2)) == nNotFound && !deadline.hasExpired())
            QThread::msleep(50);
        ASSERT_NE(nDisabled, 0u);
        ASSERT_NE(nDisabled, nNotFound) << "no \"Communications Disabled!\" box";
        m_x.TypeKeys(nDisabled, {"Return"});
    }
};

TEST_P(StartupSignalTest, EndsWithTheSignalsStatusAndNoSanitizerReport)
{
    const CStartSignalCase& testCase = GetParam();
    if (testCase.m_eMoment == EStartMoment::AfterMs)
        StartSim({"--lag", "0.3"});
    CProgram program(Environment());
    switch (testCase.m_eMoment)
    {
    case EStartMoment::AfterMs:
        QThread::msleep(static_cast<unsigned long>(testCase.m_nMs));
        break;
    case EStartMoment::NotFoundBox:
        ASSERT_NE(m_x.WindowNamed(kCaption, 2, 30000), 0u) << "no not-found box";
        break;
    case EStartMoment::AfterDisabledOk:
        ASSERT_NO_FATAL_FAILURE(AnswerUntilCommunicationsDisabled());
        QThread::msleep(500);
        break;
    }
    ::kill(static_cast<pid_t>(program.m_process.processId()), testCase.m_nSignal);
    ASSERT_TRUE(program.m_process.waitForFinished(20000)) << "the program did not end";
    const std::string strErrors = program.m_process.readAllStandardError().toStdString();
    EXPECT_EQ(program.m_process.exitStatus(), QProcess::NormalExit) << strErrors;
    EXPECT_EQ(program.m_process.exitCode(), 128 + testCase.m_nSignal) << strErrors;
    EXPECT_FALSE(HasSanitizerReport(strErrors)) << strErrors;
}

INSTANTIATE_TEST_SUITE_P(
    Moments, StartupSignalTest,
    ::testing::Values(CStartSignalCase{"TermAt500ms", SIGTERM, EStartMoment::AfterMs, 500},
                      CStartSignalCase{"IntAt500ms", SIGINT, EStartMoment::AfterMs, 500},
                      CStartSignalCase{"HupAt500ms", SIGHUP, EStartMoment::AfterMs, 500},
                      CStartSignalCase{"TermAt1500ms", SIGTERM, EStartMoment::AfterMs, 1500},
                      CStartSignalCase{"IntAt1500ms", SIGINT, EStartMoment::AfterMs, 1500},
                      CStartSignalCase{"HupAt1500ms", SIGHUP, EStartMoment::AfterMs, 1500},
                      CStartSignalCase{"TermAt2500ms", SIGTERM, EStartMoment::AfterMs, 2500},
                      CStartSignalCase{"IntAt2500ms", SIGINT, EStartMoment::AfterMs, 2500},
                      CStartSignalCase{"HupAt2500ms", SIGHUP, EStartMoment::AfterMs, 2500},
                      CStartSignalCase{"TermInNotFound", SIGTERM, EStartMoment::NotFoundBox},
                      CStartSignalCase{"IntInNotFound", SIGINT, EStartMoment::NotFoundBox},
                      CStartSignalCase{"HupInNotFound", SIGHUP, EStartMoment::NotFoundBox},
                      CStartSignalCase{"TermAfterDisabled", SIGTERM,
                                       EStartMoment::AfterDisabledOk}),
    [](const auto& info) { return std::string(info.param.m_pszName); });

TEST_F(ProgramExitE2eTest, ASignalDuringTheRecoveryQuestionKeepsTheCopy)
{
    StartSim({"--lag", "0.3"});
    const QString strCopy = Path("state/zorvantellique/recovery.ZRV");
    ASSERT_TRUE(QDir().mkpath(Path("state/zorvantellique")));
    {
        QFile file(strCopy);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(FormatTestFile(*std::make_unique<xygraph>())));
    }
    CProgram program(Environment());
    ASSERT_NE(m_x.WindowNamed(kCaption, 2, 30000), 0u) << "no question about the copy";
    ::kill(static_cast<pid_t>(program.m_process.processId()), SIGTERM);
    ASSERT_TRUE(program.m_process.waitForFinished(20000));
    EXPECT_EQ(program.m_process.exitCode(), 128 + SIGTERM);
    EXPECT_TRUE(QFile::exists(strCopy)) << "the signal is no answer: the copy stays";
}

// The commands the instrument received from byte nFrom on.
std::vector<std::string> CommandsFrom(const std::string& strReceived, size_t nFrom)
{
    return Commands(strReceived.substr(std::min(nFrom, strReceived.size())));
}

TEST_F(ProgramExitE2eTest, AfterKillNineTheNextStartStopsTheWindItFindsRunning)
{
    StartSim({"--lag", "0.3"});
    {
        CProgram program(Environment());
        StartRun(program);
        ::kill(static_cast<pid_t>(program.m_process.processId()), SIGKILL);
        ASSERT_TRUE(program.m_process.waitForFinished(5000));
    }
    const size_t nBefore = Received().size();
    const size_t nRepliesBefore = Bytes("replies.log").size();
    CProgram program(Environment());
    // Stop Wind, then polls until the instrument says stopped.
    ASSERT_TRUE(program.WaitFor([&] { return Received().find('O', nBefore) != std::string::npos; }))
        << "the wind was never stopped: " << Received().substr(nBefore);
    ASSERT_TRUE(program.WaitFor([&] {
        const std::string strReplies = Bytes("replies.log");
        return strReplies.size() > nRepliesBefore && strReplies.ends_with("\r2\r");
    })) << "no poll said stopped";
    const std::vector<std::string> astrCommands = CommandsFrom(Received(), nBefore);
    // Identified, the splash's clear, the status asked, then Stop Wind and polls only.
    ASSERT_GE(astrCommands.size(), 6u) << Received().substr(nBefore);
    EXPECT_EQ(astrCommands[0], "V");
    const auto itWindOff = std::find(astrCommands.begin(), astrCommands.end(), "O");
    const auto itSplashClear = std::find(astrCommands.begin(), itWindOff, "C");
    ASSERT_NE(itSplashClear, itWindOff);
    EXPECT_EQ(std::vector<std::string>(astrCommands.begin(), itSplashClear),
              std::vector<std::string>(itSplashClear - astrCommands.begin(), "V"));
    const std::vector<std::string> astrAsked(itSplashClear + 1, itWindOff - 1);
    EXPECT_FALSE(astrAsked.empty()) << "the status was not asked";
    EXPECT_EQ(std::count(astrAsked.begin(), astrAsked.end(), "S"), long(astrAsked.size()));
    EXPECT_EQ(*(itWindOff - 1), "C");
    EXPECT_GE(astrCommands.end() - itWindOff, 2) << "no poll after the stop";
    EXPECT_EQ(std::count(itWindOff + 1, astrCommands.end(), "S"),
              astrCommands.end() - itWindOff - 1)
        << "only polls after the stop: " << Received().substr(nBefore);
}

TEST_F(ProgramExitE2eTest, GivingUpOnASilentInstrumentTriesStopWindOnceAndSendsNothingMore)
{
    StartSim({"--lag", "0.3"});
    CProgram program(Environment());
    StartRun(program);
    m_sim.Signal(SIGUSR1); // silent from now on
    ASSERT_TRUE(m_sim.WaitForOutput(QStringLiteral("silent")));
    const unsigned long nBox = m_x.WindowNamed(kCaption, 2);
    ASSERT_NE(nBox, 0u) << "no \"Communications Error!\" box";
    const size_t nBeforeCancel = Received().size();
    m_x.TypeKeys(nBox, {"Escape"});
    program.WaitFor([&] { return Received().find('O', nBeforeCancel) != std::string::npos; }, 5000);
    QThread::msleep(1000);
    EXPECT_EQ(CommandsFrom(Received(), nBeforeCancel), (std::vector<std::string>{"C", "O"}))
        << "one attempt at Stop Wind, after the last speed";
    EXPECT_LT(Received().rfind('W'), nBeforeCancel);
    EXPECT_EQ(program.m_process.state(), QProcess::Running);
}

} // namespace
