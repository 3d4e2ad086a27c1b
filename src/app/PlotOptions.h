#pragma once

#include "app/CommandLineParser.h"

#include <string>

struct CExportRequest;

// --export's options that make it write a plot of one quantity against another instead of the
// graph: --plot Y:X and --log x|y|xy.
constexpr const char* PLOT_OPTION = "plot";
constexpr const char* LOG_OPTION = "log";

// "Y:X", each one of wind, v2, lift, drag, cd, l_d, q, cl, cd_si, re.
std::string ParsePlot(const std::string& strValue, CExportRequest& request);
// "x", "y" or "xy": the axes that are logarithmic.
std::string ParseLog(const std::string& strValue, CExportRequest& request);
// Reads both into the request; empty when they are whole, else the one line that says what is
// wrong (--log without --plot, --plot with the graph's --curves or --scale).
std::string ReadPlotOptions(const CParsedCommandLine& parsed, CExportRequest& request);
