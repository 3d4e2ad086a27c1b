#include "view/CZRVView.h"

#include "base/CommandIds.h"
#include "platform/UserInterface.h"

void CZRVView::OnSetOverlay()
{
    std::unique_ptr<CDC> pDC = m_pWnd->GetClientDC();
    MoveRunToOverlay();
    // The overlay is shown whole; a wider axis needs its scale drawn again too.
    if (WidenToHoldCurves())
        Repaint(pDC.get());
    else
        RedrawPlot(pDC.get());
}

void CZRVView::MoveRunToOverlay()
{
    // The whole run moves, slot 0 included: the run is left without its origin anchor, and a
    // second Set copies that empty run over the overlay.
    for (int nSeries = 0; nSeries < SERIES_COUNT; ++nSeries)
    {
        xycurve& curve = Series(nSeries);
        for (int k = 0; k < RUN_SLOTS; ++k)
        {
            curve.m_adOverlay[k] = curve.m_adRun[k];
            curve.m_adRun[k] = EMPTY_SLOT;
        }
    }
    ++m_nRunRevision;
    // The overlay is the run as it was, under its name, and shown.
    COverlayRuns& overlays = m_overlays;
    overlays.m_strFirstName =
        overlays.m_strRunName.empty() ? OVERLAY_LEGEND_NAME : overlays.m_strRunName;
    overlays.m_strRunName.clear();
    overlays.m_bFirstShown = true;
    ++overlays.m_nRevision;
}

void CZRVView::OnClearOverlay()
{
    std::unique_ptr<CDC> pDC = m_pWnd->GetClientDC();
    ClearOverlays();
    ++m_nRunRevision;
    RedrawPlot(pDC.get());
}

void CZRVView::ClearOverlays()
{
    ClearFirstOverlay();
    m_overlays.m_aAdded.clear();
}

void CZRVView::ClearFirstOverlay()
{
    for (int nSeries = 0; nSeries < SERIES_COUNT; ++nSeries)
        Series(nSeries).ClearOverlay();
    m_overlays.m_strFirstName = OVERLAY_LEGEND_NAME;
    m_overlays.m_bFirstShown = true;
    ++m_overlays.m_nRevision;
}

void CZRVView::OnAddOverlay()
{
    if (OverlayCount(*this) >= MAX_OVERLAYS || FreeOverlayStyle(m_overlays) < 0)
    {
        AfxMessageBox("The graph holds " + std::to_string(MAX_OVERLAYS) +
                          " overlays already. Remove one first.",
                      MB_ICONEXCLAMATION);
        return;
    }
    std::string strPath;
    if (AskTestFileToOpen(strPath))
        AddOverlayFile(strPath);
}

bool CZRVView::AddOverlayFile(const std::string& strPath)
{
    const int nStyle = FreeOverlayStyle(m_overlays);
    if (OverlayCount(*this) >= MAX_OVERLAYS || nStyle < 0)
        return false;
    auto pOverlay = std::make_unique<CAddedOverlay>();
    if (const char* pszReason = ReadAddedOverlay(strPath, *this, false, *pOverlay))
    {
        AfxMessageBox("The overlay was not added: " + strPath + ": " + pszReason + ".",
                      MB_ICONEXCLAMATION);
        return false;
    }
    pOverlay->m_nStyle = nStyle;
    m_overlays.m_aAdded.push_back(*pOverlay);
    ++m_overlays.m_nRevision;
    std::unique_ptr<CDC> pDC = m_pWnd->GetClientDC();
    // Shown whole, as an opened test is.
    if (WidenToHoldCurves())
        Repaint(pDC.get());
    else
        RedrawPlot(pDC.get());
    return true;
}

bool CZRVView::OnOverlayItem(int nId)
{
    const bool bShow = nId >= ID_OVERLAY_SHOW_FIRST && nId < ID_OVERLAY_SHOW_FIRST + MAX_OVERLAYS;
    const bool bRemove =
        nId >= ID_OVERLAY_REMOVE_FIRST && nId < ID_OVERLAY_REMOVE_FIRST + MAX_OVERLAYS;
    if (!bShow && !bRemove)
        return false;
    const int nOverlay = nId - (bShow ? ID_OVERLAY_SHOW_FIRST : ID_OVERLAY_REMOVE_FIRST);
    // A menu made before the list changed may name one that is gone.
    if (!HasOverlay(*this, nOverlay))
        return true;
    if (bShow && nOverlay == 0)
        m_overlays.m_bFirstShown = !m_overlays.m_bFirstShown;
    else if (bShow)
        m_overlays.m_aAdded[size_t(nOverlay - 1)].m_bShown ^= true;
    else if (nOverlay == 0)
        ClearFirstOverlay();
    else
        m_overlays.m_aAdded.erase(m_overlays.m_aAdded.begin() + (nOverlay - 1));
    ++m_overlays.m_nRevision;
    std::unique_ptr<CDC> pDC = m_pWnd->GetClientDC();
    RedrawPlot(pDC.get());
    return true;
}
