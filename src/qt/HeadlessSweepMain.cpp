#include "qt/HeadlessSweepMain.h"

#include "app/CommandLine.h"
#include "app/ExitSafeguard.h"
#include "app/HeadlessSweep.h"
#include "app/SweepOptions.h"
#include "app/HeadlessUi.h"
#include "app/ZRVApp.h"
#include "view/CZRVView.h"
#include "platform/Platform.h"
#include "qt/QtClock.h"
#include "qt/QtProfile.h"
#include "qt/QtSerialLayer.h"
#include "qt/QtSignalWatcher.h"
#include "model/WindSpeed.h"

#include <QCoreApplication>
#include <QTimer>

int RunSweepMode(const CParsedCommandLine& parsed)
{
    CSweepJob job;
    if (const std::string strError = ReadSweepJob(parsed, job); !strError.empty())
    {
        ReportLine(strError);
        return SWEEP_EXIT_FAILED;
    }

    // From here on an interrupt ends the sweep the orderly way: the wind stopped, the points
    // so far written. The watcher hands it to the event loop, between two ticks, never in the
    // middle of an exchange.
    CQtSignalWatcher watcher;
    CQtProfile profile;
    CQtSerialLayer serial;
    CHeadlessUserInterface ui(stderr);
    CQtClock clock;
    g_platform = {&profile, &serial, &ui, &clock};
    theApp.InitHeadless(job.m_nUnits);

    CHeadlessViewWindow wnd;
    CZRVView view(theApp.m_nUnits, theApp.m_dMaxSpeed, theApp.m_dCdArea);
    view.m_pWnd = &wnd;
    view.OnInitialUpdate();
    view.LoadBalanceGains();
    theApp.m_pView = &view;
    CExitInstanceScope exitInstance; // what theApp holds goes before the desktop does
    CHeadlessSweep sweep(view, job);
    sweep.m_fnReport = ReportLine;
    // A job that cannot be done is refused before the instrument is touched.
    if (!sweep.Check())
        return sweep.ExitCode();
    theApp.FindHeadlessInstrument();
    sweep.Begin();
    if (sweep.IsDone())
        return sweep.End();

    // The sweep's steps follow the sampling at every tick of the view's driver, which keeps the
    // window's timer running until the sweep is done.
    const int nSweepTick = view.Ticks().Add([&](uint32_t) {
        sweep.AfterTick(view.IsSampling());
        if (sweep.IsDone())
        {
            view.Ticks().Stop(nSweepTick);
            QCoreApplication::exit(sweep.ExitCode());
        }
    });
    view.Ticks().Start(nSweepTick);
    // The headless window's timer: the view's tick while the driver keeps it running.
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (wnd.IsTimerRunning(SAMPLE_TIMER_ID))
            view.OnTimer(SAMPLE_TIMER_ID);
    });
    // The wind may still be coming down; the ticks above watch it and end the program.
    watcher.m_fnSignal = [&](int nSignal) { sweep.Interrupt(nSignal); };
    timer.start(SAMPLE_PERIOD_MS);
    StopWindAtProcessExit();
    QCoreApplication::exec();
    return sweep.End();
}
