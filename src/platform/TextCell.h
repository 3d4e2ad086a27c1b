#pragma once

#include <string_view>

// A text's cell in whole device pixels: where the baseline lies below the top, how high and
// how wide the cell is.
struct CTextCell
{
    int m_nAscent = 0;
    int m_nHeight = 0;
    int m_nWidth = 0;
};

// The cell of Windows-1252 text in the graph's face, Arial, at an em of nPixelHeight pixels,
// rounded as a screen font rounds its metrics, from the face's metrics table, so that no font
// has to be found or opened.
CTextCell ArialTextCell(std::string_view strText, int nPixelHeight);
