#pragma once

#include "base/Settings.h"
#include "platform/UserInterface.h"

#include <cstdint>
#include <memory>

class CZRVView;

// Input messages that shorten or end the splash wait: mouse buttons pressed on a caption or
// border (non-client) or inside a window, and keys pressed (with Alt: system keys).
constexpr unsigned WM_KEYDOWN = 256;
constexpr unsigned WM_SYSKEYDOWN = 260;
constexpr unsigned WM_NCLBUTTONDOWN = 161;
constexpr unsigned WM_NCRBUTTONDOWN = 164;
constexpr unsigned WM_NCMBUTTONDOWN = 167;
constexpr unsigned WM_LBUTTONDOWN = 513;
constexpr unsigned WM_RBUTTONDOWN = 516;
constexpr unsigned WM_MBUTTONDOWN = 519;

// The splash stays this long unless the user shortens it, in milliseconds.
constexpr uint32_t SPLASH_MS = 3000;

// The application object: reads the settings, builds the main window, finds the instrument,
// shows and removes the splash, and takes the commands the test view leaves.
class CZRVApp
{
public:
    // Always true: start-up goes on without an instrument, with communications disabled.
    bool InitInstance();
    // Start-up without a window: the settings (the units replaced by nUnits unless it is
    // negative). The caller sets m_pView to its test view.
    void InitHeadless(int nUnits);
    // Then instrument discovery, once the job is known to be possible. True when an instrument
    // was found.
    bool FindHeadlessInstrument();
    // The desktop is about to go: this object outlives it (it is a global), so what it holds
    // of it (the splash window, the view's address, the open port) goes now, a wind still
    // commanded stopped first. Start-up may have been cut short by a signal; any state will do.
    void ExitInstance();
    // Called while the program has nothing else to do; true asks to be called again.
    bool OnIdle(int nCount);
    // Sees every input message before it is dispatched; never swallows one (returns false).
    bool PreTranslateMessage(unsigned nMessage, bool bToSplash);

    // A menu, toolbar or accelerator command: the test view first, then the application's
    // own. False when neither has a handler (the desktop's own commands, or none at all).
    bool OnCmdMsg(int nId);
    void OnAppAbout();
    void OnHelpContents();
    // A new, empty test in the same view.
    void OnFileNew();
    // Once, after the splash has gone: offers the test a recovery copy holds (src/files).
    void OfferRecovery();

    int m_nUnits = DEFAULT_UNITS;            // 1 English, 0 metric, as read from the settings at start
    double m_dMaxSpeed = DEFAULT_MAX_SPEED;   // mph, as read from the settings at start
    double m_dCdArea = 1.0;                  // sq. in., as read from the settings at start
    CZRVView* m_pView = nullptr; // owned by the main window
    std::unique_ptr<ISplashWindow> m_pSplash;
    uint32_t m_dwSplashStart = 0;
    bool m_bRecoveryOffered = false;
    // The program has decided to end (CProgramExit): a box still open when it did returns no
    // answer to act on, and start-up goes no further.
    bool m_bEnding = false;

private:
    void ReadSettings();
    void FindInstrument();
    void ShowSplash();
    void RemoveSplash();
    // Once the splash has gone: wind a program that ended without stopping it left running
    // (a crash, kill -9) is stopped, and the status line says so.
    void TakeHoldOfTheWind();
    // Has the serial layer report an instrument lost between exchanges (ports opened from now),
    // and the link a link given up, to the test view.
    void WatchForInstrumentLoss();
    void OnInstrumentLost();
};

extern CZRVApp theApp;

// Declared after the desktop's objects, it calls theApp.ExitInstance before they go.
class CExitInstanceScope
{
public:
    CExitInstanceScope() = default;
    ~CExitInstanceScope() { theApp.ExitInstance(); }
    CExitInstanceScope(const CExitInstanceScope&) = delete;
    CExitInstanceScope& operator=(const CExitInstanceScope&) = delete;
};
