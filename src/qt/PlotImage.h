#pragma once

#include "view/PlotDrawing.h"

#include <QImage>
#include <QRect>

#include <optional>

// A plot on an image of a given size, kept up to date with little work: the background is
// drawn once and kept, and a new picture with the same background and layout only has the
// area its lines changed in restored from it and drawn again. The pixels are those a whole
// DrawPlot of the picture makes.
// A run that grows past an axis's range, a new note or legend, or lines changed over much of
// the page (a point thrown far across it) need a whole new page, more than a tick may spend at
// full screen. That page is built behind the shown one, a band of rows at each Show, while the
// shown picture keeps following the run on its old page: first the background, then the lines
// of the latest picture over it; when the last band is done the new page is shown at once, and
// the next Show brings it up to the picture of that moment. A new size or new axes (the first
// drawing, a resize, a choice of the user) are drawn whole at once.
class CPlotImage
{
public:
    // Shows the picture at nWidth x nHeight device pixels; returns the rectangle of pixels that
    // changed, none when nothing did.
    std::optional<QRect> Show(const CPlotPicture& picture, int nWidth, int nHeight);
    const QImage& Image() const { return m_image; }
    // True while a new page is being built: the shown image has the old ranges, note or legend.
    bool Building() const { return m_nBandsDone > 0; }

private:
    void DrawWhole(const CPlotPicture& picture, const CPlotLayout& layout);
    // The shown image's pixels the lines change in from m_picture to picture; none when none.
    // Keeps picture's device lines for DrawChange.
    std::optional<QRect> ChangedRect(const CPlotPicture& picture);
    // Shows picture's lines, the picture ChangedRect was last asked about, drawing them again in
    // rcChanged over the kept background.
    std::optional<QRect> DrawChange(const CPlotPicture& picture,
                                    const std::optional<QRect>& rcChanged);
    // The next band of the page's background or of its lines; when the last is done the page is
    // shown: then the rectangle that changed.
    std::optional<QRect> BuildBand(const CPlotPicture& picture, const CPlotLayout& layout);
    int BandRows() const;

    // What the shown image holds: m_picture's lines (m_aDevice) on m_layout's background.
    CPlotPicture m_picture;
    CPlotLayout m_layout;
    CDeviceLines m_aDevice;
    // The device lines of the picture ChangedRect was last asked about.
    CDeviceLines m_aDeviceChanged;
    QImage m_background;
    QImage m_image;
    // The page being built: its background, and that background with the lines to come.
    CPlotPicture m_pictureNext;
    CPlotLayout m_layoutNext;
    CDeviceLines m_aDeviceNext;
    QImage m_backgroundNext;
    QImage m_imageNext;
    int m_nBandsDone = 0;
};
