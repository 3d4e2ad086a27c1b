// The wind this program did not command, found running when it takes hold of the instrument.
#include "graph/CZRVView.h"
#include "link/CommLink.h"

namespace
{
constexpr const char* LEFT_RUNNING_TEXT =
    "The wind was running when the program started; it has been stopped.";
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
