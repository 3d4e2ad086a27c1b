/*
 * Tests the Configure command, whose dialog shows units, maximum speed and Cd area. OK stores
 * these in the graph and the profile, and sends a units command to the instrument unless it is
 * model 1. The fixture's device answers any request starting with "U" with a bare carriage return
 * and passes other requests to the fake instrument. Configure queues one script, runs the command
 * and returns what was sent. Switching units clears the run, resets every axis scale and converts
 * the overlay, while a new area only rescales the run's Cd.
 */
#include "RunViewFixture.h"

#include "base/CommandIds.h"
#include "dialogs/ConfigDlg.h"
#include "view/DataTable.h"

#include <vector>

namespace
{

// The allowed difference for values that pass through floating-point arithmetic.
constexpr double TOLERANCE = 1e-9;

// A "V6" instrument that acknowledges the units commands.
class ConfigureTest : public RunViewTest
{
protected:
    void SetUp() override
    {
        RunViewTest::SetUp();
        // Acknowledges the units command that OK sends. Every other request gets the instrument's
        // usual reply.
        m_pDevice->m_fnRespond = [this](const std::string& strRequest) -> std::string {
            return strRequest.starts_with("U") ? "\r" : m_instrument(strRequest);
        };
    }

    // Runs Configure with one script; returns the bytes sent to the instrument.
    std::string Configure(DialogScript fnScript)
    {
        m_ui.m_afnDialogs = {std::move(fnScript)};
        EXPECT_TRUE(m_pView->OnCmdMsg(ID_CONFIGURE));
        // For example "U1\r" after OK in English, or "" if nothing was sent.
        return Sent();
    }

