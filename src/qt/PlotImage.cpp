#include "qt/PlotImage.h"

#include "qt/QtDC.h"

#include <algorithm>
#include <cstring>

std::optional<QRect> CPlotImage::Show(const CPlotPicture& picture, int nWidth, int nHeight)
{
    const CPlotLayout layout = LayoutOf(picture, nWidth, nHeight);
    if (m_image.isNull() || !(layout == m_layout) || !SameBackground(m_picture, picture))
    {
        DrawWhole(picture, nWidth, nHeight);
        return m_image.rect();
    }
    const std::optional<CRect> rcChanged = ChangedArea(m_picture, picture, layout);
    m_picture = picture;
    if (!rcChanged)
        return std::nullopt;
    const QRect rc = QRect(QPoint(rcChanged->left, rcChanged->top),
                           QPoint(rcChanged->right - 1, rcChanged->bottom - 1))
                         .intersected(m_image.rect());
    if (rc.isEmpty())
        return std::nullopt;
    // The background under the change, then the lines over it.
    const size_t nBytes = size_t(rc.width()) * sizeof(QRgb);
    for (int y = rc.top(); y <= rc.bottom(); ++y)
        std::memcpy(reinterpret_cast<QRgb*>(m_image.scanLine(y)) + rc.left(),
                    reinterpret_cast<const QRgb*>(m_background.constScanLine(y)) + rc.left(),
                    nBytes);
    CQtDC dc(&m_image);
    DrawPlotLines(dc, m_picture, m_layout,
                  CRect{rc.left(), rc.top(), rc.right() + 1, rc.bottom() + 1});
    return rc;
}

void CPlotImage::DrawWhole(const CPlotPicture& picture, int nWidth, int nHeight)
{
    m_picture = picture;
    m_layout = LayoutOf(picture, nWidth, nHeight);
    m_background = QImage(std::max(1, nWidth), std::max(1, nHeight), QImage::Format_RGB32);
    {
        CQtDC dc(&m_background);
        DrawPlotBackground(dc, m_picture, m_layout);
    }
    m_image = m_background.copy();
    CQtDC dc(&m_image);
    DrawPlotLines(dc, m_picture, m_layout, m_layout.m_rcFrame);
}
