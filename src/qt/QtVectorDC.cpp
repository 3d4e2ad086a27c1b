#include "qt/QtVectorDC.h"

#include "qt/QtDC.h"
#include "qt/QtText.h"

#include <QPainter>

namespace
{

// The colour a pixel of the background colour takes when drawn on with cr.
QColor ResultColour(COLORREF cr, const CDeviceState& state)
{
    return QColor(RgbOf(state.m_nRop2 == R2_XORPEN ? cr ^ state.m_crBk : cr));
}

// One device pixel wide whatever the device's resolution; a line ends where its last pixel
// begins, as on the pixels.
QPen HairlinePen(const QColor& colour)
{
    QPen pen(colour, 0);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// The state's clip rectangle on the painter for the life of the object.
class CClipScope
{
public:
    CClipScope(QPainter& painter, const CDeviceState& state) : m_painter(painter)
    {
        m_painter.save();
        ClipToState(m_painter, state);
    }
    ~CClipScope() { m_painter.restore(); }
    CClipScope(const CClipScope&) = delete;
    CClipScope& operator=(const CClipScope&) = delete;

private:
    QPainter& m_painter;
};

} // namespace

CQtVectorDC::CQtVectorDC(QPainter* pPainter, int nWidth, int nHeight, bool bPrinting)
    : m_pPainter(pPainter), m_nWidth(nWidth), m_nHeight(nHeight), m_bPrinting(bPrinting)
{
}

CQtVectorDC::~CQtVectorDC()
{
    Flush();
}

int CQtVectorDC::GetDeviceCaps(int nIndex) const
{
    if (nIndex == HORZRES)
        return m_nWidth;
    if (nIndex == VERTRES)
        return m_nHeight;
    return 0;
}

void CQtVectorDC::DeviceLine(CPoint ptFrom, CPoint ptTo, const CPen& pen, const CDeviceState& state)
{
    if (ptFrom.x == ptTo.x && ptFrom.y == ptTo.y)
        return;
    // Through the middle of the pixels the line covers.
    const QPointF ptStart(ptFrom.x + 0.5, ptFrom.y + 0.5);
    const QPointF ptEnd(ptTo.x + 0.5, ptTo.y + 0.5);
    if (m_apolyHeld.empty() || !SamePen(pen, state))
    {
        Flush();
        m_penHeld = pen;
        m_stateHeld = state;
    }
    // A dotted line starts its dots afresh, so it never continues another.
    else if (pen.m_nStyle == PS_SOLID && m_apolyHeld.back().back() == ptStart)
    {
        Continue(ptEnd);
        return;
    }
    m_apolyHeld.push_back(QPolygonF{ptStart, ptEnd});
}

void CQtVectorDC::Continue(const QPointF& ptEnd)
{
    QPolygonF& polyline = m_apolyHeld.back();
    const qsizetype nCount = polyline.size();
    // The points are pixel centres, so the products are exact.
    const QPointF ptLast = polyline[nCount - 1] - polyline[nCount - 2];
    const QPointF ptNext = ptEnd - polyline[nCount - 1];
    const bool bStraightOn = ptLast.x() * ptNext.y() == ptLast.y() * ptNext.x() &&
                             QPointF::dotProduct(ptLast, ptNext) > 0;
    if (bStraightOn)
        polyline[nCount - 1] = ptEnd;
    else
        polyline << ptEnd;
}

bool CQtVectorDC::SamePen(const CPen& pen, const CDeviceState& state) const
{
    return pen.m_nStyle == m_penHeld.m_nStyle && pen.m_cr == m_penHeld.m_cr && state == m_stateHeld;
}

void CQtVectorDC::Flush()
{
    if (m_apolyHeld.empty())
        return;
    const CClipScope clip(*m_pPainter, m_stateHeld);
    const QPen solid = HairlinePen(ResultColour(m_penHeld.m_cr, m_stateHeld));
    if (m_penHeld.m_nStyle != PS_DOT)
    {
        m_pPainter->setPen(solid);
        for (const QPolygonF& polyline : m_apolyHeld)
            m_pPainter->drawPolyline(polyline);
        m_apolyHeld.clear();
        return;
    }
    // Three pixels on, three off; the gaps take the background colour when opaque. Each line
    // is finished before the next begins, so where dotted lines cross, the later one shows.
    const QPen gaps = HairlinePen(ResultColour(m_stateHeld.m_crBk, m_stateHeld));
    QPen dotted = solid;
    dotted.setDashPattern({double(CQtDC::DOT_LENGTH), double(CQtDC::DOT_LENGTH)});
    for (const QPolygonF& polyline : m_apolyHeld)
    {
        if (m_stateHeld.m_nBkMode == OPAQUE)
        {
            m_pPainter->setPen(gaps);
            m_pPainter->drawPolyline(polyline);
        }
        m_pPainter->setPen(dotted);
        m_pPainter->drawPolyline(polyline);
    }
    m_apolyHeld.clear();
}

void CQtVectorDC::DeviceFill(int nLeft, int nTop, int nRight, int nBottom, COLORREF cr,
                             const CDeviceState& state)
{
    if (nRight <= nLeft || nBottom <= nTop)
        return;
    Flush();
    const CClipScope clip(*m_pPainter, state);
    m_pPainter->fillRect(QRectF(nLeft, nTop, nRight - nLeft, nBottom - nTop),
                         ResultColour(cr, state));
}

void CQtVectorDC::DeviceText(CPoint pt, const std::string& strText, const CFont& font,
                             int nPixelHeight, const CDeviceState& state)
{
    Flush();
    PaintTextCell(*m_pPainter, pt, strText, font, nPixelHeight, state);
}
