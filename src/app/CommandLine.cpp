/*
 * Decides from the arguments whether the program needs a window at all. It parses them against the
 * common options and every windowless mode's options, and answers --help and --version itself. It
 * rejects options that go together badly, and hands the first mode whose choosing option is given
 * to the caller's runner. HeadlessModeSpecs fixes one mode order, which AllOptions and
 * RunWithoutWindow both walk, so modes are listed in --help and tried in that same order. Each
 * failure is reported as one line on standard error through ReportLine.
 */
#include "app/CommandLine.h"

#include "app/ExportOptions.h"
#include "app/PortOptions.h"
#include "app/ReportOptions.h"
#include "app/SweepOptions.h"
#include "base/ProgramLine.h"
#include "base/Version.h"

#include <algorithm>
#include <cstdio>

namespace
{

constexpr COptionSpec s_aCommonOptions[] = {
    {"help", 'h', nullptr, "Displays this help."},
    {"version", 'v', nullptr, "Displays version information."},
};

constexpr const char* DESCRIPTION =
    "Records and plots wind-tunnel tests: lift, drag, Cd and L/D against wind speed.";

// True when any of the mode's choosing options was given; for Export that is --export alone, while
// its other options only belong to it.
bool Requested(const CHeadlessModeSpec& mode, const CParsedCommandLine& parsed)
{
    return std::any_of(mode.m_family.m_astrChoosers.begin(), mode.m_family.m_astrChoosers.end(),
                       [&parsed](const std::string& strName) { return parsed.IsSet(strName); });
}

} // namespace

std::span<const CHeadlessModeSpec> HeadlessModeSpecs()
{
    // Built once, on the first call; this order is the order modes are tried in and the order
    // their options appear in --help.
    static const CHeadlessModeSpec s_aModes[] = {
        {EHeadlessMode::Export, ExportOptions(), ExportFamily()},
        {EHeadlessMode::Ports, PortOptions(), PortFamily()},
        {EHeadlessMode::Sweep, SweepOptions(), SweepFamily()},
        {EHeadlessMode::Report, ReportOptions(), ReportFamily()},
    };
    return s_aModes;
}

std::vector<COptionSpec> AllOptions()
{
    // Common options come first, so --help and --version head the help text; the parser's lookups
    // take the first entry with a given name.
    std::vector<COptionSpec> aOptions(std::begin(s_aCommonOptions), std::end(s_aCommonOptions));
    for (const CHeadlessModeSpec& mode : HeadlessModeSpecs())
        aOptions.insert(aOptions.end(), mode.m_aOptions.begin(), mode.m_aOptions.end());
    return aOptions;
}

void ReportLine(const std::string& strLine)
{
    std::fprintf(stderr, "%s\n", ProgramLine(strLine).c_str());
    std::fflush(stderr);
}

std::string ReadOptionValue(const CParsedCommandLine& parsed, const char* pszName,
                            const std::function<std::string(const std::string&)>& fnRead)
{
    // An absent option is no error: the request keeps its default for it.
    if (!parsed.IsSet(pszName))
        return std::string();
    const std::string strValue = parsed.Value(pszName);
    const std::string strWhy = fnRead(strValue);
    if (strWhy.empty())
        return std::string();
    // For --size given 10x10 and the refusal R, the result is "--size 10x10: R".
    return std::string("--") + pszName + " " + strValue + ": " + strWhy;
}

std::optional<int> CCommandLine::RunWithoutWindow(std::span<const std::string> astrArgs,
                                                  const FnRunMode& fnRun)
{
    const std::vector<COptionSpec> aOptions = AllOptions();
    std::string strError;
    // Leaves out the program's name; the min keeps an empty argument list from being cut past its
    // end.
    if (!ParseCommandLine(astrArgs.subspan(std::min<size_t>(1, astrArgs.size())), aOptions,
                          m_parsed, strError))
    {
        ReportLine("command line: " + strError);
        return 1;
    }
    // --help is answered before --version, the conflict check and every mode, whatever else is
    // given.
    if (m_parsed.IsSet("help"))
    {
        // The usage line names the program as it was started.
        const std::string strHelp =
            HelpText(astrArgs.empty() ? "zorvantellique" : astrArgs.front(), DESCRIPTION,
                     aOptions, "FILE.ZRV", "A test to open after start-up.");
        std::fputs(strHelp.c_str(), stdout);
        return 0;
    }
    if (m_parsed.IsSet("version"))
    {
        std::printf("%s\n", VERSION_NAME);
        return 0;
    }
    std::vector<COptionFamily> aFamilies;
    for (const CHeadlessModeSpec& mode : HeadlessModeSpecs())
        aFamilies.push_back(mode.m_family);
    if (const std::string strConflict =
            OptionConflict(m_parsed.OptionNames(), m_parsed.m_astrPositional, aFamilies);
        !strConflict.empty())
    {
        ReportLine("command line: " + strConflict);
        return 1;
    }
    // Conflicts were checked first; the first mode in HeadlessModeSpecs order with a choosing
    // option given runs, and its status is returned.
    for (const CHeadlessModeSpec& mode : HeadlessModeSpecs())
        if (Requested(mode, m_parsed))
            return fnRun(mode.m_eMode, m_parsed);
    // Reached only when no mode is chosen: the window opens one test at most, so a second file is
    // a usage error.
    if (m_parsed.m_astrPositional.size() > 1)
    {
        ReportLine(m_parsed.m_astrPositional[1] + ": one test file at most");
        return 1;
    }
    // No status: the caller goes on to start the window.
    return std::nullopt;
}
