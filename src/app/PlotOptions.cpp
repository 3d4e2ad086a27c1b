/*
 * Reads --plot Y:X and --log into the request's optional plot axes. ParsePlot and ParseLog each
 * set only their own fields, starting from the axes already present or from default axes, so
 * neither undoes the other. ReadPlotOptions first rejects --log without --plot and rejects
 * graph-only options, then passes --plot and --log in turn to ReadOptionValue.
 */
#include "app/PlotOptions.h"

#include "app/BatchExport.h"
#include "app/CommandLine.h"

#include <string_view>

namespace
{

constexpr const char* GRAPH_ONLY_OPTIONS[] = {"curves", "scale"};

// "wind, v2, ... and re".
std::string QuantityList()
{
    std::string strList;
    const std::span<const CQuantityName> aNames = Quantities();
    // The first id has no separator, the last gets " and ", and the rest get ", ", so three ids
    // read "a, b and c" and a single id stands alone.
    for (size_t i = 0; i < aNames.size(); ++i)
        strList += (i == 0                   ? ""
                    : i + 1 == aNames.size() ? " and "
                                             : ", ") +
                   std::string(aNames[i].m_pszId);
    return strList;
}

} // namespace

std::string ParsePlot(const std::string& strValue, CExportRequest& request)
{
    // The first colon splits Y from X. With no colon, both stay empty and the value fails.
    const size_t nColon = strValue.find(':');
    std::optional<EQuantity> eY, eX;
    if (nColon != std::string::npos)
    {
        eY = QuantityOfId(std::string_view(strValue).substr(0, nColon));
        eX = QuantityOfId(std::string_view(strValue).substr(nColon + 1));
    }
    if (!eY || !eX)
        return "not Y:X, each one of " + QuantityList();
    // Starting from the existing axes keeps any log flags ParseLog has already set.
    CPlotAxes axes = request.m_plot.value_or(CPlotAxes{});
    axes.m_eY = *eY;
    axes.m_eX = *eX;
    request.m_plot = axes;
    return {};
}

std::string ParseLog(const std::string& strValue, CExportRequest& request)
{
    if (strValue != "x" && strValue != "y" && strValue != "xy")
        return "not x, y or xy";
    CPlotAxes axes = request.m_plot.value_or(CPlotAxes{});
    // Each flag is on unless the value names only the other axis: "x" sets X alone, "y" sets Y
    // alone and "xy" sets both.
    axes.m_bLogX = strValue != "y";
    axes.m_bLogY = strValue != "x";
    request.m_plot = axes;
    return {};
}

std::string ReadPlotOptions(const CParsedCommandLine& parsed, CExportRequest& request)
{
    // Without --plot nothing is read, and --log given alone is the one error.
    if (!parsed.IsSet(PLOT_OPTION))
        return parsed.IsSet(LOG_OPTION) ? "--log: only with --plot Y:X" : std::string();
    for (const char* pszName : GRAPH_ONLY_OPTIONS)
        if (parsed.IsSet(pszName))
            return std::string("--") + pszName + ": not with --plot, which draws no graph";
    // --plot is read before --log, and the first error stops the reading.
    for (const auto& option :
         {std::pair{PLOT_OPTION, &ParsePlot}, std::pair{LOG_OPTION, &ParseLog}})
    {
        const auto pfnParse = option.second;
        if (std::string strError =
                ReadOptionValue(parsed, option.first,
                                [&request, pfnParse](const std::string& strValue) {
                                    return pfnParse(strValue, request);
                                });
            !strError.empty())
            return strError;
    }
    return {};
}
