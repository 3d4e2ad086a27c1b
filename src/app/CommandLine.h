#pragma once

#include "app/CommandLineParser.h"
#include "app/OptionRules.h"

#include <functional>
#include <optional>
#include <span>
#include <string>

// The ways of running without a window, each chosen by its options.
enum class EHeadlessMode
{
    Export, // --export OUT FILE.ZRV
    Ports,  // --list-ports, --link-port, --unlink-port
    Sweep,  // --sweep FROM:TO:STEP --csv OUT.csv
    Report, // --report FILE.ZRV
};

struct CHeadlessModeSpec
{
    EHeadlessMode m_eMode;
    std::span<const COptionSpec> m_aOptions;
    COptionFamily m_family; // which of them choose it, which belong to it
};

// Every windowless mode, in the order they are asked; each mode's options live in its own file.
std::span<const CHeadlessModeSpec> HeadlessModeSpecs();
// --help, --version and every mode's options: all the command line knows.
std::vector<COptionSpec> AllOptions();

// "zorvantellique [options] [FILE.ZRV]".
class CCommandLine
{
public:
    // Runs a windowless mode once the command line has chosen it; returns the exit status,
    // having said on standard error what failed. The desktop gives it (pictures, serial ports).
    using FnRunMode = std::function<int(EHeadlessMode, const CParsedCommandLine&)>;

    // Reads the arguments (astrArgs[0] is the program as started) and does what needs no
    // window: --help, --version, a usage error or options that conflict (one line on
    // standard error), or a windowless mode through fnRun. Returns the exit status; none when
    // the program goes on to start its window.
    std::optional<int> RunWithoutWindow(std::span<const std::string> astrArgs,
                                        const FnRunMode& fnRun);
    // Once the program has started: the test file named on the command line, if any, opened
    // as File Open opens it.
    void OpenTestFile() const;

private:
    CParsedCommandLine m_parsed;
};

// Writes "zorvantellique: <line>" on standard error, at once; the line's bytes as they are
// (a device or file name need not be UTF-8).
void ReportLine(const std::string& strLine);

// Reads option strName's value, when it is given, with fnRead, which returns why it refuses
// the value (empty when it takes it). Empty when it took it or the option is absent, else
// "--<name> <value>: <why>".
std::string ReadOptionValue(const CParsedCommandLine& parsed, const char* pszName,
                            const std::function<std::string(const std::string&)>& fnRead);
