#include "model/PlotSeries.h"

#include "model/CsvWriter.h"
#include "model/JsonText.h"

#include <cmath>

namespace
{
constexpr CPlotPreset PRESETS[] = {
    {"Drag polar (CL against CD)", {EQuantity::Cl, EQuantity::CdSi, false, false}},
    {"CD against Reynolds number", {EQuantity::CdSi, EQuantity::Re, true, false}},
    {"Drag against V\xB2", {EQuantity::Drag, EQuantity::V2, false, false}},
    {"L/D against CL", {EQuantity::LD, EQuantity::Cl, false, false}},
};

bool Plottable(double dValue, bool bLog)
{
    return std::isfinite(dValue) && (!bLog || dValue > 0);
}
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
    const CSiAir siAir = SiAirOf(air);
    const int nSlots = static_cast<int>(run.m_adLift.size());
    for (int nSlot = 1; nSlot < nSlots; ++nSlot)
    {
        if (run.m_adLift[static_cast<size_t>(nSlot)] == EMPTY_SLOT)
            continue;
        const double dX = QuantityAt(axes.m_eX, run, nSlot, air, siAir);
        const double dY = QuantityAt(axes.m_eY, run, nSlot, air, siAir);
        if (Plottable(dX, axes.m_bLogX) && Plottable(dY, axes.m_bLogY))
            series.m_aPoints.push_back({dX, dY});
        else
            ++series.m_nDropped;
    }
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
