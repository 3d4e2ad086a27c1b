/*
 * Defines the report mode's command-line options and runs that mode. ReportOptions and
 * ReportFamily hand the option table and its grouping to the command-line layer. RunReportMode
 * then reads the wind range, loads the test at standard density and prints the report the model
 * writes. Any failure ends the mode with one line through ReportLine and exit status 1.
 */
#include "app/ReportOptions.h"

#include "app/CommandLine.h"
#include "base/NumberText.h"
#include "model/RunReport.h"
#include "model/RunTable.h"
#include "model/StandardLoad.h"

#include <cstdio>
#include <optional>

namespace
{

constexpr const char* REPORT = "report";
constexpr const char* FROM = "from";
constexpr const char* TO = "to";
constexpr const char* JSON = "json";

constexpr COptionSpec s_aOptions[] = {
    {REPORT, 0, "FILE.ZRV",
     "Prints the statistics and fits of a test's run: n, mean, sd, min, max; drag = a V^n, "
     "drag and lift = k V^2 with 95 % intervals."},
    {FROM, 0, "W", "The lowest wind of the report, in the test's units (default: all)."},
    {TO, 0, "W", "The highest wind of the report, in the test's units (default: all)."},
    {JSON, 0, nullptr, "The report as one JSON object."},
};

// Takes a wind into dValue; the reason it refuses text that is none.
std::function<std::string(const std::string&)> WindInto(std::optional<double>& dValue)
{
    // The lambda holds dValue by reference, so the optional must outlive the returned function.
    // Here it is a member of the request, used at once.
    return [&dValue](const std::string& strValue) {
        double dParsed = 0.0;
        if (!ParseWhole(strValue, dParsed))
            return std::string("not a number");
        // The optional is set only after the parse succeeds. For example, "12.5" gives 12.5, while
        // "abc" leaves it empty and returns the reason.
        dValue = dParsed;
        return std::string();
    };
}

} // namespace

std::span<const COptionSpec> ReportOptions()
{
    return s_aOptions;
}

COptionFamily ReportFamily()
{
    return {{REPORT}, {FROM, TO, JSON}, false};
}

int RunReportMode(const CParsedCommandLine& parsed)
{
    CReportRequest request;
    request.m_strFile = parsed.Value(REPORT);
    request.m_bJson = parsed.IsSet(JSON);
    // Both readings run before any error is looked at, because the list is built first, left to
    // right. When both fail, the --from error is the one reported.
    for (const std::string& strError : {ReadOptionValue(parsed, FROM, WindInto(request.m_dFrom)),
                                        ReadOptionValue(parsed, TO, WindInto(request.m_dTo))})
        if (!strError.empty())
        {
            ReportLine(strError);
            return 1;
        }
    CRunTable table;
    // A non-null text says why the file could not be read. The table is then never used.
    if (const char* pszFailure = ReadTestAtStandardDensity(request.m_strFile, table))
    {
        ReportLine(request.m_strFile + ": " + pszFailure);
        return 1;
    }
    std::string strReport;
    // The report is printed only when WriteRunReport gives an empty reason.
    if (const std::string strWhy = WriteRunReport(table, request, strReport); !strWhy.empty())
    {
        ReportLine(request.m_strFile + ": " + strWhy);
        return 1;
    }
    // fputs adds no newline, so the report goes out exactly as written.
    std::fputs(strReport.c_str(), stdout);
    return 0;
}
