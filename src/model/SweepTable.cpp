/*
 * Turns sweep rows into text. The export columns serve both CSV and tab text, with the same
 * zero-drift fields after each row. The window gets a shorter set, which folds the lift and drag
 * spreads into their means and drops the wind spread. Values that are not finite, such as the NaN
 * means of a point without readings, print as empty fields. Headings carry the unit names of the
 * view's units.
 */
#include "model/SweepTable.h"

#include "base/FixedFormat.h"
#include "base/Units.h"
#include "model/CsvWriter.h"

#include <cmath>
#include <cstddef>

namespace
{
std::string Number(double dValue, int nPrecision)
{
    // NaN and infinity become an empty field instead of being formatted.
    return std::isfinite(dValue) ? FormatFixed(dValue, 0, nPrecision) : std::string();
}

// Decimals shown: speeds to a hundredth, forces to a ten-thousandth of the unit.
constexpr int SPEED_DECIMALS = 2;
constexpr int FORCE_DECIMALS = 4;
constexpr int COEFFICIENT_DECIMALS = 4;
constexpr int RATIO_DECIMALS = 3;
constexpr int PRESSURE_DECIMALS = 4;
constexpr int SETTLE_DECIMALS = 2;
// Columns of the spreads, which the window shows beside their means.
constexpr size_t COLUMN_WIND_SD = 3;
constexpr size_t COLUMN_LIFT_SD = 5;
constexpr size_t COLUMN_DRAG_SD = 7;

std::vector<std::string> Joined(std::vector<std::string> astrFirst,
                                const std::vector<std::string>& astrThen)
{
    astrFirst.insert(astrFirst.end(), astrThen.begin(), astrThen.end());
    return astrFirst;
}

std::vector<std::string> DriftHeadings(int nUnits)
{
    const std::string strForce = std::string("_") + UnitNames(nUnits).m_pszForce;
    return {"lift_drift" + strForce, "lift_drift_limit" + strForce, "drag_drift" + strForce,
            "drag_drift_limit" + strForce, "drift"};
}

// The drift of the zero, its verdict in the last column; all empty when the zero
// was not read again.
std::vector<std::string> DriftTexts(const std::optional<CZeroDrift>& drift)
{
    if (!drift)
        return std::vector<std::string>(DriftHeadings(1).size());
    return {Number(drift->m_lift.m_dDrift, FORCE_DECIMALS),
            Number(drift->m_lift.m_dLimit, FORCE_DECIMALS),
            Number(drift->m_drag.m_dDrift, FORCE_DECIMALS),
            Number(drift->m_drag.m_dLimit, FORCE_DECIMALS), DriftVerdict(*drift)};
}

std::string Table(const CSweepTable& table,
                  std::string (*pfnLine)(const std::vector<std::string>& astrFields))
{
    std::string strText =
        pfnLine(Joined(SweepColumnHeadings(table.m_nUnits), DriftHeadings(table.m_nUnits)));
    // A sweep has one drift, so its texts are built once and repeated on every row.
    const std::vector<std::string> astrDrift = DriftTexts(table.m_drift);
    for (const CSweepRow& row : table.m_aRows)
        strText += pfnLine(Joined(SweepColumnTexts(row), astrDrift));
    return strText;
}

std::string SteadyText(ESettled eHow)
{
    switch (eHow)
    {
    case ESettled::Steady:
        return "steady";
    case ESettled::NotSteady:
        return "not steady";
    case ESettled::AfterTime:
        break;
    }
    // A fixed settle leaves the steady column empty.
    return {};
}

// The window's columns of a row: lift and drag as "mean ± sd" in one column, and no spread of
// the wind.
std::vector<std::string> WithoutSpreadColumns(std::vector<std::string> astrColumns)
{
    // The columns are erased from the highest index down, so each erasure leaves the lower columns
    // still to go in place: 7, then 5, then 3.
    for (size_t nColumn : {COLUMN_DRAG_SD, COLUMN_LIFT_SD, COLUMN_WIND_SD})
        astrColumns.erase(astrColumns.begin() + static_cast<std::ptrdiff_t>(nColumn));
    return astrColumns;
}
} // namespace

