#include "view/CZRVView.h"

#include "model/RunAnalysis.h"
#include "model/RunReport.h"
#include "view/ShownRuns.h"

namespace
{
// The first line of the panel's table, where the report names its file.
constexpr const char* PANEL_RUN_NAME = "the run on the graph";
} // namespace

std::string CZRVView::AnalysisText() const
{
    return RunAnalysisText() + OverlaysAnalysisText();
}

CReportRequest CZRVView::AnalysisRequest() const
{
    CReportRequest request;
    request.m_strFile = PANEL_RUN_NAME;
    if (m_selection)
    {
        request.m_dFrom = m_selection->m_dFrom;
        request.m_dTo = m_selection->m_dTo;
    }
    // The run as it is recorded: at the Cd area and air density in use.
    request.m_basis = CurrentBasisOf(*this);
    return request;
}

std::string CZRVView::RunAnalysisText() const
{
    std::string strText;
    const std::string strReason = WriteRunReport(*this, AnalysisRequest(), strText);
    if (!strReason.empty())
        return "No statistics: " + strReason + ".\n";
    return strText;
}

std::string CZRVView::OverlaysAnalysisText() const
{
    // Every shown overlay over the same range, each at the Cd area it was recorded with.
    CReportRequest request = AnalysisRequest();
    std::string strText;
    for (const CShownRun& run : ShownRuns(*this))
    {
        if (run.m_nOverlay < 0)
            continue;
        request.m_strFile = run.m_strName;
        if (run.m_nOverlay > 0)
            request.m_basis->m_dCdArea = m_overlays.m_aAdded[size_t(run.m_nOverlay - 1)].m_dCdArea;
        std::string strOverlay;
        const std::string strWhy = WriteSeriesReport(run.m_series, request, strOverlay);
        strText += "\n" + (strWhy.empty() ? strOverlay
                                          : run.m_strName + ": no statistics: " + strWhy + ".\n");
    }
    return strText;
}

void CZRVView::OnViewAnalysis()
{
    m_bAnalysisShown = !m_bAnalysisShown;
    if (m_pWnd != nullptr)
        m_pWnd->ShowAnalysis(m_bAnalysisShown);
    if (m_bAnalysisShown)
    {
        m_analysed.reset();
        UpdateAnalysis();
        m_ticks.Start(m_nAnalysisTick);
    }
    else
    {
        m_ticks.Stop(m_nAnalysisTick);
        ShowFitCurves();
    }
}

void CZRVView::OnViewShowFits()
{
    m_bFitsShown = !m_bFitsShown;
    ShowFitCurves();
}

std::vector<CFitCurve> CZRVView::FitCurvesNow() const
{
    if (!m_bFitsShown || !m_bAnalysisShown)
        return {};
    // The panel's range and basis: the curves are the panel's fits.
    return FittedCurves(
        AnalyseRun(RunSeriesOf(*this), m_selection.value_or(CWindRange{}), CurrentBasisOf(*this)));
}

void CZRVView::ShowFitCurves()
{
    std::vector<CFitCurve> aFits = FitCurvesNow();
    // Nothing shown before or after: the window has nothing to show again.
    if (aFits.empty() && m_aFitCurves.empty())
        return;
    m_aFitCurves = std::move(aFits);
    if (m_pWnd != nullptr)
        m_pWnd->ShowOverPicture();
}

void CZRVView::DrawOverPicture(CDC* pDC) const
{
    DrawFitCurves(*this, pDC, m_aFitCurves);
}

void CZRVView::UpdateAnalysis()
{
    // Made again only when what it depends on changed: most ticks cost a comparison.
    const CAnalysisInputs inputs{m_nRunRevision, m_overlays.m_nRevision, m_selection,
                                 CurrentBasisOf(*this)};
    if (m_analysed == inputs)
        return;
    // The overlays' part changes with them, the range and the basis; a sample leaves it.
    const bool bOverlaysCurrent =
        m_analysed && m_analysed->m_nOverlayRevision == inputs.m_nOverlayRevision &&
        m_analysed->m_selection == inputs.m_selection && m_analysed->m_basis == inputs.m_basis;
    if (!bOverlaysCurrent)
        m_strOverlaysAnalysis = OverlaysAnalysisText();
    m_analysed = inputs;
    if (m_pWnd != nullptr)
        m_pWnd->SetAnalysisText(RunAnalysisText() + m_strOverlaysAnalysis);
    ShowFitCurves();
}
