#pragma once

#include "view/xygraph.h"

// Where a pointer on the view's client area (device pixels, as the last full drawing laid the
// graph out) falls on the graph.

// The wind under device x, in the display unit, in whole tenths: on the wind strip's mapping
// logical x counts tenths from the plot's left edge. Left of the plot it is negative.
double WindAtPointer(const xygraph& graph, int nX);

// The device x of a wind in the display unit: the inverse of WindAtPointer.
int PointerXOfWind(const xygraph& graph, double dWind);

// The pixels inside the plot frame's outline, right and bottom exclusive.
CRect PlotPixels(const xygraph& graph);

// Whether the point lies inside the plot frame's outline.
bool IsOverPlot(const xygraph& graph, CPoint point);
