/*
 * Builds an axis whose range is split into twenty major steps of ten minor steps each, and gives
 * its scale divisor.
 */
#include "view/xyaxis.h"

#include <algorithm>
#include <cmath>

xyaxis::xyaxis() = default;

xyaxis::xyaxis(double dMin, double dMax)
    : m_dMin(dMin), m_dMax(dMax), m_dStep((dMax - dMin) / 20), m_dMinorStep(m_dStep / 10),
      m_nScale(1)
{
}

double xyaxis::Divisor() const
{
    return std::ldexp(1.0, std::clamp(m_nScale, MIN_SCALE_INDEX, MAX_SCALE_INDEX) - 1);
}
