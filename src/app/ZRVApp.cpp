#include "app/ZRVApp.h"

#include "base/Settings.h"
#include "dialogs/ComCfg.h"
#include "view/CZRVView.h"
#include "link/CommLink.h"
#include "link/ports/PortAdvice.h"
#include "platform/Platform.h"
#include "platform/UserInterface.h"

CZRVApp theApp;

namespace
{
constexpr const char* NOT_FOUND_TEXT =
    "Zorvantellique not found!\nBe sure it is plugged in and powered up.";
} // namespace

void CZRVApp::ReadSettings()
{
    m_nUnits = GetProfileInt(SETTINGS_SECTION, SETTING_UNITS, DEFAULT_UNITS);
    // Both speeds are unsigned in the profile; "Absolute Max Speed", when present, overrides.
    unsigned nMaxSpeed =
        static_cast<unsigned>(GetProfileInt(SETTINGS_SECTION, SETTING_MAX_SPEED, DEFAULT_MAX_SPEED));
    nMaxSpeed = static_cast<unsigned>(
        GetProfileInt(SETTINGS_SECTION, SETTING_ABSOLUTE_MAX_SPEED, static_cast<int>(nMaxSpeed)));
    m_dMaxSpeed = nMaxSpeed;
    const int nCdArea = GetProfileInt(SETTINGS_SECTION, SETTING_CD_AREA, 0);
    m_dCdArea = nCdArea > 0 ? nCdArea / CD_AREA_SETTING_PER_SQIN : 1.0;
}

bool CZRVApp::InitInstance()
{
    ReadSettings();
    auto pView = std::make_unique<CZRVView>(m_nUnits, m_dMaxSpeed, m_dCdArea);
    CZRVView* pShown = pView.get();
    m_pView = g_platform.m_pUi->CreateMainWindow(std::move(pView)) ? pShown : nullptr;
    if (m_pView != nullptr)
        m_pView->LoadBalanceGains();
    WatchForInstrumentLoss();
    FindInstrument();
    // The window was drawn before the instrument was known; the decimals of its force labels
    // follow the model. Drawn again now, before anything else is said in the status line.
    if (m_pView != nullptr)
        m_pView->OnPaint();
    if (!m_bEnding)
        ShowSplash();
    return true;
}

void CZRVApp::ExitInstance()
{
    m_pSplash.reset();
    // Whatever way the loop ended, a wind still commanded is stopped before the port goes.
    if (m_pView != nullptr)
        m_pView->StopWindOnLettingGo();
    m_pView = nullptr;
    theCommLink.m_hComm.reset();
}

void CZRVApp::InitHeadless(int nUnits)
{
    ReadSettings();
    if (nUnits >= 0)
        m_nUnits = nUnits;
}

bool CZRVApp::FindHeadlessInstrument()
{
    WatchForInstrumentLoss();
    FindInstrument();
    return theCommLink.m_bAlive != 0;
}

void CZRVApp::FindInstrument()
{
    int nPort = GetProfileInt(SETTINGS_SECTION, SETTING_COM_PORT, 0);
    for (;;)
    {
        theCommLink.m_bAlive = 0;
        // The program is ending (a signal came while a box below was open): no instrument is
        // looked for.
        if (m_bEnding)
            return;
        if (nPort == 0)
            nPort = theCommLink.ScanPorts();
        if (nPort != 0)
        {
            theCommLink.m_nPort = nPort;
            if (theCommLink.OpenPort() == 0)
                nPort = theCommLink.ScanPorts();
            if (theCommLink.Identify() == 1)
            {
                theCommLink.m_bAlive = 1;
                WriteProfileInt(SETTINGS_SECTION, SETTING_COM_PORT, nPort);
            }
            else
            {
                // The port found by this scan is used for the run but not remembered.
                nPort = theCommLink.ScanPorts();
            }
            if (nPort != 0)
                return;
        }
        theCommLink.m_nPort = 1;
        // A signal that closed the box is no answer: the next pass ends discovery.
        if (AfxMessageBox(WithPortAdvice(NOT_FOUND_TEXT, theCommLink.m_aPortFaults),
                          MB_RETRYCANCEL | MB_ICONEXCLAMATION) == IDRETRY ||
            m_bEnding)
            continue;
        CComCfg dlg;
        dlg.m_strPort = "COM1";
        if (dlg.DoModal() != IDOK)
        {
            theCommLink.m_bAlive = 0;
            if (!m_bEnding)
                AfxMessageBox("Communications Disabled!", MB_OK);
            return;
        }
        // A text that yields no number leaves the port as it was.
        PortNumberOfText(dlg.m_strPort, nPort);
        WriteProfileInt(SETTINGS_SECTION, SETTING_COM_PORT, nPort);
    }
}
