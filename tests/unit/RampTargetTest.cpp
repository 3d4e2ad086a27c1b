// Every requested speed is reached, to the tenth of a mph the "W" command carries, through the
// sampling ticks against a tunnel whose wind follows each command; a speed once commanded is
// not sent again while it is held.
#include "TunnelPeer.h"

#include "base/CommandIds.h"
#include "dialogs/SweepDlg.h"
#include "dialogs/Gowind.h"

#include <map>
#include <vector>

namespace
{

// Ticks the instrument gets after the ramp has arrived: none of them may command a speed.
constexpr int HELD_TICKS = 20;

struct CRampTargetCase
{
    const char* m_pszName;
    int m_nUnits;
    double m_dStartMph;     // where the ramp stands when the speed is asked for
    const char* m_pszTyped; // in Set Wind speed, in the view's units
    const char* m_pszLastW; // the speed command the ramp ends with
    double m_dMaxSpeedMph;  // the maximum speed of the settings
};

class CRampTest : public CTunnelViewTest
{
protected:
    // The speed commands sent from now until nTicks ticks in a row sent none.
    std::vector<std::string> SpeedsUntilHeld(int nTicks)
    {
        const size_t nFirst = m_peer.m_astrSpeeds.size();
        for (int nQuiet = 0, nTick = 0; nQuiet < nTicks && nTick < 1000; ++nTick)
        {
            const size_t nBefore = m_peer.m_astrSpeeds.size();
            Tick();
            nQuiet = m_peer.m_astrSpeeds.size() == nBefore ? nQuiet + 1 : 0;
        }
        return {m_peer.m_astrSpeeds.begin() + static_cast<std::ptrdiff_t>(nFirst),
                m_peer.m_astrSpeeds.end()};
    }
};

class RampTargetTest : public CRampTest, public ::testing::WithParamInterface<CRampTargetCase>
{
};

TEST_P(RampTargetTest, TypedSpeedIsReachedInTenthsAndHeldWithoutRepeats)
{
    const CRampTargetCase& testCase = GetParam();
    MakeView(testCase.m_nUnits);
    Graph().m_dMaxSpeed = testCase.m_dMaxSpeedMph;
    // The tunnel already blows at the starting speed, as the ramp last commanded.
    Graph().m_dRampSpeed = testCase.m_dStartMph;
    m_peer.m_dWind = testCase.m_dStartMph;
    SetWindRunning(testCase.m_dStartMph > 0);
    m_ui.m_afnDialogs = {[&](CDialog& dlg, CFakeDialogControls& controls) {
        controls.SetText(IDC_SPEED, testCase.m_pszTyped);
        dlg.OnCommand(IDOK);
    }};
    m_pView->OnSetWindSpeed();
    ASSERT_TRUE(TimerRunning());

    const std::vector<std::string> astrSpeeds = SpeedsUntilHeld(HELD_TICKS);
    ASSERT_FALSE(astrSpeeds.empty());
    EXPECT_EQ(astrSpeeds.back(), testCase.m_pszLastW);
    // Half a mph a tick up to the last step, which may be shorter; each speed once.
    for (size_t i = 1; i < astrSpeeds.size(); ++i)
    {
        const int nStep =
            std::abs(std::stoi(astrSpeeds[i].substr(1)) - std::stoi(astrSpeeds[i - 1].substr(1)));
        EXPECT_TRUE(nStep == 5 || (i + 1 == astrSpeeds.size() && nStep > 0 && nStep < 5))
            << astrSpeeds[i - 1] << " -> " << astrSpeeds[i];
    }
    EXPECT_EQ(m_peer.m_dWind * 10, std::stoi(std::string(testCase.m_pszLastW).substr(1)));

    // Held: HELD_TICKS more ticks read the wind and command nothing.
    const size_t nSent = m_peer.m_astrSpeeds.size();
    Sent();
    Tick(HELD_TICKS);
    EXPECT_EQ(m_peer.m_astrSpeeds.size(), nSent) << "speed commands while the speed is held";
    EXPECT_EQ(Sent().find('W'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, RampTargetTest,
    ::testing::Values(CRampTargetCase{"Mph12_3", 1, 0.0, "12.3", "W123", 80.0},
                      CRampTargetCase{"Mph12_3FromAbove", 1, 20.0, "12.3", "W123", 80.0},
                      // 16 kph is 9.94 mph; 20 kph 12.43 mph.
                      CRampTargetCase{"Kph16", 0, 0.0, "16", "W99", 80.0},
                      CRampTargetCase{"Kph20", 0, 0.0, "20", "W124", 80.0},
                      CRampTargetCase{"Mph80_1", 1, 60.0, "80.1", "W801", 130.0},
                      CRampTargetCase{"OnTheHalfMphGrid", 1, 0.0, "5", "W50", 80.0}),
    [](const auto& info) { return std::string(info.param.m_pszName); });

struct CSweepTargetCase
{
    const char* m_pszName;
    int m_nUnits;
    const char* m_pszFrom;
    const char* m_pszTo;
    const char* m_pszStep;
    std::vector<std::string> m_astrHeld; // the speed command each point is held at
};

class RampSweepTest : public CRampTest, public ::testing::WithParamInterface<CSweepTargetCase>
{
};

// A sweep waits for the ramp to reach each point: a point off the half-mph grid is measured at
// its own speed, and no speed command goes out while it settles and is averaged.
TEST_P(RampSweepTest, EachPointIsMeasuredAtItsOwnSpeed)
{
    const CSweepTargetCase& testCase = GetParam();
    MakeView(testCase.m_nUnits);
    m_ui.m_afnDialogs = {[&](CDialog& dlg, CFakeDialogControls& controls) {
        controls.SetText(IDC_SWEEP_FROM, testCase.m_pszFrom);
        controls.SetText(IDC_SWEEP_TO, testCase.m_pszTo);
        controls.SetText(IDC_SWEEP_STEP, testCase.m_pszStep);
        controls.SetText(IDC_SWEEP_SETTLE, "0.3");
        controls.SetText(IDC_SWEEP_AVERAGE, "0.6");
        dlg.OnCommand(IDOK);
    }};
    m_pView->OnCmdMsg(ID_SWEEP);
    ASSERT_TRUE(m_pView->IsSweeping());
    std::map<std::string, int> mapSentWhileHeld; // speed command -> how often it was sent
    for (int nTick = 0; nTick < 1000 && m_pView->IsSweeping(); ++nTick)
    {
        m_clock.Advance(SAMPLE_PERIOD_MS);
        Tick();
        for (const std::string& strSpeed : m_peer.m_astrSpeeds)
            ++mapSentWhileHeld[strSpeed];
        m_peer.m_astrSpeeds.clear();
    }
    ASSERT_FALSE(m_pView->IsSweeping());
    for (const std::string& strHeld : testCase.m_astrHeld)
        EXPECT_EQ(mapSentWhileHeld[strHeld], 1) << strHeld;

    const CSweepTable& table = m_pView->SweepResults();
    ASSERT_EQ(table.m_aRows.size(), testCase.m_astrHeld.size());
    for (size_t i = 0; i < table.m_aRows.size(); ++i)
    {
        // The tunnel blows what the point's command asked for; the row is in the view's units.
        const double dMph = std::stoi(testCase.m_astrHeld[i].substr(1)) / 10.0;
        const double dShown = testCase.m_nUnits != 0 ? dMph : dMph * MPH_TO_KPH;
        EXPECT_NEAR(table.m_aRows[i].m_dWindMean, dShown, 1e-9) << testCase.m_astrHeld[i];
        EXPECT_GT(table.m_aRows[i].m_nReadings, 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sweeps, RampSweepTest,
    ::testing::Values(CSweepTargetCase{"Mph12_3To13_7", 1, "12.3", "13.7", "1.4", {"W123", "W137"}},
                      CSweepTargetCase{"Kph16To32", 0, "16", "32", "16", {"W99", "W198"}}),
    [](const auto& info) { return std::string(info.param.m_pszName); });

} // namespace
