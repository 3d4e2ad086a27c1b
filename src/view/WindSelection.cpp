/*
 * Turns a left-button press and release over the plot into a selected wind range, and lists the
 * view's selection commands. The gesture object sorts each release: a drag selects the winds
 * between the press and release x positions, and a click clears the selection. SetSelection is the
 * one path for every change: it stores the range, asks the window to show over the picture and
 * reselects the data rows. SelectionBand turns the stored range back into plot pixels.
 */
#include "view/CZRVView.h"

#include "base/CommandIds.h"

#include "view/PointerWind.h"
#include "view/ViewCommands.h"

#include <algorithm>

namespace
{
constexpr CViewCommand ANALYSIS_COMMANDS[] = {
    {ID_VIEW_CLEAR_SELECTION, &CZRVView::OnClearSelection},
    {ID_VIEW_ANALYSIS, &CZRVView::OnViewAnalysis},
    {ID_VIEW_SHOW_FITS, &CZRVView::OnViewShowFits},
};
} // namespace

std::span<const CViewCommand> AnalysisCommands()
{
    return ANALYSIS_COMMANDS;
}

void CZRVView::OnLButtonDown(CPoint point)
{
    m_gesture.Press(point);
}

void CZRVView::OnLButtonUp(CPoint point)
{
    // Taken before Release is called, because the range runs from this press point to the release
    // point.
    const CPoint ptPress = m_gesture.PressPoint();
    switch (m_gesture.Release(point))
    {
    case CPointerGesture::EEnd::Drag:
        SetSelection(SelectionBetween(ptPress, point));
        break;
    case CPointerGesture::EEnd::Click:
        SetSelection(std::nullopt);
        break;
    case CPointerGesture::EEnd::None:
        break;
    }
}

CWindRange CZRVView::SelectionBetween(CPoint ptFrom, CPoint ptTo) const
{
    // Left of the plot the winds would be negative; the table starts at 0.
    const double dWind0 = std::max(0.0, WindAtPointer(*this, ptFrom.x));
    const double dWind1 = std::max(0.0, WindAtPointer(*this, ptTo.x));
    // Ordered low to high whichever way the drag went: a drag from 30 back to 10 gives 10..30.
    return {std::min(dWind0, dWind1), std::max(dWind0, dWind1)};
}

void CZRVView::OnClearSelection()
{
    SetSelection(std::nullopt);
}

void CZRVView::SetSelection(const std::optional<CWindRange>& selection)
{
    m_selection = selection;
    if (m_pWnd != nullptr)
        m_pWnd->ShowOverPicture();
    SelectDataRows();
}

std::optional<CRect> CZRVView::SelectionBand() const
{
    if (!m_selection)
        return std::nullopt;
    CRect rcBand = PlotPixels(*this);
    rcBand.left = std::max(rcBand.left, PointerXOfWind(*this, m_selection->m_dFrom));
    // The +1 keeps the pixel of the top wind inside the band, since right is exclusive. A range
    // wholly off the plot leaves left >= right, which gives no band.
    rcBand.right = std::min(rcBand.right, PointerXOfWind(*this, m_selection->m_dTo) + 1);
    if (rcBand.left >= rcBand.right)
        return std::nullopt;
    return rcBand;
}
