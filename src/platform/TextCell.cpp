/*
 * Sums each byte's advance from the face's metrics table, then scales that sum, the ascent and the
 * descent by nPixelHeight / 1000. Each is rounded to whole pixels on its own, so the height is the
 * rounded ascent plus the rounded descent.
 */
#include "platform/TextCell.h"

#include "platform/ArialMetrics.h"

#include <cmath>

CTextCell ArialTextCell(std::string_view strText, int nPixelHeight)
{
    long lAdvance = 0;
    for (char ch : strText)
        lAdvance += g_arialMetrics.m_anAdvance[static_cast<unsigned char>(ch)];
    const double dScale = nPixelHeight / 1000.0;
    CTextCell cell;
    cell.m_nAscent = int(std::lround(g_arialMetrics.m_dAscent * dScale));
    cell.m_nHeight = cell.m_nAscent + int(std::lround(g_arialMetrics.m_dDescent * dScale));
    cell.m_nWidth = int(std::lround(double(lAdvance) * dScale));
    return cell;
}
