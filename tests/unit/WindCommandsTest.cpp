/*
 * Drives the view's wind commands against the fake instrument and checks both what each command
 * sets on the graph and what it sends. Sent() hands back everything sent since its last call, so
 * each check sees only the latest command's output. The fixed tests cover the step commands, the
 * limit at the maximum speed, kph steps, refusal while communications are down, the Set Wind Speed
 * dialog and its template. Parameter tables cover stopping from each instrument state, typed speed
 * texts and the rules for the clear-previous-results prompt. The timer checks separate commands
 * that only set a target from those that pause or stop sampling.
 */
#include "RunViewFixture.h"

#include "base/CommandIds.h"
#include "dialogs/Gowind.h"

#include <functional>
#include <vector>

namespace
{

using WindCommandsTest = RunViewTest;

// Box text shown by every command while the link is not alive.
constexpr const char* DISABLED = "Command disabled!";
// Prompt shown before a step when a previous run is on the shown range.
constexpr const char* CLEAR = "Clear Previous Test Results?";
// Absolute tolerance for speeds that go through the kph conversion.
constexpr double TOLERANCE = 1e-9;

// Plays the Set Wind speed dialog: checks what it shows, types a speed and presses OK.
DialogScript TypeSpeed(const std::string& strSpeed, const std::string& strUnitLabel)
{
    // Captures by value, so the strings outlive this call until the script runs; the speed field
    // always starts at "0".
    return [=](CDialog& dlg, CFakeDialogControls& controls) {
        EXPECT_EQ(controls.GetText(IDC_SPEED), "0");
        EXPECT_EQ(controls.GetText(IDC_SPEED_UNITS), strUnitLabel);
        controls.SetText(IDC_SPEED, strSpeed);
        dlg.OnCommand(IDOK);
    };
}

TEST_F(WindCommandsTest, CommandIdsReachTheirHandlers)
{
    SetWindRunning(true);
    EXPECT_TRUE(m_pView->OnCmdMsg(ID_WIND_UP_5));
    EXPECT_TRUE(m_pView->OnCmdMsg(ID_WIND_UP_1));
    // From a target of 0, up 5 and then up 1 give 6.
    EXPECT_EQ(Graph().m_dTargetSpeed, 6.0);
    EXPECT_TRUE(m_pView->OnCmdMsg(ID_WIND_DOWN_1));
    EXPECT_EQ(Graph().m_dTargetSpeed, 5.0);
    m_ui.m_afnDialogs = {Press(IDCANCEL)};
    EXPECT_TRUE(m_pView->OnCmdMsg(ID_SET_WIND_SPEED));
    // The dialog id list shows that this command opened the wind speed dialog and no other.
    EXPECT_EQ(m_ui.m_anDialogIds, std::vector<int>{IDD_GOWIND});
    // Down to zero: Stop Wind runs.
    EXPECT_TRUE(m_pView->OnCmdMsg(ID_WIND_DOWN_5));
    EXPECT_EQ(Sent(), "SCO");
    // The first stop set the return-to-zero flag, so a second stop sends only "S", as in the
    // AlreadyReturning case.
    EXPECT_TRUE(m_pView->OnCmdMsg(ID_STOP_WIND));
    EXPECT_EQ(Sent(), "S");
}

TEST_F(WindCommandsTest, PageUpSeventeenTimesStopsAtTheMaximum)
{
    for (int nPress = 1; nPress <= 17; ++nPress)
    {
        m_pView->OnWindUp5();
        // min(5n, 80): press 16 reaches 80 and press 17 stays at 80.
        EXPECT_EQ(Graph().m_dTargetSpeed, std::min(5.0 * nPress, 80.0)) << "press " << nPress;
    }
    EXPECT_TRUE(TimerRunning());
    EXPECT_EQ(m_wnd.m_anPeriods.back(), SAMPLE_PERIOD_MS);
    EXPECT_TRUE(m_wnd.IsTimerRunning(SAMPLE_TIMER_ID));
    // The steps only set the target: the sampling loop talks to the instrument.
    EXPECT_EQ(Sent(), "");
}

TEST_F(WindCommandsTest, MaximumIsCutToWholeMph)
{
    // The target is clamped to the whole part of the maximum: 60 + 5 = 65 becomes 62, not 62.137.
    Graph().m_dMaxSpeed = 62.137;
    Graph().m_dTargetSpeed = 60.0;
    m_pView->OnWindUp5();
    EXPECT_EQ(Graph().m_dTargetSpeed, 62.0);
}

TEST_F(WindCommandsTest, MetricStepsAreKph)
{
    // A units value of 0 builds a metric view, so one step is 1 kph, which is stored as KPH_TO_MPH
    // mph.
    MakeView(0);
    m_pView->OnWindUp1();
    EXPECT_NEAR(Graph().m_dTargetSpeed, KPH_TO_MPH, TOLERANCE);
}

TEST_F(WindCommandsTest, PageDownBelowZeroStopsTheWindAndTheTimerRunsOn)
{
    SetWindRunning(true);
    Graph().m_dTargetSpeed = 3.0;
    Graph().m_dRampSpeed = 3.0;
    m_pView->m_dFiltWind = 3.0;
    // 3 - 5 would be -2, which runs Stop Wind: target, ramp and filtered wind all become 0, the
    // return-to-zero flag is set, and sampling keeps running.
    m_pView->OnWindDown5();
    EXPECT_EQ(Sent(), "SCO");
    EXPECT_EQ(Graph().m_dTargetSpeed, 0.0);
    EXPECT_EQ(Graph().m_dRampSpeed, 0.0);
    EXPECT_EQ(m_pView->m_dFiltWind, 0.0);
    EXPECT_EQ(theCommLink.m_bReturnToZero, 1);
    EXPECT_TRUE(TimerRunning());
}

struct CStopCase
{
    // Case name, used as the test name.
    const char* m_pszName;
    // Whether the wind is running when Stop is pressed.
    bool m_bRunning;
    // Return-to-zero flag before the stop.
    int m_bReturnToZero;
    // Everything expected to be sent by the stop.
    const char* m_pszSent;
    // Return-to-zero flag expected after the stop.
    int m_bReturnToZeroAfter;
    // Whether the sampling timer is expected to run after the stop.
    bool m_bTimerAfter;
};

class StopWindTest : public RunViewTest, public ::testing::WithParamInterface<CStopCase>
{
};

TEST_P(StopWindTest, StopsByWhatTheInstrumentReports)
{
    const CStopCase& testCase = GetParam();
    SetWindRunning(testCase.m_bRunning);
    theCommLink.m_bReturnToZero = testCase.m_bReturnToZero;
    // Sampling is started first, so the timer's state afterwards shows whether the stop stopped
    // it.
    m_pView->StartSampling();
    Graph().m_dTargetSpeed = 20.0;
    Graph().m_dRampSpeed = 12.5;
    m_pView->OnStopWind();
    EXPECT_EQ(Sent(), testCase.m_pszSent);
    EXPECT_EQ(theCommLink.m_bReturnToZero, testCase.m_bReturnToZeroAfter);
    EXPECT_EQ(TimerRunning(), testCase.m_bTimerAfter);
    EXPECT_EQ(Graph().m_dTargetSpeed, 0.0);
    EXPECT_EQ(Graph().m_dRampSpeed, 0.0);
}

// Only a running wind that is not yet returning sends "SCO" and sets the flag; every other state
// sends "S". A stopped wind clears the flag and the timer stops, and in every case the target and
// ramp end at zero.
INSTANTIATE_TEST_SUITE_P(States, StopWindTest,
                         ::testing::Values(CStopCase{"Running", true, 0, "SCO", 1, true},
                                           CStopCase{"AlreadyReturning", true, 1, "S", 1, true},
                                           CStopCase{"StoppedWhileReturning", false, 1, "S", 0,
                                                     false},
                                           CStopCase{"Stopped", false, 0, "S", 0, false}),
                         [](const auto& info) { return std::string(info.param.m_pszName); });

TEST_F(WindCommandsTest, StopWindEndsTheMotionOfTheTrace)
{
    SetWindRunning(true);
    // Stop Wind resets the last slot to 0 whatever it held, here 250.
    g_nLastSlot = 250;
    m_pView->OnStopWind();
    EXPECT_EQ(g_nLastSlot, 0);
}

TEST_F(WindCommandsTest, SpeedCommandsWaitForTheReturnToZero)
{
    SetWindRunning(true);
    // While the flag is set, the up step and the double-click each send one "S", giving "SS", and
    // leave the target at 0 without opening a dialog.
    theCommLink.m_bReturnToZero = 1;
    m_pView->StartSampling();
    Graph().m_dTargetSpeed = 0.0;
    m_pView->OnWindUp5();
    m_pView->OnLButtonDblClk({500, 400});
    EXPECT_EQ(Sent(), "SS");
    EXPECT_EQ(Graph().m_dTargetSpeed, 0.0);
    EXPECT_TRUE(TimerRunning());
    EXPECT_TRUE(m_ui.m_anDialogIds.empty());
}

TEST_F(WindCommandsTest, GivingUpOnTheCableAlarmWhileReturningStopsTheTimer)
{
    theCommLink.m_bReturnToZero = 1;
    m_pView->StartSampling();
    // The fake instrument reports status 1, so the step shows a box; Cancel stops the timer and
    // leaves the target at 0.
    m_instrument.m_nStatus = 1;
    m_ui.m_anAnswers = {IDCANCEL};
    m_pView->OnWindUp1();
    EXPECT_FALSE(TimerRunning());
    EXPECT_EQ(Graph().m_dTargetSpeed, 0.0);
}

// Every command refuses with the exclamation box while communications are disabled.
TEST_F(WindCommandsTest, DisabledCommunicationsRefuseEveryCommand)
{
    // The six speed-setting commands, in the order their boxes are expected.
    const std::vector<std::function<void(CTestView&)>> afnCommands = {
        [](CTestView& view) { view.OnSetWindSpeed(); },
        [](CTestView& view) { view.OnWindUp1(); },
        [](CTestView& view) { view.OnWindUp5(); },
        [](CTestView& view) { view.OnWindDown5(); },
        [](CTestView& view) { view.OnWindDown1(); },
        [](CTestView& view) {
            view.OnLButtonDblClk({500, 400});
        },
    };
    theCommLink.m_bAlive = 0;
    Graph().m_dTargetSpeed = 10.0;
    for (size_t i = 0; i < afnCommands.size(); ++i)
    {
        // Each command's box is answered OK, so the answer list is reset on every pass.
        m_ui.m_anAnswers = {IDOK};
        afnCommands[i](*m_pView);
        // Exactly one new box per command, so a command that showed none or two fails here.
        ASSERT_EQ(m_ui.m_aBoxes.size(), i + 1) << "command " << i;
        EXPECT_EQ(m_ui.m_aBoxes[i].m_strText, DISABLED);
        // The box type is the same for every refused command.
        EXPECT_EQ(m_ui.m_aBoxes[i].m_nType, 48u);
        EXPECT_EQ(Graph().m_dTargetSpeed, 10.0) << "command " << i;
    }
    // No dialog opened and no timer was started or killed, so refused commands touch nothing but
    // the box.
    EXPECT_TRUE(m_ui.m_anDialogIds.empty());
    EXPECT_TRUE(m_wnd.m_anPeriods.empty());
    EXPECT_TRUE(m_wnd.m_anKilled.empty());
}

TEST_F(WindCommandsTest, DisabledStopWindStillZeroesTheSpeeds)
{
    theCommLink.m_bAlive = 0;
    Graph().m_dTargetSpeed = 10.0;
    Graph().m_dRampSpeed = 10.0;
    m_ui.m_anAnswers = {IDOK};
    // With the link down, Stop still shows the box and zeroes both speeds, but sends nothing.
    m_pView->OnStopWind();
    EXPECT_EQ(m_ui.Texts(), std::vector<std::string>{DISABLED});
    EXPECT_EQ(m_ui.m_aBoxes[0].m_nType, 48u);
    EXPECT_EQ(Graph().m_dTargetSpeed, 0.0);
    EXPECT_EQ(Graph().m_dRampSpeed, 0.0);
    EXPECT_EQ(Sent(), "");
}

struct CTypedCase
{
    const char* m_pszName;
    // 1 for English, 0 for metric; picks the unit label the dialog is expected to show.
    int m_nUnits;
    const char* m_pszTyped;
    // Expected target, always in mph whatever the units.
    double m_dTargetMph;
};

class SetWindSpeedTest : public RunViewTest, public ::testing::WithParamInterface<CTypedCase>
{
};

TEST_P(SetWindSpeedTest, TypedSpeedBecomesTheTarget)
{
    // A German locale uses a comma as its decimal separator, so "12.5abc" still reading as 12.5
    // shows the parse does not follow the process locale.
    CGermanLocale locale;
    ASSERT_TRUE(locale.m_bSet);
    const CTypedCase& testCase = GetParam();
    MakeView(testCase.m_nUnits);
    m_ui.m_afnDialogs = {TypeSpeed(testCase.m_pszTyped, testCase.m_nUnits == 1 ? "MPH" : "KPH")};
    m_pView->OnSetWindSpeed();
    EXPECT_NEAR(Graph().m_dTargetSpeed, testCase.m_dTargetMph, 1e-9);
    EXPECT_TRUE(TimerRunning());
    // The dialog only sets the target; nothing is sent until sampling runs.
    EXPECT_EQ(Sent(), "");
}

// Only the leading number is read, leading blanks are skipped, no number gives 0, and negatives
// become 0. Metric speeds are converted and then clamped, so 140 kph, about 87 mph, becomes 80.
INSTANTIATE_TEST_SUITE_P(Texts, SetWindSpeedTest,
                         ::testing::Values(CTypedCase{"Whole", 1, "35", 35.0},
                                           CTypedCase{"LeadingNumberOnly", 1, "12.5abc", 12.5},
                                           CTypedCase{"NoNumber", 1, "abc", 0.0},
                                           CTypedCase{"LeadingBlanks", 1, "  7.5", 7.5},
                                           CTypedCase{"AboveMaximum", 1, "95", 80.0},
                                           CTypedCase{"NegativeIsZero", 1, "-5", 0.0},
                                           CTypedCase{"MetricKph", 0, "35", 35 * KPH_TO_MPH},
                                           CTypedCase{"MetricAboveMaximum", 0, "140", 80.0}),
                         [](const auto& info) { return std::string(info.param.m_pszName); });

TEST_F(WindCommandsTest, CancelledSetWindSpeedLeavesSamplingPaused)
{
    m_pView->StartSampling();
    Graph().m_dTargetSpeed = 20.0;
    // The field is typed but Cancel is pressed, so the typed 40 must not reach the target.
    m_ui.m_afnDialogs = {TypeAndPress(IDC_SPEED, "40", IDCANCEL)};
    m_pView->OnSetWindSpeed();
    EXPECT_EQ(Graph().m_dTargetSpeed, 20.0);
    // The command paused sampling for the dialog, and Cancel does not restart it.
    EXPECT_FALSE(TimerRunning());
}

// The fixed fault: a negative request no longer drives the ramp below zero, so the
// instrument is never sent a negative speed.
TEST_F(WindCommandsTest, NegativeTypedSpeedRampsDownToZeroOnly)
{
    SetWindRunning(true);
    Graph().m_dTargetSpeed = 2.0;
    Graph().m_dRampSpeed = 2.0;
    m_ui.m_afnDialogs = {TypeSpeed("-5", "MPH")};
    m_pView->OnSetWindSpeed();
    EXPECT_EQ(Graph().m_dTargetSpeed, 0.0);
    // Eight sampling ticks with the ramp starting at 2 mph and a target of 0.
    Tick(8);
    std::string strSent = Sent();
    EXPECT_EQ(strSent.find("W-"), std::string::npos) << strSent;
    // The whole sent text is pinned: the ramp's values stop at 0 and the later ticks repeat the
    // same short reply.
    EXPECT_EQ(strSent, "SW15\rHSW10\rHSW5\rHSW0\rHSHSHSHSH");
    EXPECT_EQ(Graph().m_dRampSpeed, 0.0);
}

struct CPromptCase
{
    const char* m_pszName;
    bool m_bRunning;
    // The prompt counts only slots 1 to 849, so slot 0 or 850 on its own is no previous run.
    int m_nSlot; // the one slot recorded besides the anchor
    // Empty means no prompt is expected; otherwise the answers given in turn.
    std::vector<int> m_anAnswers;
    bool m_bCleared;
};

class ClearPromptTest : public RunViewTest, public ::testing::WithParamInterface<CPromptCase>
{
};

// Shown range 0..85 mph: slots 1..849 count as a previous run on the graph.
TEST_P(ClearPromptTest, AskedOnlyForARunOnTheShownRangeWithTheWindStopped)
{
    const CPromptCase& testCase = GetParam();
    SetWindRunning(testCase.m_bRunning);
    for (int nSeries = 0; nSeries < SERIES_COUNT; ++nSeries)
        Graph().Series(nSeries).m_adRun[testCase.m_nSlot] = 0.25;
    Graph().m_astrComment[0] = "model A";
    Graph().m_dTargetSpeed = 3.0;
    Graph().m_dRampSpeed = 3.0;
    m_ui.m_anAnswers = {testCase.m_anAnswers.begin(), testCase.m_anAnswers.end()};

    m_pView->OnWindUp1();

    // Whether a prompt was expected follows from the answer list alone.
    bool bAsked = !testCase.m_anAnswers.empty();
    EXPECT_EQ(m_ui.m_aBoxes.size(), bAsked ? 1u : 0u);
    if (bAsked)
    {
        EXPECT_EQ(m_ui.m_aBoxes[0].m_strText, CLEAR);
        EXPECT_EQ(m_ui.m_aBoxes[0].m_nType, 36u);
    }
    // A step that asks starts again from rest, whatever the answer.
    EXPECT_EQ(Graph().m_dTargetSpeed, bAsked ? 1.0 : 4.0);
    // After a prompt the ramp starts again from 0 and the target becomes one step, 1 mph; without
    // a prompt the ramp stays at 3 and the target goes from 3 to 4.
    EXPECT_EQ(Graph().m_dRampSpeed, bAsked ? 0.0 : 3.0);
    double dExpected = testCase.m_bCleared ? EMPTY_SLOT : 0.25;
    for (int nSeries = 0; nSeries < SERIES_COUNT; ++nSeries)
        EXPECT_EQ(Graph().Series(nSeries).m_adRun[testCase.m_nSlot], dExpected) << nSeries;
    // Clearing also empties the first comment.
    EXPECT_EQ(Graph().m_astrComment[0].empty(), testCase.m_bCleared);
    // Clearing redraws the plot.
    EXPECT_EQ(!m_wnd.m_log.m_aFills.empty(), testCase.m_bCleared);
    EXPECT_TRUE(TimerRunning());
}

// The anchor slot and slot 850 alone bring no prompt, slot 849 does, a running wind never asks,
// Yes clears every series and No keeps them.
INSTANTIATE_TEST_SUITE_P(
    Rules, ClearPromptTest,
    ::testing::Values(CPromptCase{"AnchorSlotOnly", false, 0, {}, false},
                      CPromptCase{"AtTheShownMaximum", false, 850, {}, false},
                      CPromptCase{"JustBelowTheShownMaximum", false, 849, {IDNO}, false},
                      CPromptCase{"WindStillRunning", true, 100, {}, false},
                      CPromptCase{"YesClears", false, 1, {IDYES}, true},
                      CPromptCase{"NoKeeps", false, 100, {IDNO}, false}),
    [](const auto& info) { return std::string(info.param.m_pszName); });

TEST_F(WindCommandsTest, SetWindSpeedAsksBeforeTheDialogAndKeepsTheSpeeds)
{
    Graph().m_curLift.m_adRun[100] = 0.25;
    Graph().m_dTargetSpeed = 3.0;
    Graph().m_dRampSpeed = 3.0;
    // Runs when the box appears: no dialog has opened yet and sampling is already paused.
    m_ui.m_fnOnBox = [this](const std::string&) {
        EXPECT_TRUE(m_ui.m_anDialogIds.empty()) << "the prompt comes before the dialog";
        EXPECT_FALSE(TimerRunning());
    };
    m_ui.m_anAnswers = {IDYES};
    m_ui.m_afnDialogs = {Press(IDCANCEL)};
    m_pView->StartSampling();
    m_pView->OnSetWindSpeed();
    EXPECT_EQ(m_ui.Texts(), std::vector<std::string>{CLEAR});
    EXPECT_EQ(m_ui.m_anDialogIds, std::vector<int>{IDD_GOWIND});
    // Yes cleared the run, yet the Cancelled dialog leaves both speeds at 3.
    EXPECT_EQ(LiftAt(100), EMPTY_SLOT);
    EXPECT_EQ(Graph().m_dTargetSpeed, 3.0);
    EXPECT_EQ(Graph().m_dRampSpeed, 3.0);
}

TEST_F(WindCommandsTest, GowindTemplateLaysOutTheSpeedField)
{
    const CDlgTemplate& dlgTemplate = GowindTemplate();
    EXPECT_EQ(dlgTemplate.m_nId, 137);
    EXPECT_EQ(dlgTemplate.m_strCaption, "Wind Speed");
    EXPECT_EQ(dlgTemplate.m_nCx, 187);
    EXPECT_EQ(dlgTemplate.m_nCy, 47);
    std::vector<int> anIds;
    for (const CDlgControl& ctl : dlgTemplate.m_aControls)
        anIds.push_back(ctl.m_nId);
    // Controls in template order: the static label, the speed edit, the unit label, OK and Cancel.
    EXPECT_EQ(anIds, (std::vector<int>{IDC_STATIC, 1016, 1036, IDOK, IDCANCEL}));
    EXPECT_EQ(dlgTemplate.m_aControls[1].m_eKind, EControlKind::Edit);
    // The fourth control, OK, is the default button, so Enter accepts the typed speed.
    EXPECT_EQ(dlgTemplate.m_aControls[3].m_eKind, EControlKind::DefPushButton);
}

} // namespace
