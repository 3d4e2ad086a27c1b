/*
 * Decides how the program ends after a close, a signal or the end of the session, keeping state
 * between calls. Every way out goes through Leave, which marks the app as ending, records the code
 * and, when there is a view, starts stopping the wind. The caller then calls Tick until the wait
 * is over. Signals and session ends bring the recovery copy up to date first, and a close asks
 * about saving unless the session is ending.
 */
#include "app/ProgramExit.h"

#include "app/ZRVApp.h"
#include "view/RecoveryCopy.h"
#include "view/CZRVView.h"

#include <csignal>

namespace
{
constexpr int SIGNAL_EXIT_BASE = 128;

void FlushRecoveryCopy(const CZRVView* pView)
{
    if (pView != nullptr && g_pRecoveryCopy != nullptr)
        g_pRecoveryCopy->Flush(*pView);
}
} // namespace

std::span<const int> EndingSignals()
{
    static constexpr int s_anSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
    return s_anSignals;
}

std::span<const int> IgnoredSignals()
{
    static constexpr int s_anSignals[] = {SIGPIPE};
    return s_anSignals;
}

EExitStep CProgramExit::Leave(CZRVView* pView, uint32_t dwNow, int nCode)
{
    theApp.m_bEnding = true;
    m_nExitCode = nCode;
    m_pView = pView;
    // The program waits only when there is a view and the shutdown has begun. Otherwise m_bLeaving
    // is set, and every later close exits at once.
    m_bWaiting = pView != nullptr && m_shutdown.Begin(*pView, dwNow);
    m_bLeaving = !m_bWaiting;
    return m_bWaiting ? EExitStep::Wait : EExitStep::Exit;
}

EExitStep CProgramExit::OnClose(CZRVView* pView, uint32_t dwNow)
{
    // Order matters: a wait in progress holds every close, an exit already decided goes through,
    // and only then is the user asked.
    if (m_bWaiting)
        return EExitStep::Stay;
    if (m_bLeaving)
        return EExitStep::Exit;
    if (!m_bSessionEnding && pView != nullptr && !pView->SaveBeforeDiscard())
        return EExitStep::Stay;
    return Leave(pView, dwNow, 0);
}

EExitStep CProgramExit::OnSignal(int nSignal, CZRVView* pView, uint32_t dwNow)
{
    if (m_bWaiting)
    {
        // During the wait, only SIGINT and SIGTERM end it early, each with its own code; SIGHUP
        // and SIGQUIT are held until the wind is at rest.
        if (nSignal != SIGINT && nSignal != SIGTERM)
            return EExitStep::Stay;
        m_nExitCode = SIGNAL_EXIT_BASE + nSignal;
        return EExitStep::Exit;
    }
    FlushRecoveryCopy(pView);
    return Leave(pView, dwNow, SIGNAL_EXIT_BASE + nSignal);
}

EExitStep CProgramExit::OnSessionEnd(CZRVView* pView, uint32_t dwNow)
{
    if (m_bWaiting)
        return EExitStep::Stay;
    FlushRecoveryCopy(pView);
    return Leave(pView, dwNow, 0);
}

void CProgramExit::OnSessionEnding(const CZRVView* pView)
{
    m_bSessionEnding = true;
    FlushRecoveryCopy(pView);
}
