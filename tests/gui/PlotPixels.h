#pragma once

#include <QImage>
#include <QRect>

// The plot in a picture of the graph, found by its black outline: the plot lies per-mille
// (80, 15) to (985, 920) of the picture, and the outline runs on its outermost pixels, within
// a pixel or two as the scales round.
inline QRect PlotOutline(const QImage& image)
{
    constexpr QRgb BLACK = 0xFF000000;
    const int x = image.width() / 2;
    const int y = image.height() / 2;
    int nLeft = image.width() * 80 / 1000 - 3;
    while (image.pixel(nLeft, y) != BLACK)
        ++nLeft;
    int nTop = image.height() * 15 / 1000 - 3;
    while (image.pixel(x, nTop) != BLACK)
        ++nTop;
    int nRight = image.width() * 985 / 1000 + 3;
    while (image.pixel(nRight, y) != BLACK)
        --nRight;
    int nBottom = image.height() * 920 / 1000 + 3;
    while (image.pixel(x, nBottom) != BLACK)
        --nBottom;
    return QRect(QPoint(nLeft, nTop), QPoint(nRight, nBottom));
}

// Pixels of any colour that is not a grey (the page, the axes, their text and the outline are
// black, white and greys; curves, overlays and the speed marker are coloured) on or outside
// the plot's outline.
inline int ColouredOutsideThePlot(const QImage& image)
{
    const QRect rcOutline = PlotOutline(image);
    int nColoured = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
        {
            const bool bInside = x > rcOutline.left() && x < rcOutline.right() &&
                                 y > rcOutline.top() && y < rcOutline.bottom();
            const QRgb rgb = image.pixel(x, y);
            if (!bInside && !(qRed(rgb) == qGreen(rgb) && qGreen(rgb) == qBlue(rgb)))
                ++nColoured;
        }
    return nColoured;
}
