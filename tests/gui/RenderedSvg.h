#pragma once

#include <QByteArray>
#include <QImage>
#include <QStringList>

// The SVG drawn as a viewer draws it (Qt's SVG renderer), at the size of png, on the white of a
// page, then set against the PNG of the same drawing. The places, outside the SVG's text, where
// the two pictures do not show the same lines, one line a place; empty when they agree.
//
// Hairlines through pixel middles cover the PNG's very pixels where they run along a row or a
// column, but for the last pixel, which the line's end cuts in half: where the renderer
// smoothed nothing, the pixels must be the same. It smooths the edges of sloping lines, mixing the
// line's colour with what lies under it, and may take the next pixel where the PNG's stepping took
// this one. So each SVG pixel must be a colour the PNG has within two pixels, or a mix of one with
// another colour the SVG draws (what lies under it), and each PNG colour must make up at least 40%
// of a pixel of the SVG within two pixels (a line halfway between two columns covers each about
// half). Where lines cross, smoothing mixes three colours or more, and a PNG pixel of a colour the
// SVG never draws is where an exclusive-or curve crosses another line (the pixels combine there,
// while a vector draws the curve's own colour): those are not compared, unless such a colour
// covers a line's worth of pixels. Text is left out a few pixels around each glyph: the two
// rasterisers place and shade glyphs differently.
QStringList LinesThatDiffer(const QByteArray& strSvg, const QImage& png);
