#pragma once

#include "app/ProgramExit.h"

#include <QObject>

#include <cstdint>

// The desktop side of ending the program: the main window's close, signals and the desktop
// session come here; CProgramExit decides, and this ends the event loop, after the wind's wait
// when there is one: an observer of the view's tick.
class CQtProgramExit : public QObject
{
public:
    // Watches the desktop session's requests to save the program's data.
    CQtProgramExit();

    // The main window asks before it closes; true when it may close now.
    bool OnCloseRequest();
    void OnSignal(int nSignal);
    // The desktop session asks for the program's data: it may be about to end.
    void OnSessionEnding();
    // Runs the event loop and returns the exit status; at once when the program ended before.
    // A loop ended by anyone else (the session manager) still brings the wind to rest before
    // it returns.
    int Exec();

private:
    void Apply(EExitStep eStep);
    void StartWaiting();
    void OnTick(uint32_t dwNow);
    void End();

    CProgramExit m_exit;
    int m_nWaitTick = 0; // the wait's observer of the view's tick; 0 before the first wait
    bool m_bEnded = false;
};
