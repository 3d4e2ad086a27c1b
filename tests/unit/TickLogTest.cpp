// The tick log: its rows and their CSV, and the rows the one tick driver adds, tick by tick,
// against a scripted tunnel and the controlled clock.
#include "RunViewFixture.h"
#include "TunnelPeer.h"

#include "model/TickLogCsv.h"
#include "view/WindShutdown.h"

#include <cmath>
#include <vector>

namespace
{

// A row with only its action set; the other fields keep their defaults.
CTickRow Row(ETickAction eAction)
{
    CTickRow row;
    row.m_eAction = eAction;
    return row;
}

// ---- The log and its CSV ----

TEST(TickLogTest, TimesCountFromTheFirstRowAndStartAgainAfterAClear)
{
    CTickLog log;
    log.Append(5000, Row(ETickAction::Record));
    log.Append(5150, Row(ETickAction::Record));
    // The tick counter wraps after 49.7 days; the time since the start does not.
    log.Append(5000 + 0xFFFFFFFFu, Row(ETickAction::Record));
    ASSERT_EQ(log.Size(), 3u);
    EXPECT_EQ(log[0].m_nMs, 0u);
    EXPECT_EQ(log[1].m_nMs, 150u);
    // That is 4999 − 5000 taken modulo 2^32, so the time since the first row stays right across
    // the wrap.
    EXPECT_EQ(log[2].m_nMs, 0xFFFFFFFFu);
    const uint32_t nGeneration = log.Generation();
    log.Clear();
    EXPECT_TRUE(log.Empty());
    // The generation changes on Clear, so a holder of an older value can tell that the rows it
    // knew are gone.
    EXPECT_NE(log.Generation(), nGeneration);
    // The first row after a Clear sets a new origin: 9000 becomes 0.
    log.Append(9000, Row(ETickAction::Zero));
    EXPECT_EQ(log[0].m_nMs, 0u);
}

TEST(TickLogTest, RowsOfARestoredLogAreFollowedByTheNextTicks)
{
    std::vector<CTickRow> aKept(2, Row(ETickAction::Record));
    aKept[1].m_nMs = 3000;
    CTickLog log;
    log.Restore(aKept);
    log.Append(100, Row(ETickAction::Record));
    log.Append(250, Row(ETickAction::Record));
    ASSERT_EQ(log.Size(), 4u);
    // The first new tick is placed 1 ms after the last restored row (3000 + 1), and later ticks
    // keep their own spacing: 3001 + (250 − 100) = 3151.
    EXPECT_EQ(log[2].m_nMs, 3001u);
    EXPECT_EQ(log[3].m_nMs, 3151u);
}

TEST(TickLogTest, TwoHoursOfTicksStayInOrderAcrossBlocksWithinThreeMegabytes)
{
    // 150 ms ticks for two hours.
    constexpr size_t TWO_HOURS = 2 * 3600 * 1000 / SAMPLE_PERIOD_MS;
    CTickLog log;
    for (size_t i = 0; i < TWO_HOURS; ++i)
    {
        CTickRow row = Row(ETickAction::Record);
        // Taken modulo 1400 so the value fits the int16_t slot.
        row.m_nSlot = static_cast<int16_t>(i % 1400);
        log.Append(static_cast<uint32_t>(i * SAMPLE_PERIOD_MS), row);
    }
    ASSERT_EQ(log.Size(), TWO_HOURS);
    // The rows on both sides of the first block boundary are checked, with the first and the last.
    for (size_t i : {size_t(0), CTickLog::BLOCK_ROWS - 1, CTickLog::BLOCK_ROWS, TWO_HOURS - 1})
    {
        EXPECT_EQ(log[i].m_nMs, i * SAMPLE_PERIOD_MS) << i;
        EXPECT_EQ(log[i].m_nSlot, static_cast<int16_t>(i % 1400)) << i;
    }
    // 3 MiB over 48,000 rows allows about 65 bytes a row.
    EXPECT_LE(log.MemoryBytes(), 3u * 1024 * 1024);
    // Rows clamps the count: asking for 5 from two rows before the end gives 2.
    EXPECT_EQ(log.Rows(TWO_HOURS - 2, 5).size(), 2u) << "no rows past the end";
}

// One CSV case: the name also becomes the instance name of the test, then the row and the exact
// line it must produce.
struct CCsvCase
{
    const char* m_pszName;
    CTickRow m_row;
    const char* m_pszLine;
};

// A row with every column filled; 12345 ms is written as 12.345 s.
CTickRow FullRow()
{
    CTickRow row;
    row.m_nMs = 12345;
    row.m_fTargetMph = 20.0f;
    row.m_fRampMph = 12.5f;
    row.m_dWind = 12.43;
    row.m_dLift = 0.1234;
    row.m_dDrag = -0.05;
    row.m_dLiftZeroed = 0.1034;
    row.m_dDragZeroed = -0.0625;
    row.m_nStatus = 0;
    row.m_nSlot = 124;
    row.m_eAction = ETickAction::Averaging;
    row.m_nPoint = 3;
    return row;
}

// Clears every reading and the slot and point so their columns come out empty; the times and
// speeds stay.
CTickRow Without(CTickRow row)
{
    row.m_dWind = row.m_dLift = row.m_dDrag = TICK_NO_VALUE;
    row.m_dLiftZeroed = row.m_dDragZeroed = TICK_NO_VALUE;
    row.m_nSlot = -1;
    row.m_nPoint = 0;
    row.m_nStatus = 2;
    row.m_eAction = ETickAction::ExitWait;
    return row;
}

const CCsvCase CSV_CASES[] = {
    {"every column", FullRow(),
     "12.345,20.000,12.500,12.430,0.123400,-0.050000,0.103400,-0.062500,0,averaging,124,3\r\n"},
    {"nothing read, nothing recorded", Without(FullRow()),
     "12.345,20.000,12.500,,,,,,2,exit_wait,,\r\n"},
};

class TickLogCsvTest : public ::testing::TestWithParam<CCsvCase>
{
};

TEST_P(TickLogCsvTest, ARowIsOneLineWithPointDecimalsWhateverTheLocale)
{
    // A locale whose decimal separator is a comma, so any locale-bound formatting would show up in
    // the line.
    CGermanLocale locale;
    ASSERT_TRUE(locale.m_bSet);
    const CCsvCase& test = GetParam();
    const std::string strLine = TickLogCsvRows(std::span(&test.m_row, 1));
    EXPECT_EQ(strLine, test.m_pszLine);
    // And back: what the recovery copy keeps is read as it was written.
    std::vector<CTickRow> aRows;
    // The parser takes the header first, as in a saved file.
    ASSERT_TRUE(ParseTickLogCsv(TickLogCsvHeader() + strLine, aRows));
    ASSERT_EQ(aRows.size(), 1u);
    // Writing the parsed row again must give the same line.
    EXPECT_EQ(TickLogCsvRows(aRows), strLine);
}

INSTANTIATE_TEST_SUITE_P(Rows, TickLogCsvTest, ::testing::ValuesIn(CSV_CASES),
                         [](const auto& info) {
                             std::string strName = info.param.m_pszName;
                             // Spaces are dropped because test names may hold only letters, digits
                             // and underscores: "every column" becomes "everycolumn".
                             std::erase_if(strName, [](char ch) { return !std::isalnum(ch); });
                             return strName;
                         });

TEST(TickLogCsvFileTest, TheHeaderNamesEveryColumnAndEveryActionHasItsName)
{
    EXPECT_EQ(TickLogCsvHeader(), "time_s,target_mph,ramp_mph,wind_mph,lift_lbs,drag_lbs,"
                                  "lift_zeroed_lbs,drag_zeroed_lbs,status,action,slot,point\r\n");
    const std::pair<ETickAction, const char*> aNames[] = {
        {ETickAction::None, "none"},         {ETickAction::Record, "record"},
        {ETickAction::NoReading, "no_reading"}, {ETickAction::Zero, "zero"},
        {ETickAction::Ramping, "ramping"},   {ETickAction::Settling, "settling"},
        {ETickAction::Averaging, "averaging"}, {ETickAction::Stopping, "stopping"},
        {ETickAction::ExitWait, "exit_wait"}};
    for (const auto& [eAction, pszName] : aNames)
        EXPECT_STREQ(TickActionName(eAction), pszName);
}

TEST(TickLogCsvFileTest, ALineCutShortIsLeftOutAndAForeignLineStopsTheReading)
{
    const std::string strRow = TickLogCsvRows(std::vector<CTickRow>{FullRow()});
    const std::string strFull = TickLogCsvHeader() + strRow + strRow;
    std::vector<CTickRow> aRows;
    // Stopped in the middle of the second row's line.
    EXPECT_TRUE(ParseTickLogCsv(strFull.substr(0, strFull.size() - 10), aRows));
    EXPECT_EQ(aRows.size(), 1u);
    // A header with no rows succeeds and leaves the vector empty, so rows from an earlier call are
    // not kept.
    EXPECT_TRUE(ParseTickLogCsv(TickLogCsvHeader(), aRows));
    EXPECT_TRUE(aRows.empty());
    for (const std::string& strBad :
         {std::string("wind_mph,lift_lbs\r\n") + strRow, TickLogCsvHeader() + strRow + "1,2,3\r\n",
          TickLogCsvHeader() + strRow + "0.150,0,0,,,,,,0,dancing,,\r\n",
          TickLogCsvHeader() + strRow + "0.150,0,0,,,,,,0,record,99999,\r\n",
          TickLogCsvHeader() + strRow + "-1,0,0,,,,,,0,record,,\r\n"})
    {
        EXPECT_FALSE(ParseTickLogCsv(strBad, aRows)) << strBad;
        // Rows read before the foreign line may remain, but never more than the one good row.
        EXPECT_LE(aRows.size(), 1u);
    }
}

// ---- The rows the tick driver adds ----

class TickLogViewTest : public CTunnelViewTest
{
protected:
    // One tick of the window's timer, through the view's tick driver, 150 ms after the last.
    void TimerTick()
    {
        // The clock moves first so the driver sees a time 150 ms past the last tick.
        m_clock.Advance(SAMPLE_PERIOD_MS);
        m_pView->OnTimer(SAMPLE_TIMER_ID);
    }
    // Ticks while the timer runs, at most nMax.
    void TickWhileRunning(int nMax = 400)
    {
        // Bounded by nMax so a timer that never stops cannot hang the test.
        for (int i = 0; i < nMax && TimerRunning(); ++i)
            TimerTick();
    }
    const CTickLog& Log() const { return m_pView->TickLog(); }
    std::vector<ETickAction> Actions(size_t nFrom = 0) const
    {
        std::vector<ETickAction> aActions;
        for (size_t i = nFrom; i < Log().Size(); ++i)
            aActions.push_back(Log()[i].m_eAction);
        return aActions;
    }
};

TEST_F(TickLogViewTest, ZeroingRecordingAndStoppingEachSayWhatTheTickDid)
{
    m_peer.m_dLiftOffset = 0.02;
    m_peer.m_dDragOffset = 0.01;
    m_pView->OnZeroForces();
    TickWhileRunning();
    const size_t nZeroTicks = Log().Size();
    ASSERT_GT(nZeroTicks, 0u);
    // Every tick of the zero reading is logged as Zero.
    EXPECT_EQ(Actions(), std::vector<ETickAction>(nZeroTicks, ETickAction::Zero));
    EXPECT_NEAR(Log()[0].m_dLift, 0.02, 1e-9) << "as read";
    // The zeroed columns stay NaN while the offset is still being read.
    EXPECT_TRUE(std::isnan(Log()[0].m_dLiftZeroed)) << "no zero applied while it is read";

    // Three ticks of wind: the ramp moves, the readings are recorded in their slots.
    Graph().m_dTargetSpeed = 10.0;
    m_pView->StartSampling();
    for (int i = 0; i < 3; ++i)
        TimerTick();
    ASSERT_EQ(Log().Size(), nZeroTicks + 3);
    for (size_t i = nZeroTicks; i < Log().Size(); ++i)
    {
        const CTickRow& row = Log()[i];
        EXPECT_EQ(row.m_eAction, ETickAction::Record) << i;
        EXPECT_EQ(row.m_fTargetMph, 10.0f) << i;
        // The ramp climbs 0.5 mph a tick toward 10: 0.5, 1.0, 1.5.
        EXPECT_EQ(row.m_fRampMph, 0.5f * float(i - nZeroTicks + 1)) << i;
        // Zeroed value = raw − offset, so the difference is the offset read earlier.
        EXPECT_NEAR(row.m_dLift - row.m_dLiftZeroed, 0.02, 1e-9) << i;
        EXPECT_NEAR(row.m_dDrag - row.m_dDragZeroed, 0.01, 1e-9) << i;
        EXPECT_GE(row.m_nSlot, 0) << i;
        // The first wind row is compared with the last zero row, so the spacing holds across the
        // change of phase.
        EXPECT_EQ(row.m_nMs - Log()[i - 1].m_nMs, uint32_t(SAMPLE_PERIOD_MS)) << i;
    }

    // A tick without a complete reading records nothing, and says so.
    m_pDevice->m_fnRespond = [this](const std::string& strRequest) {
        // Only a wind field arrives for H, with no drag or lift, so the reading is incomplete.
        return strRequest == "H" ? std::string("12.0,\r") : m_peer(strRequest);
    };
    TimerTick();
    EXPECT_EQ(Log()[Log().Size() - 1].m_eAction, ETickAction::NoReading);
    EXPECT_EQ(Log()[Log().Size() - 1].m_nSlot, -1);
    m_pDevice->m_fnRespond = std::ref(m_peer);

    // Stop Wind: the ticks watch the wind come down until the status says stopped.
    const size_t nBeforeStop = Log().Size();
    m_pView->OnStopWind();
    TickWhileRunning();
    ASSERT_GT(Log().Size(), nBeforeStop);
    EXPECT_EQ(Actions(nBeforeStop),
              std::vector<ETickAction>(Log().Size() - nBeforeStop, ETickAction::Stopping));
    // The peer answers 2 to S once its wind is zero, so the last Stopping row carries that status.
    EXPECT_EQ(Log()[Log().Size() - 1].m_nStatus, 2u) << "the status word of the tick";
}

TEST_F(TickLogViewTest, ASweepsTicksCarryTheirPhaseAndPointAndThePointsSlot)
{
    // 5 and 10 mph, 0.3 s to settle and 0.3 s of averaging.
    const CSweepSettings settings{5, 10, 5, 0.3, 0.3, 1};
    ASSERT_TRUE(m_pView->StartSweep(settings));
    TickWhileRunning();
    ASSERT_FALSE(m_pView->IsSweeping());
    // Each point: ramping, then settling, then averaging, in order; the last averaging tick
    // records the point's mean in its slot.
    std::vector<std::pair<ETickAction, int>> aSeen;
    std::vector<int16_t> anSlots;
    for (size_t i = 0; i < Log().Size(); ++i)
    {
        const CTickRow& row = Log()[i];
        // Rows with point 0 belong to no sweep point, such as the wind coming down at the end.
        if (row.m_nPoint == 0)
            continue;
        // Repeats are collapsed, so each phase of each point appears once.
        if (aSeen.empty() || aSeen.back() != std::pair(row.m_eAction, int(row.m_nPoint)))
            aSeen.emplace_back(row.m_eAction, row.m_nPoint);
        if (row.m_nSlot >= 0)
            anSlots.push_back(row.m_nSlot);
    }
    const std::vector<std::pair<ETickAction, int>> aExpected = {
        {ETickAction::Ramping, 1},  {ETickAction::Settling, 1}, {ETickAction::Averaging, 1},
        {ETickAction::Ramping, 2},  {ETickAction::Settling, 2}, {ETickAction::Averaging, 2}};
    EXPECT_EQ(aSeen, aExpected);
    // A point's slot is its speed × 10: 5 mph → 50, 10 mph → 100.
    EXPECT_EQ(anSlots, (std::vector<int16_t>{50, 100}));
    // After the last point the wind comes down: those ticks are Stop Wind's.
    EXPECT_EQ(Log()[Log().Size() - 1].m_eAction, ETickAction::Stopping);
}

TEST_F(TickLogViewTest, TheExitsWaitIsLoggedAndNothingOnceCommunicationsAreGone)
{
    Graph().m_dTargetSpeed = 5.0;
    m_pView->StartSampling();
    TimerTick();
    // The program ends: its wait for the wind is an observer added after the view's.
    CWindShutdown shutdown;
    // Begins the wait at the clock's present time.
    ASSERT_TRUE(shutdown.Begin(*m_pView, m_clock.m_nNow));
    const int nWait =
        m_pView->Ticks().Add([&](uint32_t dwNow) { shutdown.Tick(*m_pView, dwNow); });
    m_pView->Ticks().Start(nWait);
    const size_t nBefore = Log().Size();
    TimerTick();
    // The view's observer and the wait together add one row, tagged ExitWait.
    ASSERT_EQ(Log().Size(), nBefore + 1);
    EXPECT_EQ(Log()[nBefore].m_eAction, ETickAction::ExitWait);

    theCommLink.m_bAlive = 0;
    TimerTick();
    // With the link marked dead, a tick adds no row.
    EXPECT_EQ(Log().Size(), nBefore + 1);
}

TEST_F(TickLogViewTest, TheLogIsClearedWithTheRun)
{
    Graph().m_dTargetSpeed = 5.0;
    m_pView->StartSampling();
    TimerTick();
    ASSERT_FALSE(Log().Empty());
    m_pView->OnClearGraph();
    // Clearing the graph clears the log with it.
    EXPECT_TRUE(Log().Empty());
    TimerTick();
    ASSERT_EQ(Log().Size(), 1u);
    EXPECT_EQ(Log()[0].m_nMs, 0u) << "the new run's log starts its own time";
}

} // namespace
