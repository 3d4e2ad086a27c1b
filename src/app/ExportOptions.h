#pragma once

#include "app/CommandLineParser.h"
#include "app/OptionRules.h"

#include <span>
#include <string>

struct CExportRequest;

// --export OUT FILE.ZRV with --size, --overlay, --curves, --scale.
std::span<const COptionSpec> ExportOptions();
COptionFamily ExportFamily();
// The request the command line makes; empty when it is whole, else the one line that says
// what is wrong with it.
std::string ReadExportRequest(const CParsedCommandLine& parsed, CExportRequest& request);
