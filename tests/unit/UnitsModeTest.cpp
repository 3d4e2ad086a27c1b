/*
 * Checks that any nonzero units setting runs the view in English units. The fixture replaces the
 * fake device's responder after the base setup and before MakeView, so the view is built with the
 * parameter as its units and every request it sends goes through that responder. Each test then
 * looks at one place where units show: the starting air density, the Configure dialog, the wind
 * speed dialog, the air density calculator and the units command.
 */
#include "RunViewFixture.h"

#include "base/CommandIds.h"
#include "dialogs/AdConfig.h"
#include "dialogs/ConfigDlg.h"
#include "link/Commands.h"
#include "dialogs/Gowind.h"

#include <string>

namespace
{

// A settings file may hold any number for the units: every one but 0 is English. Each case
// starts the view with such a value and looks at what it shows and keeps.
class UnitsModeTest : public RunViewTest, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        RunViewTest::SetUp();
        // Requests starting with "U" get a lone carriage return; every other request goes on to
        // the fake instrument.
        m_pDevice->m_fnRespond = [this](const std::string& strRequest) -> std::string {
            return strRequest.starts_with("U") ? "\r" : m_instrument(strRequest);
        };
        MakeView(GetParam());
    }
};

TEST_P(UnitsModeTest, ViewStartsWithTheEnglishAirDensity)
{
    EXPECT_EQ(g_dAirDensity, STANDARD_AIR_DENSITY);
}

TEST_P(UnitsModeTest, ConfigureShowsEnglishAndOkKeepsTheRunEnglish)
{
    Record(20.0, 0.3, 0.1);
    // The result is dropped so that the check after Configure sees only what Configure itself
    // sent.
    Sent();
    m_ui.m_afnDialogs = {[](CDialog& dlg, CFakeDialogControls& controls) {
        EXPECT_EQ(controls.GetCheck(IDC_CFG_ENGLISH), 1);
        EXPECT_EQ(controls.GetCheck(IDC_CFG_METRIC), 0);
        EXPECT_EQ(controls.GetText(IDC_CFG_MAX_SPEED), "80");
        EXPECT_EQ(controls.GetText(IDC_CFG_SPEED_UNIT), "MPH");
        dlg.OnCommand(IDOK);
    }};
    EXPECT_TRUE(m_pView->OnCmdMsg(ID_CONFIGURE));
    // Only nonzero is required here, not the parameter's own value.
    EXPECT_NE(Graph().m_nUnits, 0);
    EXPECT_EQ(Sent(), "U1\r");
    EXPECT_EQ(Graph().m_dMaxSpeed, 80.0);
    // Record put 0.3 at 20 mph, which is slot 200 at ten slots per mph, so that slot still holding
    // it shows the run was not cleared.
    EXPECT_EQ(LiftAt(200), 0.3) << "the run is kept: its units did not change";
}

TEST_P(UnitsModeTest, SpeedDialogAsksForMph)
{
    m_ui.m_afnDialogs = {[](CDialog& dlg, CFakeDialogControls& controls) {
        EXPECT_EQ(controls.GetText(IDC_SPEED_UNITS), "MPH");
        controls.SetText(IDC_SPEED, "30");
        dlg.OnCommand(IDOK);
    }};
    m_pView->OnSetWindSpeed();
    EXPECT_EQ(Graph().m_dTargetSpeed, 30.0);
}

TEST_P(UnitsModeTest, AirDensityCalculatorWorksInEnglish)
{
    theCommLink.m_nModel = 1;
    g_bAirFirstUse = 1;
    m_ui.m_afnDialogs = {[](CDialog& dlg, CFakeDialogControls& controls) {
        EXPECT_EQ(controls.GetText(IDC_AD_TEMPERATURE_UNIT), "F");
        EXPECT_EQ(controls.GetText(IDC_AD_PRESSURE), "29.92");
        dlg.OnCommand(IDCANCEL);
    }};
    EXPECT_TRUE(m_pView->OnCmdMsg(ID_AIR_DENSITY));
    // Cancel still leaves the English starting density in place, within 5e-6.
    EXPECT_NEAR(g_dAirDensity, 0.07453, 5e-6);
}

TEST_P(UnitsModeTest, UnitsCommandIsEnglish)
{
    // Values such as 2 or -1 still give "U1\r", so the command carries 1 rather than the stored
    // number.
    EXPECT_EQ(FormatUnitsCommand(GetParam()), "U1\r");
}

INSTANTIATE_TEST_SUITE_P(NotZero, UnitsModeTest, ::testing::Values(1, 2, -1), [](const auto& info) {
    // Test names may not hold a minus sign, so -1 is named "Minus1".
    return info.param < 0 ? "Minus" + std::to_string(-info.param) : std::to_string(info.param);
});

} // namespace
