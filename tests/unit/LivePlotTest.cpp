// The Plot window's picture followed sample by sample equals the picture built whole from the
// view as it is, whatever happened to the run, the overlays, the units or the air.
#include "GraphTestSupport.h"

#include "base/CommandIds.h"
#include "view/LivePlot.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{

using LivePlotTest = GraphTest;

// A named action run between comparisons; the name goes into the failure trace.
struct CStep
{
    const char* m_pszName;
    std::function<void()> m_fnDo;
};

struct CLiveCase
{
    const char* m_pszName;
    CPlotAxes m_axes;
    std::vector<CStep> m_aSteps;
    // The note the followed picture ends with.
    const char* m_pszNote;
};

TEST_F(LivePlotTest, EqualsTheWholeBuildAfterEveryStep)
{
    // Saved so that the case that thins the air cannot carry the change into the next case or into
    // other tests.
    const double dDensity = g_dAirDensity;
    // Returns an action instead of recording now, so the table holds steps to run later.
    const auto fnRecord = [this](double dWind, double dLift, double dDrag) {
        return [this, dWind, dLift, dDrag] { Record(dWind, dLift, dDrag); };
    };
    const auto fnRecordMany = [this](double dFrom, int nSamples) {
        // Samples 0.1 apart in wind from dFrom, with lift and drag growing each time: 10.0 with
        // 0.001 and 0.0004, then 10.1 with 0.002 and 0.0008, and so on.
        return [this, dFrom, nSamples] {
            for (int n = 0; n < nSamples; ++n)
                Record(dFrom + n / 10.0, 0.001 * (n + 1), 0.0004 * (n + 1));
        };
    };
    const auto fnOverlayItem = [this](int nId) {
        return [this, nId] { m_pView->OnOverlayItem(nId); };
    };
    // A run set as the overlay and a new run begun, then the steps that follow.
    const auto fnOverOverlay = [&, this](std::vector<CStep> aThen) {
        // Ten samples from 10.0, set as the overlay, then three samples from 20.0, before the
        // case's own steps.
        std::vector<CStep> aSteps{{"run", fnRecordMany(10.0, 10)},
                                  {"set as overlay", [this] { m_pView->OnSetOverlay(); }},
                                  {"run again", fnRecordMany(20.0, 3)}};
        aSteps.insert(aSteps.end(), aThen.begin(), aThen.end());
        return aSteps;
    };
    // In LogAxisDropsAndCounts only the sample at 10.0 ends up dropped. The lift-less sample at
    // 20.0 is recorded over with lift 0.1, so the note counts 1.
    const CLiveCase aCases[] = {
        {"GrowingRun",
         {EQuantity::Drag, EQuantity::V2, false, false},
         {{"first", fnRecord(10.0, 0.1, 0.04)},
          {"next slot", fnRecord(10.1, 0.11, 0.041)},
          {"slots passed over", fnRecord(12.5, 0.15, 0.06)},
          {"many at once", fnRecordMany(12.6, 5)}},
         ""},
        {"ReRecordedSlot",
         {EQuantity::Cl, EQuantity::CdSi, false, false},
         {{"up", fnRecordMany(10.0, 30)},
          {"same slot again", fnRecord(12.9, 0.5, 0.2)},
          {"back down empties what it passes", fnRecord(11.0, 0.3, 0.1)},
          {"up again", fnRecord(11.5, 0.35, 0.12)}},
         ""},
        {"LogAxisDropsAndCounts",
         {EQuantity::Lift, EQuantity::Wind, false, true},
         {{"negative lift", fnRecord(10.0, -0.1, 0.05)},
          {"no lift", fnRecord(20.0, 0.0, 0.1)},
          {"lift", fnRecord(30.0, 0.2, 0.15)},
          {"the slot without lift recorded with lift", fnRecord(20.0, 0.1, 0.1)},
          {"a dropped slot recorded again, still dropped", fnRecord(10.0, -0.2, 0.05)}},
         "1 point not shown: not positive on a logarithmic axis"},
        {"UnitsChange",
         {EQuantity::Q, EQuantity::Wind, false, false},
         fnOverOverlay({{"metric", [this] { Graph().SetUnits(0); }},
                        {"a sample in metric", fnRecord(20.3, 0.2, 0.1)}}),
         ""},
        {"OverlayShownAndHidden",
         {EQuantity::LD, EQuantity::Cl, false, false},
         fnOverOverlay({{"overlay hidden", fnOverlayItem(ID_OVERLAY_SHOW_FIRST)},
                        {"a sample", fnRecord(20.3, 0.2, 0.1)},
                        {"overlay shown", fnOverlayItem(ID_OVERLAY_SHOW_FIRST)},
                        {"another", fnRecord(20.4, 0.21, 0.1)}}),
         ""},
        {"ClearedAirChangedAndLeftBehind",
         {EQuantity::Re, EQuantity::Wind, true, true},
         {{"run", fnRecordMany(10.0, 5)},
          {"Clear Graph", [this] { m_pView->OnClearGraph(); }},
          {"after the clear", fnRecord(30.0, 0.3, 0.1)},
          {"thinner air", [] { g_dAirDensity *= 0.9; }},
          {"more samples than are remembered", fnRecordMany(31.0, 40)}},
         ""},
    };
    for (const CLiveCase& c : aCases)
    {
        SCOPED_TRACE(c.m_pszName);
        // Each case starts from a fresh English view and the saved density.
        MakeView(1);
        g_dAirDensity = dDensity;
        CLivePlot live;
        // The picture before any step must already match the whole build.
        EXPECT_EQ(live.Update(*m_pView, c.m_axes), m_pView->PlotPicture(c.m_axes));
        for (const CStep& step : c.m_aSteps)
        {
            SCOPED_TRACE(step.m_pszName);
            step.m_fnDo();
            // The same CLivePlot is updated after every step, so each picture follows on from the
            // one before instead of being built fresh.
            const CPlotPicture& picture = live.Update(*m_pView, c.m_axes);
            // ASSERT stops at the first step whose picture differs, with the case and step names
            // in the trace.
            ASSERT_EQ(picture, m_pView->PlotPicture(c.m_axes));
        }
        // The final picture's dropped-point note; an empty expected note means there is none.
        EXPECT_EQ(DroppedNote(live.Update(*m_pView, c.m_axes)), c.m_pszNote);
    }
    g_dAirDensity = dDensity;
}

} // namespace
