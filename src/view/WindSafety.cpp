// The wind this program did not command: found running when it takes hold of the instrument,
// or of unknown state once the user has given up on the link; and the wind it did command
// when it lets go of the instrument past its orderly end.
#include "view/CZRVView.h"
#include "link/CommLink.h"
#include "model/WindSpeed.h"

namespace
{
constexpr const char* LEFT_RUNNING_TEXT =
    "The wind was running when the program started; it has been stopped.";
constexpr const char* LINK_LOST_TEXT = "Communications lost: the wind's state is unknown";
} // namespace

bool CZRVView::StopWindLeftRunning()
{
    theCommLink.CheckStatus();
    if (theCommLink.m_bAlive == 0 || theCommLink.m_bRunning == 0)
        return false;
    OnStopWind();
    m_strAtRestText = LEFT_RUNNING_TEXT;
    return true;
}

void CZRVView::OnLinkGivenUp()
{
    EndSteadyMeasurements();
    StopSampling();
    // A line that still carries bytes one way may yet stop the fan. Nothing retries, so no
    // box comes; without a port the exchanges do nothing and only the speeds go back to rest.
    theCommLink.BeginLastAttempt();
    EndMotion(0);
    theCommLink.EndLastAttempt();
    // What the instrument last reported no longer holds, and nothing watches the wind now.
    theCommLink.m_bRunning = 0;
    theCommLink.m_bReturnToZero = 0;
    m_strAtRestText.clear();
    SetStatusText(LINK_LOST_TEXT);
}

void CZRVView::StopWindOnLettingGo()
{
    // Both speeds go to rest with every Stop Wind. The last status is no guide: after a lost
    // link it is stale, and Stop Wind has already been tried.
    if (m_dTargetSpeed <= 0 && m_dRampSpeed <= 0)
        return;
    if (theCommLink.m_bAlive != 0 && theCommLink.ShortenTimeouts())
        SendStopWind(0);
    else if (theCommLink.BeginLastAttempt())
    {
        SendStopWind(0);
        theCommLink.EndLastAttempt();
    }
    theCommLink.m_bReturnToZero = 1;
    m_dTargetSpeed = 0;
    m_dRampSpeed = 0;
}
