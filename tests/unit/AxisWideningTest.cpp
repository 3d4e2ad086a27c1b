// Every recorded point can be shown: the axes widen past the widest range of their tables
// while a run goes on, when a test is opened and for an overlay; what the user chose wider
// stays. An overlay in other units than the view is converted into the view's.
#include "FileTestSupport.h"
#include "TunnelPeer.h"

#include "app/BatchExport.h"
#include "model/TestFileWriter.h"
#include "dialogs/Gowind.h"

#include "FakePictures.h"

#include <algorithm>

namespace
{

bool DrewText(const CDrawLog& log, const std::string& strText)
{
    return std::any_of(log.m_aTexts.begin(), log.m_aTexts.end(),
                       [&](const CDrawnText& text) { return text.m_strText == strText; });
}

// The highest filled slot of a series (run or overlay array); -1 when none is.
int LastFilled(const double (&adSlots)[RUN_SLOTS])
{
    for (int k = LAST_SLOT; k >= 0; --k)
        if (adSlots[k] != EMPTY_SLOT)
            return k;
    return -1;
}

class WideningRunTest : public CTunnelViewTest
{
};

// "Absolute Max Speed" 130 and a run to 100 mph: the wind axis goes on doubling past its
// table's widest 85 mph, so the whole run lies within the range shown.
TEST_F(WideningRunTest, RunPastTheWidestWindRangeWidensItFurther)
{
    Graph().m_dMaxSpeed = 130.0;
    m_ui.m_afnDialogs = {[](CDialog& dlg, CFakeDialogControls& controls) {
        controls.SetText(IDC_SPEED, "100");
        dlg.OnCommand(IDOK);
    }};
    m_pView->OnSetWindSpeed();
    Tick(300); // 200 ticks of ramp, then the smoothed reading settles
    ASSERT_EQ(m_peer.m_dWind, 100.0);
    EXPECT_EQ(Graph().m_axWind.m_nScale, 0);
    EXPECT_EQ(Graph().m_axWind.ShownMax(), 170.0);
    const int nLast = LastFilled(Graph().m_curLift.m_adRun);
    EXPECT_GE(nLast, 995);
    EXPECT_LT(nLast, Graph().m_axWind.ShownMax() * 10);
}

class WideningFileTest : public FileViewTest
{
protected:
    // A test file with one sample at each wind (display units of the file), lift and drag.
    std::string WriteTest(const std::string& strName, int nUnits,
                          std::initializer_list<double> adWind, double dLift, double dDrag)
    {
        // The units as the file says, without converting the view's overlay.
        const int nViewUnits = Graph().m_nUnits;
        Graph().m_nUnits = nUnits;
        Graph().ClearRun();
        for (double dWind : adWind)
            Graph().StoreSample(SlotOfWind(dWind), dLift, dDrag, dWind);
        WriteBytes(PathOf(strName), FormatTestFile(Graph()));
        Graph().ClearRun();
        Graph().m_nUnits = nViewUnits;
        return PathOf(strName);
    }
};

TEST_F(WideningFileTest, OpeningATestWidensTheAxesToHoldItsRun)
{
    // English, wind 0..85 mph and force 0..1 lbs shown.
    ASSERT_EQ(Graph().m_axForce.ShownMax(), 1.0);
    Open(WriteTest("lift.ZRV", 1, {10.0, 30.0}, 1.5, 0.2));
    EXPECT_EQ(Graph().m_axForce.m_nScale, 1);
    EXPECT_EQ(Graph().m_axForce.ShownMax(), 2.0);
    EXPECT_EQ(Graph().m_axWind.m_nScale, 1);

    // Past both tables: a point at 139.9 mph with 5 lbs of lift.
    Open(WriteTest("fast.ZRV", 1, {20.0, 139.9}, 5.0, 0.2));
    EXPECT_EQ(Graph().m_axWind.ShownMax(), 170.0);
    EXPECT_EQ(Graph().m_axForce.ShownMax(), 8.0);
    // The repaint labels the wider axes.
    EXPECT_TRUE(DrewText(m_wnd.m_log, "160.0"));
    EXPECT_TRUE(DrewText(m_wnd.m_log, "7.200"));
}

TEST_F(WideningFileTest, ARangeTheUserChoseWiderStays)
{
    Graph().SetWindScale(1);
    Graph().SetForceScale(1);
    Graph().SetCdScale(1);
    Open(WriteTest("small.ZRV", 1, {5.0, 9.0}, 0.3, 0.1));
    EXPECT_EQ(Graph().m_axWind.m_nScale, 1);
    EXPECT_EQ(Graph().m_axForce.m_nScale, 1);
    EXPECT_EQ(Graph().m_axCd.m_nScale, 1);
}

// A value at the very top of a range is shown by it, on the frame: Cd at its limit of 2 and a
// lift of exactly 1 lbs keep their ranges.
TEST_F(WideningFileTest, ValuesAtTheTopOfARangeKeepIt)
{
    Graph().m_curCd.m_bShow = 1;
    Graph().m_dCdArea = 0.001; // Cd reaches its limit
    Open(WriteTest("top.ZRV", 1, {10.0, 42.5}, 1.0, 0.5));
    ASSERT_EQ(Graph().m_curCd.m_adRun[425], 2.0);
    EXPECT_EQ(Graph().m_axCd.ShownMax(), 2.0);
    EXPECT_EQ(Graph().m_axForce.ShownMax(), 1.0);
    EXPECT_EQ(Graph().m_axWind.ShownMax(), 85.0);
}

TEST_F(WideningFileTest, SettingTheOverlayWidensToHoldIt)
{
    Open(WriteTest("lift.ZRV", 1, {10.0, 30.0}, 1.5, 0.2));
    Graph().SetForceScale(3); // the user looks at 0..0.5 lbs
    ASSERT_TRUE(m_pView->OnCmdMsg(ID_OVERLAY_SET));
    EXPECT_EQ(Graph().m_axForce.ShownMax(), 2.0);
}

struct COverlayUnitsCase
{
    const char* m_pszName;
    int m_nOverlayUnits;
    double m_dOverlayWind; // in the overlay's units
    double m_dOverlayLift;
    double m_dOverlayDrag;
    int m_nConvertedSlot; // in the view's units
    double m_dConvertedLift;
    double m_dConvertedDrag;
};

class OverlayUnitsTest : public WideningFileTest,
                         public ::testing::WithParamInterface<COverlayUnitsCase>
{
};

// An overlay kept from a test in the other units is shown in the units of the test opened
// over it: speeds move to their slots, lift and drag are converted, L/D follows them and Cd,
// a pure number, keeps its value.
TEST_P(OverlayUnitsTest, OpeningATestInOtherUnitsConvertsTheOverlay)
{
    const COverlayUnitsCase& testCase = GetParam();
    const int nRunUnits = testCase.m_nOverlayUnits != 0 ? 0 : 1;
    Graph().m_dCdArea = 10.0;
    Open(WriteTest("overlay.ZRV", testCase.m_nOverlayUnits, {testCase.m_dOverlayWind},
                   testCase.m_dOverlayLift, testCase.m_dOverlayDrag));
    const int nOldSlot = SlotOfWind(testCase.m_dOverlayWind);
    const double dCd = Graph().m_curCd.m_adRun[nOldSlot];
    ASSERT_GT(dCd, 0.0);
    ASSERT_TRUE(m_pView->OnCmdMsg(ID_OVERLAY_SET));

    Open(WriteTest("run.ZRV", nRunUnits, {10.0}, 0.1, 0.05));
    ASSERT_EQ(Graph().m_nUnits, nRunUnits);
    const int k = testCase.m_nConvertedSlot;
    EXPECT_EQ(LastFilled(Graph().m_curLift.m_adOverlay), k);
    EXPECT_NEAR(Graph().m_curLift.m_adOverlay[k], testCase.m_dConvertedLift, 1e-6);
    EXPECT_NEAR(Graph().m_curDrag.m_adOverlay[k], testCase.m_dConvertedDrag, 1e-6);
    EXPECT_EQ(Graph().m_curCd.m_adOverlay[k], dCd);
    EXPECT_NEAR(Graph().m_curLD.m_adOverlay[k], testCase.m_dOverlayLift / testCase.m_dOverlayDrag,
                1e-9);
    // The origin stays the origin.
    EXPECT_EQ(Graph().m_curLift.m_adOverlay[0], 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Units, OverlayUnitsTest,
    // The slot of 48.3 kph (48.3 to 48.4) is that of 30.0 mph (30.01 to 30.07); 0.3 kg is 0.6614
    // lbs. The slot of 30.0 mph is that of 48.3 kph (48.28 to 48.44); 0.6 lbs is 0.2722 kg.
    ::testing::Values(COverlayUnitsCase{"MetricOverlayOnAnEnglishRun", 0, 48.3, 0.3, 0.08, 300,
                                        0.3 * KG_TO_LBS, 0.08 * KG_TO_LBS},
                      COverlayUnitsCase{"EnglishOverlayOnAMetricRun", 1, 30.0, 0.6, 0.15, 483,
                                        0.6 * LBS_TO_KG, 0.15 * LBS_TO_KG}),
    [](const auto& info) { return std::string(info.param.m_pszName); });

// English to metric and back: each speed comes back to its own slot with its own forces.
TEST_F(WideningFileTest, OverlayConvertedThereAndBackIsUnchanged)
{
    Graph().m_curCd.m_bShow = 1;
    for (int k = 0; k <= 870; ++k)
        Graph().StoreSample(k, 0.001 * k, 0.0005 * k + 0.01, k / 10.0);
    Graph().m_curLift.m_adRun[0] = 0.0;
    m_pView->MoveRunToOverlay();
    auto before = std::make_unique<xygraph>(Graph());
    Graph().SetUnits(0);
    EXPECT_EQ(LastFilled(Graph().m_curLift.m_adOverlay), 1400);
    Graph().SetUnits(1);
    for (int nSeries = 0; nSeries < SERIES_COUNT; ++nSeries)
        for (int k = 0; k < RUN_SLOTS; ++k)
            ASSERT_NEAR(Graph().Series(nSeries).m_adOverlay[k],
                        before->Series(nSeries).m_adOverlay[k], 1e-12)
                << nSeries << " " << k;
}

class WideningExportTest : public WideningFileTest
{
protected:
    void SetUp() override
    {
        WideningFileTest::SetUp();
        g_platform.m_pPictures = &m_pictures;
    }
    CFakePictureMaker m_pictures;
};

// "The smallest range that holds the data" goes past the tables when the data does.
TEST_F(WideningExportTest, ExportHoldsAPointPastTheWidestRange)
{
    CExportRequest request;
    request.m_strTest = WriteTest("fast.ZRV", 1, {20.0, 139.9}, 0.3, 0.1);
    request.m_strOut = PathOf("fast.png");
    ASSERT_EQ(RunExport(request), "");
    EXPECT_TRUE(DrewText(m_pictures.m_log, "160.0"));
    EXPECT_FALSE(DrewText(m_pictures.m_log, "180.0"));
    EXPECT_TRUE(DrewText(m_pictures.m_log, "0.450")) << "the force axis fits its data at 0.5 lbs";
}

} // namespace
