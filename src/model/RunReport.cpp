/*
 * Turns a run's series and a report request into either a readable table or one JSON object. The
 * range is defaulted and checked, and the analysis is made once into a CReportContext, which
 * ReportText or ReportJson then formats. WriteRunReport fills in the graph's standard basis before
 * handing over to WriteSeriesReport. A fit that was not made shows its reason in the table and
 * null in JSON.
 */
#include "model/RunReport.h"

#include "base/Units.h"
#include "model/JsonText.h"
#include "model/RunAnalysis.h"
#include "model/RunTable.h"

#include <charconv>
#include <cmath>

namespace
{

// Significant digits of the numbers in the readable table.
constexpr int TEXT_DIGITS = 6;
// Widths of the name, count and value columns; padding never cuts a longer text, so an overlong
// value only pushes its row out of line.
constexpr int NAME_WIDTH = 6;
constexpr int COUNT_WIDTH = 6;
constexpr int VALUE_WIDTH = 14;

// Holds everything both formatters read; m_request is a reference, so a context must not outlive
// the request it was built from.
struct CReportContext
{
    int m_nUnits;
    const CReportRequest& m_request;
    CWindRange m_range;
    CCoefficientBasis m_basis;
    CRunAnalysis m_analysis;
    // Any nonzero units mode counts as English, as in StandardAirDensity.
    bool English() const { return m_nUnits != 0; }
};

// A number in the readable table: TEXT_DIGITS significant digits, whatever the locale; "n/a"
// when there is none.
std::string Number(double dValue)
{
    // Catches NaN and both infinities before formatting.
    if (!std::isfinite(dValue))
        return "n/a";
    char achDigits[32];
    auto result = std::to_chars(achDigits, achDigits + sizeof(achDigits), dValue,
                                std::chars_format::general, TEXT_DIGITS);
    return std::string(achDigits, result.ptr);
}

std::string PadLeft(const std::string& str, int nWidth)
{
    return int(str.size()) < nWidth ? std::string(size_t(nWidth) - str.size(), ' ') + str : str;
}

std::string PadRight(const std::string& str, int nWidth)
{
    return int(str.size()) < nWidth ? str + std::string(size_t(nWidth) - str.size(), ' ') : str;
}

std::string IntervalText(const CInterval& ci)
{
    return "(95% " + Number(ci.m_dLow) + " to " + Number(ci.m_dHigh) + ")";
}

std::string StatsRow(const char* pszName, const CSeriesStats& stats)
{
    // The name is left-aligned in 6 characters and the count right-aligned in 6, then mean, sd,
    // min and max are right-aligned in 14 each, matching the header ReportText writes.
    std::string str =
        PadRight(pszName, NAME_WIDTH) + PadLeft(std::to_string(stats.m_nCount), COUNT_WIDTH);
    for (double dValue : {stats.m_dMean, stats.m_dSd, stats.m_dMin, stats.m_dMax})
        str += PadLeft(Number(dValue), VALUE_WIDTH);
    return str + "\n";
}

std::string PowerFitText(const CPowerFit& fit)
{
    std::string str = "Drag power law, drag = a V^n: ";
    // A set reason means the fit was not made, so none of its numbers are printed.
    if (fit.m_pszReason != nullptr)
        return str + "not made, " + fit.m_pszReason + "\n";
    return str + "n = " + Number(fit.m_dN) + " " + IntervalText(fit.m_ciN) +
           ", a = " + Number(fit.m_dA) + ", R^2 = " + Number(fit.m_dR2) + ", " +
           std::to_string(fit.m_nCount) + " points\n";
}

// pszLaw names the fit, for example "Drag square law, drag = k V^2".
std::string SquareFitText(const char* pszLaw, const char* pszCoefficient, const CSquareFit& fit)
{
    std::string str = std::string(pszLaw) + ": ";
    if (fit.m_pszReason != nullptr)
        return str + "not made, " + fit.m_pszReason + "\n";
    return str + "k = " + Number(fit.m_dK) + " " + IntervalText(fit.m_ciK) + ", " + pszCoefficient +
           " = " + Number(fit.m_dCoefficient) + " " + IntervalText(fit.m_ciCoefficient) + ", " +
           std::to_string(fit.m_nCount) + " points\n";
}

std::string ReportText(const CReportContext& report)
{
    const bool bEnglish = report.English();
    const CCoefficientBasis& basis = report.m_basis;
    const char* pszWind = bEnglish ? " mph" : " kph";
    const CRangeStats& stats = report.m_analysis.m_stats;
    std::string str = "File: " + report.m_request.m_strFile + "\n";
    // In metric mode the Cd area, held in sq. in., is shown converted to sq. cm.; the density is
    // shown as held, already in the mode's own unit.
    str += bEnglish ? "Units: English (wind mph, forces lbs, Cd area " + Number(basis.m_dCdArea) +
                          " sq. in., air density " + Number(basis.m_dDensity) + " lb/ft^3)\n"
                    : "Units: metric (wind kph, forces kg, Cd area " +
                          Number(basis.m_dCdArea * SQIN_TO_SQCM) + " sq. cm., air density " +
                          Number(basis.m_dDensity) + " kg/m^3)\n";
    str += "Range: " + Number(report.m_range.m_dFrom) + pszWind + " to " +
           Number(report.m_range.m_dTo) + pszWind + "\n\n";
    // The header lines up with StatsRow: a blank name column, then n and the four value columns.
    str += PadRight("", NAME_WIDTH) + PadLeft("n", COUNT_WIDTH);
    for (const char* pszColumn : {"mean", "sd", "min", "max"})
        str += PadLeft(pszColumn, VALUE_WIDTH);
    str += "\n";
    str += StatsRow("Lift", stats.m_statLift);
    str += StatsRow("Drag", stats.m_statDrag);
    str += StatsRow("Cd", stats.m_statCd);
    str += StatsRow("L/D", stats.m_statLD);
    // LOW_SPEED_LIMIT is in display units, so this note reads 5 mph or 5 kph.
    str += "Cd and L/D count the winds from " + Number(LOW_SPEED_LIMIT) + pszWind + " up.\n\n";
    str += PowerFitText(report.m_analysis.m_fitDragPower);
    str += SquareFitText("Drag square law, drag = k V^2", "Cd", report.m_analysis.m_fitDragSquare);
    str += SquareFitText("Lift square law, lift = k V^2", "CL", report.m_analysis.m_fitLiftSquare);
    return str;
}

std::string Member(const char* pszName, const std::string& strValue)
{
    // pszName is quoted through JsonString, while strValue must already be JSON text.
    return JsonString(pszName) + ":" + strValue;
}

std::string JsonInterval(const CInterval& ci)
{
    return "[" + JsonNumber(ci.m_dLow) + "," + JsonNumber(ci.m_dHigh) + "]";
}

std::string JsonStats(const CSeriesStats& stats)
{
    return "{" + Member("n", std::to_string(stats.m_nCount)) + "," +
           Member("mean", JsonNumber(stats.m_dMean)) + "," + Member("sd", JsonNumber(stats.m_dSd)) +
           "," + Member("min", JsonNumber(stats.m_dMin)) + "," +
           Member("max", JsonNumber(stats.m_dMax)) + "}";
}

std::string JsonPowerFit(const CPowerFit& fit)
{
    // A fit not made appears as null, without its reason.
    if (fit.m_pszReason != nullptr)
        return "null";
    return "{" + Member("a", JsonNumber(fit.m_dA)) + "," + Member("n", JsonNumber(fit.m_dN)) + "," +
           Member("n_ci95", JsonInterval(fit.m_ciN)) + "," + Member("r2", JsonNumber(fit.m_dR2)) +
           "}";
}

std::string JsonSquareFit(const char* pszCoefficient, const char* pszInterval,
                          const CSquareFit& fit)
{
    if (fit.m_pszReason != nullptr)
        return "null";
    return "{" + Member("k", JsonNumber(fit.m_dK)) + "," +
           Member("k_ci95", JsonInterval(fit.m_ciK)) + "," +
           Member(pszCoefficient, JsonNumber(fit.m_dCoefficient)) + "," +
           Member(pszInterval, JsonInterval(fit.m_ciCoefficient)) + "}";
}

std::string ReportJson(const CReportContext& report)
{
    const CRangeStats& stats = report.m_analysis.m_stats;
    const CRunAnalysis& analysis = report.m_analysis;
    // The keys and nesting are fixed: file, units, from and to, then stats with lift, drag, cd and
    // l_d, then fits with drag_power, drag_square and lift_square.
    return "{" + Member("file", JsonString(report.m_request.m_strFile)) + "," +
           Member("units", JsonString(report.English() ? "english" : "metric")) + "," +
           Member("from", JsonNumber(report.m_range.m_dFrom)) + "," +
           Member("to", JsonNumber(report.m_range.m_dTo)) + "," +
           Member("stats", "{" + Member("lift", JsonStats(stats.m_statLift)) + "," +
                               Member("drag", JsonStats(stats.m_statDrag)) + "," +
                               Member("cd", JsonStats(stats.m_statCd)) + "," +
                               Member("l_d", JsonStats(stats.m_statLD)) + "}") +
           "," +
           Member(
               "fits",
               "{" + Member("drag_power", JsonPowerFit(analysis.m_fitDragPower)) + "," +
                   Member("drag_square", JsonSquareFit("cd", "cd_ci95", analysis.m_fitDragSquare)) +
                   "," +
                   Member("lift_square", JsonSquareFit("cl", "cl_ci95", analysis.m_fitLiftSquare)) +
                   "}") +
           "}\n";
}

} // namespace

