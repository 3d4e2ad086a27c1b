#include "model/SteadyDetector.h"

#include "model/StudentT.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// Mean and sums of squares of the readings of one axis in one window, about their means.
struct CWindowSums
{
    size_t m_nCount = 0;
    double m_dMeanT = 0.0; // seconds
    double m_dMeanY = 0.0;
    double m_dSxx = 0.0;
    double m_dSxy = 0.0;
    double m_dSyy = 0.0;
};
} // namespace

void CSteadyDetector::Reset()
{
    m_aSamples.clear();
    m_bAny = false;
}

bool CSteadyDetector::Add(uint32_t nMs, double dLift, double dDrag)
{
    if (!m_bAny)
    {
        m_bAny = true;
        m_nFirstMs = nMs;
    }
    // Only the two windows that end at this reading are kept.
    std::erase_if(m_aSamples,
                  [&](const CSample& s) { return nMs - s.m_nMs >= 2 * STEADY_WINDOW_MS; });
    m_aSamples.push_back({nMs, {dLift, dDrag}});
    if (nMs - m_nFirstMs < 2 * STEADY_WINDOW_MS)
        return false;
    return AxisSteady(0, nMs) && AxisSteady(1, nMs);
}

bool CSteadyDetector::AxisSteady(size_t nAxis, uint32_t nNow)
{
    // Two passes: the means first, then the sums about them, which keep the small spread of a
    // steady reading whatever its size.
    CWindowSums last;
    CWindowSums before;
    auto fnWindow = [&](const CSample& s) -> CWindowSums& {
        return nNow - s.m_nMs < STEADY_WINDOW_MS ? last : before;
    };
    // Times in seconds before now: small numbers, whatever the clock says.
    auto fnSeconds = [&](const CSample& s) {
        return -static_cast<double>(nNow - s.m_nMs) / 1000.0;
    };
    for (const CSample& s : m_aSamples)
    {
        CWindowSums& sums = fnWindow(s);
        ++sums.m_nCount;
        sums.m_dMeanT += fnSeconds(s);
        sums.m_dMeanY += s.m_adForce[nAxis];
    }
    // A slope needs three readings to have an interval, a spread two.
    if (last.m_nCount < 3 || before.m_nCount < 2)
        return false;
    for (CWindowSums* pSums : {&last, &before})
    {
        pSums->m_dMeanT /= static_cast<double>(pSums->m_nCount);
        pSums->m_dMeanY /= static_cast<double>(pSums->m_nCount);
    }
    for (const CSample& s : m_aSamples)
    {
        CWindowSums& sums = fnWindow(s);
        const double dT = fnSeconds(s) - sums.m_dMeanT;
        const double dY = s.m_adForce[nAxis] - sums.m_dMeanY;
        sums.m_dSxx += dT * dT;
        sums.m_dSxy += dT * dY;
        sums.m_dSyy += dY * dY;
    }

    // The trend of the last second: its slope against the standard error of the slope.
    const double dSlope = last.m_dSxy / last.m_dSxx;
    const int nDegrees = static_cast<int>(last.m_nCount) - 2;
    const double dResidual = std::max(0.0, last.m_dSyy - dSlope * last.m_dSxy);
    const double dSlopeError = std::sqrt(dResidual / nDegrees / last.m_dSxx);
    if (std::abs(dSlope) > SlopeQuantile(nDegrees) * dSlopeError)
        return false;

    // The move of the mean against the spread of the second before.
    const double dSpread = std::sqrt(before.m_dSyy / static_cast<double>(before.m_nCount - 1));
    return std::abs(last.m_dMeanY - before.m_dMeanY) <= dSpread;
}

double CSteadyDetector::SlopeQuantile(int nDegrees)
{
    const size_t nIndex = static_cast<size_t>(nDegrees);
    if (nIndex >= m_adQuantile.size())
        m_adQuantile.resize(nIndex + 1, std::numeric_limits<double>::quiet_NaN());
    double& dQuantile = m_adQuantile[nIndex];
    if (std::isnan(dQuantile))
        dQuantile = StudentTQuantile(0.5 + STEADY_CONFIDENCE / 2.0, nDegrees);
    return dQuantile;
}
