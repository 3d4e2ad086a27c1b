#include "GraphTestSupport.h"
#include "RunViewFixture.h"

#include "base/CommandIds.h"
#include "view/PointerGesture.h"
#include "view/PointerWind.h"

#include <vector>

namespace
{

// One step of a gesture: 'P' press, 'M' move, 'R' release, 'D' the window system's
// double-click, at x (y stays put).
struct CStep
{
    char m_chKind;
    int m_nX;
};

struct CGestureCase
{
    const char* m_pszName;
    std::vector<CStep> m_aSteps;
    CPointerGesture::EEnd m_eLastEnd; // what the last release ended
    bool m_bDoubleClick;              // what the last double-click was taken as
};

class PointerGestureTest : public ::testing::TestWithParam<CGestureCase>
{
};

TEST_P(PointerGestureTest, TellsClicksDragsAndDoubleClicksApart)
{
    CPointerGesture gesture;
    CPointerGesture::EEnd eEnd = CPointerGesture::EEnd::None;
    bool bDoubleClick = false;
    for (const CStep& step : GetParam().m_aSteps)
    {
        const CPoint pt{step.m_nX, 100};
        switch (step.m_chKind)
        {
        case 'P':
            gesture.Press(pt);
            break;
        case 'M':
            gesture.Move(pt);
            break;
        case 'R':
            eEnd = gesture.Release(pt);
            break;
        case 'D':
            bDoubleClick = gesture.DoubleClick(pt);
            break;
        }
    }
    EXPECT_EQ(eEnd, GetParam().m_eLastEnd);
    EXPECT_EQ(bDoubleClick, GetParam().m_bDoubleClick);
}

using EEnd = CPointerGesture::EEnd;
constexpr int FAR = 100 + DRAG_DISTANCE;
constexpr int NEAR = 100 + DRAG_DISTANCE - 1;

INSTANTIATE_TEST_SUITE_P(
    Cases, PointerGestureTest,
    ::testing::Values(
        CGestureCase{"Click", {{'P', 100}, {'R', 100}}, EEnd::Click, false},
        CGestureCase{"TrembleIsAClick", {{'P', 100}, {'M', NEAR}, {'R', NEAR}}, EEnd::Click, false},
        CGestureCase{"Drag", {{'P', 100}, {'M', FAR}, {'R', FAR}}, EEnd::Drag, false},
        // Out and back again: it was a drag all the same.
        CGestureCase{"DragBack", {{'P', 100}, {'M', FAR}, {'R', 100}}, EEnd::Drag, false},
        CGestureCase{"ReleaseFarWithoutMoves", {{'P', 100}, {'R', FAR}}, EEnd::Drag, false},
        CGestureCase{"ReleaseWithoutPress", {{'R', 100}}, EEnd::None, false},
        CGestureCase{"DoubleClick", {{'P', 100}, {'R', 100}, {'D', 100}}, EEnd::Click, true},
        // Its second release ends nothing.
        CGestureCase{"DoubleClicksRelease",
                     {{'P', 100}, {'R', 100}, {'D', 100}, {'R', 100}},
                     EEnd::None,
                     true},
        // Right after a drag the double-click is a new press, ending as a click.
        CGestureCase{"DragThenDoubleClick",
                     {{'P', 100}, {'M', FAR}, {'R', FAR}, {'D', 100}, {'R', 100}},
                     EEnd::Click,
                     false},
        CGestureCase{"DoubleClickAfterAClickAfterADrag",
                     {{'P', 100}, {'R', FAR}, {'P', 50}, {'R', 50}, {'D', 50}},
                     EEnd::Click,
                     true}),
    [](const auto& info) { return std::string(info.param.m_pszName); });

// The view in a 1000 x 800 fake window: the plot spans x = 80 .. 985.
using WindSelectionTest = GraphTest;

TEST_F(WindSelectionTest, ADragSelectsTheWindsUnderItAndAClickClearsThem)
{
    m_pView->OnLButtonDown({600, 400});
    m_pView->OnMouseMove({400, 400});
    // Shown while dragging, lower end first.
    ASSERT_TRUE(m_pView->Selection().has_value());
    m_pView->OnMouseMove({300, 420});
    m_pView->OnLButtonUp({300, 420});
    ASSERT_TRUE(m_pView->Selection().has_value());
    EXPECT_EQ(m_pView->Selection()->m_dFrom, WindAtPointer(Graph(), 300));
    EXPECT_EQ(m_pView->Selection()->m_dTo, WindAtPointer(Graph(), 600));
    EXPECT_NEAR(m_pView->Selection()->m_dFrom, 20.7, 0.1);
    EXPECT_NEAR(m_pView->Selection()->m_dTo, 48.8, 0.1);

    m_pView->OnLButtonDown({500, 400});
    m_pView->OnLButtonUp({500, 400});
    EXPECT_FALSE(m_pView->Selection().has_value());
}

TEST_F(WindSelectionTest, ADragOverTheForceAxisStartsAtZero)
{
    m_pView->OnLButtonDown({20, 400});
    m_pView->OnLButtonUp({300, 400});
    ASSERT_TRUE(m_pView->Selection().has_value());
    EXPECT_EQ(m_pView->Selection()->m_dFrom, 0.0);
}

TEST_F(WindSelectionTest, TheBandCoversTheSelectedWindsInsideThePlot)
{
    EXPECT_FALSE(m_pView->SelectionBand().has_value());
    const CRect rcPlot = PlotPixels(Graph());
    m_pView->SetSelection(CWindRange{20.0, 40.0});
    ASSERT_TRUE(m_pView->SelectionBand().has_value());
    const CRect rcBand = *m_pView->SelectionBand();
    EXPECT_EQ(rcBand.top, rcPlot.top);
    EXPECT_EQ(rcBand.bottom, rcPlot.bottom);
    EXPECT_NEAR(WindAtPointer(Graph(), rcBand.left), 20.0, 0.1);
    EXPECT_NEAR(WindAtPointer(Graph(), rcBand.right - 1), 40.0, 0.1);
    // Beyond the axis shown (0 .. 85 mph) the band ends at the plot's edge, or is not there.
    m_pView->SetSelection(CWindRange{60.0, 120.0});
    EXPECT_EQ(m_pView->SelectionBand()->right, rcPlot.right);
    m_pView->SetSelection(CWindRange{100.0, 120.0});
    EXPECT_FALSE(m_pView->SelectionBand().has_value());
}

TEST_F(WindSelectionTest, ClearSelectionIsAViewCommand)
{
    m_pView->SetSelection(CWindRange{20.0, 40.0});
    EXPECT_TRUE(m_pView->OnCmdMsg(ID_VIEW_CLEAR_SELECTION));
    EXPECT_FALSE(m_pView->Selection().has_value());
}

// The same view linked to the instrument, wind stopped.
using WindSelectionRunTest = RunViewTest;

TEST_F(WindSelectionRunTest, ADoubleClickRightAfterADragChoosesNoSpeedAndSendsNothing)
{
    m_pView->OnLButtonDown({500, 400});
    m_pView->OnLButtonUp({700, 400});
    m_pView->OnLButtonDblClk({500, 400});
    m_pView->OnLButtonUp({500, 400});
    EXPECT_EQ(Graph().m_dTargetSpeed, 0.0);
    EXPECT_FALSE(TimerRunning());
    EXPECT_FALSE(m_pView->Selection().has_value());
    EXPECT_EQ(Sent(), "");
    // Later, a double-click after a click is one.
    m_pView->OnLButtonDown({532, 400});
    m_pView->OnLButtonUp({532, 400});
    m_pView->OnLButtonDblClk({532, 400});
    EXPECT_NEAR(Graph().m_dTargetSpeed, 42.5, 0.2);
    EXPECT_TRUE(TimerRunning());
}

} // namespace
