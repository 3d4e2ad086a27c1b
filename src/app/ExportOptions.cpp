/*
 * Declares the export mode's options and turns a parsed command line into a CExportRequest.
 * ExportFamily makes --export the only option that chooses the mode, and names the rest as options
 * of this mode. ReadExportRequest first checks the number of test files and overlays. It then runs
 * each value parser in turn and stops at the first refusal; the plot options are read last.
 */
#include "app/ExportOptions.h"

#include "app/BatchExport.h"
#include "app/CommandLine.h"
#include "app/PlotOptions.h"

namespace
{

// These names serve the option table, the family and the lookups in ReadExportRequest alike.
constexpr const char* EXPORT = "export";
constexpr const char* SIZE = "size";
constexpr const char* OVERLAY = "overlay";
constexpr const char* CURVES = "curves";
constexpr const char* SCALE = "scale";

constexpr COptionSpec s_aOptions[] = {
    {EXPORT, 0, "OUT",
     "Writes OUT from FILE.ZRV without a window, in the format of OUT's extension: .csv, "
     ".png, .svg or .pdf."},
    {SIZE, 0, "WIDTHxHEIGHT", "Size of a PNG or SVG in pixels (default 1600x1000)."},
    {OVERLAY, 0, "OTHER.ZRV",
     "Draws another test as an overlay, named in the legend by its file name; up to 7 times."},
    {CURVES, 0, "lift,drag,cd,ld", "The curves shown (default lift,drag)."},
    {SCALE, 0, "wind=N,force=N,cd=N,ld=N",
     "Scale indexes of the axes, as in the Axis dialog (default: the smallest range that "
     "holds the data)."},
    {PLOT_OPTION, 0, "Y:X",
     "Plots Y against X for the test and its overlays instead of the graph; each one of wind, "
     "v2, lift, drag, cd, l_d, q, cl, cd_si, re. A CSV holds run,x,y."},
    {LOG_OPTION, 0, "x|y|xy", "Logarithmic axes of --plot; points not positive are left out."},
};

} // namespace

std::span<const COptionSpec> ExportOptions()
{
    return s_aOptions;
}

COptionFamily ExportFamily()
{
    return {{EXPORT}, {SIZE, OVERLAY, CURVES, SCALE, PLOT_OPTION, LOG_OPTION}, true, {OVERLAY}};
}

std::string ReadExportRequest(const CParsedCommandLine& parsed, CExportRequest& request)
{
    // Refuses "--export out.png" with no test file, and also two test files.
    if (parsed.m_astrPositional.size() != 1)
        return "--export: needs one test file: --export OUT FILE.ZRV";
    request.m_strOut = parsed.Value(EXPORT);
    request.m_strTest = parsed.m_astrPositional.front();
    request.m_astrOverlays = parsed.Values(OVERLAY);
    // The run and its overlays fill the graph's MAX_OVERLAYS.
    if (request.m_astrOverlays.size() > size_t(MAX_ADDED_OVERLAYS))
        return "--overlay is given more than " + std::to_string(MAX_ADDED_OVERLAYS) + " times";
    // Binds a parser to this request, making the one-argument reader ReadOptionValue takes; the
    // parser writes into request itself.
    const auto fnInto = [&request](std::string (*pfnParse)(const std::string&, CExportRequest&)) {
        return [&request, pfnParse](const std::string& strValue) {
            return pfnParse(strValue, request);
        };
    };
    // Size, curves and scales are read in this order; the first refusal is returned and later
    // options stay unread.
    for (auto [pszName, pfnParse] : {std::pair{SIZE, &ParseSize}, std::pair{CURVES, &ParseCurves},
                                      std::pair{SCALE, &ParseScales}})
        if (std::string strError = ReadOptionValue(parsed, pszName, fnInto(pfnParse));
            !strError.empty())
            return strError;
    // The plot options are read last, and their result is this call's result.
    return ReadPlotOptions(parsed, request);
}
