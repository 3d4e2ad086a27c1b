/*
 * Compares the balance zero read again after a sweep with the zero held before it, for lift and
 * for drag. For each force the drift is the difference of the two means and the limit is
 * DRIFT_LIMIT_SDS times the held zero's spread, both converted from pounds into the table's unit.
 * The results are formatted as the verdict text shown under the sweep.
 */
#include "model/ZeroDrift.h"

#include "base/FixedFormat.h"
#include "base/Units.h"

#include <cmath>

namespace
{
// Forces to a ten-thousandth of the unit, as the results show them.
constexpr int DRIFT_DECIMALS = 4;

CAxisDrift AxisDrift(const CRunningStats& before, const CRunningStats& after, double dFactor)
{
    // Only the held zero's SD sets the limit. For example, a before mean of 0.0100 with an SD of
    // 0.0003 and an after mean of 0.0123 give a drift of 0.0023 and a limit of 0.0009, which is
    // flagged.
    return {(after.Mean() - before.Mean()) * dFactor, DRIFT_LIMIT_SDS * before.Sd() * dFactor};
}

std::string AxisText(const char* pszName, const CAxisDrift& drift, const char* pszForce)
{
    return std::string(pszName) + " " + FormatFixed(drift.m_dDrift, 0, DRIFT_DECIMALS) + " " +
           pszForce + " (limit " + FormatFixed(drift.m_dLimit, 0, DRIFT_DECIMALS) + ")";
}
} // namespace

// The comparison is strict, so a drift exactly at the limit is not flagged.
bool CAxisDrift::IsFlagged() const
{
    // A zero without any scatter flags every drift that is not nothing.
    return std::abs(m_dDrift) > m_dLimit;
}

CZeroDrift MeasureZeroDrift(const CSteadyStats& before, const CSteadyStats& after, int nUnits)
{
    const double dFactor = PoundsInUnits(nUnits);
    return {AxisDrift(before.m_lift, after.m_lift, dFactor),
            AxisDrift(before.m_drag, after.m_drag, dFactor)};
}

const char* DriftVerdict(const CZeroDrift& drift)
{
    // Flagged when either axis is flagged.
    return drift.IsFlagged() ? "flagged" : "within limits";
}

std::string ZeroDriftText(const CZeroDrift& drift, const char* pszForce)
{
    return AxisText("lift", drift.m_lift, pszForce) + ", " +
           AxisText("drag", drift.m_drag, pszForce) + ": " + DriftVerdict(drift);
}
