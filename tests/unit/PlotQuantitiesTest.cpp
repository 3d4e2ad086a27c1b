// Any quantity of a run against any other: the values per slot, the points a logarithmic axis
// keeps, and the plot's CSV.
#include "model/PlotSeries.h"
#include "model/RunTable.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace
{

// A run table's four series with a few slots filled, every other slot empty.
class CCraftedRun
{
public:
    // Every slot of all four series starts empty except slot 0, which holds 0, so a new run has
    // only its origin filled.
    CCraftedRun()
    {
        for (auto* pad : {&m_adLift, &m_adDrag, &m_adCd, &m_adLD})
            pad->fill(EMPTY_SLOT);
        for (auto* pad : {&m_adLift, &m_adDrag, &m_adCd, &m_adLD})
            (*pad)[0] = 0.0;
    }
    void Fill(int nSlot, double dLift, double dDrag, double dCd, double dLD)
    {
        // The slot is converted once to size_t and used as the same index in all four arrays.
        const size_t k = static_cast<size_t>(nSlot);
        m_adLift[k] = dLift;
        m_adDrag[k] = dDrag;
        m_adCd[k] = dCd;
        m_adLD[k] = dLD;
    }
    // Passes the arrays in the order lift, drag, Cd, L/D that CRunSeries is built from.
    CRunSeries Series() const { return {m_adLift, m_adDrag, m_adCd, m_adLD}; }

private:
    std::array<double, RUN_SLOTS> m_adLift{};
    std::array<double, RUN_SLOTS> m_adDrag{};
    std::array<double, RUN_SLOTS> m_adCd{};
    std::array<double, RUN_SLOTS> m_adLD{};
};

// One hand-worked value: a run filled at a single slot, the air conditions, the quantity asked for
// and the expected result.
struct CQuantityCase
{
    const char* m_pszName;
    CAirConditions m_air;
    int m_nSlot;
    double m_dLift;
    double m_dDrag;
    EQuantity m_eQuantity;
    double m_dExpected;
};

class PlotQuantityTest : public ::testing::TestWithParam<CQuantityCase>
{
};

TEST_P(PlotQuantityTest, MatchesTheHandWorkedValue)
{
    const CQuantityCase& c = GetParam();
    CCraftedRun run;
    // The table's Cd and L/D are fixed at 0.75 and 2.5. The Cd and LD cases therefore check that
    // these come straight from the table and are not worked out from lift and drag.
    run.Fill(c.m_nSlot, c.m_dLift, c.m_dDrag, 0.75, 2.5);
    // The SI form of the air is derived from the same conditions, so each case is computed from a
    // single CAirConditions.
    const double dValue =
        QuantityAt(c.m_eQuantity, run.Series(), c.m_nSlot, c.m_air, SiAirOf(c.m_air));
    // The tolerance is relative: for Re near 30449.8 it allows about 3e-5, and for a lift of 0.5
    // about 5e-10.
    EXPECT_NEAR(dValue, c.m_dExpected, std::abs(c.m_dExpected) * 1e-9);
}

// English: 20 mph = 8.9408 m/s; 0.074887 lb/ft^3 / 0.06242796 = 1.1996065 kg/m^3;
// 10 sq. in. = 0.0064516 m^2; 2 in = 0.0508 m; at 288.15 K mu = 1.716e-5 (288.15/273.15)^1.5
// 383.55 / 398.55 = 1.78938e-5 Pa s.
//   q = 1/2 1.1996065 8.9408^2 = 47.945743 Pa = 1.0013677 lb/ft^2
//   CL = 0.5 lb 4.4482216 N/lb / (47.945743 0.0064516) = 7.1901663, CD (0.2 lb) = 2.8760665
//   Re = 1.1996065 8.9408 0.0508 / 1.78938e-5 = 30449.825
constexpr CAirConditions ENGLISH_AIR{1, 0.074887, 10.0, 2.0, 288.15};
// Metric: 30 kph = 8.3333 m/s; 1.2 kg/m^3; 10 sq. in.; 5 cm; at 293.15 K mu = 1.81338e-5.
//   q = 1/2 1.2 8.3333^2 = 41.666667 Pa
//   CL = 0.2 kg 9.80665 N/kg / (41.666667 0.0064516) = 7.2961622, CD (0.1 kg) = 3.6480811
//   Re = 1.2 8.3333 0.05 / 1.81338e-5 = 27573.700
constexpr CAirConditions METRIC_AIR{0, 1.2, 10.0, 5.0, 293.15};

// In English, slot 200 is 20 mph, so V2 is 400. In metric, slot 300 is 30 kph, so V2 is 900. Lift
// and Drag come back exactly as stored.
INSTANTIATE_TEST_SUITE_P(
    BothUnits, PlotQuantityTest,
    ::testing::Values(
        CQuantityCase{"EnglishWind", ENGLISH_AIR, 200, 0.5, 0.2, EQuantity::Wind, 20.0},
        CQuantityCase{"EnglishV2", ENGLISH_AIR, 200, 0.5, 0.2, EQuantity::V2, 400.0},
        CQuantityCase{"EnglishLift", ENGLISH_AIR, 200, 0.5, 0.2, EQuantity::Lift, 0.5},
        CQuantityCase{"EnglishDrag", ENGLISH_AIR, 200, 0.5, 0.2, EQuantity::Drag, 0.2},
        CQuantityCase{"EnglishTableCd", ENGLISH_AIR, 200, 0.5, 0.2, EQuantity::Cd, 0.75},
        CQuantityCase{"EnglishTableLD", ENGLISH_AIR, 200, 0.5, 0.2, EQuantity::LD, 2.5},
        CQuantityCase{"EnglishQ", ENGLISH_AIR, 200, 0.5, 0.2, EQuantity::Q, 1.0013676642647802},
        CQuantityCase{"EnglishCL", ENGLISH_AIR, 200, 0.5, 0.2, EQuantity::Cl, 7.190166266539424},
        CQuantityCase{"EnglishCD", ENGLISH_AIR, 200, 0.5, 0.2, EQuantity::CdSi, 2.8760665066157696},
        CQuantityCase{"EnglishRe", ENGLISH_AIR, 200, 0.5, 0.2, EQuantity::Re, 30449.824659674905},
        CQuantityCase{"MetricWind", METRIC_AIR, 300, 0.2, 0.1, EQuantity::Wind, 30.0},
        CQuantityCase{"MetricV2", METRIC_AIR, 300, 0.2, 0.1, EQuantity::V2, 900.0},
        CQuantityCase{"MetricQ", METRIC_AIR, 300, 0.2, 0.1, EQuantity::Q, 41.66666666666667},
        CQuantityCase{"MetricCL", METRIC_AIR, 300, 0.2, 0.1, EQuantity::Cl, 7.296162192324384},
        CQuantityCase{"MetricCD", METRIC_AIR, 300, 0.2, 0.1, EQuantity::CdSi, 3.648081096162192},
        CQuantityCase{"MetricRe", METRIC_AIR, 300, 0.2, 0.1, EQuantity::Re, 27573.699917245027}),
    [](const auto& info) { return std::string(info.param.m_pszName); });

TEST(PlotQuantityNamesTest, IdsReadBackAndOthersAreRefused)
{
    // Each id in Quantities() reads back to its own quantity. Near misses are all refused: empty,
    // capitalised, padded, shortened or spelt-out ids.
    for (const CQuantityName& name : Quantities())
        EXPECT_EQ(QuantityOfId(name.m_pszId), name.m_eQuantity) << name.m_pszId;
    for (const char* pszOther : {"", "Wind", "cd ", "v", "ld", "reynolds"})
        EXPECT_FALSE(QuantityOfId(pszOther).has_value()) << pszOther;
}

TEST(PlotQuantityNamesTest, TitlesCarryTheUnitsOfTheMode)
{
    // The second argument picks the mode: 1 gives English units and 0 gives metric. CdSi's title
    // carries no unit at all.
    EXPECT_EQ(QuantityTitle(EQuantity::V2, 1), "V\xB2 (mph\xB2)");
    EXPECT_EQ(QuantityTitle(EQuantity::Drag, 0), "Drag (kg)");
    EXPECT_EQ(QuantityTitle(EQuantity::Q, 0), "q (Pa)");
    EXPECT_EQ(QuantityTitle(EQuantity::Q, 1), "q (lb/ft\xB2)");
    EXPECT_EQ(QuantityTitle(EQuantity::CdSi, 1), "CD");
}

// 10 .. 40 mph recorded: lift goes from negative through zero to positive, drag stays
// positive; slot 0 (the origin) is no point.
CCraftedRun ThroughZeroLift()
{
    // Slots 100 to 400 are 10 to 40 mph. Lift and L/D are negative at the first slot and zero at
    // the second, so a log axis on any lift-based quantity keeps only the last two.
    CCraftedRun run;
    run.Fill(100, -0.1, 0.05, 0.5, -2.0);
    run.Fill(200, 0.0, 0.1, 0.5, 0.0);
    run.Fill(300, 0.1, 0.15, 0.5, 0.6667);
    run.Fill(400, 0.2, 0.2, 0.5, 1.0);
    return run;
}

// The axes to plot (Y first, then X, then the log flags for X and Y), and how many points should
// be kept and dropped.
struct CLogCase
{
    const char* m_pszName;
    CPlotAxes m_axes;
    size_t m_nPoints;
    int m_nDropped;
};

class PlotLogAxisTest : public ::testing::TestWithParam<CLogCase>
{
};

TEST_P(PlotLogAxisTest, DropsAndCountsWhatIsNotPositive)
{
    const CLogCase& c = GetParam();
    const CPlotSeries series =
        BuildPlotSeries("plate.ZRV", ThroughZeroLift().Series(), c.m_axes, ENGLISH_AIR);
    EXPECT_EQ(series.m_aPoints.size(), c.m_nPoints);
    EXPECT_EQ(series.m_nDropped, c.m_nDropped);
    for (const CPlotPoint& point : series.m_aPoints)
    {
        // A point kept on a log axis must be positive on that axis; a linear axis places no
        // condition on it.
        EXPECT_TRUE(!c.m_axes.m_bLogX || point.m_dX > 0);
        EXPECT_TRUE(!c.m_axes.m_bLogY || point.m_dY > 0);
    }
}

// In LogBothCountsAPointOnce, slots 100 and 200 fail on both L/D and CL. Each is still counted
// once, so 2 are dropped, not 4. CdSi against Re keeps all four because drag and wind are positive
// throughout.
INSTANTIATE_TEST_SUITE_P(
    Axes, PlotLogAxisTest,
    ::testing::Values(
        CLogCase{"LinearKeepsAll", {EQuantity::Cl, EQuantity::CdSi, false, false}, 4, 0},
        CLogCase{"LogYDropsLiftAtOrBelowZero", {EQuantity::Cl, EQuantity::CdSi, false, true}, 2, 2},
        CLogCase{"LogXOnTheSameQuantity", {EQuantity::CdSi, EQuantity::Lift, true, false}, 2, 2},
        CLogCase{"LogBothOfPositiveOnes", {EQuantity::CdSi, EQuantity::Re, true, true}, 4, 0},
        CLogCase{"LogBothCountsAPointOnce", {EQuantity::LD, EQuantity::Cl, true, true}, 2, 2}),
    [](const auto& info) { return std::string(info.param.m_pszName); });

TEST(PlotSeriesTest, PointsFollowTheSlotsInOrder)
{
    const CPlotSeries series =
        BuildPlotSeries("plate.ZRV", ThroughZeroLift().Series(),
                        {EQuantity::Drag, EQuantity::Wind, false, false}, ENGLISH_AIR);
    // X is the wind in mph and Y the drag, one point per filled slot in slot order. Slot 0 gives
    // no point even though it holds 0.
    const std::vector<CPlotPoint> aExpected{{10.0, 0.05}, {20.0, 0.1}, {30.0, 0.15}, {40.0, 0.2}};
    EXPECT_EQ(series.m_aPoints, aExpected);
    EXPECT_EQ(series.m_strName, "plate.ZRV");
}

// Below 5 speed units the table holds 0 for its Cd and L/D, meaning no ratio: those are no
// points (and none dropped), while q, CL, CD and Re, worked out from lift and drag, are.
TEST(PlotSeriesTest, TheTablesRatiosArePlottedFromWhereTheTableHoldsThem)
{
    // Slots 30 and 49 hold 0 ratios below 5 mph. So L/D against wind keeps only 5.0 and 6.0, while
    // CL against wind keeps all four speeds. Nothing is counted as dropped, even on the log-log
    // case.
    CCraftedRun run;
    run.Fill(30, 0.1, 0.05, 0.0, 0.0);
    run.Fill(49, 0.2, 0.1, 0.0, 0.0);
    run.Fill(50, 0.25, 0.125, 0.6, 2.0);
    run.Fill(60, 0.3, 0.15, 0.6, 2.0);
    const struct
    {
        CPlotAxes m_axes;
        std::vector<double> m_adX;
    } aCases[] = {
        {{EQuantity::LD, EQuantity::Wind, false, false}, {5.0, 6.0}},
        {{EQuantity::Drag, EQuantity::Cd, false, false}, {0.6, 0.6}},
        {{EQuantity::LD, EQuantity::Wind, true, true}, {5.0, 6.0}},
        {{EQuantity::Cl, EQuantity::Wind, false, false}, {3.0, 4.9, 5.0, 6.0}},
    };
    for (const auto& c : aCases)
    {
        const CPlotSeries series =
            BuildPlotSeries("plate.ZRV", run.Series(), c.m_axes, ENGLISH_AIR);
        std::vector<double> adX;
        for (const CPlotPoint& point : series.m_aPoints)
            adX.push_back(point.m_dX);
        EXPECT_EQ(adX, c.m_adX) << QuantityName(c.m_axes.m_eY).m_pszId << " against "
                                << QuantityName(c.m_axes.m_eX).m_pszId;
        EXPECT_EQ(series.m_nDropped, 0);
    }
}

TEST(PlotSeriesTest, CsvHasARowPerPointOfEachRun)
{
    CCraftedRun run;
    run.Fill(15, 0.25, 0.125, 0.5, 2.0);
    run.Fill(25, 0.5, 0.25, 0.5, 2.0);
    CCraftedRun other;
    other.Fill(5, 0.0, 0.0625, 0.0, 0.0);
    const CPlotAxes axes{EQuantity::Drag, EQuantity::V2, false, false};
    const std::vector<CPlotSeries> aSeries{
        BuildPlotSeries("sphere.ZRV", run.Series(), axes, ENGLISH_AIR),
        BuildPlotSeries("flap, down.ZRV", other.Series(), axes, ENGLISH_AIR)};
    // V2 at slots 15 and 25 (1.5 and 2.5 mph) is 2.25 and 6.25, and slot 5 gives 0.25. A run name
    // holding a comma is quoted, and every row ends in CRLF.
    EXPECT_EQ(PlotCsv(aSeries), "run,x,y\r\n"
                                "sphere.ZRV,2.25,0.125\r\n"
                                "sphere.ZRV,6.25,0.25\r\n"
                                "\"flap, down.ZRV\",0.25,0.0625\r\n");
}

TEST(PlotSeriesTest, CsvOfNothingIsItsHeader)
{
    // With no series, only the header row is written.
    EXPECT_EQ(PlotCsv({}), "run,x,y\r\n");
}

} // namespace
