/*
 * Makes least-squares fits over the run's slots. FitDragPower fits a straight line to ln drag
 * against ln wind, FitSquareLaw fits force against wind squared through FitThroughOrigin, and both
 * give Student's t intervals at FIT_CONFIDENCE. Slot k stands for a wind of k/10, and slots
 * holding EMPTY_SLOT are left out. A fit with fewer than three points returns only its count and
 * the reason.
 */
#include "model/CurveFits.h"

#include "model/StudentT.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{

constexpr int MIN_FIT_POINTS = 3;

// The Student's t factor of a two-sided interval at FIT_CONFIDENCE.
double IntervalFactor(int nDegrees)
{
    // At 95 % this is the 0.975 quantile, since the two tails share the other 5 %.
    return StudentTQuantile(0.5 + FIT_CONFIDENCE / 2, nDegrees);
}

CInterval Around(double dValue, double dHalfWidth)
{
    return {dValue - dHalfWidth, dValue + dHalfWidth};
}

// The winds of the lowest and highest slot fitted.
CWindRange WindsOfSlots(int nLow, int nHigh)
{
    return {nLow / 10.0, nHigh / 10.0};
}

} // namespace

CPowerFit FitDragPower(std::span<const double> adDrag, const CWindRange& range)
{
    CPowerFit fit;
    CSlotSpan span = SlotsInRange(range, int(adDrag.size()));
    std::vector<double> adX;
    std::vector<double> adY;
    // std::max keeps an empty span (high below low) from reserving a huge size.
    adX.reserve(size_t(std::max(0, span.m_nHigh - span.m_nLow + 1)));
    adY.reserve(adX.capacity());
    int nLowest = -1;
    int nHighest = -1;
    for (int k = span.m_nLow; k <= span.m_nHigh; ++k)
    {
        // EMPTY_SLOT is negative, so this also skips what was not recorded.
        if (adDrag[k] > 0)
        {
            // Since ln drag = ln a + n ln V, the slope is n and the intercept is ln a.
            adX.push_back(std::log(k / 10.0));
            adY.push_back(std::log(adDrag[k]));
            nLowest = nLowest < 0 ? k : nLowest;
            nHighest = k;
        }
    }
    const int nCount = int(adX.size());
    fit.m_nCount = nCount;
    if (nCount == 0)
    {
        fit.m_pszReason = "no positive drag";
        return fit;
    }
    if (nCount < MIN_FIT_POINTS)
    {
        fit.m_pszReason = "fewer than 3 points with positive drag";
        return fit;
    }

    // Sums are taken about the means, which keeps Sxx and Sxy from losing digits to large offsets.
    double dMeanX = 0.0;
    double dMeanY = 0.0;
    for (int i = 0; i < nCount; ++i)
    {
        dMeanX += adX[i];
        dMeanY += adY[i];
    }
    dMeanX /= nCount;
    dMeanY /= nCount;
    double dSxx = 0.0;
    double dSxy = 0.0;
    double dSyy = 0.0;
    for (int i = 0; i < nCount; ++i)
    {
        const double dX = adX[i] - dMeanX;
        const double dY = adY[i] - dMeanY;
        dSxx += dX * dX;
        dSxy += dX * dY;
        dSyy += dY * dY;
    }
    // Distinct slots have distinct winds, so dSxx > 0.
    const double dSlope = dSxy / dSxx;
    const double dIntercept = dMeanY - dSlope * dMeanX;
    // The residuals themselves: Syy - slope Sxy would cancel to rounding noise on a good fit.
    double dResidual = 0.0;
    for (int i = 0; i < nCount; ++i)
    {
        const double dE = adY[i] - (dIntercept + dSlope * adX[i]);
        dResidual += dE * dE;
    }
    // This is the standard error of the slope: the residual variance over n-2 degrees of freedom,
    // divided by Sxx.
    const double dError = std::sqrt(dResidual / (nCount - 2) / dSxx);
    fit.m_winds = WindsOfSlots(nLowest, nHighest);
    // For example, drags of 1, 4 and 9 at winds of 1, 2 and 3 give n = 2, a = 1, zero residual, R2
    // = 1 and an interval of width 0.
    fit.m_dA = std::exp(dIntercept);
    fit.m_dN = dSlope;
    fit.m_ciN = Around(dSlope, IntervalFactor(nCount - 2) * dError);
    fit.m_dR2 = 1.0 - dResidual / dSyy;
    return fit;
}

CProportionalFit FitThroughOrigin(std::span<const double> adX, std::span<const double> adY)
{
    const size_t nCount = adX.size();
    double dSxx = 0.0;
    double dSxy = 0.0;
    for (size_t i = 0; i < nCount; ++i)
    {
        dSxx += adX[i] * adX[i];
        dSxy += adX[i] * adY[i];
    }
    CProportionalFit fit;
    // For example, loads of 1 and 2 reading 1.03 and 2.06 give Sxy = 5.15 and Sxx = 5, so the
    // slope is 1.03 and the residuals are 0.
    fit.m_dSlope = dSxy / dSxx;
    double dResidual = 0.0;
    for (size_t i = 0; i < nCount; ++i)
    {
        const double dE = adY[i] - fit.m_dSlope * adX[i];
        fit.m_adResiduals.push_back(dE);
        dResidual += dE * dE;
    }
    // Only one parameter is fitted, so there are n-1 degrees of freedom; two points leave one.
    const int nDegrees = int(nCount) - 1;
    fit.m_dHalfWidth = IntervalFactor(nDegrees) * std::sqrt(dResidual / nDegrees / dSxx);
    return fit;
}

CSquareFit FitSquareLaw(std::span<const double> adForce, const CWindRange& range,
                        const CCoefficientBasis& basis)
{
    CSquareFit fit;
    CSlotSpan span = SlotsInRange(range, int(adForce.size()));
    int nLowest = -1;
    int nHighest = -1;
    std::vector<double> adX;
    std::vector<double> adY;
    for (int k = span.m_nLow; k <= span.m_nHigh; ++k)
    {
        // Unlike in the power fit, zero and negative forces are kept; only unrecorded slots are
        // skipped.
        if (adForce[k] == EMPTY_SLOT)
            continue;
        // x is the wind squared, so the slope k is the force at a wind of 1 display unit.
        adX.push_back((k / 10.0) * (k / 10.0));
        adY.push_back(adForce[k]);
        nLowest = nLowest < 0 ? k : nLowest;
        nHighest = k;
    }
    const int nCount = int(adX.size());
    fit.m_nCount = nCount;
    if (nCount < MIN_FIT_POINTS)
    {
        fit.m_pszReason = "fewer than 3 points";
        return fit;
    }
    const CProportionalFit line = FitThroughOrigin(adX, adY);
    const double dK = line.m_dSlope;
    fit.m_winds = WindsOfSlots(nLowest, nHighest);
    fit.m_dK = dK;
    fit.m_ciK = Around(dK, line.m_dHalfWidth);
    // The formula is proportional to the force at a fixed wind: the interval maps end to end.
    auto Coefficient = [&basis](double dForce) {
        return UnlimitedCd(1.0, dForce, basis.m_nUnits, basis.m_dCdArea, basis.m_dDensity);
    };
    // UnlimitedCd is used directly, so the coefficient and its interval ends are not capped at 2
    // the way ComputeCd caps them.
    fit.m_dCoefficient = Coefficient(dK);
    fit.m_ciCoefficient = {Coefficient(fit.m_ciK.m_dLow), Coefficient(fit.m_ciK.m_dHigh)};
    return fit;
}
