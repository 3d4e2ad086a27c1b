// The settle found by the readings (the steady rule and its limit) and the drift of the balance
// zero over a sweep.
#include "RunViewFixture.h"

#include "link/Commands.h"
#include "model/Sweep.h"
#include "model/SweepTable.h"
#include "model/ZeroDrift.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

namespace
{

constexpr uint32_t TICK_MS = 150;

// Uniform noise in [-1, 1), the same sequence on every platform.
class CNoise
{
public:
    double Next()
    {
        m_nState = m_nState * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(m_nState >> 11) / 4503599627370496.0 - 1.0;
    }

private:
    uint64_t m_nState = 12345;
};

// Lift and drag (pounds) at a time after the ramp reached the speed (seconds).
using FnForces = std::function<CReading(double dSeconds, CNoise& noise)>;

struct CSteadyCase
{
    const char* m_pszName;
    FnForces m_fnForces;
    ESettled m_eHow;
    uint32_t m_nEarliestMs; // the settle the point used lies in this range
    uint32_t m_nLatestMs;
};

class SteadyRuleTest : public ::testing::TestWithParam<CSteadyCase>
{
};

// One point of a sweep with its settle left to the readings, on 150 ms ticks: the ramp reaches
// the speed at once, then each tick brings the scripted reading.
TEST_P(SteadyRuleTest, SettlesWhenTheLastSecondHasNoTrend)
{
    const CSteadyCase& testCase = GetParam();
    CSweep sweep;
    sweep.Start({20.0}, 0, 1000, true);
    CNoise noise;
    uint32_t nNow = 1000; // any start: the times are differences
    ASSERT_FALSE(sweep.OnTick(nNow, true, nullptr));
    const uint32_t nReached = nNow;
    bool bDone = false;
    for (int i = 0; i < 300 && !bDone; ++i)
    {
        nNow += TICK_MS;
        const CReading reading = testCase.m_fnForces((nNow - nReached) / 1000.0, noise);
        bDone = sweep.OnTick(nNow, true, &reading);
    }
    ASSERT_TRUE(bDone);
    EXPECT_EQ(sweep.DoneSettle().m_eHow, testCase.m_eHow);
    EXPECT_GE(sweep.DoneSettle().m_nMs, testCase.m_nEarliestMs);
    EXPECT_LE(sweep.DoneSettle().m_nMs, testCase.m_nLatestMs);
    // A second of averaging follows the settle, whatever ended it.
    EXPECT_EQ(sweep.DoneStats().m_lift.Count(), 7u);
}

CReading Forces(double dLift, double dDrag)
{
    return {20.0, dDrag, dLift};
}

// 1 % noise on 0.2 lb of lift and 0.05 lb of drag.
CReading NoisyConstant(CNoise& noise)
{
    return Forces(0.2 * (1 + 0.01 * noise.Next()), 0.05 * (1 + 0.01 * noise.Next()));
}

// Two seconds of readings come first: the first at 150 ms, the test from 2150 ms on, at the
// tick of 2250 ms. With no noise at all that first test finds them steady.
constexpr uint32_t FIRST_TEST_MS = 2250;

INSTANTIATE_TEST_SUITE_P(
    Sequences, SteadyRuleTest,
    ::testing::Values(
        CSteadyCase{"Constant", [](double, CNoise&) { return Forces(0.2, 0.05); }, ESettled::Steady,
                    FIRST_TEST_MS, FIRST_TEST_MS},
        CSteadyCase{"NoiseAroundAConstant",
                    [](double, CNoise& noise) { return NoisyConstant(noise); }, ESettled::Steady,
                    FIRST_TEST_MS, 3000},
        // The wind still coming up with a 1 s lag: lift and drag follow its square, and the
        // readings settle once the rise is lost in their 1 % noise.
        CSteadyCase{"ExponentialSettle",
                    [](double dSeconds, CNoise& noise) {
                        const double dRise = 1.0 - 0.2 * std::exp(-dSeconds);
                        const CReading steady = NoisyConstant(noise);
                        return Forces(steady.m_dLift * dRise * dRise,
                                      steady.m_dDrag * dRise * dRise);
                    },
                    ESettled::Steady, 3000, 6000},
        // A ramp still climbing (5 % a second) never settles: the point is taken at the limit.
        CSteadyCase{"RampStillClimbing",
                    [](double dSeconds, CNoise& noise) {
                        const CReading steady = NoisyConstant(noise);
                        return Forces(steady.m_dLift + 0.01 * dSeconds, steady.m_dDrag);
                    },
                    ESettled::NotSteady, STEADY_LIMIT_MS, STEADY_LIMIT_MS},
        // Drag alone climbing is enough to wait.
        CSteadyCase{"DragStillClimbing",
                    [](double dSeconds, CNoise& noise) {
                        const CReading steady = NoisyConstant(noise);
                        return Forces(steady.m_dLift, steady.m_dDrag + 0.0025 * dSeconds);
                    },
                    ESettled::NotSteady, STEADY_LIMIT_MS, STEADY_LIMIT_MS},
        // A step of 5 % at 1.5 s, in the middle of the last second when the first test comes:
        // steady only once the step has left that second.
        CSteadyCase{"StepMidWindow",
                    [](double dSeconds, CNoise& noise) {
                        const CReading steady = NoisyConstant(noise);
                        const double dStep = dSeconds < 1.5 ? 1.0 : 1.05;
                        return Forces(steady.m_dLift * dStep, steady.m_dDrag);
                    },
                    ESettled::Steady, 2500, 4000},
        // The flow hunts: a swing of 5 % over 4 s never settles.
        CSteadyCase{"Hunting",
                    [](double dSeconds, CNoise& noise) {
                        const CReading steady = NoisyConstant(noise);
                        const double dSwing = 1.0 + 0.05 * std::sin(dSeconds * M_PI / 2.0);
                        return Forces(steady.m_dLift * dSwing, steady.m_dDrag * dSwing);
                    },
                    ESettled::NotSteady, STEADY_LIMIT_MS, STEADY_LIMIT_MS}),
    [](const auto& info) { return std::string(info.param.m_pszName); });

TEST(SteadyRuleStatusTest, SaysHowLongItHasWaited)
{
    CSweep sweep;
    sweep.Start({20.0}, 0, 1000, true);
    sweep.OnTick(0, true, nullptr);
    EXPECT_EQ(sweep.StatusText(3100, "MPH"),
              "Sweep point 1 of 1: 20.0 MPH, settling until steady, 3 s");
}

TEST(SteadyRuleStatusTest, AFixedSettleIsTheTimeItTook)
{
    CSweep sweep;
    sweep.Start({20.0}, 1000, 300, false);
    sweep.OnTick(0, true, nullptr);
    uint32_t nNow = 0;
    const CReading reading = Forces(0.2, 0.05);
    while (!sweep.OnTick(nNow += TICK_MS, true, &reading))
    {
    }
    EXPECT_EQ(sweep.DoneSettle().m_eHow, ESettled::AfterTime);
    EXPECT_EQ(sweep.DoneSettle().m_nMs, 1050u);
}

TEST(AutoSettleTextTest, TheWordInAnyCaseWithBlanks)
{
    for (const char* pszText : {"auto", "AUTO", " Auto\t"})
        EXPECT_TRUE(IsAutoSettleText(pszText)) << pszText;
    for (const char* pszText : {"", "aut", "autos", "au to", "5"})
        EXPECT_FALSE(IsAutoSettleText(pszText)) << pszText;
}

CSteadyStats ZeroReadings(std::initializer_list<double> adLift,
                          std::initializer_list<double> adDrag)
{
    CSteadyStats stats;
    for (double dLift : adLift)
        stats.m_lift.Add(dLift);
    for (double dDrag : adDrag)
        stats.m_drag.Add(dDrag);
    return stats;
}

struct CDriftCase
{
    const char* m_pszName;
    CSteadyStats m_before;
    CSteadyStats m_after;
    int m_nUnits;
    double m_dLift; // drift, in the units
    double m_dLiftLimit;
    bool m_bLiftFlagged;
    double m_dDrag;
    bool m_bDragFlagged;
};

class ZeroDriftTest : public ::testing::TestWithParam<CDriftCase>
{
};

TEST_P(ZeroDriftTest, MeanMovedAgainstThreeSdOfTheZero)
{
    const CDriftCase& testCase = GetParam();
    const CZeroDrift drift =
        MeasureZeroDrift(testCase.m_before, testCase.m_after, testCase.m_nUnits);
    EXPECT_NEAR(drift.m_lift.m_dDrift, testCase.m_dLift, 1e-12);
    EXPECT_NEAR(drift.m_lift.m_dLimit, testCase.m_dLiftLimit, 1e-12);
    EXPECT_EQ(drift.m_lift.IsFlagged(), testCase.m_bLiftFlagged);
    EXPECT_NEAR(drift.m_drag.m_dDrift, testCase.m_dDrag, 1e-12);
    EXPECT_EQ(drift.m_drag.IsFlagged(), testCase.m_bDragFlagged);
    EXPECT_EQ(drift.IsFlagged(), testCase.m_bLiftFlagged || testCase.m_bDragFlagged);
}

// A zero whose lift readings scatter with a sample sd of 0.001 lb: the limit is 0.003 lb.
const CSteadyStats SCATTERED = ZeroReadings({0.199, 0.200, 0.201}, {0.05, 0.05, 0.05});

INSTANTIATE_TEST_SUITE_P(
    Drifts, ZeroDriftTest,
    ::testing::Values(CDriftCase{"None", SCATTERED, SCATTERED, 1, 0.0, 0.003, false, 0.0, false},
                      CDriftCase{"WithinThreeSd", SCATTERED, ZeroReadings({0.2025}, {0.05}), 1,
                                 0.0025, 0.003, false, 0.0, false},
                      CDriftCase{"BeyondThreeSdDown", SCATTERED, ZeroReadings({0.1965}, {0.05}), 1,
                                 -0.0035, 0.003, true, 0.0, false},
                      // Drag read without any scatter: any drift at all is more than it.
                      CDriftCase{"UnscatteredZero", SCATTERED, ZeroReadings({0.2}, {0.0501}), 1,
                                 0.0, 0.003, false, 0.0001, true},
                      CDriftCase{"Metric", SCATTERED, ZeroReadings({0.21}, {0.05}), 0,
                                 0.01 * LBS_TO_KG, 0.003 * LBS_TO_KG, true, 0.0, false}),
    [](const auto& info) { return std::string(info.param.m_pszName); });

TEST(ZeroDriftTextTest, TheLineUnderTheTableAndTheColumnsAfterEachRow)
{
    CGermanLocale locale;
    CSweepTable table{1, {MakeSweepRow(1, 20.0, {}, {}, {2400, ESettled::Steady})}, {}};
    EXPECT_EQ(SweepDriftLine(table), "");
    const std::string strNoDrift = SweepCsv(table);
    EXPECT_TRUE(strNoDrift.ends_with(",0,2.40,steady,,,,,\r\n")) << strNoDrift;

    table.m_drift = MeasureZeroDrift(SCATTERED, ZeroReadings({0.21}, {0.049}), 1);
    EXPECT_EQ(SweepDriftLine(table),
              "Zero drift after the sweep: lift 0.0100 lbs (limit 0.0030), drag -0.0010 lbs "
              "(limit 0.0000): flagged");
    const std::string strCsv = SweepCsv(table);
    EXPECT_NE(strCsv.find(",readings,settle_s,steady,lift_drift_lbs,lift_drift_limit_lbs,"
                          "drag_drift_lbs,drag_drift_limit_lbs,drift\r\n"),
              std::string::npos)
        << strCsv;
    EXPECT_TRUE(strCsv.ends_with(",0,2.40,steady,0.0100,0.0030,-0.0010,0.0000,flagged\r\n"))
        << strCsv;
}

} // namespace
