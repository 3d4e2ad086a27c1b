#include "view/CZRVView.h"

#include "base/CommandIds.h"
#include "model/TickLogCsv.h"
#include "view/Export.h"
#include "view/LivePlot.h"
#include "view/ResultWindows.h"
#include "view/SeriesColours.h"
#include "view/ShownRuns.h"
#include "view/ViewCommands.h"

namespace
{

constexpr CViewCommand PLOT_COMMANDS[] = {
    {ID_VIEW_PLOT, &CZRVView::OnViewPlot},
};

constexpr int LIFT_SERIES = 0;
constexpr int DRAG_SERIES = 1;
constexpr int CD_SERIES = 2;
constexpr int LD_SERIES = 3;

// A plot's lines take the colours of the graph's series their Y comes from: lift's for lift
// and CL, Cd's for both drag coefficients, L/D's for L/D, drag's for the rest.
int ColourSeries(EQuantity eY)
{
    switch (eY)
    {
    case EQuantity::Lift:
    case EQuantity::Cl:
        return LIFT_SERIES;
    case EQuantity::Cd:
    case EQuantity::CdSi:
        return CD_SERIES;
    case EQuantity::LD:
        return LD_SERIES;
    default:
        return DRAG_SERIES;
    }
}

} // namespace

std::span<const CViewCommand> PlotCommands()
{
    return PLOT_COMMANDS;
}

void CZRVView::OnViewPlot()
{
    if (g_pResultWindows != nullptr)
        g_pResultWindows->ShowPlot(*this);
}

std::vector<CZRVView::CRunToPlot> CZRVView::RunsToPlot(EQuantity eY) const
{
    // The run and every shown overlay, in the legend's order and in the colour each draws
    // the plotted quantity's series in on the graph.
    const int nColourSeries = ColourSeries(eY);
    std::vector<CRunToPlot> aRuns;
    for (const CShownRun& run : ShownRuns(*this))
        aRuns.push_back({run.m_strName, run.m_series, run.m_look.m_acrSeries[nColourSeries]});
    return aRuns;
}

CAirConditions CZRVView::PlotAirConditions() const
{
    return AirConditionsNow(StoredReferenceLength());
}

CPlotPicture CZRVView::PlotPicture(const CPlotAxes& axes) const
{
    return CLivePlot().Update(*this, axes);
}

std::string CZRVView::PlotBytes(EExportFormat eFormat, const CPlotAxes& axes, int nWidth,
                                int nHeight) const
{
    const CPlotPicture picture = PlotPicture(axes);
    if (eFormat == EExportFormat::Csv)
        return PlotCsv(SeriesOf(picture));
    // The export dialog offers the tick log beside the pictures, here as in File, Export.
    if (eFormat == EExportFormat::TickLog)
        return FormatTickLogCsv(m_tickLog);
    return PictureBytes(eFormat, nWidth, nHeight, [&picture](CDC& dc) { DrawPlot(dc, picture); });
}
