#pragma once

#include "model/OverlayRuns.h"
#include "model/RunTable.h"
#include "platform/DC.h"

// The page every picture is drawn on, and the light grid of the Plot and Time Plot windows
// (the graph's own grid is darker, under its grey plot).
constexpr COLORREF PAGE_COLOUR = 0xFFFFFF;
constexpr COLORREF LIGHT_GRID_COLOUR = 0xC0C0C0;

// The colours of the four series, in drawing order (Lift, Drag, Cd, L/D): the run's, which the
// legend shows too, and the darker one of the overlay Set Overlay makes.
struct CSeriesColours
{
    COLORREF m_crRun;
    COLORREF m_crOverlay;
};

constexpr CSeriesColours SERIES_COLOURS[SERIES_COUNT] = {
    {0x0000FF, 0x000080}, {0xFF0000, 0x800000}, {0x00FF00, 0x008000}, {0xFFFF00, 0x808000}};

// A dash pattern along the wind axis, in slots: the stretches ending in the first m_nOn slots
// of every m_nOn + m_nOff are drawn, the others left out. Solid when m_nOff is 0. Counted in
// slots rather than pixels, the pattern holds along a curve of many short strokes and looks the
// same on screen, on paper and in every picture format.
struct CDash
{
    int m_nOn = 1;
    int m_nOff = 0;
    bool Draws(int nSlot) const { return m_nOff == 0 || nSlot % (m_nOn + m_nOff) < m_nOn; }
    bool operator==(const CDash&) const = default;
};

constexpr CDash SOLID_DASH{1, 0};
constexpr CDash LONG_DASH{12, 6};
constexpr CDash SHORT_DASH{4, 4};

// An added overlay is drawn in one colour, all four series; colours that could be taken for
// each other, or for Set Overlay's dark ones, differ in their dash too.
struct COverlayStyle
{
    COLORREF m_cr;
    CDash m_dash;
};

// By an added overlay's m_nStyle: magenta, orange, black, purple, brown, olive, gold.
constexpr COverlayStyle ADDED_OVERLAY_STYLES[MAX_ADDED_OVERLAYS] = {
    {0xFF00FF, SOLID_DASH}, {0x0080FF, SOLID_DASH}, {0x000000, SOLID_DASH}, {0x800080, LONG_DASH},
    {0x13458B, LONG_DASH},  {0x008080, SHORT_DASH}, {0x00A0C8, SHORT_DASH}};
