// The balance's gain from known loads: the fit through the origin, its residuals and
// interval, what it refuses, and the gains as the settings keep them.
#include "model/BalanceGain.h"
#include "link/Commands.h"
#include "model/BalanceCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace
{

struct CGainCase
{
    const char* m_pszName;
    std::vector<CLoadPoint> m_aPoints;
    // Expected: the gain, the half-width of its 95 % interval and the residuals; or, for a
    // refused case, the start of the problem.
    double m_dGain;
    double m_dHalfWidth;
    std::vector<double> m_adResiduals;
    const char* m_pszProblem;
};

class BalanceGainTest : public ::testing::TestWithParam<CGainCase>
{
};

TEST_P(BalanceGainTest, FitsThroughTheOrigin)
{
    const CGainCase& testCase = GetParam();
    const CGainFit fit = FitBalanceGain(testCase.m_aPoints);
    if (testCase.m_pszProblem != nullptr)
    {
        EXPECT_FALSE(fit.IsValid());
        EXPECT_EQ(fit.m_strProblem.rfind(testCase.m_pszProblem, 0), 0u) << fit.m_strProblem;
        return;
    }
    ASSERT_TRUE(fit.IsValid()) << fit.m_strProblem;
    EXPECT_NEAR(fit.m_dGain, testCase.m_dGain, 1e-12);
    EXPECT_NEAR(fit.m_dHalfWidth, testCase.m_dHalfWidth, 1e-9);
    ASSERT_EQ(fit.m_adResiduals.size(), testCase.m_adResiduals.size());
    for (size_t i = 0; i < fit.m_adResiduals.size(); ++i)
        EXPECT_NEAR(fit.m_adResiduals[i], testCase.m_adResiduals[i], 1e-12) << i;
}

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Loads, BalanceGainTest,
    ::testing::Values(
        // A balance reading 3 % high, read exactly: no residual, no width.
        CGainCase{"Exact", {{1.0, 1.03}, {2.0, 2.06}, {5.0, 5.15}}, 1.03, 0.0, {0, 0, 0}, nullptr},
        // Negative loads (a weight pulling the other way) fit the same line.
        CGainCase{"ExactBothWays", {{-1.0, -0.98}, {2.0, 1.96}}, 0.98, 0.0, {0, 0}, nullptr},
        // Noisy readings: gain = sum(xy) / sum(x^2), the interval with t(0.975, n - 1).
        CGainCase{"Noisy",
                  {{1.0, 1.02}, {2.0, 2.07}, {3.0, 3.08}},
                  14.4 / 14.0,
                  4.302652729911275 * 0.0031134992453861797,
                  {1.02 - 14.4 / 14.0, 2.07 - 2 * 14.4 / 14.0, 3.08 - 3 * 14.4 / 14.0},
                  nullptr},
        // Two loads leave one degree of freedom: t(0.975, 1) = 12.7062.
        CGainCase{"TwoNoisy",
                  {{0.5, 0.516}, {1.0, 1.029}},
                  1.0296,
                  12.706204736174698 * 0.0012,
                  {0.516 - 0.5148, 1.029 - 1.0296},
                  nullptr},
        CGainCase{"OneLoad", {{1.0, 1.03}}, 0, 0, {}, "Hang at least two known loads"},
        CGainCase{"NoLoad", {}, 0, 0, {}, "Hang at least two known loads"},
        CGainCase{"ZeroLoad", {{0.0, 0.001}, {1.0, 1.03}}, 0, 0, {}, "A known load must"},
        CGainCase{"NotANumber", {{1.0, NOT_A_NUMBER}, {2.0, 2.06}}, 0, 0, {}, "A known load must"},
        // The load entered with the wrong sign, or in the wrong unit: a broken gain.
        CGainCase{"WrongSign", {{1.0, -1.03}, {2.0, -2.06}}, 0, 0, {}, "The balance read -1.0300"},
        CGainCase{"WrongUnit", {{1.0, 2.2}, {2.0, 4.4}}, 0, 0, {}, "The balance read 2.2000"}),
    [](const ::testing::TestParamInfo<CGainCase>& info) { return info.param.m_pszName; });

