/*
 * Builds the status-bar readout for the pointer: the wind under it, then for the run and each
 * shown overlay the nearest recorded slot and the values of every shown series there. Moving the
 * mouse refreshes that text and, during a drag, the selection; leaving the window clears the text.
 */
#include "view/CZRVView.h"

#include "base/FixedFormat.h"
#include "base/Units.h"
#include "model/NearestSlot.h"
#include "view/PointerWind.h"
#include "view/ShownRuns.h"

#include <cmath>

namespace
{
// Indexed by series number, in the same order as aadSeries below and the formatting branches: 0
// and 1 are forces, 2 and 3 ratios.
constexpr const char* SERIES_NAMES[SERIES_COUNT] = {"Lift", "Drag", "Cd", "L/D"};
} // namespace

std::string CZRVView::CursorReadout(CPoint point) const
{
    // Off the plot the readout is empty, and OnMouseMove passes that on, so the cursor text
    // clears.
    if (!IsOverPlot(*this, point))
        return {};
    const double dWind = WindAtPointer(*this, point.x);
    const CUnitNames& names = UnitNames(m_nUnits);
    const std::string strSpeedUnit = std::string(" ") + names.m_pszSpeed + ".";
    const std::string strForceUnit = std::string(" ") + names.m_pszForce + ".";
    std::string strText = "Cursor: " + FormatFixed(dWind, 4, 1) + strSpeedUnit;

    // The run and every shown overlay each at their own nearest recorded slot; every series
    // of a sample is stored in the same slot, so Lift's slots stand for all four.
    const int nPointerSlot = int(std::lround(dWind * 10));
    // Slots are tenths of a speed unit, so a pointer wind of 12.34 looks for slot 123.
    for (const CShownRun& run : ShownRuns(*this))
    {
        const int nSlot = NearestFilledSlot(run.m_series.m_adLift, nPointerSlot);
        // A negative slot means this recording holds no sample, and it adds nothing to the text.
        if (nSlot < 0)
            continue;
        // A negative overlay index marks the run itself.
        strText += " | " + (run.m_nOverlay < 0 ? std::string("Run") : run.m_strName) + " at ";
        strText += FormatFixed(nSlot / 10.0, 4, 1) + strSpeedUnit;
        const std::span<const double> aadSeries[SERIES_COUNT] = {
            run.m_series.m_adLift, run.m_series.m_adDrag, run.m_series.m_adCd, run.m_series.m_adLD};
        // The first shown series follows ": " and later ones follow ", ", so hidden series leave
        // no stray separators.
        const char* pszSeparator = ": ";
        for (int nSeries = 0; nSeries < SERIES_COUNT; ++nSeries)
        {
            if (Series(nSeries).m_bShow == 0)
                continue;
            const double dValue = aadSeries[nSeries][size_t(nSlot)];
            strText += pszSeparator;
            strText += SERIES_NAMES[nSeries];
            strText += " ";
            // Lift and Drag use the readout's force decimals, and Lift alone passes the extra flag
            // to FormatFixed; the ratios use ReadoutRatio.
            if (nSeries == 0)
                strText += FormatFixed(dValue, 4, ReadoutForceDecimals(), true) + strForceUnit;
            else if (nSeries == 1)
                strText += FormatFixed(dValue, 4, ReadoutForceDecimals()) + strForceUnit;
            else
                strText += ReadoutRatio(dValue);
            pszSeparator = ", ";
        }
    }
    return strText;
}

void CZRVView::OnMouseMove(CPoint point)
{
    // Without a window the text is skipped, but the drag gesture is still followed.
    if (m_pWnd != nullptr)
        m_pWnd->SetCursorText(CursorReadout(point));
    // A drag shows the range it would select as it goes.
    if (m_gesture.Move(point))
        SetSelection(SelectionBetween(m_gesture.PressPoint(), point));
}

void CZRVView::OnMouseLeave()
{
    if (m_pWnd != nullptr)
        m_pWnd->SetCursorText({});
}
