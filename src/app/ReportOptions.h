#pragma once

#include "app/CommandLineParser.h"
#include "app/OptionRules.h"

#include <span>

// --report FILE.ZRV with --from, --to, --json: the run's statistics and fits, for scripts.
std::span<const COptionSpec> ReportOptions();
COptionFamily ReportFamily();
// Prints the report on standard output; returns the exit status, having said on standard
// error in one line what was wrong (the file, the range, a value).
int RunReportMode(const CParsedCommandLine& parsed);
