// The sweep without a window: its steps against the scripted tunnel and the controlled clock.
#include "TunnelPeer.h"

#include "app/HeadlessSweep.h"
#include "model/SweepTable.h"
#include "model/TickLogCsv.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace
{

// Each test gets its own temporary folder, named from the run's random seed and the test's name,
// for the sweep CSV and any tick log. TearDown removes the folder before the tunnel fixture is
// torn down.
class HeadlessSweepUnitTest : public CTunnelViewTest
{
protected:
    void SetUp() override
    {
        CTunnelViewTest::SetUp();
        m_dir =
            std::filesystem::temp_directory_path() /
            ("zrv-headless-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_dir);
        // These settings give a three-point sweep whose first point is 10.0 MPH, as the first
        // test's reports show.
        m_job.m_settings = {10, 20, 5, 1, 0.6, 1};
        m_job.m_strCsvPath = (m_dir / "sweep.csv").string();
    }
    void TearDown() override
    {
        std::filesystem::remove_all(m_dir);
        CTunnelViewTest::TearDown();
    }

    // Builds a sweep over the fixture's view and m_job, so tests change m_job before calling it. A
    // second call replaces and destroys the previous sweep. Every reported line is kept in
    // m_astrReports.
    CHeadlessSweep& Make()
    {
        m_pSweep = std::make_unique<CHeadlessSweep>(*m_pView, m_job);
        m_pSweep->m_fnReport = [this](const std::string& strLine) {
            m_astrReports.push_back(strLine);
        };
        return *m_pSweep;
    }
    // Ticks the view every 150 ms while its timer runs, as the program does, until the sweep
    // is over or the condition holds.
    template <class TCondition>
    void RunUntil(TCondition fnStop)
    {
        // The loop runs at most 500 periods, so a sweep that never ends fails its checks instead
        // of hanging. AfterTick gets the timer state after the tick, so it sees a timer that this
        // tick stopped.
        for (int i = 0; i < 500 && !m_pSweep->IsDone() && !fnStop(); ++i)
        {
            m_clock.Advance(SAMPLE_PERIOD_MS);
            if (TimerRunning())
                Tick();
            m_pSweep->AfterTick(TimerRunning());
        }
    }
    void Run()
    {
        RunUntil([] { return false; });
    }
    std::string Csv() const
    {
        // Binary mode keeps line ends byte for byte; a file that is not there reads as empty text.
        std::ifstream file(m_job.m_strCsvPath, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    size_t CsvLines() const
    {
        const std::string strCsv = Csv();
        // Counts newline characters; the checks expect one more than the points recorded, 4 for 3
        // and 2 for 1.
        return static_cast<size_t>(std::count(strCsv.begin(), strCsv.end(), '\n'));
    }

    std::filesystem::path m_dir;
    CSweepJob m_job;
    std::unique_ptr<CHeadlessSweep> m_pSweep;
    std::vector<std::string> m_astrReports;
};

TEST_F(HeadlessSweepUnitTest, WindLeftRunningIsStoppedThenTheBalanceZeroedThenTheSweepRun)
{
    m_peer.m_dWind = 25.0;
    m_peer.m_dLiftOffset = 0.3;
    m_peer.m_dDragOffset = 0.1;
    m_job.m_bZero = true;
    CHeadlessSweep& sweep = Make();
    // Begin sends its first exchanges at once, before any tick.
    sweep.Begin();
    EXPECT_EQ(Sent(), "SSCO");
    Run();
    ASSERT_TRUE(sweep.IsDone());
    EXPECT_EQ(sweep.ExitCode(), SWEEP_EXIT_OK);
    // Six lines: the stop notice, the zero, one line per point and the drift check.
    ASSERT_EQ(m_astrReports.size(), 6u);
    EXPECT_EQ(m_astrReports[0], "the wind is running: stopping it first");
    EXPECT_EQ(m_astrReports[1], "zero: lift 0.3000 lb, drag 0.1000 lb");
    EXPECT_EQ(m_astrReports[2], "Point 1 of 3: 10.0 MPH: wind 10.00, lift 0.1000 +/- 0.0000 lb, "
                                "drag 0.0500 +/- 0.0000 lb, CL 57.5213, CD 28.7607, Re 7612 "
                                "(4 readings)");
    // The file holds exactly what SweepCsv makes of the view's results.
    EXPECT_EQ(Csv(), SweepCsv(m_pView->SweepResults()));
    EXPECT_EQ(CsvLines(), 4u);
    // The last command is Stop Wind; then the status polls until the wind is at rest, and the
    // zero read again.
    EXPECT_EQ(m_astrReports[5], "zero drift: lift 0.0000 lb (limit 0.0000), drag 0.0000 lb "
                                "(limit 0.0000): within limits");
    const std::string strSent = Sent();
    // rfind takes the last occurrence, so the same letters sent by Begin are passed over.
    const size_t nStop = strSent.rfind("SCO");
    ASSERT_NE(nStop, std::string::npos);
    EXPECT_EQ(strSent.find_first_not_of("SH", nStop + 3), std::string::npos);
    EXPECT_NE(strSent.find('H', nStop + 3), std::string::npos);
}

TEST_F(HeadlessSweepUnitTest, TheTickLogIsWrittenAtTheEndWithOneRowPerTick)
{
    m_job.m_strLogPath = (m_dir / "ticks.csv").string();
    CHeadlessSweep& sweep = Make();
    sweep.Begin();
    // The ticks are counted here, with OnTimer called directly, so nTicks is exactly the number of
    // timer events the log should hold.
    int nTicks = 0;
    for (int i = 0; i < 500 && !sweep.IsDone(); ++i)
    {
        m_clock.Advance(SAMPLE_PERIOD_MS);
        if (TimerRunning())
        {
            m_pView->OnTimer(SAMPLE_TIMER_ID);
            ++nTicks;
        }
        sweep.AfterTick(TimerRunning());
    }
    ASSERT_TRUE(sweep.IsDone());
    EXPECT_FALSE(std::filesystem::exists(m_job.m_strLogPath)) << "the last tick logs its row";
    // End writes the log; until then the file is absent, even though the sweep is done.
    EXPECT_EQ(sweep.End(), SWEEP_EXIT_OK);
    std::ifstream file(m_job.m_strLogPath, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(), FormatTickLogCsv(m_pView->TickLog()));
    EXPECT_EQ(m_pView->TickLog().Size(), static_cast<size_t>(nTicks));
}

TEST_F(HeadlessSweepUnitTest, SignalStopsTheWindAndWritesThePointsSoFar)
{
    CHeadlessSweep& sweep = Make();
    sweep.Begin();
    RunUntil([&] { return m_pView->SweepResults().m_aRows.size() == 1; });
    // Discards what was sent so far, so the next check sees only the interrupt's exchanges.
    Sent();
    // Clear and wind off at once, with no question asked; then the status is watched until
    // the wind is at rest, and a hang-up meanwhile changes nothing.
    sweep.Interrupt(SIGTERM);
    EXPECT_EQ(Sent(), "CO");
    EXPECT_FALSE(sweep.IsDone());
    EXPECT_FALSE(m_pView->IsSweeping());
    sweep.Interrupt(SIGHUP);
    Run();
    EXPECT_TRUE(sweep.IsDone());
    // 128 plus the signal number, the shell's exit-status convention.
    EXPECT_EQ(sweep.ExitCode(), 128 + SIGTERM);
    EXPECT_EQ(Sent(), "S");
    // The one point recorded before the signal is written.
    EXPECT_EQ(CsvLines(), 2u);
    // Once over, a signal changes nothing.
    sweep.Interrupt(SIGINT);
    EXPECT_EQ(sweep.ExitCode(), 128 + SIGTERM);
    EXPECT_EQ(Sent(), "");
}

TEST_F(HeadlessSweepUnitTest, ASecondInterruptEndsTheWaitAtOnceAsInTheWindow)
{
    CHeadlessSweep& sweep = Make();
    sweep.Begin();
    RunUntil([&] { return m_pView->SweepResults().m_aRows.size() == 1; });
    Sent();
    sweep.Interrupt(SIGTERM);
    // The second signal ends the sweep at once: it is done without further ticks, the exit code
    // comes from that signal, and the point so far is written.
    sweep.Interrupt(SIGINT);
    EXPECT_TRUE(sweep.IsDone());
    EXPECT_EQ(sweep.ExitCode(), 128 + SIGINT);
    EXPECT_EQ(Sent(), "CO");
    EXPECT_EQ(CsvLines(), 2u);
}

TEST_F(HeadlessSweepUnitTest, LostLinkEndsWithOneAndKeepsThePointsSoFar)
{
    CHeadlessSweep& sweep = Make();
    sweep.Begin();
    RunUntil([&] { return m_pView->SweepResults().m_aRows.size() == 1; });
    // Reads fail from here on; Cancel answers the communications error box that follows.
    m_pDevice->m_bReadError = true;
    m_ui.m_anAnswers = {IDCANCEL};
    Run();
    ASSERT_TRUE(sweep.IsDone());
    EXPECT_EQ(sweep.ExitCode(), SWEEP_EXIT_FAILED);
    EXPECT_EQ(m_astrReports.back(), "communications with the instrument were lost");
    EXPECT_EQ(CsvLines(), 2u);
}

// Declared first because CRefusedCase's arrange function takes this fixture, which in turn takes
// CRefusedCase as its parameter type.
class HeadlessSweepRefusedTest;

// One refusal: a name for the test, an action run on the fixture before Make, the exit code, the
// last report (empty for the line built from the CSV path), and whether the CSV file exists
// afterwards.
struct CRefusedCase
{
    const char* m_pszName;
    std::function<void(HeadlessSweepRefusedTest& test)> m_fnArrange;
    int m_nExitCode;
    const char* m_pszReport; // the last line reported
    bool m_bCsvWritten;
};

class HeadlessSweepRefusedTest : public HeadlessSweepUnitTest,
                                 public ::testing::WithParamInterface<CRefusedCase>
{
public:
    // These are public so that the arrange lambdas in the table, which sit outside the class, can
    // reach the fixture's protected job, instrument and device.
    CSweepJob& Job() { return m_job; }
    CFakeInstrument& Instrument() { return m_instrument; }
    CFakeDevice& Device() { return *m_pDevice; }
};

TEST_P(HeadlessSweepRefusedTest, EndsWithItsCodeAndSaysWhy)
{
    GetParam().m_fnArrange(*this);
    CHeadlessSweep& sweep = Make();
    sweep.Begin();
    Run();
    ASSERT_TRUE(sweep.IsDone());
    EXPECT_EQ(sweep.ExitCode(), GetParam().m_nExitCode);
    ASSERT_FALSE(m_astrReports.empty());
    // An empty expected report stands for the line naming the CSV path, which depends on the
    // temporary folder and so is known only at run time.
    EXPECT_EQ(m_astrReports.back(), GetParam().m_pszReport[0] != '\0'
                                        ? std::string(GetParam().m_pszReport)
                                        : m_job.m_strCsvPath +
                                              " is the sweep's CSV file too: no sweep was run.");
    EXPECT_EQ(std::filesystem::exists(m_job.m_strCsvPath), GetParam().m_bCsvWritten);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeadlessSweepRefusedTest,
    ::testing::Values(
        CRefusedCase{"NoInstrument", [](auto&) { theCommLink.m_bAlive = 0; },
                     SWEEP_EXIT_NO_INSTRUMENT, "no instrument: nothing was measured", false},
        CRefusedCase{"BeyondTheMaximum",
                     [](HeadlessSweepRefusedTest& test) { test.Job().m_settings.m_dTo = 90; },
                     SWEEP_EXIT_FAILED, "From and To must be between 0 and 80.0 MPH.", false},
        CRefusedCase{"ZeroWithoutReadings",
                     [](HeadlessSweepRefusedTest& test) {
                         // Zeroing is asked for while the instrument gives only unreadable
                         // readings, so no zero can be taken.
                         test.Job().m_bZero = true;
                         test.Instrument().m_strReading = "garbage";
                         // std::ref makes the device call the fixture's instrument itself rather
                         // than a copy, so the reading set above is the one used.
                         test.Device().m_fnRespond = std::ref(test.Instrument());
                     },
                     SWEEP_EXIT_FAILED, "no readings arrived: the forces were not zeroed", false},
        CRefusedCase{"CsvInAFolderThatIsNotThere",
                     [](HeadlessSweepRefusedTest& test) {
                         // The CSV cannot be opened, so no sweep runs and no CSV appears.
                         test.Job().m_strCsvPath = "/nonexistent-folder/sweep.csv";
                     },
                     SWEEP_EXIT_FAILED,
                     "/nonexistent-folder/sweep.csv cannot be written: no sweep was run.", false},
        CRefusedCase{"LogInAFolderThatIsNotThere",
                     [](HeadlessSweepRefusedTest& test) {
                         test.Job().m_strLogPath = "/nonexistent-folder/ticks.csv";
                     },
                     SWEEP_EXIT_FAILED,
                     "/nonexistent-folder/ticks.csv cannot be written: no sweep was run.", false},
        CRefusedCase{"LogIsTheSweepsCsv",
                     [](HeadlessSweepRefusedTest& test) {
                         // A log aimed at the sweep's own CSV file is refused; the expected line
                         // is built at the check.
                         test.Job().m_strLogPath = test.Job().m_strCsvPath;
                     },
                     SWEEP_EXIT_FAILED, "", false}),
    [](const auto& info) { return std::string(info.param.m_pszName); });

TEST_F(HeadlessSweepUnitTest, ReferenceLengthComesFromTheSettingsUnlessGiven)
{
    // 2 in kept; Re grows with the length.
    m_profile.WriteProfileInt("System", "Reference Length", 50800);
    // The profile's stored length is used when the job gives none.
    CHeadlessSweep& sweep = Make();
    sweep.Begin();
    Run();
    const double dReStored = m_pView->SweepResults().m_aRows[0].m_dRe;
    // The wind comes to rest before the next run.
    while (TimerRunning())
        Tick();
    // The second run gives 1.0 itself, half of the 2 in kept. The check therefore expects half the
    // first run's Re, within a relative 1e-6.
    m_job.m_settings.m_dLength = 1.0;
    m_job.m_bLengthGiven = true;
    m_ui.m_anAnswers = {IDNO}; // the first run is still on the graph
    Make().Begin();
    Run();
    EXPECT_NEAR(m_pView->SweepResults().m_aRows[0].m_dRe * 2, dReStored, 1e-6 * dReStored);
}

} // namespace
