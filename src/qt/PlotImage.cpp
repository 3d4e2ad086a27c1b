#include "qt/PlotImage.h"

#include "qt/QtDC.h"

#include <algorithm>
#include <cstring>

namespace
{
// A band of the page built at one Show has about this many pixels: a full-screen page's
// background takes sixteen Shows, a small window's three. Filling a band and copying it are
// most of such a Show, both at the speed of memory.
constexpr int BAND_PIXELS = 1 << 17;
// A change of the lines over more pixels than this is drawn on a new page.
constexpr int CHANGE_PIXELS = 1 << 18;
// Then the lines are mapped onto the page, this many points at a Show,
constexpr size_t MAP_POINTS = 1024;
// and go on in bands of about this many pixels (eight at full screen): each goes through every
// point of the lines, but draws only the segments that reach into it.
constexpr int LINE_BAND_PIXELS = 1 << 18;

qsizetype PixelsOf(const QRect& rc)
{
    return qsizetype(rc.width()) * rc.height();
}

QRect QRectOf(const CRect& rc)
{
    return QRect(QPoint(rc.left, rc.top), QPoint(rc.right - 1, rc.bottom - 1));
}

// Rows nTop..nBottom-1 of imageFrom onto imageTo, the same size.
void CopyRows(const QImage& imageFrom, QImage& imageTo, int nTop, int nBottom)
{
    if (nBottom > nTop)
        std::memcpy(imageTo.scanLine(nTop), imageFrom.constScanLine(nTop),
                    size_t(imageFrom.bytesPerLine()) * size_t(nBottom - nTop));
}

// Pictures whose pages differ only in what a growing run changes: ranges, note and legend.
bool SameAxesAndTitles(const CPlotPicture& pictureA, const CPlotPicture& pictureB)
{
    return pictureA.m_axes == pictureB.m_axes && pictureA.m_strXTitle == pictureB.m_strXTitle &&
           pictureA.m_strYTitle == pictureB.m_strYTitle;
}
} // namespace

std::optional<QRect> CPlotImage::Show(const CPlotPicture& picture, int nWidth, int nHeight)
{
    const CPlotLayout layout = LayoutOf(picture, nWidth, nHeight);
    if (m_image.isNull() || m_layout.m_nWidth != nWidth || m_layout.m_nHeight != nHeight ||
        !SameAxesAndTitles(m_picture, picture))
    {
        DrawWhole(picture, layout);
        return m_image.rect();
    }
    if (layout == m_layout && SameBackground(m_picture, picture))
    {
        const std::optional<QRect> rcChanged = ChangedRect(picture);
        if (!rcChanged || PixelsOf(*rcChanged) <= CHANGE_PIXELS)
        {
            // The run came back to the shown page, or stayed on it: nothing to build.
            m_nBandsDone = 0;
            return DrawChange(picture, rcChanged);
        }
        // A point thrown far across the page changes so much of it that it is a new page.
    }
    if (!(layout == m_layoutNext) || !SameBackground(m_pictureNext, picture))
        m_nBandsDone = 0;
    if (const std::optional<QRect> rcPage = BuildBand(picture, layout))
        return rcPage;
    // Meanwhile the lines follow on the shown ranges, under the shown legend.
    bool bSameLegend = picture.m_aLines.size() == m_picture.m_aLines.size();
    for (size_t i = 0; bSameLegend && i < picture.m_aLines.size(); ++i)
        bSameLegend =
            picture.m_aLines[i].m_series.m_strName == m_picture.m_aLines[i].m_series.m_strName &&
            picture.m_aLines[i].m_cr == m_picture.m_aLines[i].m_cr;
    if (!bSameLegend)
        return std::nullopt;
    // The shown note's counts stay with the shown picture, which keeps its background.
    CPlotPicture pictureLines = m_picture;
    for (size_t i = 0; i < picture.m_aLines.size(); ++i)
        pictureLines.m_aLines[i].m_series.m_aPoints = picture.m_aLines[i].m_series.m_aPoints;
    const std::optional<QRect> rcChanged = ChangedRect(pictureLines);
    // A change too large for a tick waits for the new page.
    if (rcChanged && PixelsOf(*rcChanged) > CHANGE_PIXELS)
        return std::nullopt;
    return DrawChange(pictureLines, rcChanged);
}

std::optional<QRect> CPlotImage::ChangedRect(const CPlotPicture& picture)
{
    const std::optional<CRect> rcChanged =
        FollowDeviceLines(m_picture, m_aDevice, picture, m_layout, m_aDeviceChanged);
    if (!rcChanged)
        return std::nullopt;
    const QRect rc = QRectOf(*rcChanged).intersected(m_image.rect());
    if (rc.isEmpty())
        return std::nullopt;
    return rc;
}

