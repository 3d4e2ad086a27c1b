/*
 * Gives every per-tick task one shared timer. Each observer gets a number and a running flag. The
 * window timer is set whenever an observer starts and killed when the last running one stops. Tick
 * calls the running observers in the order they were added, then the closing step.
 */
#include "view/TickDriver.h"

#include "model/WindSpeed.h"
#include "platform/ViewWindow.h"

#include <algorithm>

int CTickDriver::Add(FnTick fnTick)
{
    // Numbers start at 1 and only grow, so a removed observer's number is never given again.
    m_aObservers.push_back({m_nNextId, std::move(fnTick), false});
    return m_nNextId++;
}

void CTickDriver::Remove(int nObserver)
{
    // Stopping first lets the timer be killed when this was the last running observer.
    Stop(nObserver);
    std::erase_if(m_aObservers, [&](const CObserver& o) { return o.m_nId == nObserver; });
}

void CTickDriver::Start(int nObserver)
{
    // An unknown number is ignored.
    if (CObserver* pObserver = Find(nObserver))
    {
        pObserver->m_bRunning = true;
        // Set even when already running; with no window yet, only the flag changes.
        if (m_rpWnd != nullptr)
            m_rpWnd->SetTimer(SAMPLE_TIMER_ID, SAMPLE_PERIOD_MS);
    }
}

void CTickDriver::Stop(int nObserver)
{
    CObserver* pObserver = Find(nObserver);
    // Stopping an unknown or already stopped observer leaves the timer alone.
    if (pObserver == nullptr || !pObserver->m_bRunning)
        return;
    pObserver->m_bRunning = false;
    if (!AnyRunning() && m_rpWnd != nullptr)
        m_rpWnd->KillTimer(SAMPLE_TIMER_ID);
}

bool CTickDriver::IsRunning(int nObserver) const
{
    return std::any_of(m_aObservers.begin(), m_aObservers.end(), [&](const CObserver& o) {
        return o.m_nId == nObserver && o.m_bRunning;
    });
}

void CTickDriver::Tick(uint32_t dwNow)
{
    // By number, not by reference: an observer may add or remove others.
    std::vector<int> anIds;
    for (const CObserver& observer : m_aObservers)
        anIds.push_back(observer.m_nId);
    // An observer removed earlier in this tick is not found and is skipped. One added during the
    // tick is not in the list of numbers and waits for the next tick.
    for (int nId : anIds)
        if (CObserver* pObserver = Find(nId); pObserver != nullptr && pObserver->m_bRunning)
        {
            const FnTick fnTick = pObserver->m_fnTick; // it may remove itself
            fnTick(dwNow);
        }
    // Runs even when no observer was running.
    if (m_fnClosing)
        m_fnClosing(dwNow);
}

CTickDriver::CObserver* CTickDriver::Find(int nObserver)
{
    auto it = std::find_if(m_aObservers.begin(), m_aObservers.end(),
                           [&](const CObserver& o) { return o.m_nId == nObserver; });
    return it != m_aObservers.end() ? &*it : nullptr;
}

bool CTickDriver::AnyRunning() const
{
    return std::any_of(m_aObservers.begin(), m_aObservers.end(),
                       [](const CObserver& o) { return o.m_bRunning; });
}
