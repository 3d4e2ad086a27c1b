/*
 * Runs the Axis dialog command on a view and checks how the tops shown or typed for the force,
 * wind, Cd and L/D axes map onto scale indices, in English (units 1) and metric (units 0).
 * AxisCommandTest sets indices through the Graph() setters, queues exactly one DialogScript for
 * each Axis call, and reads the four m_nScale values back as a CIndices. Each check therefore runs
 * in the same order: set or make the view, run the command with a script, then compare. The typed
 * cases start from the default indices 2, 1, 1, 1. Other tests cover the presets shown, the curve
 * switches, Cancel, and the decimal point under a German locale.
 */
#include "RunViewFixture.h"

#include "base/CommandIds.h"
#include "dialogs/AxisDlg.h"

#include <vector>

namespace
{

using AxisTest = RunViewTest;

// The index of each axis as (force, wind, Cd, L/D).
struct CIndices
{
    int m_nForce;
    int m_nWind;
    int m_nCd;
    int m_nLD;
    // The defaulted equality compares all four indices at once, so one EXPECT_EQ checks a whole
    // case.
    bool operator==(const CIndices&) const = default;
};

// Lets gtest print a failing CIndices by axis name instead of as raw bytes.
std::ostream& operator<<(std::ostream& os, const CIndices& indices)
{
    return os << "force " << indices.m_nForce << ", wind " << indices.m_nWind << ", Cd "
              << indices.m_nCd << ", L/D " << indices.m_nLD;
}

class AxisCommandTest : public AxisTest
{
protected:
    // Each axis is set through its own setter, and the order does not matter because the setters
    // touch separate axes.
    void SetIndices(const CIndices& indices)
    {
        Graph().SetForceScale(indices.m_nForce);
        Graph().SetWindScale(indices.m_nWind);
        Graph().SetCdScale(indices.m_nCd);
        Graph().SetLDScale(indices.m_nLD);
    }
    CIndices Indices()
    {
        return {Graph().m_axForce.m_nScale, Graph().m_axWind.m_nScale, Graph().m_axCd.m_nScale,
                Graph().m_axLD.m_nScale};
    }
    // Runs the Axis command with one script.
    void Axis(DialogScript fnScript)
    {
        // The queue is replaced rather than appended to, so a script left over from an earlier
        // call can never answer this dialog.
        m_ui.m_afnDialogs = {std::move(fnScript)};
        // The command goes straight to the view, not through theApp, and must report itself
        // handled.
        EXPECT_TRUE(m_pView->OnCmdMsg(ID_AXIS));
    }
    // Types the four tops (force, wind, Cd, L/D) and presses OK.
    void ChooseTops(const std::string& strForce, const std::string& strWind,
                    const std::string& strCd, const std::string& strLD)
    {
        Axis([=](CDialog& dlg, CFakeDialogControls& controls) {
            controls.SetText(IDC_AXIS_FORCE, strForce);
            controls.SetText(IDC_AXIS_WIND, strWind);
            controls.SetText(IDC_AXIS_CD, strCd);
            controls.SetText(IDC_AXIS_LD, strLD);
            dlg.OnCommand(IDOK);
        });
    }
};

// Every list item of both dialogs gives the index of its own full scale.
TEST_F(AxisCommandTest, ListItemsGiveTheirIndices)
{
    // Pairs a unit system with the dialog that system opens: English uses SconfdlgTemplate and
    // metric uses MSconfdlgTemplate.
    struct CItemCase
    {
        int m_nUnits;
        const CDlgTemplate& m_template;
    };
    for (const CItemCase& c : {CItemCase{1, SconfdlgTemplate()}, CItemCase{0, MSconfdlgTemplate()}})
    {
        // Remaking the view in the case's units makes the Axis command open the matching dialog.
        MakeView(c.m_nUnits);
        // Returns the list items of the control with the given id, or an empty list when the
        // template has no such control.
        auto fnItems = [&](int nId) {
            for (const CDlgControl& ctl : c.m_template.m_aControls)
                if (ctl.m_nId == nId)
                    return ctl.m_astrItems;
            return std::vector<std::string>{};
        };
        const std::vector<std::string> astrForce = fnItems(IDC_AXIS_FORCE);
        const std::vector<std::string> astrWind = fnItems(IDC_AXIS_WIND);
        for (size_t i = 0; i < astrForce.size(); ++i)
        {
            // Wind and Cd and L/D have four items; their last one is held for the rest.
            size_t nOther = std::min<size_t>(i, 3);
            const std::string strCd = fnItems(IDC_AXIS_CD)[nOther];
            const std::string strLD = fnItems(IDC_AXIS_LD)[nOther];
            ChooseTops(astrForce[i], astrWind[nOther], strCd, strLD);
            // Item i of a list stands for index i + 1. For example, the sixth force item (i = 5)
            // gives force index 6, while the others stay at item 3 and give index 4.
            const int nOtherIndex = static_cast<int>(nOther) + 1;
            EXPECT_EQ(Indices(),
                      (CIndices{static_cast<int>(i) + 1, nOtherIndex, nOtherIndex, nOtherIndex}))
                << "units " << c.m_nUnits << ", force " << astrForce[i];
        }
    }
}

struct CTypedCase
{
    int m_nUnits;
    const char* m_pszForce;
    const char* m_pszWind;
    // The expected result when the dialog opens at the default indices; a case that should be
    // refused therefore expects exactly 2, 1, 1, 1.
    CIndices m_expected; // from indices 2, 1, 1, 1
};

class AxisTypedTest : public AxisCommandTest, public ::testing::WithParamInterface<CTypedCase>
{
};

TEST_P(AxisTypedTest, TypedTopGivesIndexOrLeavesTheAxis)
{
    const CTypedCase& c = GetParam();
    MakeView(c.m_nUnits);
    // "2.0" and "20" are the index-1 tops of Cd and L/D (shown as 2.00 and 20.0 in the presets),
    // so those two stay at 1 and only force and wind vary between cases.
    ChooseTops(c.m_pszForce, c.m_pszWind, "2.0", "20");
    EXPECT_EQ(Indices(), c.m_expected);
}

INSTANTIATE_TEST_SUITE_P(Tops, AxisTypedTest,
                         ::testing::Values(
                             // Between two items: the nearest full scale at or above the top.
                             CTypedCase{1, "0.3", "30", {3, 2, 1, 1}},
                             // 140 / 15 = 9.3: index 4, a top of 17.5 kph.
                             CTypedCase{0, "0.2", "15", {3, 4, 1, 1}},
                             // The metric wind preset is not in the list and still gives index 1.
                             CTypedCase{0, "1.000", "130", {1, 1, 1, 1}},
                             // Above the base (130 mph over 85) or past the last index (wind has 5,
                             // force 6): no index in the table, the axis stays.
                             CTypedCase{1, "3", "130", {2, 1, 1, 1}},
                             CTypedCase{1, "0.01", "2", {2, 1, 1, 1}},
                             CTypedCase{0, "0.015", "4.375", {2, 1, 1, 1}},
                             // The last index of each table is still taken.
                             CTypedCase{0, "0.03125", "4.4", {6, 5, 1, 1}},
                             // Not a positive number.
                             CTypedCase{1, "", "abc", {2, 1, 1, 1}},
                             CTypedCase{1, "0", "-40", {2, 1, 1, 1}},
                             CTypedCase{1, "1e-300", "nan", {2, 1, 1, 1}}));

// Pressing OK on the tops the dialog shows must give back the same index for every index from 1 to
// 6. Wind is capped at 5 by min because its table stops there.
TEST_F(AxisCommandTest, OkWithoutChangesKeepsEveryIndexInBothUnits)
{
    for (int nUnits : {1, 0})
    {
        MakeView(nUnits);
        for (int nIndex = 1; nIndex <= 6; ++nIndex)
        {
            const CIndices indices{nIndex, std::min(nIndex, 5), nIndex, nIndex};
            SetIndices(indices);
            Axis(Press(IDOK));
            EXPECT_EQ(Indices(), indices) << "units " << nUnits;
        }
    }
    // The first dialog opened was the English IDD_AXIS and the last the metric IDD_METRIC_AXIS, so
    // the units choose the template.
    EXPECT_EQ(m_ui.m_anDialogIds.front(), IDD_AXIS);
    EXPECT_EQ(m_ui.m_anDialogIds.back(), IDD_METRIC_AXIS);
}

TEST_F(AxisCommandTest, PresetsShowTheTopOfEachAxis)
{
    Axis([](CDialog& dlg, CFakeDialogControls& controls) {
        EXPECT_EQ(controls.GetText(IDC_AXIS_FORCE), "1.000");
        EXPECT_EQ(controls.GetText(IDC_AXIS_WIND), "80.0");
        // m_mapCurSel holds an entry for the wind list only when the preset matches a list item;
        // here it matches item 0.
        EXPECT_EQ(controls.m_mapCurSel[IDC_AXIS_WIND], 0) << "a preset found in the list";
        EXPECT_EQ(controls.GetText(IDC_AXIS_CD), "2.00");
        EXPECT_EQ(controls.GetText(IDC_AXIS_LD), "20.0");
        dlg.OnCommand(IDCANCEL);
    });
    MakeView(0);
    // In metric, wind index 3 gives a top of 32, which is not in the list, so the script below
    // expects no selection entry at all.
    SetIndices({6, 3, 5, 2});
    Axis([](CDialog& dlg, CFakeDialogControls& controls) {
        EXPECT_EQ(controls.GetText(IDC_AXIS_FORCE), "0.031");
        EXPECT_EQ(controls.GetText(IDC_AXIS_WIND), "32");
        EXPECT_EQ(controls.m_mapCurSel.count(IDC_AXIS_WIND), 0u);
        EXPECT_EQ(controls.GetText(IDC_AXIS_CD), "0.12");
        EXPECT_EQ(controls.GetText(IDC_AXIS_LD), "10.0");
        dlg.OnCommand(IDCANCEL);
    });
}

// Switches Lift off and Cd and L/D on, then presses nButton.
DialogScript SwitchLiftForCdAndLD(int nButton)
{
    return [nButton](CDialog& dlg, CFakeDialogControls& controls) {
        controls.SetCheck(IDC_AXIS_LIFT_ON, 0);
        controls.SetCheck(IDC_AXIS_CD_ON, 1);
        controls.SetCheck(IDC_AXIS_LD_ON, 1);
        dlg.OnCommand(nButton);
    };
}

// The first script checks the default switches (lift and drag on, Cd and L/D off), then flips them
// and cancels; the graph must stay as it was. The second run flips them with OK, and only then do
// they apply.
TEST_F(AxisCommandTest, SwitchesGoBothWaysOnlyOnOk)
{
    Axis([](CDialog& dlg, CFakeDialogControls& controls) {
        EXPECT_EQ(controls.GetCheck(IDC_AXIS_LIFT_ON), 1);
        EXPECT_EQ(controls.GetCheck(IDC_AXIS_DRAG_ON), 1);
        EXPECT_EQ(controls.GetCheck(IDC_AXIS_CD_ON), 0);
        EXPECT_EQ(controls.GetCheck(IDC_AXIS_LD_ON), 0);
        SwitchLiftForCdAndLD(IDCANCEL)(dlg, controls);
    });
    EXPECT_EQ(Graph().m_curLift.m_bShow, 1);
    EXPECT_EQ(Graph().m_curCd.m_bShow, 0);
    Axis(SwitchLiftForCdAndLD(IDOK));
    EXPECT_EQ(Graph().m_curLift.m_bShow, 0);
    EXPECT_EQ(Graph().m_curDrag.m_bShow, 1);
    EXPECT_EQ(Graph().m_curCd.m_bShow, 1);
    EXPECT_EQ(Graph().m_curLD.m_bShow, 1);
}

TEST_F(AxisCommandTest, CancelKeepsScalesButRepaints)
{
    Axis([](CDialog& dlg, CFakeDialogControls& controls) {
        controls.SetText(IDC_AXIS_FORCE, "0.25");
        dlg.OnCommand(IDCANCEL);
    });
    EXPECT_EQ(Indices(), (CIndices{2, 1, 1, 1}));
    // Cancel leaves the indices alone but still repaints, which shows up as fills in the window's
    // drawing log.
    EXPECT_FALSE(m_wnd.m_log.m_aFills.empty());
}

TEST_F(AxisCommandTest, TopsAreShownAndReadWithADecimalPointInAnyLocale)
{
    CGermanLocale german;
    // The test stops here if the locale could not be set, since the check would then prove
    // nothing.
    ASSERT_TRUE(german.m_bSet);
    Axis([](CDialog& dlg, CFakeDialogControls& controls) {
        EXPECT_EQ(controls.GetText(IDC_AXIS_FORCE), "1.000");
        controls.SetText(IDC_AXIS_FORCE, "0.125");
        dlg.OnCommand(IDOK);
    });
    // Under the German locale the force top is still shown as "1.000", and "0.125", typed with a
    // point, is read as index 5.
    EXPECT_EQ(Graph().m_axForce.m_nScale, 5);
}

} // namespace
