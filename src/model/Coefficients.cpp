/*
 * Computes dynamic pressure, viscosity, Reynolds number and force coefficient in SI units; the
 * last two return NaN or 0 instead of dividing by a value that is not positive.
 */
#include "model/Coefficients.h"

#include <cmath>
#include <limits>

double DynamicPressure(double dDensity, double dSpeed)
{
    // For example, 1.225 kg/m^3 at 10 m/s gives 61.25 Pa.
    return 0.5 * dDensity * dSpeed * dSpeed;
}

// At T0 both factors are 1, so the result is SUTHERLAND_MU0.
double SutherlandViscosity(double dKelvin)
{
    return SUTHERLAND_MU0 * std::pow(dKelvin / SUTHERLAND_T0, 1.5) *
           (SUTHERLAND_T0 + SUTHERLAND_S) / (dKelvin + SUTHERLAND_S);
}

double ReynoldsNumber(double dDensity, double dSpeed, double dLength, double dViscosity)
{
    // A temperature below absolute zero gives no viscosity, and the point no Reynolds number.
    if (!(dViscosity > 0))
        return std::numeric_limits<double>::quiet_NaN();
    return dDensity * dSpeed * dLength / dViscosity;
}

double ForceCoefficient(double dForce, double dDynamicPressure, double dArea)
{
    const double dDenominator = dDynamicPressure * dArea;
    if (dDenominator <= 0)
        return 0.0;
    return dForce / dDenominator;
}
