#include "RenderedSvg.h"

#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace
{

QImage Render(const QByteArray& strSvg, QSize size)
{
    QSvgRenderer renderer(strSvg);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// The colours the SVG draws with, and the page's white.
std::set<QRgb> Palette(const QByteArray& strSvg)
{
    std::set<QRgb> aColours{qRgb(255, 255, 255)};
    static const QRegularExpression reColour(QStringLiteral("\"#([0-9a-f]{6})\""));
    for (const QRegularExpressionMatch& match : reColour.globalMatch(QString::fromUtf8(strSvg)))
        aColours.insert(0xFF000000 | match.captured(1).toUInt(nullptr, 16));
    return aColours;
}

// Where the SVG's text draws, MARGIN pixels around: Qt's raster engine places turned glyphs a
// few pixels across their baseline from where a vector viewer puts them.
std::vector<bool> TextMask(const QByteArray& strSvg, const QImage& rendered)
{
    QString strNoText = QString::fromUtf8(strSvg);
    strNoText.remove(QRegularExpression(QStringLiteral("<text[^>]*>[^<]*</text>")));
    const QImage withoutText = Render(strNoText.toUtf8(), rendered.size());
    constexpr int MARGIN = 5;
    const int nWidth = rendered.width();
    const int nHeight = rendered.height();
    std::vector<bool> abMask(size_t(nWidth * nHeight), false);
    for (int y = 0; y < nHeight; ++y)
        for (int x = 0; x < nWidth; ++x)
            if (rendered.pixel(x, y) != withoutText.pixel(x, y))
                for (int v = std::max(0, y - MARGIN); v <= std::min(nHeight - 1, y + MARGIN); ++v)
                    for (int u = std::max(0, x - MARGIN); u <= std::min(nWidth - 1, x + MARGIN);
                         ++u)
                        abMask[size_t(v * nWidth + u)] = true;
    return abMask;
}

// How much of a there is in rgb when rgb is a mix of a and b, as a smoothed edge mixes a line
// with what lies under it; -1 when it is no such mix.
double WeightIn(QRgb rgb, QRgb a, QRgb b)
{
    const double adS[] = {double(qRed(rgb)), double(qGreen(rgb)), double(qBlue(rgb))};
    const double adA[] = {double(qRed(a)), double(qGreen(a)), double(qBlue(a))};
    const double adB[] = {double(qRed(b)), double(qGreen(b)), double(qBlue(b))};
    double dDot = 0;
    double dLength = 0;
    for (int i = 0; i < 3; ++i)
    {
        dDot += (adS[i] - adA[i]) * (adB[i] - adA[i]);
        dLength += (adB[i] - adA[i]) * (adB[i] - adA[i]);
    }
    const double dT = dLength > 0 ? std::clamp(dDot / dLength, 0.0, 1.0) : 0.0;
    double dDistance = 0;
    for (int i = 0; i < 3; ++i)
    {
        const double d = adS[i] - (adA[i] + dT * (adB[i] - adA[i]));
        dDistance += d * d;
    }
    // A few levels a channel: the renderer's rounding of its coverage.
    constexpr double TOLERANCE = 6.0;
    return dDistance <= TOLERANCE * TOLERANCE ? 1.0 - dT : -1.0;
}

// The colours of the image at (x, y) and up to nReach pixels from it.
std::set<QRgb> ColoursNear(const QImage& image, int x, int y, int nReach)
{
    std::set<QRgb> aNear;
    for (int v = std::max(0, y - nReach); v <= std::min(image.height() - 1, y + nReach); ++v)
        for (int u = std::max(0, x - nReach); u <= std::min(image.width() - 1, x + nReach); ++u)
            aNear.insert(image.pixel(u, v) | 0xFF000000);
    return aNear;
}

QString Hex(QRgb rgb)
{
    return QStringLiteral("%1").arg(rgb & 0xFFFFFF, 6, 16, QChar('0'));
}

} // namespace

QStringList LinesThatDiffer(const QByteArray& strSvg, const QImage& png)
{
    constexpr int REACH = 2;
    const QImage svg = Render(strSvg, png.size());
    const std::set<QRgb> aPalette = Palette(strSvg);
    const std::vector<bool> abText = TextMask(strSvg, svg);
    auto Crisp = [&](int x, int y) {
        for (QRgb rgb : ColoursNear(svg, x, y, 1))
            if (aPalette.count(rgb) == 0)
                return false;
        return true;
    };

    QStringList astrDiffer;
    std::map<QRgb, int> anUndrawn; // pixels of each PNG colour the SVG never draws
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x)
        {
            const QRgb rgbPng = png.pixel(x, y) | 0xFF000000;
            const QRgb rgbSvg = svg.pixel(x, y) | 0xFF000000;
            if (abText[size_t(y * png.width() + x)] || rgbPng == rgbSvg)
                continue;
            if (aPalette.count(rgbPng) == 0)
            {
                ++anUndrawn[rgbPng];
                continue;
            }
            bool bAgree = false;
            // Where the renderer smoothed nothing, the pixels are the same, but for the last
            // pixel of a hairline, which its middle cuts in half.
            if (Crisp(x, y))
            {
                const std::set<QRgb> aPngNear = ColoursNear(png, x, y, 1);
                for (QRgb a : aPngNear)
                    for (QRgb b : aPngNear)
                        bAgree = bAgree || std::abs(WeightIn(rgbSvg, a, b) - 0.5) < 0.1;
            }
            else
            {
                // Where lines cross, smoothing mixes three colours or more; not compared.
                const std::set<QRgb> aPngNear = ColoursNear(png, x, y, REACH);
                if (aPngNear.size() > 2)
                    continue;
                // What the SVG shows is a colour the PNG shows near there, mixed with another
                // the SVG draws; what the PNG shows is the larger part of a pixel of the SVG
                // near there, mixed with what the PNG shows near there.
                bool bSvgInPng = false;
                for (QRgb a : aPngNear)
                    for (QRgb b : aPalette)
                        bSvgInPng = bSvgInPng || WeightIn(rgbSvg, a, b) >= 0.0;
                bool bPngInSvg = false;
                for (QRgb s : ColoursNear(svg, x, y, REACH))
                    for (QRgb b : aPngNear)
                        bPngInSvg = bPngInSvg || WeightIn(s, rgbPng, b) >= 0.4;
                bAgree = bSvgInPng && bPngInSvg;
            }
            if (!bAgree)
                astrDiffer << QStringLiteral("(%1,%2) png %3 svg %4")
                                  .arg(x)
                                  .arg(y)
                                  .arg(Hex(rgbPng), Hex(rgbSvg));
        }
    // Exclusive-or crossings are a few pixels each; a line's worth is a colour gone.
    constexpr int LINE_PIXELS = 50;
    for (const auto& [rgb, nPixels] : anUndrawn)
        if (nPixels >= LINE_PIXELS)
            astrDiffer << QStringLiteral("png %1 on %2 pixels, in no colour of the SVG")
                              .arg(Hex(rgb))
                              .arg(nPixels);
    return astrDiffer;
}
