#include "view/xygraph.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{

constexpr xyaxis xygraph::*s_apAxis[AXIS_COUNT] = {&xygraph::m_axWind, &xygraph::m_axForce,
                                                   &xygraph::m_axCd, &xygraph::m_axLD};
// The axis each series is drawn against (Lift, Drag, Cd, L/D).
constexpr int s_anSeriesAxis[SERIES_COUNT] = {AXIS_FORCE, AXIS_FORCE, AXIS_CD, AXIS_LD};

// The speed of the run table's last slot: no wider wind range is ever needed.
constexpr double WIND_TABLE_END = LAST_SLOT / 10.0;

} // namespace

const xyaxis& xygraph::Axis(int nAxis) const
{
    return this->*s_apAxis[nAxis];
}

void xygraph::SetScale(int nAxis, int nIndex)
{
    switch (nAxis)
    {
    case AXIS_WIND:
        SetWindScale(nIndex);
        break;
    case AXIS_FORCE:
        SetForceScale(nIndex);
        break;
    case AXIS_CD:
        SetCdScale(nIndex);
        break;
    default:
        SetLDScale(nIndex);
        break;
    }
}

bool xygraph::WidenOneStep(int nAxis, double dValue)
{
    const xyaxis& axis = Axis(nAxis);
    if (!(axis.ShownMax() <= dValue) || axis.m_nScale <= MIN_SCALE_INDEX)
        return false;
    if (nAxis == AXIS_WIND && axis.ShownMax() >= WIND_TABLE_END)
        return false;
    // From an index beyond the tables, the next wider is the widest of those beyond.
    SetScale(nAxis, std::min(axis.m_nScale, MAX_SCALE_INDEX) - 1);
    return true;
}

bool xygraph::WidenToHold(int nAxis, double dValue)
{
    // A value at the very top is shown, on the frame: Cd at its limit of 2 keeps 0 .. 2.
    bool bWidened = false;
    while (Axis(nAxis).ShownMax() < dValue && WidenOneStep(nAxis, dValue))
        bWidened = true;
    return bWidened;
}

bool xygraph::WidenToHoldCurves()
{
    bool bWidened = false;
    for (int nAxis = 0; nAxis < AXIS_COUNT; ++nAxis)
        bWidened = WidenToHold(nAxis, CurvesTop(nAxis)) || bWidened;
    return bWidened;
}

double xygraph::CurvesTop(int nAxis) const
{
    double dTop = 0.0;
    for (int nSeries = 0; nSeries < SERIES_COUNT; ++nSeries)
    {
        const xycurve& curve = Series(nSeries);
        if (curve.m_bShow == 0 || (nAxis != AXIS_WIND && s_anSeriesAxis[nSeries] != nAxis))
            continue;
        // The run and every overlay shown.
        std::vector<const double*> apSlots{curve.m_adRun};
        for (int nOverlay = 0; nOverlay <= int(m_overlays.m_aAdded.size()); ++nOverlay)
            if (IsOverlayShown(*this, nOverlay))
                apSlots.push_back(OverlaySlots(*this, nOverlay, nSeries));
        for (const double* adSlots : apSlots)
            for (int k = 0; k < RUN_SLOTS; ++k)
            {
                if (adSlots[k] == EMPTY_SLOT)
                    continue;
                dTop = std::max(dTop, nAxis == AXIS_WIND ? k / 10.0 : std::fabs(adSlots[k]));
            }
    }
    return dTop;
}
