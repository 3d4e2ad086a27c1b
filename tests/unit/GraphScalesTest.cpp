/*
 * Checks the graph's axis scales and coordinate mappings on a view from the GraphTest fixture,
 * whose SetUp builds an English view and whose MakeView rebuilds one for either units setting. The
 * scale tests call a setter such as SetForceScale and read back the axis's index, steps, divisor
 * and shown maximum, including for indices beyond the tables. ApplyUnitRanges is checked after a
 * units change, and MulDivRound and TruncateToInt at their edges. MapPlot, MapWindStrip and
 * MapPage are checked through a recording DC whose mapping and point conversions are read back.
 */
#include "GraphTestSupport.h"

#include "platform/Mapping.h"

namespace
{

using ScalesTest = GraphTest;

// One table row: the units for MakeView (1 English, 0 metric), the axis letter, the index given to
// that axis's setter, and the major and minor steps expected afterwards.
struct CScaleCase
{
    int m_nUnits;
    char m_chAxis; // 'w' wind, 'f' force, 'c' Cd, 'l' L/D
    int m_nIndex;
    double m_dStep;
    double m_dMinor;
};

class ScaleTableTest : public GraphTest, public ::testing::WithParamInterface<CScaleCase>
{
};

TEST_P(ScaleTableTest, IndexGivesItsSteps)
{
    const CScaleCase& c = GetParam();
    // The view is rebuilt for each row because an index's steps depend on the units: wind index 1
    // gives 10 and 1 in English but 20 and 2 in metric.
    MakeView(c.m_nUnits);
    xygraph& graph = Graph();
    xyaxis* pAxis = nullptr;
    // Any letter other than 'w', 'f' or 'c' selects the L/D axis.
    switch (c.m_chAxis)
    {
    case 'w':
        graph.SetWindScale(c.m_nIndex);
        pAxis = &graph.m_axWind;
        break;
    case 'f':
        graph.SetForceScale(c.m_nIndex);
        pAxis = &graph.m_axForce;
        break;
    case 'c':
        graph.SetCdScale(c.m_nIndex);
        pAxis = &graph.m_axCd;
        break;
    default:
        graph.SetLDScale(c.m_nIndex);
        pAxis = &graph.m_axLD;
        break;
    }
    EXPECT_EQ(pAxis->m_nScale, c.m_nIndex);
    EXPECT_EQ(pAxis->m_dStep, c.m_dStep);
    EXPECT_EQ(pAxis->m_dMinorStep, c.m_dMinor);
}

// Each row below 1 doubles the row above it. English L/D index 1 has steps 2 and 0.2, so index -2,
// three doublings down, has 16 and 1.6.
INSTANTIATE_TEST_SUITE_P(
    Tables, ScaleTableTest,
    ::testing::Values(CScaleCase{1, 'w', 1, 10, 1}, CScaleCase{1, 'w', 2, 5, 1},
                      CScaleCase{1, 'w', 3, 2, 0.2}, CScaleCase{1, 'w', 4, 1, 0.1},
                      CScaleCase{1, 'w', 5, 0.5, 0.1}, CScaleCase{0, 'w', 1, 20, 2},
                      CScaleCase{0, 'w', 2, 10, 2}, CScaleCase{0, 'w', 3, 5, 1},
                      CScaleCase{0, 'w', 4, 2, 0.1}, CScaleCase{0, 'w', 5, 1, 0.1},
                      CScaleCase{1, 'f', 1, 0.2, 0.02}, CScaleCase{1, 'f', 2, 0.1, 0.01},
                      CScaleCase{1, 'f', 3, 0.05, 0.005}, CScaleCase{1, 'f', 4, 0.02, 0.005},
                      CScaleCase{1, 'f', 5, 0.01, 0.002}, CScaleCase{1, 'f', 6, 0.005, 0.001},
                      CScaleCase{0, 'f', 1, 0.1, 0.01}, CScaleCase{0, 'f', 2, 0.05, 0.005},
                      CScaleCase{0, 'f', 3, 0.02, 0.002}, CScaleCase{0, 'f', 4, 0.01, 0.001},
                      CScaleCase{0, 'f', 5, 0.005, 0.001}, CScaleCase{0, 'f', 6, 0.002, 0.0005},
                      CScaleCase{1, 'c', 1, 0.2, 0.02}, CScaleCase{0, 'c', 2, 0.1, 0.01},
                      CScaleCase{1, 'c', 3, 0.05, 0.005}, CScaleCase{1, 'c', 4, 0.02, 0.005},
                      CScaleCase{1, 'c', 5, 0.01, 0.002}, CScaleCase{1, 'c', 6, 0.005, 0.001},
                      CScaleCase{1, 'l', 1, 2, 0.2}, CScaleCase{0, 'l', 2, 1, 0.1},
                      CScaleCase{1, 'l', 3, 0.5, 0.05}, CScaleCase{1, 'l', 4, 0.2, 0.05},
                      CScaleCase{1, 'l', 5, 0.1, 0.02}, CScaleCase{1, 'l', 6, 0.05, 0.01},
                      // Wider than the tables: the steps double with the range.
                      CScaleCase{1, 'w', 0, 20, 2}, CScaleCase{1, 'f', 0, 0.4, 0.04},
                      CScaleCase{1, 'f', -1, 0.8, 0.08}, CScaleCase{0, 'f', 0, 0.2, 0.02},
                      CScaleCase{1, 'c', 0, 0.4, 0.04}, CScaleCase{1, 'l', -2, 16, 1.6}));

// Both units settings construct force at index 2: the English step 0.1 and the metric minor step
// 0.005 match those table rows.
TEST_F(ScalesTest, ConstructionSetsStepsAndAirDensityForTheUnits)
{
    MakeView(1);
    EXPECT_EQ(Graph().m_axWind.m_dStep, 10);
    EXPECT_EQ(Graph().m_axForce.m_nScale, 2);
    EXPECT_EQ(Graph().m_axForce.m_dStep, 0.1);
    EXPECT_EQ(Graph().m_axCd.m_dStep, 0.2);
    EXPECT_EQ(Graph().m_axLD.m_dMinorStep, 0.2);
    EXPECT_EQ(g_dAirDensity, 0.074887);
    EXPECT_EQ(Graph().m_rcPlot, (CRect{80, 15, 985, 920}));
    EXPECT_EQ(Graph().m_crBackground, 0xC0C0C0u);

    MakeView(0);
    EXPECT_EQ(Graph().m_axWind.m_dStep, 20);
    EXPECT_EQ(Graph().m_axForce.m_dMinorStep, 0.005);
    EXPECT_EQ(g_dAirDensity, 0.074887 / 0.06242796);
}

// The rule for indices outside the tables and their doubling: the index is stored, the steps
// stay, and the divisor is taken from the index held to MIN_SCALE_INDEX .. 6.
TEST_F(ScalesTest, IndexOutsideTableKeepsStepsAndADivisor)
{
    // Index 3 is set first, so the steps that index 6 leaves in place are index 3's, 2 and 0.2.
    Graph().SetWindScale(3);
    Graph().SetWindScale(6);
    EXPECT_EQ(Graph().m_axWind.m_nScale, 6);
    EXPECT_EQ(Graph().m_axWind.m_dStep, 2);
    EXPECT_EQ(Graph().m_axWind.Divisor(), 32);

    // The steps left here are the ones construction set for index 2. The shown maximum stops
    // doubling at the held index, so -70 on the Cd axis below shows the same maximum.
    Graph().SetForceScale(MIN_SCALE_INDEX - 1);
    EXPECT_EQ(Graph().m_axForce.m_nScale, MIN_SCALE_INDEX - 1);
    EXPECT_EQ(Graph().m_axForce.m_dStep, 0.1);
    EXPECT_EQ(Graph().m_axForce.ShownMax(), 2.0 * 65536);

    Graph().SetCdScale(-70);
    EXPECT_EQ(Graph().m_axCd.ShownMax(), 2.0 * 65536);
    Graph().SetLDScale(40);
    EXPECT_EQ(Graph().m_axLD.Divisor(), 32);

    // Drawing with such indices terminates and draws.
    m_pView->Graph().m_curLD.m_bShow = 1;
    // With the L/D curve shown, Repaint draws against the L/D axis held from index 40.
    std::unique_ptr<CDC> pDC = m_wnd.GetClientDC();
    m_pView->Repaint(pDC.get());
    EXPECT_FALSE(m_wnd.m_log.m_aLines.empty());
}

// Each index below 1 shows twice the range of the one above it.
TEST_F(ScalesTest, IndicesBelowOneDoubleTheRange)
{
    // ApplyUnitRanges sets the English ranges the doubling starts from: wind 85 at index 1 gives
    // 170 at 0, force gives 2, 4 and 8 at indices 1, 0 and -1, and L/D 20 at 1 gives 40 at 0.
    Graph().ApplyUnitRanges();
    Graph().SetWindScale(0);
    EXPECT_EQ(Graph().m_axWind.ShownMax(), 170.0);
    Graph().SetForceScale(-1);
    EXPECT_EQ(Graph().m_axForce.ShownMax(), 8.0);
    Graph().SetLDScale(0);
    EXPECT_EQ(Graph().m_axLD.ShownMax(), 40.0);
}

TEST_F(ScalesTest, ApplyUnitRangesFollowsAUnitsChange)
{
    Graph().SetForceScale(3);
    Graph().SetWindScale(2);
    // The field is changed directly, so only ApplyUnitRanges brings the axes to metric. Force gets
    // the metric range and metric index 3's steps, and wind gets its metric maximum but keeps
    // English index 2's step of 5.
    Graph().m_nUnits = 0;
    Graph().ApplyUnitRanges();
    EXPECT_EQ(Graph().m_axForce.m_dMin, 0.0);
    EXPECT_EQ(Graph().m_axForce.m_dMax, 1.0);
    EXPECT_EQ(Graph().m_axForce.m_nScale, 3);
    EXPECT_EQ(Graph().m_axForce.m_dStep, 0.02);
    EXPECT_EQ(Graph().m_axForce.m_dMinorStep, 0.002);
    EXPECT_EQ(Graph().m_axWind.m_dMax, 140.0);
    EXPECT_EQ(Graph().m_axWind.m_dStep, 5); // only SetWindScale recomputes wind steps

    Graph().SetForceScale(9);
    Graph().ApplyUnitRanges();
    EXPECT_EQ(Graph().m_axForce.m_nScale, 9);
    EXPECT_EQ(Graph().m_axForce.m_dStep, 0.1); // the steps of index 1 stay
}

TEST(MappingTest, RoundsHalfAwayFromZeroAndSaturates)
{
    // Halves round away from zero: 2.5 gives 3, -2.5 gives -3, -10.5 gives -11, and -8000000 /
    // 11049 = -724.05 gives -724. A product beyond the int range saturates at 2147483647.
    EXPECT_EQ(MulDivRound(5, 1, 2), 3);
    EXPECT_EQ(MulDivRound(-5, 1, 2), -3);
    EXPECT_EQ(MulDivRound(10000, -800, 11049), -724);
    EXPECT_EQ(MulDivRound(7, 3, -2), -11);
    EXPECT_EQ(MulDivRound(2000000000, 4000, 1), 2147483647);
    // Truncation runs toward zero, so -0.9 gives 0; out-of-range values saturate, the negative one
    // at -2147483647.
    EXPECT_EQ(TruncateToInt(106.25), 106);
    EXPECT_EQ(TruncateToInt(-0.9), 0);
    EXPECT_EQ(TruncateToInt(1e300), 2147483647);
    EXPECT_EQ(TruncateToInt(-1e300), -2147483647);
}

TEST_F(ScalesTest, WorkedExampleLandsOnThePlotCorner)
{
    Graph().ApplyUnitRanges();
    Graph().m_rcClient = {0, 0, 1000, 800};
    CDrawLog log;
    CRecordingDC dc(log, 1000, 800);
    Graph().MapPlot(&dc, Graph().m_axForce, 0);
    const CMapping& map = dc.GetMapping();
    // The plot spans 80 to 985 and 15 to 920 of the 1000-unit page, 905 units each way, so each
    // extent is the logical span over 0.905, truncated. 850 gives 939.2, so 939, and 10000 gives
    // 11049.7, so 11049.
    EXPECT_EQ(map.m_nWindowExtX, 939);
    EXPECT_EQ(map.m_nWindowExtY, 11049);
    EXPECT_EQ(map.m_nViewportExtX, 1000);
    // The negative height makes y run upward; the origin 736 is page y 920 at 800/1000 of the
    // height.
    EXPECT_EQ(map.m_nViewportExtY, -800);
    EXPECT_EQ(map.m_nViewportOrgX, 80);
    EXPECT_EQ(map.m_nViewportOrgY, 736);
    // 80 + 850 x 1000 / 939 = 985.2 gives 985, and 736 - 724.05 gives 12, which is page y 15 at
    // 800/1000.
    EXPECT_EQ(dc.LPtoDP({850, 10000}), (CPoint{985, 12}));
    EXPECT_EQ(dc.LPtoDP({0, 0}), (CPoint{80, 736}));
    // Back from the pixel: -724 x 11049 / -800 = 9999.3 rounds to 9999.
    CPoint pt{985, 12};
    // x comes back as (985 - 80) x 939 / 1000 = 849.8, rounded to 850.
    dc.DPtoLP(&pt);
    EXPECT_EQ(pt, (CPoint{850, 9999}));
}

TEST_F(ScalesTest, LogicalBoundsAreTruncated)
{
    Graph().ApplyUnitRanges();
    Graph().m_rcClient = {0, 0, 1000, 800};
    Graph().SetWindScale(4); // 85 / 8 x 10 = 106.25
    CDrawLog log;
    CRecordingDC dc(log, 1000, 800);
    Graph().MapWindStrip(&dc);
    EXPECT_EQ(dc.GetMapping().m_nWindowExtX, 117);  // 106 / 0.905
    EXPECT_EQ(dc.GetMapping().m_nWindowExtY, 1428); // 100 / 0.07
    EXPECT_EQ(dc.GetMapping().m_nViewportOrgY, 792);
}

TEST_F(ScalesTest, PageMappingRunsDownward)
{
    Graph().m_rcClient = {0, 0, 1000, 800};
    CDrawLog log;
    CRecordingDC dc(log, 1000, 800);
    // The 1000 x 1000 page is scaled onto the 1000 x 800 client without a flip, so y 250 lands at
    // 250 x 800 / 1000 = 200.
    Graph().MapPage(&dc);
    EXPECT_EQ(dc.LPtoDP({0, 0}), (CPoint{0, 0}));
    EXPECT_EQ(dc.LPtoDP({1000, 1000}), (CPoint{1000, 800}));
    EXPECT_EQ(dc.LPtoDP({500, 250}), (CPoint{500, 200}));
}

} // namespace
