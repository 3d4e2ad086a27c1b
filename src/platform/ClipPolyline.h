#pragma once

#include "platform/Mapping.h"
#include "platform/PolylineGatherer.h"

#include <vector>

// A point of a drawing in device pixels, not held to whole pixels.
struct CPointD
{
    double x = 0;
    double y = 0;
};

// One piece of a polyline inside a clip, through the middles of the pixels it covers;
// m_dFrom is how far along the polyline it starts, in pixels (where a dotted line's dots
// stand when it comes back into the clip).
struct CClippedPiece
{
    std::vector<CPointD> m_apt;
    double m_dFrom = 0;
};

// The pieces of a polyline that lie inside the clip rectangle's pixels ([left, right) x
// [top, bottom)): the same line as drawn and clipped by any viewer, so that a viewer that
// cannot clip shows it clipped too. A line along the middles of a row or column outside the
// rectangle has no piece; one that crosses its edge is cut there.
std::vector<CClippedPiece> ClipPolyline(const CPolyline& polyline, const CRect& rcClip);
