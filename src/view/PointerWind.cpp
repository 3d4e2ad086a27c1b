/*
 * Converts between device pixels and graph positions by laying the graph's mappings onto a null
 * device the size of the client rectangle, then mapping points through it.
 */
#include "view/PointerWind.h"

#include "platform/NullDC.h"

double WindAtPointer(const xygraph& graph, int nX)
{
    // The mappings depend on the client rectangle only, not on the device drawn on.
    CNullDC dc(graph.m_rcClient.right, graph.m_rcClient.bottom);
    graph.MapWindStrip(&dc);
    CPoint ptLogical{nX, 0};
    dc.DPtoLP(&ptLogical);
    // Logical x counts tenths, so logical 253 gives a wind of 25.3.
    return ptLogical.x / 10.0;
}

int PointerXOfWind(const xygraph& graph, double dWind)
{
    CNullDC dc(graph.m_rcClient.right, graph.m_rcClient.bottom);
    graph.MapWindStrip(&dc);
    // Tenths are truncated, so a wind of 2.57 maps as 25 tenths.
    return dc.LPtoDP({TruncateToInt(dWind * 10), 0}).x;
}

CRect PlotPixels(const xygraph& graph)
{
    CNullDC dc(graph.m_rcClient.right, graph.m_rcClient.bottom);
    return graph.PlotInside(&dc);
}

bool IsOverPlot(const xygraph& graph, CPoint point)
{
    const CRect rcInside = PlotPixels(graph);
    return point.x >= rcInside.left && point.x < rcInside.right && point.y >= rcInside.top &&
           point.y < rcInside.bottom;
}
