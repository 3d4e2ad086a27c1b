#include "view/PointerWind.h"

#include "platform/NullDC.h"

double WindAtPointer(const xygraph& graph, int nX)
{
    // The mappings depend on the client rectangle only, not on the device drawn on.
    CNullDC dc(graph.m_rcClient.right, graph.m_rcClient.bottom);
    graph.MapWindStrip(&dc);
    CPoint ptLogical{nX, 0};
    dc.DPtoLP(&ptLogical);
    return ptLogical.x / 10.0;
}

bool IsOverPlot(const xygraph& graph, CPoint point)
{
    CNullDC dc(graph.m_rcClient.right, graph.m_rcClient.bottom);
    const CRect rcInside = graph.PlotInside(&dc);
    return point.x >= rcInside.left && point.x < rcInside.right && point.y >= rcInside.top &&
           point.y < rcInside.bottom;
}
