// Statistics and fits over a wind range of a run: the arithmetic the analysis panel and the
// run report show.
#include "model/RunAnalysis.h"

#include "base/Units.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace
{

// A run table holding nothing but the anchor at slot 0.
struct CRunTable
{
    // Every series starts with each slot set to EMPTY_SLOT and slot 0 set to 0.0, the anchor; the
    // tests below check that statistics, range checks and fits never count slot 0 as a measured
    // point.
    CRunTable()
    {
        // The four arrays are reached through pointers so that one loop body fills all of them the
        // same way.
        for (std::array<double, RUN_SLOTS>* pSeries : {&m_adLift, &m_adDrag, &m_adCd, &m_adLD})
        {
            pSeries->fill(EMPTY_SLOT);
            (*pSeries)[0] = 0.0;
        }
    }
    // Writes one slot in all four series at once; Cd and L/D default to 0.0, so the tests that
    // store only lift and drag leave those two series at 0 in every slot they use.
    void Store(int nSlot, double dLift, double dDrag, double dCd = 0.0, double dLD = 0.0)
    {
        m_adLift[nSlot] = dLift;
        m_adDrag[nSlot] = dDrag;
        m_adCd[nSlot] = dCd;
        m_adLD[nSlot] = dLD;
    }
    // Bundles the four arrays in the order lift, drag, Cd, L/D as the CRunSeries that
    // RangeStatistics, CheckRange and AnalyseRun read.
    CRunSeries Series() const { return {m_adLift, m_adDrag, m_adCd, m_adLD}; }

    std::array<double, RUN_SLOTS> m_adLift;
    std::array<double, RUN_SLOTS> m_adDrag;
    std::array<double, RUN_SLOTS> m_adCd;
    std::array<double, RUN_SLOTS> m_adLD;
};

// Slots are tenths of a unit of wind: slot 375 is 37.5, so a range {2.3, 2.5} covers slots 23, 24
// and 25.
double Wind(int nSlot)
{
    return nSlot / 10.0;
}

// Standard normal deviates from a seeded generator, the same on every platform.
class CNoise
{
public:
    // std::mt19937 yields the same sequence for a given seed under any conforming library, and the
    // transform in Next is written out here, so each seed gives the same deviates everywhere.
    explicit CNoise(uint32_t nSeed) : m_random(nSeed) {}
    double Next()
    {
        // The generator yields 0 to 2^32-1; adding 0.5 before dividing by 2^32 keeps dU1 strictly
        // inside (0, 1), so log(dU1) is finite: a draw of 0 gives about 1.16e-10, never 0.
        const double dU1 = (m_random() + 0.5) / 4294967296.0;
        const double dU2 = (m_random() + 0.5) / 4294967296.0;
        // Box–Muller: sqrt(-2 ln U1) times cos(2 pi U2) is a standard normal deviate; only the
        // cosine half is used, so each call takes two draws.
        return std::sqrt(-2.0 * std::log(dU1)) * std::cos(2.0 * std::numbers::pi * dU2);
    }

private:
    std::mt19937 m_random;
};

// Closed interval: a value equal to either end counts as inside.
bool Contains(const CInterval& ci, double dValue)
{
    return ci.m_dLow <= dValue && dValue <= ci.m_dHigh;
}

// nUnits is 1 for English and 0 for metric, as SquareLawUnitsTest uses it; the density is the
// standard one for those units.
CCoefficientBasis StandardBasis(int nUnits, double dArea)
{
    return {nUnits, dArea, StandardAirDensity(nUnits)};
}

// ---- Statistics ----

TEST(RangeStatisticsTest, CountMeanSampleSdMinMaxOfRecordedSlots)
{
    // Lift 1, 2, 4 gives mean 7/3; squared deviations 16/9, 1/9 and 25/9 add to 14/3, and dividing
    // by n-1 = 2 gives a variance of 7/3, so the sd is sample, not population.
    CRunTable run;
    run.Store(60, 1.0, 0.5, 0.25, 2.0);
    // Cd 0.25, 0.75, 0.5: mean 0.5, squared deviations add to 0.125, divided by 2 gives 0.0625, sd
    // 0.25.
    run.Store(61, 2.0, 1.0, 0.75, 2.0);
    run.Store(65, 4.0, 2.5, 0.50, 1.6);
    // Slot 63 empty: not a value.
    const CRangeStats stats = RangeStatistics(run.Series(), {});

    const CSeriesStats& lift = stats.m_statLift;
    EXPECT_EQ(lift.m_nCount, 3);
    EXPECT_DOUBLE_EQ(lift.m_dMean, 7.0 / 3.0);
    EXPECT_DOUBLE_EQ(lift.m_dSd, std::sqrt(7.0 / 3.0));
    EXPECT_EQ(lift.m_dMin, 1.0);
    EXPECT_EQ(lift.m_dMax, 4.0);
    EXPECT_DOUBLE_EQ(stats.m_statDrag.m_dMean, 4.0 / 3.0);
    EXPECT_DOUBLE_EQ(stats.m_statCd.m_dMean, 0.5);
    EXPECT_DOUBLE_EQ(stats.m_statCd.m_dSd, 0.25);
    EXPECT_EQ(stats.m_statLD.m_dMin, 1.6);
    EXPECT_EQ(stats.m_statLD.m_dMax, 2.0);
}

// Lift counts only slots 49 and 50, mean (1+3)/2 = 2, though slot 0 holds 9; Cd and L/D count only
// slot 50, since the 0 at slot 49 is not taken as a value.
TEST(RangeStatisticsTest, AnchorAndRatiosBelowLowSpeedLeftOut)
{
    CRunTable run;
    // A value at slot 0 would be the anchor, never a measurement.
    run.Store(0, 9.0, 9.0, 9.0, 9.0);
    // Below 5 units the table holds 0 for Cd and L/D: no ratio, not a ratio of 0.
    run.Store(49, 1.0, 1.0, 0.0, 0.0);
    run.Store(50, 3.0, 3.0, 0.4, 1.0);
    const CRangeStats stats = RangeStatistics(run.Series(), {});
    EXPECT_EQ(stats.m_statLift.m_nCount, 2);
    EXPECT_EQ(stats.m_statLift.m_dMean, 2.0);
    EXPECT_EQ(stats.m_statDrag.m_nCount, 2);
    EXPECT_EQ(stats.m_statCd.m_nCount, 1);
    EXPECT_EQ(stats.m_statCd.m_dMean, 0.4);
    EXPECT_EQ(stats.m_statLD.m_nCount, 1);
    EXPECT_EQ(stats.m_statLD.m_dMean, 1.0);
}

// One range case: the range given, and the lift count and mean expected over the slots it takes
// in.
struct CRangeCase
{
    const char* m_pszName;
    CWindRange m_range;
    int m_nCount;
    double m_dMean;
};

class RangeEndsTest : public ::testing::TestWithParam<CRangeCase>
{
};

// Lift k at slot k, for the slots 22 to 26.
TEST_P(RangeEndsTest, BothEndsIncluded)
{
    // Lift equals the slot number, so the mean over a range is the mean of its slots: {2.3, 2.5}
    // takes 23 to 25 for a mean of 24, and {2.35, 2.45} holds the single tenth 24.
    CRunTable run;
    for (int k = 22; k <= 26; ++k)
        run.Store(k, k, 0.0);
    const CSeriesStats stats = RangeStatistics(run.Series(), GetParam().m_range).m_statLift;
    EXPECT_EQ(stats.m_nCount, GetParam().m_nCount);
    // With no slot in range every statistic is NaN rather than 0, so an empty range is never shown
    // as a mean of 0.
    if (GetParam().m_nCount > 0)
        EXPECT_DOUBLE_EQ(stats.m_dMean, GetParam().m_dMean);
    else
        EXPECT_TRUE(std::isnan(stats.m_dMean) && std::isnan(stats.m_dSd) &&
                    std::isnan(stats.m_dMin) && std::isnan(stats.m_dMax));
}

INSTANTIATE_TEST_SUITE_P(Ranges, RangeEndsTest,
                         ::testing::Values(CRangeCase{"WholeTable", {}, 5, 24.0},
                                           CRangeCase{"TenthsEnds", {2.3, 2.5}, 3, 24.0},
                                           CRangeCase{"SingleSlot", {2.4, 2.4}, 1, 24.0},
                                           CRangeCase{"BetweenTenths", {2.35, 2.45}, 1, 24.0},
                                           CRangeCase{"PastTheTable", {2.6, 1000.0}, 1, 26.0},
                                           CRangeCase{"NothingRecorded", {3.0, 140.0}, 0, 0.0}),
                         [](const auto& info) { return std::string(info.param.m_pszName); });

TEST(RangeStatisticsTest, SingleValueHasNoSpread)
{
    // With one value the sample formula would divide by n-1 = 0; the result must be an sd of 0,
    // not NaN.
    CRunTable run;
    run.Store(100, 0.3, 0.2, 0.5, 1.5);
    EXPECT_EQ(RangeStatistics(run.Series(), {}).m_statLift.m_dSd, 0.0);
}

struct CCheckCase
{
    const char* m_pszName;
    CWindRange m_range;
    ERangeCheck m_eCheck;
};

class RangeCheckTest : public ::testing::TestWithParam<CCheckCase>
{
};

// Recorded: slots 100 to 200.
TEST_P(RangeCheckTest, Checks)
{
    // Slots 100 to 200 are winds 10.0 to 20.0; the cases show a reversed range is reported as
    // Reversed even when it holds no point, an end at 20.0 still takes slot 200, a range holding
    // only slot 0 is Empty, and {12.01, 12.09} holds no tenth at all.
    CRunTable run;
    for (int k = 100; k <= 200; ++k)
        run.Store(k, 0.1, 0.1);
    EXPECT_EQ(CheckRange(run.Series(), GetParam().m_range), GetParam().m_eCheck);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, RangeCheckTest,
    ::testing::Values(CCheckCase{"Whole", {}, ERangeCheck::Valid},
                      CCheckCase{"OneSlot", {20.0, 20.0}, ERangeCheck::Valid},
                      CCheckCase{"Reversed", {15.0, 12.0}, ERangeCheck::Reversed},
                      CCheckCase{"ReversedAndEmpty", {50.0, 40.0}, ERangeCheck::Reversed},
                      CCheckCase{"NothingRecorded", {20.1, 140.0}, ERangeCheck::Empty},
                      CCheckCase{"OnlyTheAnchor", {0.0, 0.05}, ERangeCheck::Empty},
                      CCheckCase{"BetweenSlots", {12.01, 12.09}, ERangeCheck::Empty}),
    [](const auto& info) { return std::string(info.param.m_pszName); });

// ---- Fits of exact laws ----

struct CPowerCase
{
    const char* m_pszName;
    double m_dA;
    double m_dN;
    CWindRange m_range;
};

class ExactPowerLawTest : public ::testing::TestWithParam<CPowerCase>
{
};

TEST_P(ExactPowerLawTest, RecoversExponentAndFactor)
{
    // Drag is exactly A times wind^N at every slot but the anchor, so the fit must give N and A
    // back to rounding, R² of 1 and an interval on N of no width; the Linear case's range {5.0,
    // 5.2} holds slots 50 to 52, just the three points a fit needs.
    const CPowerCase& testCase = GetParam();
    CRunTable run;
    for (int k = 1; k < RUN_SLOTS; ++k)
        run.Store(k, 0.0, testCase.m_dA * std::pow(Wind(k), testCase.m_dN));
    const CPowerFit fit = FitDragPower(run.m_adDrag, testCase.m_range);
    ASSERT_EQ(fit.m_pszReason, nullptr);
    EXPECT_NEAR(fit.m_dN, testCase.m_dN, 1e-12);
    EXPECT_NEAR(fit.m_dA, testCase.m_dA, 1e-11 * testCase.m_dA);
    EXPECT_NEAR(fit.m_dR2, 1.0, 1e-12);
    EXPECT_NEAR(fit.m_ciN.m_dLow, testCase.m_dN, 1e-11);
    EXPECT_NEAR(fit.m_ciN.m_dHigh, testCase.m_dN, 1e-11);
}

INSTANTIATE_TEST_SUITE_P(Laws, ExactPowerLawTest,
                         ::testing::Values(CPowerCase{"Square", 0.0004, 2.0, {}},
                                           CPowerCase{"Power1_8", 0.0005, 1.8, {}},
                                           CPowerCase{"Power1_8Range", 0.0005, 1.8, {12.3, 45.6}},
                                           CPowerCase{"Linear", 0.02, 1.0, {5.0, 5.2}}),
                         [](const auto& info) { return std::string(info.param.m_pszName); });

struct CSquareCase
{
    const char* m_pszName;
    int m_nUnits;
    double m_dArea; // sq. in.
    double m_dDragK;
    double m_dLiftK;
    CWindRange m_range;
};

class ExactSquareLawTest : public ::testing::TestWithParam<CSquareCase>
{
};

TEST_P(ExactSquareLawTest, ExactFactorAndCoefficientWithNoWidth)
{
    // Lift and drag are each exact k times wind², so both square fits must give k back with an
    // interval of no width; EnglishRange has a negative lift factor, so the fit also takes forces
    // below zero.
    const CSquareCase& testCase = GetParam();
    CRunTable run;
    for (int k = 1; k < RUN_SLOTS; ++k)
        run.Store(k, testCase.m_dLiftK * Wind(k) * Wind(k), testCase.m_dDragK * Wind(k) * Wind(k));
    const CCoefficientBasis basis = StandardBasis(testCase.m_nUnits, testCase.m_dArea);
    const CRunAnalysis analysis = AnalyseRun(run.Series(), testCase.m_range, basis);

    // Pairs each fit, by reference into analysis, with its true factor so that drag and lift run
    // through the same checks.
    struct
    {
        const CSquareFit& m_fit;
        double m_dK;
    } aFits[] = {{analysis.m_fitDragSquare, testCase.m_dDragK},
                 {analysis.m_fitLiftSquare, testCase.m_dLiftK}};
    for (const auto& fit : aFits)
    {
        ASSERT_EQ(fit.m_fit.m_pszReason, nullptr);
        EXPECT_NEAR(fit.m_fit.m_dK, fit.m_dK, 1e-14 * std::fabs(fit.m_dK));
        EXPECT_NEAR(fit.m_fit.m_ciK.m_dHigh - fit.m_fit.m_ciK.m_dLow, 0.0,
                    1e-13 * std::fabs(fit.m_dK));
        // The coefficient of a square law is the same at every wind: that of the points.
        const double dWind = 37.5;
        // For a square law the coefficient does not depend on wind, so any wind serves;
        // UnlimitedCd is used because the EnglishAboveCap case has a Cd above the 2.0 at which the
        // run table stops.
        const double dCoefficient = UnlimitedCd(dWind, fit.m_dK * dWind * dWind, basis.m_nUnits,
                                                basis.m_dCdArea, basis.m_dDensity);
        EXPECT_NEAR(fit.m_fit.m_dCoefficient, dCoefficient, 1e-12 * std::fabs(dCoefficient));
        EXPECT_NEAR(fit.m_fit.m_ciCoefficient.m_dLow, dCoefficient,
                    1e-12 * std::fabs(dCoefficient));
        EXPECT_NEAR(fit.m_fit.m_ciCoefficient.m_dHigh, dCoefficient,
                    1e-12 * std::fabs(dCoefficient));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Laws, ExactSquareLawTest,
    ::testing::Values(CSquareCase{"EnglishWholeRun", 1, 12.0, 0.0004, 0.0009, {}},
                      CSquareCase{"EnglishRange", 1, 3.5, 0.0001, -0.0002, {10.0, 40.0}},
                      // Cd past the 2.0 the run table stops at.
                      CSquareCase{"EnglishAboveCap", 1, 1.0, 0.002, 0.004, {}},
                      CSquareCase{"MetricWholeRun", 0, 12.0, 0.00007, 0.0002, {}},
                      CSquareCase{"MetricRange", 0, 20.0, 0.0001, 0.0001, {20.0, 100.0}}),
    [](const auto& info) { return std::string(info.param.m_pszName); });

TEST(SquareLawUnitsTest, SameBodyGivesSameCdInBothUnits)
{
    // 0.0004 lbs/mph^2 on 12 sq. in. is this many kg/kph^2.
    const double dEnglishK = 0.0004;
    // Force is converted from lbs to kg and each wind factor from mph to kph, so both units
    // describe the same body and a dimensionless Cd must agree.
    const double dMetricK = dEnglishK * LBS_TO_KG / (MPH_TO_KPH * MPH_TO_KPH);
    double adCd[2] = {};
    // adCd is indexed by the units flag: index 0 holds the metric Cd, index 1 the English one;
    // slots run 50, 57, 64 and on to the end of the table.
    for (int nUnits : {0, 1})
    {
        CRunTable run;
        const double dK = nUnits != 0 ? dEnglishK : dMetricK;
        for (int k = 50; k < RUN_SLOTS; k += 7)
            run.Store(k, 0.0, dK * Wind(k) * Wind(k));
        const CSquareFit fit = FitSquareLaw(run.m_adDrag, {}, StandardBasis(nUnits, 12.0));
        adCd[nUnits] = fit.m_dCoefficient;
    }
    // The unit factors are given to 6 or 7 digits.
    EXPECT_NEAR(adCd[0], adCd[1], 1e-6 * adCd[1]);
    // Keeps the comparison above from passing on two equal zeros.
    EXPECT_GT(adCd[1], 0.1);
}

// ---- Fits of noisy laws ----

TEST(NoisyLawTest, TruePowerLawInsideItsInterval)
{
    CNoise noise(1);
    CRunTable run;
    // The noise multiplies drag by exp(0.03 z), so its logarithm has normal error of sd 0.03;
    // slots 50 to 1000 in steps of 5 give 191 points.
    for (int k = 50; k <= 1000; k += 5)
        run.Store(k, 0.0, 0.0005 * std::pow(Wind(k), 1.8) * std::exp(0.03 * noise.Next()));
    const CPowerFit fit = FitDragPower(run.m_adDrag, {});
    ASSERT_EQ(fit.m_pszReason, nullptr);
    EXPECT_TRUE(Contains(fit.m_ciN, 1.8)) << fit.m_ciN.m_dLow << " " << fit.m_ciN.m_dHigh;
    EXPECT_LT(fit.m_ciN.m_dHigh - fit.m_ciN.m_dLow, 0.02);
    EXPECT_NEAR(fit.m_dA, 0.0005, 0.0005 * 0.1);
    EXPECT_GT(fit.m_dR2, 0.99);
    EXPECT_LT(fit.m_dR2, 1.0);
}

TEST(NoisyLawTest, TrueSquareLawsInsideTheirIntervals)
{
    CNoise noise(2);
    CRunTable run;
    // The noise here is added, with sd 0.02 on each force; slots 50 to 800 in steps of 3 give 251
    // points.
    for (int k = 50; k <= 800; k += 3)
        run.Store(k, 0.0008 * Wind(k) * Wind(k) + 0.02 * noise.Next(),
                  0.0004 * Wind(k) * Wind(k) + 0.02 * noise.Next());
    const CCoefficientBasis basis = StandardBasis(1, 12.0);
    const CRunAnalysis analysis = AnalyseRun(run.Series(), {}, basis);
    struct
    {
        const CSquareFit& m_fit;
        double m_dK;
    } aFits[] = {{analysis.m_fitDragSquare, 0.0004}, {analysis.m_fitLiftSquare, 0.0008}};
    for (const auto& fit : aFits)
    {
        ASSERT_EQ(fit.m_fit.m_pszReason, nullptr);
        EXPECT_TRUE(Contains(fit.m_fit.m_ciK, fit.m_dK));
        EXPECT_GT(fit.m_fit.m_ciK.m_dHigh - fit.m_fit.m_ciK.m_dLow, 0.0);
        // At a wind of 1 the force is k itself, so this is the coefficient of the true factor.
        EXPECT_TRUE(Contains(fit.m_fit.m_ciCoefficient,
                             UnlimitedCd(1.0, fit.m_dK, 1, 12.0, basis.m_dDensity)));
    }
}

// With few points only Student's t with the right degrees of freedom gives intervals that hold
// the truth 95 times in 100: the normal distribution's 1.96 would give about 89.
TEST(NoisyLawTest, IntervalsHoldTheTruthNineteenTimesInTwenty)
{
    constexpr int RUNS = 1000;
    int nPowerHits = 0;
    int nSquareHits = 0;
    // One generator seeded once feeds all runs, so the hit counts are the same on every run of the
    // test; each run has six points at winds 10 to 60, lift on a square law and drag on a power
    // law.
    CNoise noise(3);
    for (int i = 0; i < RUNS; ++i)
    {
        CRunTable run;
        for (int k = 100; k <= 600; k += 100)
            run.Store(k, 0.0004 * Wind(k) * Wind(k) + 0.05 * noise.Next(),
                      0.0005 * std::pow(Wind(k), 1.8) * std::exp(0.05 * noise.Next()));
        nPowerHits += Contains(FitDragPower(run.m_adDrag, {}).m_ciN, 1.8) ? 1 : 0;
        nSquareHits +=
            Contains(FitSquareLaw(run.m_adLift, {}, StandardBasis(1, 12.0)).m_ciK, 0.0004) ? 1 : 0;
    }
    // Three binomial standard deviations (6.9 runs) either side of 950.
    EXPECT_NEAR(nPowerHits, 950, 21);
    EXPECT_NEAR(nSquareHits, 950, 21);
}

// ---- Fits that cannot be made ----

struct CNoFitCase
{
    const char* m_pszName;
    // Each point is slot, lift, drag; the slot is cast back to int when stored.
    std::vector<std::array<double, 3>> m_aPoints; // slot, lift, drag
    CWindRange m_range;
    const char* m_pszPowerReason;
    const char* m_pszSquareReason;
};

class NoFitTest : public ::testing::TestWithParam<CNoFitCase>
{
};

TEST_P(NoFitTest, GivesReasonAndNoNumbers)
{
    const CNoFitCase& testCase = GetParam();
    CRunTable run;
    for (const auto& point : testCase.m_aPoints)
        run.Store(int(point[0]), point[1], point[2]);
    // The power fit needs positive drag: when none is positive it says so even with fewer than 3
    // points, as in Nothing, and otherwise counts only positive drags, as in TwoPositiveDrags; the
    // square fits take any sign and need only 3 points in range, which ThreeOutsideRange lacks,
    // since just winds 20 and 30 lie between 15 and 35.
    const CRunAnalysis analysis =
        AnalyseRun(run.Series(), testCase.m_range, StandardBasis(1, 12.0));

    const CPowerFit& power = analysis.m_fitDragPower;
    if (testCase.m_pszPowerReason == nullptr)
        EXPECT_EQ(power.m_pszReason, nullptr);
    else
    {
        ASSERT_NE(power.m_pszReason, nullptr);
        EXPECT_STREQ(power.m_pszReason, testCase.m_pszPowerReason);
        // A fit that cannot be made gives its reason and NaN for every number, so nothing shown
        // can be taken for a result.
        EXPECT_TRUE(std::isnan(power.m_dA) && std::isnan(power.m_dN) && std::isnan(power.m_dR2) &&
                    std::isnan(power.m_ciN.m_dLow) && std::isnan(power.m_ciN.m_dHigh));
    }
    for (const CSquareFit* pFit : {&analysis.m_fitDragSquare, &analysis.m_fitLiftSquare})
    {
        if (testCase.m_pszSquareReason == nullptr)
        {
            EXPECT_EQ(pFit->m_pszReason, nullptr);
            continue;
        }
        ASSERT_NE(pFit->m_pszReason, nullptr);
        EXPECT_STREQ(pFit->m_pszReason, testCase.m_pszSquareReason);
        EXPECT_TRUE(std::isnan(pFit->m_dK) && std::isnan(pFit->m_dCoefficient) &&
                    std::isnan(pFit->m_ciK.m_dLow) && std::isnan(pFit->m_ciCoefficient.m_dHigh));
    }
}

// The reasons are compared with EXPECT_STREQ, so these texts must match the fit's own exactly.
constexpr const char* FEWER = "fewer than 3 points";
constexpr const char* FEWER_POSITIVE = "fewer than 3 points with positive drag";
constexpr const char* NO_POSITIVE = "no positive drag";

INSTANTIATE_TEST_SUITE_P(
    Runs, NoFitTest,
    ::testing::Values(
        CNoFitCase{"Nothing", {}, {}, NO_POSITIVE, FEWER},
        CNoFitCase{"TwoPoints", {{100, 0.1, 0.1}, {200, 0.2, 0.4}}, {}, FEWER_POSITIVE, FEWER},
        // The anchor at slot 0 is no point.
        CNoFitCase{"TwoPointsAndAnchor",
                   {{0, 0.0, 0.0}, {100, 0.1, 0.1}, {200, 0.2, 0.4}},
                   {},
                   FEWER_POSITIVE,
                   FEWER},
        CNoFitCase{"ThreeOutsideRange",
                   {{100, 0.1, 0.1}, {200, 0.2, 0.4}, {300, 0.3, 0.9}},
                   {15.0, 35.0},
                   FEWER_POSITIVE,
                   FEWER},
        CNoFitCase{"NoPositiveDrag",
                   {{100, 0.1, 0.0}, {200, 0.2, -0.01}, {300, 0.3, 0.0}, {400, 0.4, -0.02}},
                   {},
                   NO_POSITIVE,
                   nullptr},
        CNoFitCase{"TwoPositiveDrags",
                   {{100, 0.1, 0.1}, {200, 0.2, 0.0}, {300, 0.3, 0.9}, {400, 0.4, -0.02}},
                   {},
                   FEWER_POSITIVE,
                   nullptr},
        CNoFitCase{"ThreePoints",
                   {{100, 0.1, 0.1}, {200, 0.2, 0.4}, {300, 0.3, 0.9}},
                   {},
                   nullptr,
                   nullptr}),
    [](const auto& info) { return std::string(info.param.m_pszName); });

} // namespace
