#include "model/WindSpeed.h"
#include "view/CZRVView.h"
#include "view/PointerWind.h"

void CZRVView::OnLButtonDblClk(CPoint point)
{
    // Right after a drag the window system's double-click is the press of a new gesture.
    if (!m_gesture.DoubleClick(point))
        return;
    if (BeginSpeedRequest(false))
    {
        // Only the horizontal position matters.
        m_dTargetSpeed = LimitRequestedSpeed(
            DisplaySpeedToMph(WindAtPointer(*this, point.x), m_nUnits), m_dMaxSpeed);
        StartSampling();
    }
    CView::OnLButtonDblClk(point);
}
