#pragma once

#include <cstdint>

// The metrics of a face in thousandths of its em: enough to lay out a text cell (where its
// baseline lies, how wide an opaque cell is) without opening the font.
struct CFaceMetrics
{
    double m_dAscent;  // above the baseline
    double m_dDescent; // below it, positive
    // The advance of the character of each Windows-1252 byte; a character the face lacks has
    // the width of the box drawn in its place.
    uint16_t m_anAdvance[256];
};

// The graph's face, Arial, as measured on its metric-compatible stand-in
// (tools/fontmetrics/MakeFontMetrics.cpp).
extern const CFaceMetrics g_arialMetrics;
