/*
 * Draws device-context text and applies clip rectangles with a QPainter, decoding Windows-1252
 * text and mapping the GDI-style font and device state onto Qt's.
 */
#include "qt/QtText.h"

#include "qt/QtDC.h"
#include "qt/Windows1252.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

void ClipToState(QPainter& painter, const CDeviceState& state)
{
    // With no clip rectangle the painter's clip is left as it is. IntersectClip can only narrow an
    // existing clip, never widen it.
    if (state.m_rcClip)
        painter.setClipRect(QRect(state.m_rcClip->left, state.m_rcClip->top,
                                  state.m_rcClip->Width(), state.m_rcClip->Height()),
                            Qt::IntersectClip);
}

void PaintTextCell(QPainter& painter, CPoint pt, const std::string& strText, const CFont& font,
                   int nPixelHeight, const CDeviceState& state)
{
    QFont qfont(QString::fromStdString(font.m_strFace));
    qfont.setPixelSize(nPixelHeight);
    // Only two weights are drawn: 700 and above is bold, so 600 draws normal.
    qfont.setWeight(font.m_nWeight >= 700 ? QFont::Bold : QFont::Normal);
    QFontMetrics metrics(qfont);
    QString strQ = FromWindows1252(strText);
    painter.save();
    ClipToState(painter, state);
    painter.setFont(qfont);
    // Translating before rotating makes pt the pivot, so the cell turns about its top-left corner.
    painter.translate(pt.x, pt.y);
    // Escapement counts counter-clockwise on the page; Qt turns clockwise.
    painter.rotate(-font.m_nEscapement / 10.0);
    if (state.m_nBkMode == OPAQUE)
        painter.fillRect(QRect(0, 0, metrics.horizontalAdvance(strQ), metrics.height()),
                         QColor(RgbOf(state.m_crBk)));
    painter.setPen(Qt::black);
    // drawText takes the baseline, so offsetting by the ascent puts the cell's top at y 0.
    painter.drawText(0, metrics.ascent(), strQ);
    painter.restore();
}
