/*
 * Builds what the graph draws and lists for the run and its overlays. ShownRuns puts the run
 * first, with each series in the table's run colour, then appends OverlayRun's result for every
 * overlay IsOverlayShown accepts. OverlayRun gives Set Overlay the darker per-series colours and
 * gives an added overlay its style's single colour and dash. Each legend colour is worked out
 * after the series colours are set. Each series is a span of RUN_SLOTS values over the table's own
 * slot arrays, so no values are copied.
 */
#include "view/ShownRuns.h"

namespace
{
// The colour of the first series switched on, Lift's when none is.
COLORREF LegendColour(const CRunTable& table, const CRunLook& look)
{
    for (int nSeries = 0; nSeries < SERIES_COUNT; ++nSeries)
        if (table.Series(nSeries).m_bShow != 0)
            return look.m_acrSeries[nSeries];
    return look.m_acrSeries[0];
}

// adSlots must point at RUN_SLOTS values; the span does not own them.
std::span<const double> Slots(const double* adSlots)
{
    return {adSlots, size_t(RUN_SLOTS)};
}
} // namespace

CShownRun OverlayRun(const CRunTable& table, int nOverlay)
{
    // The empty look starts with a solid dash, since CDash defaults to {1, 0}.
    CShownRun run{OverlayName(table, nOverlay), nOverlay, {}, {}};
    for (int nSeries = 0; nSeries < SERIES_COUNT; ++nSeries)
        run.m_look.m_acrSeries[nSeries] = table.Series(nSeries).m_crOverlay;
    // Number 0 is Set Overlay's, which keeps its per-series dark colours; added overlays are
    // stored from index 0, hence nOverlay - 1.
    if (nOverlay > 0)
    {
        const COverlayStyle& style =
            ADDED_OVERLAY_STYLES[table.m_overlays.m_aAdded[size_t(nOverlay - 1)].m_nStyle];
        std::fill(std::begin(run.m_look.m_acrSeries), std::end(run.m_look.m_acrSeries), style.m_cr);
        run.m_look.m_dash = style.m_dash;
    }
    // Set after the colours: for an added overlay all four are equal, so its legend is the style
    // colour whichever series is on.
    run.m_look.m_crLegend = LegendColour(table, run.m_look);
    run.m_series = {
        Slots(OverlaySlots(table, nOverlay, 0)), Slots(OverlaySlots(table, nOverlay, 1)),
        Slots(OverlaySlots(table, nOverlay, 2)), Slots(OverlaySlots(table, nOverlay, 3))};
    return run;
}

std::vector<CShownRun> ShownRuns(const CRunTable& table)
{
    std::vector<CShownRun> aRuns;
    const std::string& strRunName = table.m_overlays.m_strRunName;
    // An empty run name falls back to RUN_LEGEND_NAME.
    CShownRun run{strRunName.empty() ? RUN_LEGEND_NAME : strRunName, -1, {}, RunSeriesOf(table)};
    for (int nSeries = 0; nSeries < SERIES_COUNT; ++nSeries)
        run.m_look.m_acrSeries[nSeries] = table.Series(nSeries).m_crRun;
    run.m_look.m_crLegend = LegendColour(table, run.m_look);
    aRuns.push_back(run);
    // The bound is inclusive: 0 is Set Overlay's and 1 .. size are the added ones.
    for (int nOverlay = 0; nOverlay <= int(table.m_overlays.m_aAdded.size()); ++nOverlay)
        if (IsOverlayShown(table, nOverlay))
            aRuns.push_back(OverlayRun(table, nOverlay));
    return aRuns;
}