std::optional<QRect> CPlotImage::DrawChange(const CPlotPicture& picture,
                                            const std::optional<QRect>& rcChanged)
{
    m_picture = picture;
    std::swap(m_aDevice, m_aDeviceChanged);
    if (!rcChanged)
        return std::nullopt;
    const QRect rc = *rcChanged;
    // The background under the change, then the lines over it.
    const size_t nBytes = size_t(rc.width()) * sizeof(QRgb);
    for (int y = rc.top(); y <= rc.bottom(); ++y)
        std::memcpy(reinterpret_cast<QRgb*>(m_image.scanLine(y)) + rc.left(),
                    reinterpret_cast<const QRgb*>(m_background.constScanLine(y)) + rc.left(),
                    nBytes);
    CQtDC dc(&m_image);
    DrawPlotLines(dc, m_picture, m_aDevice, m_layout,
                  CRect{rc.left(), rc.top(), rc.right() + 1, rc.bottom() + 1});
    return rc;
}

int CPlotImage::BandRows() const
{
    return std::max(1, BAND_PIXELS / std::max(1, m_image.width()));
}

std::optional<QRect> CPlotImage::BuildBand(const CPlotPicture& picture, const CPlotLayout& layout)
{
    const int nWidth = m_image.width();
    const int nHeight = m_image.height();
    const int nBackgroundBands = (nHeight + BandRows() - 1) / BandRows();
    if (m_nBandsDone < nBackgroundBands)
    {
        // Until the background is done the page takes the latest picture, all of one background.
        m_pictureNext = picture;
        m_layoutNext = layout;
        const int nTop = m_nBandsDone * BandRows();
        const int nBottom = std::min(nHeight, nTop + BandRows());
        {
            CQtDC dc(&m_backgroundNext);
            DrawPlotBackground(dc, picture, layout, CRect{0, nTop, nWidth, nBottom});
        }
        CopyRows(m_backgroundNext, m_imageNext, nTop, nBottom);
        ++m_nBandsDone;
        return std::nullopt;
    }
    // Then the lines of the picture it was finished with; the shown picture catches up with the
    // run at the next Show.
    const size_t nPoints = PointCount(m_pictureNext);
    // At least one, which gives each line its (maybe empty) list of device points.
    const int nMapSteps = std::max(1, static_cast<int>((nPoints + MAP_POINTS - 1) / MAP_POINTS));
    const int nMapStep = m_nBandsDone - nBackgroundBands;
    if (nMapStep < nMapSteps)
    {
        if (nMapStep == 0)
            m_aDeviceNext.clear();
        const size_t nFrom = size_t(nMapStep) * MAP_POINTS;
        MapDeviceLines(m_pictureNext, m_layoutNext, nFrom, std::min(nPoints, nFrom + MAP_POINTS),
                       m_aDeviceNext);
        ++m_nBandsDone;
        return std::nullopt;
    }
    const int nLineRows = std::max(1, LINE_BAND_PIXELS / std::max(1, nWidth));
    const int nTop = (nMapStep - nMapSteps) * nLineRows;
    const int nBottom = std::min(nHeight, nTop + nLineRows);
    {
        CQtDC dc(&m_imageNext);
        DrawPlotLines(dc, m_pictureNext, m_aDeviceNext, m_layoutNext,
                      CRect{0, nTop, nWidth, nBottom});
    }
    ++m_nBandsDone;
    if (nBottom < nHeight)
        return std::nullopt;
    std::swap(m_image, m_imageNext);
    std::swap(m_background, m_backgroundNext);
    std::swap(m_aDevice, m_aDeviceNext);
    m_picture = m_pictureNext;
    m_layout = m_layoutNext;
    m_nBandsDone = 0;
    return m_image.rect();
}

void CPlotImage::DrawWhole(const CPlotPicture& picture, const CPlotLayout& layout)
{
    m_picture = picture;
    m_layout = layout;
    m_nBandsDone = 0;
    const QSize size(std::max(1, layout.m_nWidth), std::max(1, layout.m_nHeight));
    if (m_image.size() != size)
    {
        // Fresh memory is slow at its first touch: every page is written now, not at a tick.
        m_background = QImage(size, QImage::Format_RGB32);
        m_backgroundNext = QImage(size, QImage::Format_RGB32);
        m_backgroundNext.fill(0);
        m_imageNext = m_backgroundNext.copy();
    }
    {
        CQtDC dc(&m_background);
        DrawPlotBackground(dc, m_picture, m_layout, std::nullopt);
    }
    m_image = m_background.copy();
    m_aDevice = DeviceLinesOf(m_picture, m_layout);
    CQtDC dc(&m_image);
    DrawPlotLines(dc, m_picture, m_aDevice, m_layout, m_layout.m_rcFrame);
}
