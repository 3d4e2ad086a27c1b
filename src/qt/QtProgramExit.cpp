#include "qt/QtProgramExit.h"

#include "app/ZRVApp.h"
#include "platform/Platform.h"
#include "view/CZRVView.h"

#include <QApplication>
#include <QSessionManager>

CQtProgramExit::CQtProgramExit()
{
    connect(qApp, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager&) { OnSessionEnding(); });
}

bool CQtProgramExit::OnCloseRequest()
{
    const EExitStep eStep = m_exit.OnClose(theApp.m_pView, GetTickCount());
    if (eStep == EExitStep::Exit)
    {
        m_bEnded = true; // the window closes and the loop ends with status 0
        return true;
    }
    Apply(eStep);
    return false;
}

void CQtProgramExit::OnSignal(int nSignal)
{
    Apply(m_exit.OnSignal(nSignal, theApp.m_pView, GetTickCount()));
}

void CQtProgramExit::OnSessionEnding()
{
    m_exit.OnSessionEnding(theApp.m_pView);
}

int CQtProgramExit::Exec()
{
    // Ended during start-up (a signal while one of its boxes was open): the event loop would
    // not know, it forgets an exit asked for before it runs.
    if (m_bEnded)
        return m_exit.ExitCode();
    const int nStatus = QApplication::exec();
    if (m_bEnded)
        return nStatus;
    Apply(m_exit.OnSessionEnd(theApp.m_pView, GetTickCount()));
    if (m_exit.IsWaiting())
        QApplication::exec();
    return m_exit.ExitCode();
}

void CQtProgramExit::Apply(EExitStep eStep)
{
    switch (eStep)
    {
    case EExitStep::Wait:
        StartWaiting();
        break;
    case EExitStep::Exit:
        End();
        break;
    case EExitStep::Stay:
        break;
    }
}

void CQtProgramExit::StartWaiting()
{
    // A wait is only asked for with a view whose wind is being stopped.
    CTickDriver& ticks = theApp.m_pView->Ticks();
    if (m_nWaitTick == 0)
        m_nWaitTick = ticks.Add([this](uint32_t dwNow) { OnTick(dwNow); });
    if (!ticks.IsRunning(m_nWaitTick))
        ticks.Start(m_nWaitTick);
}

void CQtProgramExit::OnTick(uint32_t dwNow)
{
    if (m_exit.Tick(dwNow))
        End();
}

void CQtProgramExit::End()
{
    if (m_nWaitTick != 0 && theApp.m_pView != nullptr)
        theApp.m_pView->Ticks().Stop(m_nWaitTick);
    m_bEnded = true;
    QCoreApplication::exit(m_exit.ExitCode());
}
