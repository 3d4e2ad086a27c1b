#include "RenderedSvg.h"

#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <algorithm>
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

QRgb NearestOf(const std::set<QRgb>& aPalette, QRgb rgb)
{
    auto Distance = [rgb](QRgb c) {
        const int dr = qRed(c) - qRed(rgb);
        const int dg = qGreen(c) - qGreen(rgb);
        const int db = qBlue(c) - qBlue(rgb);
        return dr * dr + dg * dg + db * db;
    };
    return *std::min_element(aPalette.begin(), aPalette.end(),
                             [&](QRgb a, QRgb b) { return Distance(a) < Distance(b); });
}

// Where the SVG's text draws, MARGIN pixels around.
std::vector<bool> TextMask(const QByteArray& strSvg, const QImage& rendered)
{
    QString strNoText = QString::fromUtf8(strSvg);
    strNoText.remove(QRegularExpression(QStringLiteral("<text[^>]*>[^<]*</text>")));
    const QImage withoutText = Render(strNoText.toUtf8(), rendered.size());
    constexpr int MARGIN = 3;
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

// True when the colour is at (x, y) of the image or one pixel from it.
bool Near(const QImage& image, int x, int y, QRgb rgb)
{
    for (int v = std::max(0, y - 1); v <= std::min(image.height() - 1, y + 1); ++v)
        for (int u = std::max(0, x - 1); u <= std::min(image.width() - 1, x + 1); ++u)
            if (image.pixel(u, v) == rgb)
                return true;
    return false;
}

// True when rgb is a mix of a and b, as a smoothed edge mixes a line with what lies under it.
bool Mixes(QRgb rgb, QRgb a, QRgb b)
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
    return dDistance <= TOLERANCE * TOLERANCE;
}

// True when rgb is a colour of the image at (x, y) or one pixel from it, or a mix of two.
bool MixNear(const QImage& image, int x, int y, QRgb rgb)
{
    std::set<QRgb> aNear;
    for (int v = std::max(0, y - 1); v <= std::min(image.height() - 1, y + 1); ++v)
        for (int u = std::max(0, x - 1); u <= std::min(image.width() - 1, x + 1); ++u)
            aNear.insert(image.pixel(u, v) | 0xFF000000);
    for (QRgb a : aNear)
        for (QRgb b : aNear)
            if (Mixes(rgb, a, b))
                return true;
    return false;
}

QString Hex(QRgb rgb)
{
    return QStringLiteral("%1").arg(rgb & 0xFFFFFF, 6, 16, QChar('0'));
}

} // namespace

QStringList LinesThatDiffer(const QByteArray& strSvg, const QImage& png)
{
    const QImage rendered = Render(strSvg, png.size());
    const std::set<QRgb> aPalette = Palette(strSvg);
    QImage svg = rendered;
    for (int y = 0; y < svg.height(); ++y)
        for (int x = 0; x < svg.width(); ++x)
            svg.setPixel(x, y, NearestOf(aPalette, rendered.pixel(x, y)));
    const std::vector<bool> abText = TextMask(strSvg, rendered);

    QStringList astrDiffer;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x)
        {
            const QRgb rgbPng = png.pixel(x, y) | 0xFF000000;
            const QRgb rgbSvg = rendered.pixel(x, y) | 0xFF000000;
            if (abText[size_t(y * png.width() + x)] || rgbPng == rgbSvg ||
                aPalette.count(rgbPng) == 0)
                continue;
            // What the SVG shows is what the PNG shows there, or a mix of it near there; what
            // the PNG shows the SVG shows within a pixel, or mostly covers a pixel with.
            if (!MixNear(png, x, y, rgbSvg) || !Near(svg, x, y, rgbPng))
                astrDiffer << QStringLiteral("(%1,%2) png %3 svg %4")
                                  .arg(x)
                                  .arg(y)
                                  .arg(Hex(rgbPng), Hex(rgbSvg));
        }
    return astrDiffer;
}
