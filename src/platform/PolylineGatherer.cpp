/*
 * Add holds lines in device pixels and groups consecutive ones that share pen style, colour and
 * device state. A change of pen or state first flushes the held polylines to the draw callback. A
 * solid line that starts where the last polyline ended extends that polyline.
 */
#include "platform/PolylineGatherer.h"

namespace
{

// True when ptEnd goes on from the polyline's last point in the direction its last stretch
// took, so the last point can be left out.
bool GoesStraightOn(const CPolyline& polyline, CPoint ptEnd)
{
    const CPoint& ptBefore = polyline[polyline.size() - 2];
    const CPoint& ptLast = polyline.back();
    const long long dx0 = ptLast.x - ptBefore.x;
    const long long dy0 = ptLast.y - ptBefore.y;
    const long long dx1 = ptEnd.x - ptLast.x;
    const long long dy1 = ptEnd.y - ptLast.y;
    // The cross product is zero and the dot product positive: (0,0), (2,1), (4,2) goes straight
    // on, while (0,0), (2,1), (0,0) turns back and is kept.
    return dx0 * dy1 == dy0 * dx1 && dx0 * dx1 + dy0 * dy1 > 0;
}

} // namespace

void CPolylineGatherer::Add(CPoint ptFrom, CPoint ptTo, const CPen& pen, const CDeviceState& state)
{
    if (ptFrom == ptTo)
        return;
    if (m_aPolylines.empty() || !SamePen(pen, state))
    {
        Flush();
        m_penHeld = pen;
        m_stateHeld = state;
    }
    else if (pen.m_nStyle == PS_SOLID && m_aPolylines.back().back() == ptFrom)
    {
        CPolyline& polyline = m_aPolylines.back();
        if (GoesStraightOn(polyline, ptTo))
            polyline.back() = ptTo;
        else
            polyline.push_back(ptTo);
        return;
    }
    m_aPolylines.push_back(CPolyline{ptFrom, ptTo});
}

void CPolylineGatherer::Flush()
{
    if (m_aPolylines.empty())
        return;
    m_fnDraw(m_aPolylines, m_penHeld, m_stateHeld);
    m_aPolylines.clear();
}

bool CPolylineGatherer::SamePen(const CPen& pen, const CDeviceState& state) const
{
    return pen.m_nStyle == m_penHeld.m_nStyle && pen.m_cr == m_penHeld.m_cr && state == m_stateHeld;
}
