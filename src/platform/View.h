#pragma once

#include "platform/DC.h"
#include "platform/ViewWindow.h"

#include <optional>

// The framework side of a view: the window it is shown in and the messages it receives.
class CView
{
public:
    virtual ~CView() = default;

    // Called once the window exists, before it is first shown, and at every File New.
    virtual void OnInitialUpdate() {}
    // The paint message: the whole client area is drawn again.
    virtual void OnPaint() {}
    virtual void OnDraw(CDC* pDC) = 0;
    // Draws the page for the printer on its context.
    virtual void OnPrint(CDC* /*pDC*/) {}
    virtual void OnTimer(int /*nIdEvent*/) {}
    virtual void OnLButtonDblClk(CPoint /*point*/) {}
    // The pointer moved over the window, in device pixels of the client area.
    virtual void OnMouseMove(CPoint /*point*/) {}
    // The pointer left the window.
    virtual void OnMouseLeave() {}
    // The left button went down or up at a point of the client area.
    virtual void OnLButtonDown(CPoint /*point*/) {}
    virtual void OnLButtonUp(CPoint /*point*/) {}
    // The user selected rows nFirst to nLast of the data table's window (none when nFirst >
    // nLast).
    virtual void OnDataRowsSelected(int /*nFirst*/, int /*nLast*/) {}
    // What the window shows over its picture, in device pixels (right and bottom exclusive):
    // the band of a selected range; none when nothing is selected. It is never drawn into the
    // picture, so the picture's exclusive-or curves stay as they are.
    virtual std::optional<CRect> SelectionBand() const { return std::nullopt; }
    // Draws what else the window shows over its picture, after the band, on a context of the
    // picture's size; as the band, it is never drawn into the picture.
    virtual void DrawOverPicture(CDC* /*pDC*/) const {}

    IViewWindow* m_pWnd = nullptr;
};
