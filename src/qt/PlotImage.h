#pragma once

#include "view/PlotDrawing.h"

#include <QImage>
#include <QRect>

#include <optional>

// A plot on an image of a given size, kept up to date with little work: the background is
// drawn once and kept, and a new picture with the same background and layout only has the
// area its lines changed in restored from it and drawn again. The pixels are those a whole
// DrawPlot of the picture makes.
class CPlotImage
{
public:
    // Shows the picture at nWidth x nHeight device pixels; returns the rectangle of pixels that
    // changed, none when nothing did.
    std::optional<QRect> Show(const CPlotPicture& picture, int nWidth, int nHeight);
    const QImage& Image() const { return m_image; }

private:
    void DrawWhole(const CPlotPicture& picture, int nWidth, int nHeight);

    CPlotPicture m_picture;
    CPlotLayout m_layout;
    QImage m_background;
    QImage m_image;
};