TEST(BalanceGainSettingsTest, BadStoredGainsReadAsNone)
{
    EXPECT_EQ(GainFromSetting(1030000), 1.03);
    EXPECT_EQ(GainFromSetting(GainToSetting(0.987654)), 0.987654);
    for (int nStored : {0, -1030000, 1, 499999, 2000001, std::numeric_limits<int>::max()})
        EXPECT_FALSE(GainFromSetting(nStored)) << nStored;
    EXPECT_EQ(HalfWidthFromSetting(0), 0.0);
    EXPECT_EQ(HalfWidthFromSetting(400), 0.0004);
    EXPECT_FALSE(HalfWidthFromSetting(-1));
}

TEST(BalanceGainSettingsTest, RecordInWords)
{
    CBalanceRecord record;
    EXPECT_EQ(BalanceRecordText(record), "No balance check is kept.");
    record.m_aoGain[0] = 1.03;
    record.m_aoHalfWidth[0] = 0.00042;
    record.m_nDate = 20261213;
    EXPECT_EQ(BalanceRecordText(record),
              "Last check 2026-12-13: lift gain 1.0300 \xb1 0.0004, drag not checked.");
    record.m_aoGain[1] = 0.995;
    EXPECT_EQ(BalanceRecordText(record),
              "Last check 2026-12-13: lift gain 1.0300 \xb1 0.0004, drag gain 0.9950.");
}

TEST(BalanceGainSettingsTest, AppliedGainsDivideEachAxis)
{
    CBalanceRecord record;
    record.m_aoGain[0] = 1.25;
    record.m_bApplied = true;
    CBalanceGains gains;
    gains.Set(record);
    EXPECT_TRUE(gains.IsApplied());
    CReading reading{20.0, 0.5, 2.5};
    gains.Apply(reading);
    // Lift divided by its gain; drag, without a gain, and wind as they were.
    EXPECT_EQ(reading.m_dLift, 2.0);
    EXPECT_EQ(reading.m_dDrag, 0.5);
    EXPECT_EQ(reading.m_dWind, 20.0);

    record.m_bApplied = false;
    gains.Set(record);
    EXPECT_FALSE(gains.IsApplied());
    reading = {20.0, 0.5, 2.5};
    gains.Apply(reading);
    EXPECT_EQ(reading.m_dLift, 2.5);
    // Applied without any gain kept: nothing is applied.
    gains.Set(CBalanceRecord{{}, {}, 0, true});
    EXPECT_FALSE(gains.IsApplied());
}

TEST(BalanceCheckTest, AveragesThreeSecondsOfTheAxisPerLoad)
{
    CBalanceCheck check;
    EXPECT_EQ(check.Axis(), EBalanceAxis::Lift);
    check.Begin(1.0, 1000);
    EXPECT_TRUE(check.IsCollecting());
    CReading reading{0.0, 9.0, 1.02};
    EXPECT_FALSE(check.OnTick(1150, &reading));
    reading.m_dLift = 1.04;
    EXPECT_FALSE(check.OnTick(1300, &reading));
    EXPECT_FALSE(check.OnTick(3999, nullptr));
    EXPECT_TRUE(check.OnTick(4000, nullptr));
    EXPECT_FALSE(check.IsCollecting());
    ASSERT_EQ(check.Points(EBalanceAxis::Lift).size(), 1u);
    EXPECT_EQ(check.Points(EBalanceAxis::Lift)[0].m_dLoad, 1.0);
    EXPECT_NEAR(check.Points(EBalanceAxis::Lift)[0].m_dReading, 1.03, 1e-12);

    // Drag next: its own points; a load with no reading at all adds none.
    check.NextAxis();
    check.Begin(0.5, 5000);
    EXPECT_TRUE(check.OnTick(8000, nullptr));
    EXPECT_EQ(check.Readings(), 0u);
    EXPECT_TRUE(check.Points(EBalanceAxis::Drag).empty());
    check.Begin(0.5, 9000);
    reading.m_dDrag = 0.515;
    EXPECT_TRUE(check.OnTick(12000, &reading));
    ASSERT_EQ(check.Points(EBalanceAxis::Drag).size(), 1u);
    EXPECT_EQ(check.Points(EBalanceAxis::Drag)[0].m_dReading, 0.515);
    EXPECT_EQ(check.Points(EBalanceAxis::Lift).size(), 1u);
}

} // namespace
