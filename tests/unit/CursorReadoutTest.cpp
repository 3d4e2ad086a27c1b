/*
 * Tests the cursor readout. NearestFilledSlot picks the recorded slot closest to a position, and
 * WindAtPointer maps an x pixel to a wind speed. CursorReadout joins the pointer's wind with the
 * shown curves of the run, the overlay and each shown added overlay, each taken at its own nearest
 * slot. Every readout case runs under both "C" and German, so numbers must keep a decimal point.
 * Mouse move and mouse leave keep the window's cursor pane in step with the readout.
 */
#include "GraphTestSupport.h"

#include "link/CommLink.h"
#include "model/NearestSlot.h"
#include "view/PointerWind.h"

#include <algorithm>
#include <clocale>
#include <memory>
#include <vector>

namespace
{

struct CNearestCase
{
    const char* m_pszName;
    std::vector<int> m_anFilled; // slots holding a value, of a table of 11 slots
    int m_nSlot;
    int m_nExpected;
};

class NearestSlotTest : public ::testing::TestWithParam<CNearestCase>
{
};

TEST_P(NearestSlotTest, FindsTheNearestRecordedSlot)
{
    const CNearestCase& testCase = GetParam();
    // All 11 slots start empty, except the anchor at slot 0.
    std::vector<double> adSlots(11, EMPTY_SLOT);
    adSlots[0] = 0.0; // the anchor of every curve
    for (int nSlot : testCase.m_anFilled)
        adSlots[nSlot] = 0.5;
    // -1 means no slot other than the anchor holds a value.
    EXPECT_EQ(NearestFilledSlot(adSlots, testCase.m_nSlot), testCase.m_nExpected);
}

// A tie takes the lower slot (from 5, with 3 and 7 filled, it gives 3). The anchor is never
// returned, so from 0 the answer is 9. Positions outside the table find the nearest filled slot,
// so -40 gives 2 and 400 gives 6.
INSTANTIATE_TEST_SUITE_P(Cases, NearestSlotTest,
                         ::testing::Values(CNearestCase{"NothingRecorded", {}, 4, -1},
                                           CNearestCase{"TheSlotItself", {3, 4, 5}, 4, 4},
                                           CNearestCase{"NearerAbove", {1, 7}, 5, 7},
                                           CNearestCase{"NearerBelow", {3, 10}, 5, 3},
                                           CNearestCase{"TieTakesTheLower", {3, 7}, 5, 3},
                                           CNearestCase{"AnchorIsNoMeasurement", {9}, 0, 9},
                                           CNearestCase{"BelowTheTable", {2, 6}, -40, 2},
                                           CNearestCase{"AboveTheTable", {2, 6}, 400, 6}),
                         [](const auto& info) { return std::string(info.param.m_pszName); });

// The readout must not follow the process locale: every case in "C" and in German.
class CursorReadoutTest : public GraphTest, public ::testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        GraphTest::SetUp();
        // Copied into a std::string because the pointer setlocale returns may be overwritten by
        // the next call.
        m_strOldLocale = std::setlocale(LC_ALL, nullptr);
        // If the locale is not installed on the machine, the test fails here.
        ASSERT_NE(std::setlocale(LC_ALL, GetParam()), nullptr) << GetParam();
        // Model 1 gives three decimals of force in the readout.
        theCommLink.m_nModel = 1;
    }
    void TearDown() override
    {
        // Restores the saved locale so that other tests run unaffected.
        std::setlocale(LC_ALL, m_strOldLocale.c_str());
        GraphTest::TearDown();
    }

    std::string m_strOldLocale;
};

// The 1000 x 800 client: the plot spans x = 80 .. 985 and y = 12 .. 736; x = 532 lies on
// 42.4 mph (English, 0 .. 85 shown) or 69.9 kph (metric, 0 .. 140) in whole tenths.
constexpr CPoint MIDDLE{532, 400};

TEST_P(CursorReadoutTest, ThePointersWindFollowsTheWindAxis)
{
    // x = 532 is 452 of 905 pixels from the left edge: 452/905 × 85 ≈ 42.45 mph, or × 140 ≈ 69.92
    // kph. x = 984 gives about 84.91 mph.
    for (auto [nUnits, nX, dWind] : {std::tuple{1, 80, 0.0}, std::tuple{1, 532, 42.5},
                                     std::tuple{1, 984, 84.9}, std::tuple{0, 532, 70.0}})
    {
        MakeView(nUnits);
        // Within a pixel: 85 mph or 140 kph over 905 pixels.
        EXPECT_NEAR(WindAtPointer(Graph(), nX), dWind, 0.16) << nUnits << " " << nX;
    }
}

TEST_P(CursorReadoutTest, NothingOffThePlot)
{
    Record(40.0);
    // These points lie left of x = 80, above y = 12, below y = 736 and right of x = 985.
    for (CPoint pt : {CPoint{20, 400}, CPoint{532, 5}, CPoint{532, 760}, CPoint{990, 400}})
        EXPECT_EQ(m_pView->CursorReadout(pt), "") << pt.x << "," << pt.y;
}

TEST_P(CursorReadoutTest, OnlyThePointersWindWithNothingRecorded)
{
    // With nothing recorded, the readout holds only the pointer's wind.
    EXPECT_EQ(m_pView->CursorReadout(MIDDLE), "Cursor: 42.4 MPH.");
}

