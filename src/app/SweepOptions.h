#pragma once

#include "app/CommandLineParser.h"
#include "app/OptionRules.h"

#include <span>
#include <string>

struct CSweepJob;

// --sweep FROM:TO:STEP with --settle, --average, --length, --units, --zero, --csv, --log.
std::span<const COptionSpec> SweepOptions();
COptionFamily SweepFamily();
// The sweep the command line asks for; empty when it is whole, else the one line that says
// what is wrong with it.
std::string ReadSweepJob(const CParsedCommandLine& parsed, CSweepJob& job);
