#pragma once

#include "model/RunSeries.h"

#include <optional>
#include <string>

class CRunTable;

// What the run report is asked for.
struct CReportRequest
{
    std::string m_strFile;         // the test file's name, as the user gave it
    std::optional<double> m_dFrom; // wind, in the file's units; the start of the table if absent
    std::optional<double> m_dTo;   // wind, in the file's units; the end of the table if absent
    bool m_bJson = false;          // one JSON object instead of a readable table
    // What Cd and CL of the fits are taken at; the standard air density of the graph's units
    // and its Cd area if absent (a test file read for export).
    std::optional<CCoefficientBasis> m_basis = std::nullopt;
};

// The statistics and fits of the graph's run over the requested range, both ends included, as
// a readable table or as one JSON object, ending in a newline. Cd and CL of the fits are at the
// request's basis; the Cd statistics are those of the run table, so the run is expected to be
// recorded or read at that basis's density.
// Returns the reason when the range is reversed or holds no recorded point, leaving strReport
// alone; an empty string when the report was made.
std::string WriteRunReport(const CRunTable& graph, const CReportRequest& request,
                           std::string& strReport);

// The same for any run's series (an overlay's), at the request's basis, whose units are the
// series' units; the default basis when it has none.
std::string WriteSeriesReport(const CRunSeries& run, const CReportRequest& request,
                              std::string& strReport);
