/*
 * Computes Cd and L/D for the run table, working in English units; ComputeCd reads the shared
 * global density, which starts at the standard value.
 */
#include "model/RunTable.h"

#include <algorithm>

double g_dAirDensity = STANDARD_AIR_DENSITY;

double UnlimitedCd(double dWind, double dForce, int nUnits, double dCdArea, double dDensity)
{
    // The formula works in mph, lbs and lb/ft^3.
    double dSpeed = dWind;
    double dPounds = dForce;
    double dRho = dDensity;
    if (nUnits == 0)
    {
        dSpeed = dWind * KPH_TO_MPH;
        dPounds = dForce * KG_TO_LBS;
        dRho = dDensity * KGM3_TO_LBFT3;
    }
    double dFeetPerSecond = dSpeed * 5280 / 3600;
    double dDen = (dRho * 0.5) * (dFeetPerSecond * dFeetPerSecond) * (dCdArea / 144);
    if (dDen < 1e-100)
        return 0.0;
    return dPounds * 32 / dDen;
}

double CRunTable::ComputeCd(double dWind, double dDrag) const
{
    // Only the top is capped, at 2; no wind already gives 0 from UnlimitedCd.
    return std::min(UnlimitedCd(dWind, dDrag, m_nUnits, m_dCdArea, g_dAirDensity), 2.0);
}

double CRunTable::ComputeLD(double dLift, double dDrag) const
{
    if (dDrag <= 0.001)
        return 0.0;
    // For example, a lift of 5 over a drag of 0.2 gives 25, which is shown as 20; a drag at or
    // below 0.001 gives 0.
    return std::clamp(dLift / dDrag, -20.0, 20.0);
}