std::vector<std::string> SweepColumnHeadings(int nUnits)
{
    // Names a script can use as they are, with the unit after the last '_', as the test
    // export's CSV has them.
    const CUnitNames& units = UnitNames(nUnits);
    const std::string strSpeed = std::string("_") + units.m_pszSpeedId;
    const std::string strForce = std::string("_") + units.m_pszForce;
    return {"point",
            "target" + strSpeed,
            "wind" + strSpeed,
            "wind_sd" + strSpeed,
            "lift" + strForce,
            "lift_sd" + strForce,
            "drag" + strForce,
            "drag_sd" + strForce,
            "cl",
            "cd",
            "l_d",
            std::string("q_") + units.m_pszPressureId,
            "re",
            "readings",
            "settle_s",
            "steady"};
}

std::vector<std::string> SweepColumnTexts(const CSweepRow& row)
{
    // The order must match SweepColumnHeadings field for field. The settle goes from milliseconds
    // to seconds, so 4250 ms shows as 4.25.
    return {std::to_string(row.m_nPoint),
            Number(row.m_dTarget, SPEED_DECIMALS),
            Number(row.m_dWindMean, SPEED_DECIMALS),
            Number(row.m_dWindSd, SPEED_DECIMALS),
            Number(row.m_dLiftMean, FORCE_DECIMALS),
            Number(row.m_dLiftSd, FORCE_DECIMALS),
            Number(row.m_dDragMean, FORCE_DECIMALS),
            Number(row.m_dDragSd, FORCE_DECIMALS),
            Number(row.m_dCl, COEFFICIENT_DECIMALS),
            Number(row.m_dCd, COEFFICIENT_DECIMALS),
            Number(row.m_dLD, RATIO_DECIMALS),
            Number(row.m_dQ, PRESSURE_DECIMALS),
            Number(row.m_dRe, 0),
            std::to_string(row.m_nReadings),
            Number(row.m_settle.m_nMs / 1000.0, SETTLE_DECIMALS),
            SteadyText(row.m_settle.m_eHow)};
}

std::string SweepCsv(const CSweepTable& table)
{
    return Table(table, CsvRecord);
}

std::string SweepTabText(const CSweepTable& table)
{
    return Table(table, TabRecord);
}

std::vector<std::string> SweepWindowHeadings(int nUnits)
{
    const CUnitNames& units = UnitNames(nUnits);
    // The window puts units in brackets, and q uses the pressure name instead of the identifier
    // the CSV heading uses.
    const std::string strSpeed = std::string(" (") + units.m_pszSpeedId + ")";
    const std::string strForce = std::string(" (") + units.m_pszForce + ")";
    return {"Point",
            "Target" + strSpeed,
            "Wind" + strSpeed,
            "Lift" + strForce,
            "Drag" + strForce,
            "CL",
            "CD",
            "L/D",
            std::string("q (") + units.m_pszPressure + ")",
            "Re",
            "Readings",
            "Settle (s)",
            "Steady"};
}

std::vector<std::string> SweepWindowTexts(const CSweepRow& row)
{
    std::vector<std::string> astrTexts = SweepColumnTexts(row);
    // Each mean sits just before its spread: lift "1.2345" and "0.0012" become "1.2345 ± 0.0012".
    // An empty mean stays empty and gets no spread.
    for (size_t nSpread : {COLUMN_LIFT_SD, COLUMN_DRAG_SD})
        if (!astrTexts[nSpread - 1].empty())
            astrTexts[nSpread - 1] += " \u00b1 " + astrTexts[nSpread];
    // The 16 export columns, less the three spreads, leave the 13 headings of SweepWindowHeadings,
    // in the same order.
    return WithoutSpreadColumns(std::move(astrTexts));
}

std::string SweepDriftLine(const CSweepTable& table)
{
    // Without a second zero reading there is no drift, and the line is empty.
    if (!table.m_drift)
        return {};
    return "Zero drift after the sweep: " +
           ZeroDriftText(*table.m_drift, UnitNames(table.m_nUnits).m_pszForce);
}
