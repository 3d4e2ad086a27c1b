#pragma once

#include "platform/DC.h"

class CTickLog;

// Draws the tick log's wind, and lift and drag after the zero, against the time since the log
// began, filling rcDevice (device pixels) of pDC: wind on the left axis, the forces on the
// right, in the units of nUnits (1 English, 0 metric). Ticks without a value leave a gap.
// However long the log, each curve costs at most two lines per pixel column.
void DrawTimePlot(CDC* pDC, const CRect& rcDevice, const CTickLog& log, int nUnits);
