/*
 * Keeps the Plot window's picture between ticks. Each update gathers what the picture depends on.
 * If that equals what was kept, only the slots that the run-revision span reports as changed are
 * taken again. Otherwise the whole picture and its slots are rebuilt.
 */
#include "view/LivePlot.h"

#include "view/CZRVView.h"

const CPlotPicture& CLivePlot::Update(const CZRVView& view, const CPlotAxes& axes)
{
    const std::vector<CZRVView::CRunToPlot> aRuns = view.RunsToPlot(axes.m_eY);
    CInputs inputs{axes, view.PlotAirConditions(), view.Graph().m_overlays.m_nRevision, {}};
    // The key holds each series' data pointers and the lift series' length, so a series at another
    // address or of another length compares unequal.
    for (const CZRVView::CRunToPlot& run : aRuns)
        inputs.m_aRuns.push_back({run.m_strName,
                                  run.m_cr,
                                  {run.m_run.m_adLift.data(), run.m_run.m_adDrag.data(),
                                   run.m_run.m_adCd.data(), run.m_run.m_adLD.data()},
                                  run.m_run.m_adLift.size()});
    const uint32_t nRunRevision = view.RunRevision();
    // No span is sought when the inputs differ, and a missing span also forces the rebuild.
    const std::optional<CSlotSpan> changed =
        m_inputs == inputs ? view.RunSlotChanges().Between(m_nRunRevision, nRunRevision)
                           : std::nullopt;
    m_nRunRevision = nRunRevision;
    if (changed)
    {
        // Samples change the run alone, which comes first.
        m_aSlots.front().Take(m_picture.m_aLines.front().m_series, aRuns.front().m_run, *changed);
        return m_picture;
    }
    m_picture = {};
    m_picture.m_axes = axes;
    m_picture.m_strXTitle = QuantityTitle(axes.m_eX, inputs.m_air.m_nUnits);
    m_picture.m_strYTitle = QuantityTitle(axes.m_eY, inputs.m_air.m_nUnits);
    m_aSlots.clear();
    for (const CZRVView::CRunToPlot& run : aRuns)
    {
        CPlotLine& line = m_picture.m_aLines.emplace_back();
        line.m_series.m_strName = run.m_strName;
        line.m_cr = run.m_cr;
        m_aSlots.emplace_back(axes, inputs.m_air).Take(line.m_series, run.m_run, EVERY_PLOT_SLOT);
    }
    m_inputs = std::move(inputs);
    return m_picture;
}
