#include "view/CZRVView.h"

#include "base/FixedFormat.h"
#include "base/Units.h"
#include "model/NearestSlot.h"
#include "view/PointerWind.h"

#include <cmath>

namespace
{
constexpr const char* SERIES_NAMES[SERIES_COUNT] = {"Lift", "Drag", "Cd", "L/D"};
} // namespace

std::string CZRVView::CursorReadout(CPoint point) const
{
    if (!IsOverPlot(*this, point))
        return {};
    const double dWind = WindAtPointer(*this, point.x);
    const CUnitNames& names = UnitNames(m_nUnits);
    const std::string strSpeedUnit = std::string(" ") + names.m_pszSpeed + ".";
    const std::string strForceUnit = std::string(" ") + names.m_pszForce + ".";
    std::string strText = "Cursor: " + FormatFixed(dWind, 4, 1) + strSpeedUnit;

    // The run and the overlay each at their own nearest recorded slot; every series of a
    // sample is stored in the same slot, so Lift's slots stand for all four.
    const int nPointerSlot = int(std::lround(dWind * 10));
    for (bool bOverlay : {false, true})
    {
        auto fnSlots = [bOverlay](const xycurve& curve) -> std::span<const double> {
            return bOverlay ? curve.m_adOverlay : curve.m_adRun;
        };
        const int nSlot = NearestFilledSlot(fnSlots(m_curLift), nPointerSlot);
        if (nSlot < 0)
            continue;
        strText += bOverlay ? " | Overlay at " : " | Run at ";
        strText += FormatFixed(nSlot / 10.0, 4, 1) + strSpeedUnit;
        const char* pszSeparator = ": ";
        for (int nSeries = 0; nSeries < SERIES_COUNT; ++nSeries)
        {
            const xycurve& curve = Series(nSeries);
            if (curve.m_bShow == 0)
                continue;
            const double dValue = fnSlots(curve)[nSlot];
            strText += pszSeparator;
            strText += SERIES_NAMES[nSeries];
            strText += " ";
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