    void Record(double dWind, double dLift, double dDrag)
    {
        std::unique_ptr<CDC> pDC = m_wnd.GetClientDC();
        // Feeds one sample through the view as a recorded sample, drawing into the fake window's
        // client DC. Note the argument order: lift, drag, then wind.
        m_pView->RecordSample(pDC.get(), dLift, dDrag, dWind, SAMPLE_RECORD);
    }
};

// Clicks a units button as the user does: the button becomes the selected one, then the
// dialog hears of the click.
void ClickUnits(CDialog& dlg, CFakeDialogControls& controls, int nButton)
{
    // Exactly one of the two buttons is checked, as radio buttons behave, before the dialog reads
    // them in OnCommand.
    controls.SetCheck(IDC_CFG_ENGLISH, nButton == IDC_CFG_ENGLISH ? 1 : 0);
    controls.SetCheck(IDC_CFG_METRIC, nButton == IDC_CFG_METRIC ? 1 : 0);
    dlg.OnCommand(nButton);
}

// Checks what the dialog opens with, then presses OK.
DialogScript ExpectShownThenOk(int nCheckedButton, const std::string& strSpeed,
                               const std::string& strArea, const std::string& strSpeedUnit,
                               const std::string& strAreaUnit)
{
    return [=](CDialog& dlg, CFakeDialogControls& controls) {
        // GetCheck is compared with a bool, so only nCheckedButton may read as checked.
        EXPECT_EQ(controls.GetCheck(IDC_CFG_ENGLISH), nCheckedButton == IDC_CFG_ENGLISH);
        EXPECT_EQ(controls.GetCheck(IDC_CFG_METRIC), nCheckedButton == IDC_CFG_METRIC);
        EXPECT_EQ(controls.GetText(IDC_CFG_MAX_SPEED), strSpeed);
        EXPECT_EQ(controls.GetText(IDC_CFG_CD_AREA), strArea);
        EXPECT_EQ(controls.GetText(IDC_CFG_SPEED_UNIT), strSpeedUnit);
        EXPECT_EQ(controls.GetText(IDC_CFG_AREA_UNIT), strAreaUnit);
        dlg.OnCommand(IDOK);
    };
}

TEST_F(ConfigureTest, EnglishOkUnchangedSendsUnitsKeepsRunAndScalesAndStores)
{
    Graph().SetForceScale(3);
    Record(20.0, 0.3, 0.1);
    // Clears the window's log so that the fills checked at the end come from Configure's repaint.
    m_wnd.ClearRecords();
    // English shows 80 MPH and 1.000 sq. in. OK with nothing changed still sends "U1\r", where 1
    // is English.
    EXPECT_EQ(Configure(ExpectShownThenOk(IDC_CFG_ENGLISH, "80", "1.000", "MPH", "Sq. in.")),
              "U1\r");
    EXPECT_EQ(m_ui.m_anDialogIds, std::vector<int>{IDD_CONFIG});
    EXPECT_EQ(Graph().m_nUnits, 1);
    EXPECT_EQ(Graph().m_dMaxSpeed, 80.0);
    EXPECT_EQ(Graph().m_dCdArea, 1.0);
    EXPECT_EQ(Graph().m_axForce.m_nScale, 3);
    // Slot 200 holds the 20.0 mph sample (slots are tenths of the wind unit). It keeps 0.3 because
    // the units did not change.
    EXPECT_EQ(LiftAt(200), 0.3);
    EXPECT_EQ(m_profile.m_mapValues["System/Units"], 1);
    EXPECT_EQ(m_profile.m_mapValues["System/Max Speed"], 80);
    EXPECT_FALSE(m_wnd.m_log.m_aFills.empty()) << "the graph is repainted";
}

TEST_F(ConfigureTest, MetricShowsRoundedKphAndSquareCentimetresAndLimitsTo80Mph)
{
    // MakeView(0) starts the view in metric.
    MakeView(0);
    // The stored 80 mph is shown rounded to 129 kph, and 1 sq. in. is shown as 6.452 sq. cm. OK
    // sends "U0\r".
    EXPECT_EQ(Configure(ExpectShownThenOk(IDC_CFG_METRIC, "129", "6.452", "KPH", "Sq. cm.")),
              "U0\r");
    // 129 kph is 80.157 mph.
    EXPECT_EQ(Graph().m_dMaxSpeed, 80.0);
    EXPECT_EQ(m_profile.m_mapValues["System/Units"], 0);
    EXPECT_EQ(m_profile.m_mapValues["System/Max Speed"], 80);
    // 6.452 sq. cm. times 0.15500031 sq. in. per sq. cm. is slightly over 1, so the rounding of
    // the shown text carries into the stored area.
    EXPECT_NEAR(Graph().m_dCdArea, 6.452 * 0.15500031000061998, TOLERANCE);
}

TEST_F(ConfigureTest, Metric100KphIsStoredAs62Mph)
{
    MakeView(0);
    Configure(TypeAndPress(IDC_CFG_MAX_SPEED, "100", IDOK));
    // 100 kph divided by 1.609344 is 62.137 mph. The profile keeps a whole number, 62.
    EXPECT_NEAR(Graph().m_dMaxSpeed, 62.137, 0.001);
    EXPECT_EQ(m_profile.m_mapValues["System/Max Speed"], 62);
}

TEST_F(ConfigureTest, SwitchingToMetricResetsScalesClearsRunConvertsOverlayAndReadsAreaInSqCm)
{
    // Every axis gets a scale other than its default, so each reset can be seen.
    Graph().SetWindScale(3);
    Graph().SetForceScale(5);
    Graph().SetCdScale(4);
    Graph().SetLDScale(2);
    Record(20.0, 0.3, 0.1);
    // Slot 300 is 30.0 mph; the overlay value there is converted when the units switch.
    Graph().m_curLift.m_adOverlay[300] = 0.7;
    Graph().m_astrComment[0] = "before";
    std::string strSent = Configure([](CDialog& dlg, CFakeDialogControls& controls) {
        ClickUnits(dlg, controls, IDC_CFG_METRIC);
        // Clicking Metric puts in 130 kph rather than converting 80 mph, and changes both labels.
        EXPECT_EQ(controls.GetText(IDC_CFG_MAX_SPEED), "130");
        EXPECT_EQ(controls.GetText(IDC_CFG_SPEED_UNIT), "KPH");
        EXPECT_EQ(controls.GetText(IDC_CFG_AREA_UNIT), "Sq. cm.");
        EXPECT_EQ(controls.GetText(IDC_CFG_CD_AREA), "1.000") << "the area text stays";
        dlg.OnCommand(IDOK);
    });
    EXPECT_EQ(strSent, "U0\r");
    EXPECT_EQ(Graph().m_nUnits, 0);
    // 130 kph is 80.78 mph, over the limit.
    EXPECT_EQ(Graph().m_dMaxSpeed, 80.0);
    // The unchanged text "1.000" is now read as sq. cm.: 1 times 0.155 gives 0.155 sq. in.
    EXPECT_NEAR(Graph().m_dCdArea, 0.155, 0.0001);
    EXPECT_EQ(Graph().m_axWind.m_nScale, 1);
    EXPECT_EQ(Graph().m_axWind.m_dStep, 20.0) << "metric steps";
    EXPECT_EQ(Graph().m_axWind.m_dMax, 140.0);
    EXPECT_EQ(Graph().m_axForce.m_nScale, 2);
    EXPECT_EQ(Graph().m_axForce.m_dMax, 1.0);
    EXPECT_EQ(Graph().m_axCd.m_nScale, 1);
    EXPECT_EQ(Graph().m_axLD.m_nScale, 1);
    // The run is cleared: slot 200 is empty, and only the anchor at slot 0 still holds 0.
    EXPECT_EQ(LiftAt(200), EMPTY_SLOT);
    EXPECT_EQ(LiftAt(0), 0.0);
    EXPECT_EQ(Graph().m_astrComment[0], "");
    // The overlay's 0.7 lbs at 30.0 mph is 0.3175 kg at 48.3 kph (30.0 to 30.1 mph is 48.28 to
    // 48.44 kph).
    EXPECT_EQ(Graph().m_curLift.m_adOverlay[300], EMPTY_SLOT);
    EXPECT_NEAR(Graph().m_curLift.m_adOverlay[483], 0.7 * 0.453592, 1e-12);
}

TEST_F(ConfigureTest, EnglishButtonPutsBack80AndItsLabels)
{
    MakeView(0);
    Configure([](CDialog& dlg, CFakeDialogControls& controls) {
        // Clicking English from metric puts back 80 mph and the English labels.
        ClickUnits(dlg, controls, IDC_CFG_ENGLISH);
        EXPECT_EQ(controls.GetText(IDC_CFG_MAX_SPEED), "80");
        EXPECT_EQ(controls.GetText(IDC_CFG_SPEED_UNIT), "MPH");
        EXPECT_EQ(controls.GetText(IDC_CFG_AREA_UNIT), "Sq. in.");
        dlg.OnCommand(IDOK);
    });
    EXPECT_EQ(Graph().m_nUnits, 1);
    EXPECT_EQ(Graph().m_dMaxSpeed, 80.0);
    // The area text, 6.452 sq. cm. when the dialog opened, is now read as square inches.
    EXPECT_EQ(Graph().m_dCdArea, 6.452);
}

TEST_F(ConfigureTest, NewAreaRecomputesCdOfTheRunOnly)
{
    Record(10.0, 0.3, 0.1);
    Record(20.0, 0.4, 0.01);
    // Cd and L/D at 20 mph, read before the area changes.
    const double dCdAt200 = Graph().m_curCd.m_adRun[200];
    const double dLDAt200 = Graph().m_curLD.m_adRun[200];
    // An overlay Cd set by hand shows that overlays are not recomputed.
    Graph().m_curCd.m_adOverlay[200] = 0.9;
    EXPECT_EQ(Configure(TypeAndPress(IDC_CFG_CD_AREA, "2", IDOK)), "U1\r");
    EXPECT_EQ(Graph().m_dCdArea, 2.0);
    // Doubling the area from 1 to 2 halves the run's Cd. L/D and drag do not depend on the area
    // and stay the same.
    EXPECT_NEAR(Graph().m_curCd.m_adRun[200], dCdAt200 / 2, TOLERANCE);
    EXPECT_EQ(Graph().m_curLD.m_adRun[200], dLDAt200);
    EXPECT_EQ(Graph().m_curDrag.m_adRun[200], 0.01);
    // Slot 150 was never recorded and stays empty; the anchor at slot 0 stays 0.
    EXPECT_EQ(Graph().m_curCd.m_adRun[150], EMPTY_SLOT) << "empty slots stay empty";
    EXPECT_EQ(Graph().m_curCd.m_adRun[0], 0.0);
    EXPECT_EQ(Graph().m_curCd.m_adOverlay[200], 0.9);
}

TEST_F(ConfigureTest, TheRecomputedCdReachesTheDataTableAndTheAnalysis)
{
    Record(20.0, 0.4, 0.01);
    m_pView->OnViewDataTable();
    m_pView->OnViewAnalysis();
    Configure(TypeAndPress(IDC_CFG_CD_AREA, "2", IDOK));
    // One tick lets the open table and analysis panels pick up the changed Cd.
    m_pView->Ticks().Tick(0);
    ASSERT_NE(m_wnd.m_pDataTable, nullptr);
    // Rows 0 to RowCount()-1 cover the whole table, which must match a fresh table built from the
    // graph.
    EXPECT_EQ(m_wnd.m_pDataTable->TabText(0, m_wnd.m_pDataTable->RowCount() - 1),
              CDataTable(Graph(), CZRVView::ReadoutForceDecimals()).TabText());
    EXPECT_EQ(m_wnd.m_strAnalysis, m_pView->AnalysisText());
}

TEST_F(ConfigureTest, MaximumThatIsNoUnsignedIntegerKeepsTheDialogOpen)
{
    m_ui.m_anAnswers = {IDOK};
    Configure([](CDialog& dlg, CFakeDialogControls& controls) {
        // "-5" is refused: a box is shown, the dialog stays open, and focus returns to the field.
        // "0" is then accepted and stored as a maximum of 0.
        controls.SetText(IDC_CFG_MAX_SPEED, "-5");
        dlg.OnCommand(IDOK);
        EXPECT_FALSE(dlg.IsEnded());
        EXPECT_EQ(controls.m_nFocus, IDC_CFG_MAX_SPEED);
        controls.SetText(IDC_CFG_MAX_SPEED, "0");
        dlg.OnCommand(IDOK);
    });
    // Only one box appears, the one for "-5".
    EXPECT_EQ(m_ui.Texts(), std::vector<std::string>{"Enter a positive integer."});
    EXPECT_EQ(Graph().m_dMaxSpeed, 0.0);
    EXPECT_EQ(m_profile.m_mapValues["System/Max Speed"], 0);
}

TEST_F(ConfigureTest, CancelChangesAndSendsNothing)
{
    EXPECT_EQ(Configure([](CDialog& dlg, CFakeDialogControls& controls) {
                  // The Metric click changes only the dialog. Cancel afterwards sends nothing and
                  // stores nothing.
                  ClickUnits(dlg, controls, IDC_CFG_METRIC);
                  dlg.OnCommand(IDCANCEL);
              }),
              "");
    EXPECT_EQ(Graph().m_nUnits, 1);
    EXPECT_EQ(Graph().m_dMaxSpeed, 80.0);
    EXPECT_EQ(m_profile.m_nWrites, 0);
}

TEST_F(ConfigureTest, FirstModelIsNotToldTheUnits)
{
    // Model 1 gets no units command, but the units are still stored.
    theCommLink.m_nModel = 1;
    EXPECT_EQ(Configure(Press(IDOK)), "");
    EXPECT_EQ(m_profile.m_mapValues["System/Units"], 1);
}

// The area is kept for the next start in thousandths of a square millimetre; an area that is not
// above 0 leaves what was stored.
TEST_F(ConfigureTest, AreaIsStoredInThousandthsOfASquareMillimetre)
{
    // nStored is the area in square millimetres times 1000. 1 sq. in. is 645.16 mm², giving 645160
    // (and 5161280 for 8). 6.452 sq. cm. is 645.2 mm², giving 645200. "none" reads as 0 and "-3"
    // is below 0, so 4242 stays.
    const struct
    {
        int nUnits;
        const char* pszArea;
        int nStored;
    } aCases[] = {
        {1, "8", 5161280},     // 8 sq. in.
        {1, "1.000", 645160},  // 1 sq. in.
        {0, "6.452", 645200},  // sq. cm.
        {0, "1", 100000},      // 1 sq. cm.
        {1, "none", 4242},     // read as 0.0
        {1, "-3", 4242},
    };
    for (const auto& c : aCases)
    {
        MakeView(c.nUnits);
        // Each case starts from a marker value, so an unwritten profile entry shows as 4242.
        m_profile.m_mapValues["System/Cd Area"] = 4242;
        Configure(TypeAndPress(IDC_CFG_CD_AREA, c.pszArea, IDOK));
        EXPECT_EQ(m_profile.m_mapValues["System/Cd Area"], c.nStored) << c.pszArea;
    }
}

TEST_F(ConfigureTest, AreaIsShownAndReadWithADecimalPointInAnyLocale)
{
    // In German the decimal separator is a comma. m_bSet reports whether the locale was actually
    // switched.
    CGermanLocale german;
    ASSERT_TRUE(german.m_bSet);
    Graph().m_dCdArea = 1.5;
    Configure([](CDialog& dlg, CFakeDialogControls& controls) {
        // The area is shown with a point and three decimals despite the locale, and "2.25" is read
        // whole.
        EXPECT_EQ(controls.GetText(IDC_CFG_CD_AREA), "1.500");
        controls.SetText(IDC_CFG_CD_AREA, "2.25");
        dlg.OnCommand(IDOK);
    });
    EXPECT_EQ(Graph().m_dCdArea, 2.25);
}

} // namespace
