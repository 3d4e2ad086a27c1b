/*
 * Reduces a point's statistics, kept in mph and pounds, to one results row. Means and spreads are
 * scaled into the view's units. Then q, CL, CD and Re are computed in SI, from the means and from
 * the air that SiAirOf turns into SI.
 */
#include "model/SweepRow.h"

#include "base/Units.h"
#include "model/Coefficients.h"
#include "model/RunTable.h"
#include "model/WindSpeed.h"

#include <limits>

CSiAir SiAirOf(const CAirConditions& air)
{
    // Any nonzero m_nUnits counts as English: the density comes from lb/ft^3 and the length from
    // inches. The area is in square inches in both modes.
    const bool bEnglish = air.m_nUnits != 0;
    return {bEnglish ? air.m_dDensity / KGM3_TO_LBFT3 : air.m_dDensity,
            air.m_dAreaSqIn * SQIN_TO_M2, air.m_dLength * (bEnglish ? INCH_TO_M : CM_TO_M),
            SutherlandViscosity(air.m_dKelvin)};
}

CSiCoefficients SiCoefficients(const CSiAir& air, double dSpeed, double dLift, double dDrag)
{
    const double dQ = DynamicPressure(air.m_dDensity, dSpeed);
    return {dQ, ForceCoefficient(dLift, dQ, air.m_dArea), ForceCoefficient(dDrag, dQ, air.m_dArea),
            ReynoldsNumber(air.m_dDensity, dSpeed, air.m_dLength, air.m_dViscosity)};
}

double DisplaySpeedToMs(double dSpeed, int nUnits)
{
    return dSpeed * (nUnits != 0 ? MPH_TO_MS : KPH_TO_MS);
}

double DisplayForceToNewtons(double dForce, int nUnits)
{
    return dForce * (nUnits != 0 ? LBF_TO_N : KGF_TO_N);
}

double PascalsToDisplayPressure(double dPascals, int nUnits)
{
    return nUnits != 0 ? dPascals / PSF_TO_PA : dPascals;
}

CSweepRow MakeSweepRow(int nPoint, double dTarget, const CSteadyStats& stats,
                       const CAirConditions& air, const CSettleResult& settle)
{
    const bool bEnglish = air.m_nUnits != 0;
    // The statistics are in mph and pounds, so English needs no speed factor, while metric scales
    // speeds to kph and forces by PoundsInUnits.
    const double dSpeedFactor = bEnglish ? 1.0 : MPH_TO_KPH;
    const double dForceFactor = PoundsInUnits(air.m_nUnits);

    CSweepRow row;
    row.m_nPoint = nPoint;
    row.m_dTarget = dTarget;
    // Wind, lift and drag get one value each per reading, so the wind's count is the point's
    // count.
    row.m_nReadings = stats.m_wind.Count();
    row.m_settle = settle;
    row.m_dWindMean = stats.m_wind.Mean() * dSpeedFactor;
    row.m_dWindSd = stats.m_wind.Sd() * dSpeedFactor;
    row.m_dLiftMean = stats.m_lift.Mean() * dForceFactor;
    row.m_dLiftSd = stats.m_lift.Sd() * dForceFactor;
    row.m_dDragMean = stats.m_drag.Mean() * dForceFactor;
    row.m_dDragSd = stats.m_drag.Sd() * dForceFactor;

    // SI from here on; the statistics are in mph and pounds whatever the view shows.
    const double dLift = stats.m_lift.Mean() * LBF_TO_N;
    const double dDrag = stats.m_drag.Mean() * LBF_TO_N;
    const CSiCoefficients si =
        SiCoefficients(SiAirOf(air), stats.m_wind.Mean() * MPH_TO_MS, dLift, dDrag);
    row.m_dQ = PascalsToDisplayPressure(si.m_dQ, air.m_nUnits);
    row.m_dCl = si.m_dCl;
    row.m_dCd = si.m_dCd;
    // Lift over drag in newtons is the same ratio as in pounds. A drag of zero gives NaN, which
    // the table prints as an empty field.
    row.m_dLD = dDrag != 0 ? dLift / dDrag : std::numeric_limits<double>::quiet_NaN();
    row.m_dRe = si.m_dRe;
    return row;
}
