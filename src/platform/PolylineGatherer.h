#pragma once

#include "platform/DC.h"

#include <functional>
#include <vector>

// A polyline in device pixels: its points are the pixels whose middles it runs through.
using CPolyline = std::vector<CPoint>;

// Gathers the lines a vector device is handed into polylines: solid lines that continue one
// another with the same pen and state become one polyline (a curve is one path, not 1400), and
// a point inside a straight stretch is left out, which draws the same line. Lines drawn one
// after another with the same pen and state are handed on together, so that they share one
// setting of the device's state (one group of an SVG), as the ticks of an axis do. A dotted
// line starts its dots afresh, so it never continues another.
class CPolylineGatherer
{
public:
    // Draws polylines held, in the order they came, all with one pen in one state.
    using FnDraw =
        std::function<void(const std::vector<CPolyline>&, const CPen&, const CDeviceState&)>;

    explicit CPolylineGatherer(FnDraw fnDraw) : m_fnDraw(std::move(fnDraw)) {}

    // Holds the line from ptFrom to ptTo; what was held goes to be drawn first when the pen or
    // the state differ. A line of no length draws nothing.
    void Add(CPoint ptFrom, CPoint ptTo, const CPen& pen, const CDeviceState& state);
    // Hands on what is held and forgets it: before any other drawing, and at the end.
    void Flush();

private:
    bool SamePen(const CPen& pen, const CDeviceState& state) const;

    FnDraw m_fnDraw;
    std::vector<CPolyline> m_aPolylines;
    CPen m_penHeld;
    CDeviceState m_stateHeld;
};
