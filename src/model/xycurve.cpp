/*
 * Marks every run and overlay slot EMPTY_SLOT at construction; ClearOverlay empties only the
 * overlay again.
 */
#include "model/xycurve.h"

#include <algorithm>

xycurve::xycurve()
{
    std::fill(std::begin(m_adRun), std::end(m_adRun), EMPTY_SLOT);
    std::fill(std::begin(m_adOverlay), std::end(m_adOverlay), EMPTY_SLOT);
}

void xycurve::ClearOverlay()
{
    std::fill(std::begin(m_adOverlay), std::end(m_adOverlay), EMPTY_SLOT);
}