TEST_P(CursorReadoutTest, TheShownCurvesOfTheNearestRunSlot)
{
    Record(40.0, 0.5, 0.25);
    Record(50.0, 0.75, 0.5);
    // The pointer is at slot 424. The run holds slots 400 and 500, so the nearer one, 40.0 mph, is
    // shown. Lift carries a sign and drag does not.
    EXPECT_EQ(m_pView->CursorReadout(MIDDLE),
              "Cursor: 42.4 MPH. | Run at 40.0 MPH.: Lift +0.500 lbs., Drag 0.250 lbs.");
    Graph().m_curLift.m_bShow = 0;
    Graph().m_curCd.m_bShow = 1;
    Graph().m_curLD.m_bShow = 1;
    // With lift hidden and Cd and L/D shown, the fields change. L/D is 0.5 / 0.25 = 2.
    EXPECT_EQ(m_pView->CursorReadout(MIDDLE),
              "Cursor: 42.4 MPH. | Run at 40.0 MPH.: Drag 0.250 lbs., Cd " +
                  CZRVView::ReadoutRatio(Graph().m_curCd.m_adRun[400]) + ", L/D 2.0000");
}

TEST_P(CursorReadoutTest, RunAndOverlayEachAtTheirOwnNearestSlot)
{
    Record(30.0, 0.25, 0.125);
    m_pView->MoveRunToOverlay();
    RecordKind(SAMPLE_END_MOTION);
    Record(45.0, -0.5, 0.375);
    // The run's nearest slot is 450 and the overlay's is 300, so each part names its own wind.
    EXPECT_EQ(m_pView->CursorReadout(MIDDLE),
              "Cursor: 42.4 MPH. | Run at 45.0 MPH.: Lift -0.500 lbs., Drag 0.375 lbs. | "
              "Overlay at 30.0 MPH.: Lift +0.250 lbs., Drag 0.125 lbs.");
}

TEST_P(CursorReadoutTest, EveryShownOverlayByItsFileName)
{
    Record(40.0, 0.5, 0.25);
    for (const char* pszName : {"plate.ZRV", "sphere.ZRV"})
    {
        auto pOverlay = std::make_unique<CAddedOverlay>();
        pOverlay->m_strName = pszName;
        // Every slot is emptied first, then slot 420 of the first two tables is filled. These two
        // tables read out as lift and drag.
        for (auto& adSlots : pOverlay->m_aadSlots)
            std::fill(std::begin(adSlots), std::end(adSlots), EMPTY_SLOT);
        pOverlay->m_aadSlots[0][420] = 0.125;
        pOverlay->m_aadSlots[1][420] = 0.075;
        // push_back copies the overlay, so the unique_ptr can be released at the end of the loop.
        Graph().m_overlays.m_aAdded.push_back(*pOverlay);
    }
    EXPECT_EQ(m_pView->CursorReadout(MIDDLE),
              "Cursor: 42.4 MPH. | Run at 40.0 MPH.: Lift +0.500 lbs., Drag 0.250 lbs. | "
              "plate.ZRV at 42.0 MPH.: Lift +0.125 lbs., Drag 0.075 lbs. | "
              "sphere.ZRV at 42.0 MPH.: Lift +0.125 lbs., Drag 0.075 lbs.");
    // A hidden one is left out.
    Graph().m_overlays.m_aAdded[0].m_bShown = false;
    EXPECT_EQ(m_pView->CursorReadout(MIDDLE),
              "Cursor: 42.4 MPH. | Run at 40.0 MPH.: Lift +0.500 lbs., Drag 0.250 lbs. | "
              "sphere.ZRV at 42.0 MPH.: Lift +0.125 lbs., Drag 0.075 lbs.");
}

TEST_P(CursorReadoutTest, MetricUnitsAndTheV6sDecimals)
{
    MakeView(0);
    theCommLink.m_nModel = 2;
    // 70.0 kph is slot 700, the nearest to the pointer's 69.9. Model 2 shows four decimals:
    // 0.01234 becomes 0.0123 and 0.00567 becomes 0.0057.
    Record(70.0, 0.01234, 0.00567);
    EXPECT_EQ(m_pView->CursorReadout(MIDDLE),
              "Cursor: 69.9 KPH. | Run at 70.0 KPH.: Lift +0.0123 kg., Drag 0.0057 kg.");
}

TEST_P(CursorReadoutTest, ThePaneFollowsThePointerAndEmptiesWhenItLeaves)
{
    Record(40.0, 0.5, 0.25);
    m_pView->OnMouseMove(MIDDLE);
    EXPECT_EQ(m_wnd.m_strCursor, m_pView->CursorReadout(MIDDLE));
    EXPECT_NE(m_wnd.m_strCursor, "");
    // Leaving the window empties the pane.
    m_pView->OnMouseLeave();
    EXPECT_EQ(m_wnd.m_strCursor, "");
}

// Both locales must be installed, or SetUp fails each case.
INSTANTIATE_TEST_SUITE_P(Locales, CursorReadoutTest, ::testing::Values("C", "de_DE.UTF-8"));

} // namespace
