// Feeds arbitrary arguments (the input split at NUL bytes) to everything that reads the command
// line: the option parser, the rules of what goes together, and the readers of every mode's
// values (sweep ranges and times, --size, --scale, --curves, COM names, units). Nothing is
// run: no file, port or window is touched.

#include "app/BatchExport.h"
#include "app/CommandLine.h"
#include "app/ExportOptions.h"
#include "app/HeadlessSweep.h"
#include "app/PortOptions.h"
#include "app/SweepOptions.h"
#include "base/ProgramLine.h"
#include "link/ports/ComPortNames.h"
#include "model/Sweep.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

// Aborting prints the failed check's name and makes the fuzzer report this input as a crash.
void Check(bool bCondition, const char* pszWhat)
{
    if (!bCondition)
    {
        std::fprintf(stderr, "command line: %s\n", pszWhat);
        std::abort();
    }
}

// What the user reads is one line, whatever the arguments held.
void CheckOneLine(const std::string& strText, const char* pszWhat)
{
    Check(ProgramLine(strText).find_first_of("\r\n") == std::string::npos, pszWhat);
}

std::vector<std::string> Arguments(const uint8_t* pData, size_t nSize)
{
    // Starts with one empty argument, and each NUL byte begins another, so "a\0b" gives "a" and
    // "b", and a trailing NUL gives an empty last argument.
    std::vector<std::string> astrArgs(1);
    // At most 65 arguments: the NUL that makes the 65th ends the loop, leaving that argument empty
    // and dropping the rest of the input.
    for (size_t i = 0; i < nSize && astrArgs.size() <= 64; ++i)
    {
        if (pData[i] == 0)
            astrArgs.emplace_back();
        else
            astrArgs.back() += static_cast<char>(pData[i]);
    }
    return astrArgs;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    // The option table is built on the first input only and shared by every later one.
    static const std::vector<COptionSpec> s_aOptions = AllOptions();
    const std::vector<std::string> astrArgs = Arguments(pData, nSize);
    CParsedCommandLine parsed;
    std::string strError;
    // A refused line must come with a non-empty, one-line error, and nothing further is read from
    // it.
    if (!ParseCommandLine(astrArgs, s_aOptions, parsed, strError))
    {
        Check(!strError.empty(), "parse error without a text");
        CheckOneLine(strError, "parse error text");
        return 0;
    }
    // The parse may not yield more options and positionals together than there were arguments.
    Check(parsed.m_aOptions.size() + parsed.m_astrPositional.size() <= astrArgs.size(),
          "more options and arguments than were given");
    // Conflicts are judged against the option family of every headless mode.
    std::vector<COptionFamily> aFamilies;
    for (const CHeadlessModeSpec& mode : HeadlessModeSpecs())
        aFamilies.push_back(mode.m_family);
    const std::string strConflict =
        OptionConflict(parsed.OptionNames(), parsed.m_astrPositional, aFamilies);
    CheckOneLine(strConflict, "conflict text");

    CExportRequest request;
    const std::string strExportError = ReadExportRequest(parsed, request);
    CheckOneLine(strExportError, "export option text");
    // Ranges are checked only when the export options were accepted: sizes not negative, each
    // scale index from 0 to 6.
    if (strExportError.empty())
    {
        Check(request.m_nWidth >= 0 && request.m_nHeight >= 0, "picture size");
        for (int nScale : request.m_anScale)
            Check(nScale >= 0 && nScale <= 6, "scale index");
    }
    CSweepJob job;
    const std::string strSweepError = ReadSweepJob(parsed, job);
    CheckOneLine(strSweepError, "sweep option text");
    if (strSweepError.empty())
    {
        // Only settings that CheckSweepSettings accepts for a unit go on to make targets. There
        // must be 1 to 10000 of them, each finite and from 0 to the same 80.0.
        for (const char* pszUnit : {"MPH", "KPH"})
            if (CheckSweepSettings(job.m_settings, 80.0, pszUnit).empty())
            {
                const std::vector<double> adTargets = SweepTargets(job.m_settings);
                Check(!adTargets.empty() && adTargets.size() <= 10000, "sweep targets");
                for (double dTarget : adTargets)
                    Check(std::isfinite(dTarget) && dTarget >= 0 && dTarget <= 80.0,
                          "sweep target");
            }
    }
    CPortRequest port;
    // An accepted port request must name a COM port that ParseComNumber reads as non-negative.
    if (ReadPortRequest(parsed, port).empty())
    {
        const int nPort = ParseComNumber(port.m_strCom);
        Check(nPort >= 0, "COM number");
    }
    // Failures end the run through abort, and every input returns 0.
    return 0;
}