std::string WriteRunReport(const CRunTable& graph, const CReportRequest& request,
                           std::string& strReport)
{
    // Works on a copy, so the caller's request keeps an absent basis; a basis the request does
    // give wins over the standard one.
    CReportRequest withBasis = request;
    withBasis.m_basis = request.m_basis.value_or(StandardBasisOf(graph));
    return WriteSeriesReport(RunSeriesOf(graph), withBasis, strReport);
}

std::string WriteSeriesReport(const CRunSeries& run, const CReportRequest& request,
                              std::string& strReport)
{
    CWindRange range;
    // Each absent end takes CWindRange's whole-table default, 0 to LAST_SLOT / 10.
    range.m_dFrom = request.m_dFrom.value_or(range.m_dFrom);
    range.m_dTo = request.m_dTo.value_or(range.m_dTo);
    // Only a Valid range reaches the analysis; on either failure strReport is left untouched.
    switch (CheckRange(run, range))
    {
    case ERangeCheck::Reversed:
        return "the range starts above its end";
    case ERangeCheck::Empty:
        return "nothing was recorded in the range";
    case ERangeCheck::Valid:
        break;
    }
    // Without a basis the defaults apply: English, a Cd area of 1 sq. in., and the standard
    // English density.
    const CCoefficientBasis basis = request.m_basis.value_or(CCoefficientBasis{});
    const CReportContext report{basis.m_nUnits, request, range, basis,
                                AnalyseRun(run, range, basis)};
    strReport = request.m_bJson ? ReportJson(report) : ReportText(report);
    return {};
}
