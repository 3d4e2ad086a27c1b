#pragma once

#include <QByteArray>
#include <QImage>
#include <QStringList>

// The SVG drawn as a viewer draws it (Qt's SVG renderer), at the size of png, on the white of a
// page, then set against the PNG of the same drawing. The places, outside the SVG's text, where
// the two pictures do not show the same lines, one line a place; empty when they agree.
//
// Hairlines through pixel middles cover the PNG's very pixels where they run along a row or a
// column; the renderer smooths their edges, so each of its pixels counts as the colour of the
// SVG's own nearest it (a line's colour where the line covers more of the pixel than what lies
// under it). A sloping stretch may take the next pixel where the PNG's stepping took this one,
// so a colour found within one pixel in the other picture agrees. A PNG pixel of a colour the
// SVG never draws is where an exclusive-or curve crosses another line: the pixels combine
// there, while a vector draws the curve's own colour; those are left out. Text is left out a
// few pixels around each glyph: the two rasterisers place and shade glyphs differently.
QStringList LinesThatDiffer(const QByteArray& strSvg, const QImage& png);
