/*
 * Implements the COM Port dialog and its port parsing. The dialog offers COM1 to COM9 in a sorted
 * drop-down combo whose text is exchanged with m_strPort. PortNumberOfText turns a text like that
 * into a port number through ParseComNumber.
 */
#include "dialogs/ComCfg.h"

#include "link/ports/ComPortNames.h"

#include <string_view>

const CDlgTemplate& ComCfgTemplate()
{
    static const CDlgTemplate dlgTemplate{
        IDD_COMCFG,
        "COM Port",
        "MS Sans Serif",
        8,
        0,
        0,
        191,
        51,
        {
            {IDC_STATIC, EControlKind::Static, "Port", 3, 28, 29, 7, CTL_RIGHT, {}},
            {IDC_COMPORT,
             EControlKind::ComboDropDown,
             "",
             43,
             25,
             48,
             52,
             CTL_SORT | CTL_VSCROLL | CTL_TABSTOP | CTL_GROUP,
             {"COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7", "COM8", "COM9"}},
            {IDOK, EControlKind::DefPushButton, "OK", 130, 6, 50, 14, CTL_TABSTOP | CTL_GROUP, {}},
            {IDCANCEL, EControlKind::PushButton, "Cancel", 130, 23, 50, 14, CTL_TABSTOP, {}},
        }};
    return dlgTemplate;
}

CComCfg::CComCfg() : CDialog(ComCfgTemplate()) {}

void CComCfg::DoDataExchange(CDataExchange* pDX)
{
    // Exchanges the combo's text, which in a drop-down combo may also be typed rather than picked
    // from the list.
    DDX_CBString(pDX, IDC_COMPORT, m_strPort);
}

// A ParseComNumber result of 0 means no port: the function returns false and leaves nPort
// unchanged. Any other result is stored in nPort and the function returns true.
bool PortNumberOfText(const std::string& strText, int& nPort)
{
    const int nNumber = ParseComNumber(strText);
    if (nNumber == 0)
        return false;
    nPort = nNumber;
    return true;
}
