#include "model/StudentT.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace
{

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

// The continued fraction of the regularized incomplete beta function I_x(a, b), evaluated by
// the modified Lentz method; it converges fast for x < (a + 1) / (a + b + 2).
double BetaFraction(double dA, double dB, double dX)
{
    constexpr double TINY = 1e-300;
    constexpr double EPSILON = 1e-16;
    constexpr int MAX_TERMS = 10000;
    const double dSum = dA + dB;
    double dC = 1.0;
    double dD = 1.0 - dSum * dX / (dA + 1.0);
    if (std::fabs(dD) < TINY)
        dD = TINY;
    dD = 1.0 / dD;
    double dFraction = dD;
    for (int m = 1; m <= MAX_TERMS; ++m)
    {
        const double dM2 = 2.0 * m;
        // The even term, then the odd one.
        double dTerm = m * (dB - m) * dX / ((dA + dM2 - 1.0) * (dA + dM2));
        dD = 1.0 + dTerm * dD;
        dD = std::fabs(dD) < TINY ? 1.0 / TINY : 1.0 / dD;
        dC = 1.0 + dTerm / dC;
        if (std::fabs(dC) < TINY)
            dC = TINY;
        dFraction *= dD * dC;
        dTerm = -(dA + m) * (dSum + m) * dX / ((dA + dM2) * (dA + dM2 + 1.0));
        dD = 1.0 + dTerm * dD;
        dD = std::fabs(dD) < TINY ? 1.0 / TINY : 1.0 / dD;
        dC = 1.0 + dTerm / dC;
        if (std::fabs(dC) < TINY)
            dC = TINY;
        const double dDelta = dD * dC;
        dFraction *= dDelta;
        if (std::fabs(dDelta - 1.0) < EPSILON)
            break;
    }
    return dFraction;
}

// The regularized incomplete beta function I_x(a, b) for 0 <= x <= 1.
double IncompleteBeta(double dA, double dB, double dX)
{
    if (dX <= 0.0)
        return 0.0;
    if (dX >= 1.0)
        return 1.0;
    const double dLogFront = std::lgamma(dA + dB) - std::lgamma(dA) - std::lgamma(dB) +
                             dA * std::log(dX) + dB * std::log1p(-dX);
    const double dFront = std::exp(dLogFront);
    if (dX < (dA + 1.0) / (dA + dB + 2.0))
        return dFront * BetaFraction(dA, dB, dX) / dA;
    return 1.0 - dFront * BetaFraction(dB, dA, 1.0 - dX) / dB;
}

// P(T > t) for t >= 0.
double UpperTail(double dT, double dDegrees)
{
    return 0.5 * IncompleteBeta(dDegrees / 2.0, 0.5, dDegrees / (dDegrees + dT * dT));
}

double Density(double dT, double dDegrees)
{
    const double dLogNorm = std::lgamma((dDegrees + 1.0) / 2.0) - std::lgamma(dDegrees / 2.0) -
                            0.5 * std::log(dDegrees * std::numbers::pi);
    return std::exp(dLogNorm - (dDegrees + 1.0) / 2.0 * std::log1p(dT * dT / dDegrees));
}

// The t >= 0 whose upper tail is dTail (0 < dTail <= 1/2).
double UpperQuantile(double dTail, int nDegrees)
{
    const double dProbability = 1.0 - dTail;
    // One and two degrees of freedom have closed forms.
    if (nDegrees == 1)
        return std::tan(std::numbers::pi * (dProbability - 0.5));
    if (nDegrees == 2)
        return (2.0 * dProbability - 1.0) / std::sqrt(2.0 * dProbability * dTail);
    // Newton's method on the tail, kept inside a bracket: more degrees of freedom give a lighter
    // tail, so the two-degree quantile bounds this one from above.
    const double dDegrees = nDegrees;
    double dLow = 0.0;
    double dHigh = (2.0 * dProbability - 1.0) / std::sqrt(2.0 * dProbability * dTail);
    double dT = dHigh;
    for (int i = 0; i < 200; ++i)
    {
        const double dExcess = UpperTail(dT, dDegrees) - dTail;
        if (dExcess > 0)
            dLow = dT;
        else
            dHigh = dT;
        double dNext = dT + dExcess / Density(dT, dDegrees);
        if (!(dNext > dLow && dNext < dHigh))
            dNext = 0.5 * (dLow + dHigh);
        if (std::fabs(dNext - dT) <= 1e-14 * dNext)
            return dNext;
        dT = dNext;
    }
    return dT;
}

} // namespace

double StudentTQuantile(double dProbability, int nDegrees)
{
    if (!(dProbability > 0.0 && dProbability < 1.0) || nDegrees < 1)
        return NOT_A_NUMBER;
    if (dProbability < 0.5)
        return -UpperQuantile(dProbability, nDegrees);
    return UpperQuantile(1.0 - dProbability, nDegrees);
}
