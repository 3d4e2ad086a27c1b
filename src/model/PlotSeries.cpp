/*
 * Lists the preset axis pairs and builds a whole run's series with one Take over every slot, using
 * a fresh CPlotSeriesSlots. Also writes the series as CSV rows.
 */
#include "model/PlotSeries.h"

#include "model/CsvWriter.h"
#include "model/JsonText.h"
#include "model/PlotSeriesSlots.h"

namespace
{
constexpr CPlotPreset PRESETS[] = {
    {"Drag polar (CL against CD)", {EQuantity::Cl, EQuantity::CdSi, false, false}},
    {"CD against Reynolds number", {EQuantity::CdSi, EQuantity::Re, true, false}},
    {"Drag against V\xB2", {EQuantity::Drag, EQuantity::V2, false, false}},
    {"L/D against CL", {EQuantity::LD, EQuantity::Cl, false, false}},
};
} // namespace

std::span<const CPlotPreset> PlotPresets()
{
    return PRESETS;
}

CPlotSeries BuildPlotSeries(const std::string& strName, const CRunSeries& run,
                            const CPlotAxes& axes, const CAirConditions& air)
{
    CPlotSeries series;
    series.m_strName = strName;
    // The slot map lives only for this call, so the series is built in a single pass.
    CPlotSeriesSlots(axes, air).Take(series, run, EVERY_PLOT_SLOT);
    return series;
}

std::string PlotCsv(std::span<const CPlotSeries> aSeries)
{
    std::string strCsv = CsvRecord({"run", "x", "y"});
    for (const CPlotSeries& series : aSeries)
        for (const CPlotPoint& point : series.m_aPoints)
            strCsv += CsvRecord({series.m_strName, JsonNumber(point.m_dX), JsonNumber(point.m_dY)});
    return strCsv;
}
