#pragma once

#include "platform/DC.h"

#include <string>

class QPainter;

// Narrows the painter's clip to the state's clip rectangle, when it has one.
void ClipToState(QPainter& painter, const CDeviceState& state);

// Text as a context's TextOut draws it, on any Qt paint device: the top-left of the text cell
// at pt (device pixels), an em height of nPixelHeight pixels, turned by the font's escapement,
// black, the cell filled with the background colour in OPAQUE mode, nothing outside the
// state's clip rectangle. The painter's state is kept.
void PaintTextCell(QPainter& painter, CPoint pt, const std::string& strText, const CFont& font,
                   int nPixelHeight, const CDeviceState& state);
