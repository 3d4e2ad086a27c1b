/*
 * Describes the wind speed dialog as a fixed control template and builds the dialog from it. When
 * the dialog opens, it relabels the speed unit after m_nUnits. The typed speed moves to and from
 * m_strSpeed as text.
 */
#include "dialogs/Gowind.h"

#include "base/Units.h"

const CDlgTemplate& GowindTemplate()
{
    static const CDlgTemplate dlgTemplate{
        IDD_GOWIND,
        "Wind Speed",
        "MS Sans Serif",
        8,
        0,
        0,
        187,
        47,
        {
            {IDC_STATIC, EControlKind::Static, "Enter Speed", 8, 26, 50, 7, CTL_RIGHT, {}},
            {IDC_SPEED, EControlKind::Edit, "", 66, 24, 41, 12, CTL_AUTOHSCROLL | CTL_TABSTOP, {}},
            {IDC_SPEED_UNITS, EControlKind::Static, "MPH", 108, 27, 23, 7, 0, {}},
            {IDOK, EControlKind::DefPushButton, "OK", 130, 6, 50, 14, CTL_TABSTOP, {}},
            {IDCANCEL, EControlKind::PushButton, "Cancel", 130, 23, 50, 14, CTL_TABSTOP, {}},
        }};
    return dlgTemplate;
}

CGowind::CGowind() : CDialog(GowindTemplate()) {}

bool CGowind::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The template's "MPH" is only a starting label; it is overwritten here with the speed name
    // for m_nUnits.
    SetDlgItemText(IDC_SPEED_UNITS, UnitNames(m_nUnits).m_pszSpeed);
    return true;
}

void CGowind::DoDataExchange(CDataExchange* pDX)
{
    // Exchanged as plain text, so no number check happens here and any typed string reaches
    // m_strSpeed.
    DDX_Text(pDX, IDC_SPEED, m_strSpeed);
}
