/*
 * Declares the sweep mode's command-line options and turns a parsed command line into a CSweepJob.
 * ReadSweepJob gives each option that takes a value a parser that writes straight into the job. It
 * then copies the switches and paths, and returns the first error text, or an empty one when the
 * job is complete.
 */
#include "app/SweepOptions.h"

#include "app/CommandLine.h"
#include "app/HeadlessSweep.h"
#include "app/SweepArguments.h"
#include "base/NumberText.h"

namespace
{

constexpr const char* SWEEP = "sweep";
constexpr const char* SETTLE = "settle";
constexpr const char* AVERAGE = "average";
constexpr const char* LENGTH = "length";
constexpr const char* UNITS = "units";
constexpr const char* ZERO = "zero";
constexpr const char* CSV = "csv";
constexpr const char* LOG = "log";

constexpr COptionSpec s_aOptions[] = {
    {SWEEP, 0, "FROM:TO:STEP", "Runs a steady-point sweep without a window, FROM to TO by STEP."},
    {SETTLE, 0, "S",
     "Seconds to settle at each speed of a sweep (default 5), or auto: until the readings are "
     "steady, at most 30 s."},
    {AVERAGE, 0, "S", "Seconds of readings averaged at each speed (default 3)."},
    {LENGTH, 0, "L", "The model's reference length for Re, in or cm."},
    {UNITS, 0, "UNITS", "The sweep's units: english or metric."},
    {ZERO, 0, nullptr, "Zeroes the forces, wind off, before the sweep."},
    {CSV, 0, "OUT.csv", "Where the sweep's results go."},
    {LOG, 0, "OUT.csv", "Where the log of every tick goes (CSV)."},
};

// Takes a number into dValue; the reason it refuses text that is none.
std::function<std::string(const std::string&)> NumberInto(double& dValue)
{
    // dValue is held by reference. The job it points into lives through the whole of ReadSweepJob,
    // where the function is used.
    return [&dValue](const std::string& strValue) {
        return ParseWhole(strValue, dValue) ? std::string() : std::string("not a number");
    };
}

} // namespace

std::span<const COptionSpec> SweepOptions()
{
    return s_aOptions;
}

COptionFamily SweepFamily()
{
    return {{SWEEP}, {SETTLE, AVERAGE, LENGTH, UNITS, ZERO, CSV, LOG}, false};
}

std::string ReadSweepJob(const CParsedCommandLine& parsed, CSweepJob& job)
{
    const auto fnRange = [&job](const std::string& strValue) {
        return ParseSweepRange(strValue, job.m_settings)
                   ? std::string()
                   : std::string("FROM:TO:STEP, three numbers");
    };
    const auto fnSettle = [&job](const std::string& strValue) {
        // m_bAutoSettle is set first, so for "auto" the || skips the number parse and m_dSettle is
        // left as it was. "7" gives false and 7. "x" gives false and the error text.
        job.m_settings.m_bAutoSettle = IsAutoSettleText(strValue);
        return job.m_settings.m_bAutoSettle || ParseWhole(strValue, job.m_settings.m_dSettle)
                   ? std::string()
                   : std::string("not a number or auto");
    };
    const auto fnUnits = [&job](const std::string& strValue) {
        return ParseUnitsName(strValue, job.m_nUnits) ? std::string()
                                                      : std::string("english or metric");
    };
    // All five readings run, left to right, before any error is checked. So later options may
    // already be written into the job when an earlier one failed. The error returned is the first
    // in this list's order.
    for (std::string strError :
         {ReadOptionValue(parsed, SWEEP, fnRange), ReadOptionValue(parsed, SETTLE, fnSettle),
          ReadOptionValue(parsed, AVERAGE, NumberInto(job.m_settings.m_dAverage)),
          ReadOptionValue(parsed, LENGTH, NumberInto(job.m_settings.m_dLength)),
          ReadOptionValue(parsed, UNITS, fnUnits)})
        if (!strError.empty())
            return strError;
    // Whether --length was given is recorded apart from its value.
    job.m_bLengthGiven = parsed.IsSet(LENGTH);
    job.m_bZero = parsed.IsSet(ZERO);
    job.m_strCsvPath = parsed.Value(CSV);
    job.m_strLogPath = parsed.Value(LOG);
    // --csv is checked last, so a bad option value is reported before a missing --csv. An empty
    // value counts as missing.
    if (job.m_strCsvPath.empty())
        return "--sweep: needs --csv OUT.csv for the results";
    return std::string();
}
