/*
 * Welford's running mean and spread: each Add updates both, and Mean and Sd read them back, NaN
 * while nothing was added.
 */
#include "model/SteadyStats.h"

#include <cmath>
#include <limits>

void CRunningStats::Add(double dValue)
{
    ++m_nCount;
    const double dDelta = dValue - m_dMean;
    m_dMean += dDelta / static_cast<double>(m_nCount);
    // Old delta times new delta: adding 2 then 4 gives mean 3, sum 2 and Sd 1.414.
    m_dSumSquares += dDelta * (dValue - m_dMean);
}

double CRunningStats::Mean() const
{
    return m_nCount == 0 ? std::numeric_limits<double>::quiet_NaN() : m_dMean;
}

double CRunningStats::Sd() const
{
    if (m_nCount == 0)
        return std::numeric_limits<double>::quiet_NaN();
    if (m_nCount == 1)
        return 0.0;
    return std::sqrt(m_dSumSquares / static_cast<double>(m_nCount - 1));
}
