#pragma once

#include "model/RunTable.h"
#include "platform/DC.h"

// The colours of the four series, in drawing order (Lift, Drag, Cd, L/D): the run's, which the
// legend shows too, and the overlay's darker one.
struct CSeriesColours
{
    COLORREF m_crRun;
    COLORREF m_crOverlay;
};

constexpr CSeriesColours SERIES_COLOURS[SERIES_COUNT] = {
    {0x0000FF, 0x000080}, {0xFF0000, 0x800000}, {0x00FF00, 0x008000}, {0xFFFF00, 0x808000}};
