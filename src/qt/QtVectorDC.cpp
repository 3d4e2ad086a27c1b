#include "qt/QtVectorDC.h"

#include "qt/QtDC.h"
#include "qt/QtText.h"

#include <QPainter>
#include <QPolygonF>

namespace
{

QColor QResultColour(COLORREF cr, const CDeviceState& state)
{
    return QColor(RgbOf(ResultColour(cr, state)));
}

// One device pixel wide whatever the device's resolution; a line ends where its last pixel
// begins, as on the pixels.
QPen HairlinePen(const QColor& colour)
{
    QPen pen(colour, 0);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// Through the middle of the pixels the polyline covers.
QPolygonF PixelMiddles(const CPolyline& polyline)
{
    QPolygonF poly;
    poly.reserve(qsizetype(polyline.size()));
    for (const CPoint& pt : polyline)
        poly << QPointF(pt.x + 0.5, pt.y + 0.5);
    return poly;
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
    : m_pPainter(pPainter),
      m_lines([this](const std::vector<CPolyline>& aPolylines, const CPen& pen,
                     const CDeviceState& state) { DrawPolylines(aPolylines, pen, state); }),
      m_nWidth(nWidth), m_nHeight(nHeight), m_bPrinting(bPrinting)
{
}

CQtVectorDC::~CQtVectorDC()
{
    m_lines.Flush();
}

int CQtVectorDC::GetDeviceCaps(int nIndex) const
{
    return SizeCaps(nIndex, m_nWidth, m_nHeight);
}

void CQtVectorDC::DeviceLine(CPoint ptFrom, CPoint ptTo, const CPen& pen, const CDeviceState& state)
{
    m_lines.Add(ptFrom, ptTo, pen, state);
}

void CQtVectorDC::DrawPolylines(const std::vector<CPolyline>& aPolylines, const CPen& pen,
                                const CDeviceState& state)
{
    const CClipScope clip(*m_pPainter, state);
    const QPen solid = HairlinePen(QResultColour(pen.m_cr, state));
    if (pen.m_nStyle != PS_DOT)
    {
        m_pPainter->setPen(solid);
        for (const CPolyline& polyline : aPolylines)
            m_pPainter->drawPolyline(PixelMiddles(polyline));
        return;
    }
    // Dots and gaps; the gaps take the background colour when opaque. Each line is finished
    // before the next begins, so where dotted lines cross, the later one shows.
    const QPen gaps = HairlinePen(QResultColour(state.m_crBk, state));
    QPen dotted = solid;
    dotted.setDashPattern({double(DOT_LENGTH), double(DOT_LENGTH)});
    for (const CPolyline& polyline : aPolylines)
    {
        const QPolygonF poly = PixelMiddles(polyline);
        if (state.m_nBkMode == OPAQUE)
        {
            m_pPainter->setPen(gaps);
            m_pPainter->drawPolyline(poly);
        }
        m_pPainter->setPen(dotted);
        m_pPainter->drawPolyline(poly);
    }
}

void CQtVectorDC::DeviceFill(int nLeft, int nTop, int nRight, int nBottom, COLORREF cr,
                             const CDeviceState& state)
{
    if (nRight <= nLeft || nBottom <= nTop)
        return;
    m_lines.Flush();
    const CClipScope clip(*m_pPainter, state);
    m_pPainter->fillRect(QRectF(nLeft, nTop, nRight - nLeft, nBottom - nTop),
                         QResultColour(cr, state));
}

void CQtVectorDC::DeviceText(CPoint pt, const std::string& strText, const CFont& font,
                             int nPixelHeight, const CDeviceState& state)
{
    m_lines.Flush();
    PaintTextCell(*m_pPainter, pt, strText, font, nPixelHeight, state);
}
