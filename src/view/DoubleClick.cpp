#include "model/WindSpeed.h"
#include "view/CZRVView.h"
#include "view/PointerWind.h"

void CZRVView::OnLButtonDblClk(CPoint point)
{
    if (BeginSpeedRequest(false))
    {
        // Only the horizontal position matters.
        m_dTargetSpeed = LimitRequestedSpeed(
            DisplaySpeedToMph(WindAtPointer(*this, point.x), m_nUnits), m_dMaxSpeed);
        StartSampling();
    }
    CView::OnLButtonDblClk(point);
}
