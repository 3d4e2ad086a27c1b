/*
 * Implements the Check Balance dialog. OnInitDialog shows the force unit, the kept record and the
 * current step, and the Read and Next buttons arrive through OnCommand. OnRead converts the typed
 * load to pounds and passes it to m_fnRead, and OnNextAxis calls m_fnNextAxis; both then call
 * ShowCheck, which rebuilds the step text, the list of points from PointsText, and the visibility
 * of the Next button. The dialog only reads m_pCheck; the owner changes the check and calls
 * ShowCheck again. DoDataExchange carries only the Apply box.
 */
#include "dialogs/BalanceDlg.h"

#include "base/FixedFormat.h"
#include "base/Units.h"

namespace
{
constexpr unsigned EDIT = CTL_AUTOHSCROLL | CTL_TABSTOP;
// Forces are shown with four decimals, so 1.5 lbs prints as 1.5000.
constexpr int FORCE_DECIMALS = 4;

// Read is the default button: Enter after a load reads it rather than ending the check.
CDlgTemplate MakeTemplate()
{
    CDlgTemplate dlgTemplate{IDD_BALANCE, "Check Balance", "MS Sans Serif", 8, 0, 0, 260, 200, {}};
    auto& aControls = dlgTemplate.m_aControls;
    aControls.push_back({IDC_BALANCE_STEP, EControlKind::Static, "", 7, 7, 246, 16, 0, {}});
    aControls.push_back(
        {IDC_STATIC, EControlKind::Static, "Known load", 7, 29, 50, 8, CTL_RIGHT, {}});
    aControls.push_back({IDC_BALANCE_LOAD, EControlKind::Edit, "", 61, 27, 50, 12, EDIT, {}});
    aControls.push_back(
        {IDC_BALANCE_LOAD_UNIT, EControlKind::Static, "lbs", 115, 29, 20, 8, 0, {}});
    aControls.push_back(
        {IDC_BALANCE_READ, EControlKind::DefPushButton, "&Read", 140, 26, 50, 14, CTL_TABSTOP, {}});
    aControls.push_back({IDC_BALANCE_NEXT,
                         EControlKind::PushButton,
                         "&Next: Drag",
                         196,
                         26,
                         57,
                         14,
                         CTL_TABSTOP,
                         {}});
    aControls.push_back({IDC_BALANCE_POINTS, EControlKind::Static, "", 7, 46, 246, 98, 0, {}});
    aControls.push_back({IDC_BALANCE_LAST, EControlKind::Static, "", 7, 148, 246, 16, 0, {}});
    aControls.push_back({IDC_BALANCE_APPLY,
                         EControlKind::CheckBox,
                         "&Apply the gains to every reading",
                         7,
                         166,
                         170,
                         10,
                         CTL_TABSTOP,
                         {}});
    aControls.push_back(
        {IDOK, EControlKind::PushButton, "OK", 147, 180, 50, 14, CTL_GROUP | CTL_TABSTOP, {}});
    aControls.push_back(
        {IDCANCEL, EControlKind::PushButton, "Cancel", 203, 180, 50, 14, CTL_TABSTOP, {}});
    return dlgTemplate;
}

const char* AxisName(EBalanceAxis eAxis)
{
    return eAxis == EBalanceAxis::Lift ? "Lift" : "Drag";
}
} // namespace

const CDlgTemplate& BalanceDlgTemplate()
{
    // Built on the first call and shared by every instance of the dialog.
    static const CDlgTemplate dlgTemplate = MakeTemplate();
    return dlgTemplate;
}

CBalanceDlg::CBalanceDlg() : CDialog(BalanceDlgTemplate()) {}

bool CBalanceDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // UnitNames gives "lbs" for English and "kg" for metric.
    SetDlgItemText(IDC_BALANCE_LOAD_UNIT, UnitNames(m_nUnits).m_pszForce);
    SetDlgItemText(IDC_BALANCE_LAST, BalanceRecordText(m_record));
    ShowCheck();
    // m_pControls may be null; in that case the focus is left unset.
    if (m_pControls != nullptr)
        m_pControls->SetFocus(IDC_BALANCE_LOAD);
    // Returns false after explicitly placing the focus on the load edit above, whereas the other
    // dialogs here return true.
    return false;
}

void CBalanceDlg::OnCommand(int nId)
{
    if (nId == IDC_BALANCE_READ)
        OnRead();
    else if (nId == IDC_BALANCE_NEXT)
        OnNextAxis();
    else
        CDialog::OnCommand(nId);
}

void CBalanceDlg::DoDataExchange(CDataExchange* pDX)
{
    // DDX_Check works on an int, so the bool goes through nApply. On a load, the flag sets the
    // box; on a save, the box's state becomes m_bApplied.
    int nApply = m_record.m_bApplied ? 1 : 0;
    DDX_Check(pDX, IDC_BALANCE_APPLY, nApply);
    m_record.m_bApplied = nApply != 0;
}

void CBalanceDlg::ShowCheck()
{
    // m_pCheck must be set before the dialog is shown, because this method, OnRead, OnNextAxis and
    // PointsText all dereference it without a null test.
    const EBalanceAxis eAxis = m_pCheck->Axis();
    const std::string strAxis = eAxis == EBalanceAxis::Lift ? "lift" : "drag";
    if (m_pCheck->IsCollecting())
        SetDlgItemText(IDC_BALANCE_STEP,
                       "Reading the " + strAxis + " for 3 s: keep the load still.");
    else
        SetDlgItemText(IDC_BALANCE_STEP, std::string(AxisName(eAxis)) +
                                             ": hang a known load on the " + strAxis +
                                             ", enter it and press Read.");
    SetDlgItemText(IDC_BALANCE_POINTS, PointsText());
    // Drag is the last axis: there is no next one to offer.
    ShowDlgItem(IDC_BALANCE_NEXT, eAxis == EBalanceAxis::Lift);
}

void CBalanceDlg::OnRead()
{
    // While a load is being read, Read does nothing, so a second press cannot start another
    // reading.
    if (m_pCheck->IsCollecting())
        return;
    double dLoad = 0.0;
    CDataExchange dx(this, true);
    DDX_Text(&dx, IDC_BALANCE_LOAD, dLoad);
    // If the edit does not hold a number, the exchange fails and no reading starts.
    if (dx.m_bFailed)
        return;
    // Only zero is refused; negative loads are passed on.
    if (dLoad == 0.0)
    {
        AfxMessageBox("Enter the known load: a number other than zero.", MB_ICONEXCLAMATION);
        return;
    }
    // The load is typed in the display force unit, and dividing by PoundsInUnits converts it to
    // pounds; for example, 2 kg / 0.453592 = 4.4092 lb. m_fnRead must be set before Read is
    // pressed.
    m_fnRead(dLoad / PoundsInUnits(m_nUnits));
    ShowCheck();
}

void CBalanceDlg::OnNextAxis()
{
    // Ignored while a load is being read, and also once on drag, the last axis, so m_fnNextAxis is
    // called only while on lift.
    if (m_pCheck->IsCollecting() || m_pCheck->Axis() == EBalanceAxis::Drag)
        return;
    m_fnNextAxis();
    ShowCheck();
    if (m_pControls != nullptr)
        m_pControls->SetFocus(IDC_BALANCE_LOAD);
}

std::string CBalanceDlg::PointsText() const
{
    // Pounds are scaled for display by 1 for English and 0.453592 for metric; for example, 10 lb
    // shows as 4.5359 kg.
    const double dFactor = PoundsInUnits(m_nUnits);
    // With bPlus set, residuals of zero or above get a '+', so they line up with negative ones.
    auto Force = [dFactor](double dPounds, bool bPlus = false) {
        return FormatFixed(dPounds * dFactor, 0, FORCE_DECIMALS, bPlus);
    };
    std::string strText;
    for (EBalanceAxis eAxis : {EBalanceAxis::Lift, EBalanceAxis::Drag})
    {
        const std::span<const CLoadPoint> aPoints = m_pCheck->Points(eAxis);
        strText += std::string(AxisName(eAxis)) + " (" + UnitNames(m_nUnits).m_pszForce + "):";
        if (aPoints.empty())
        {
            strText += " no load read\n";
            continue;
        }
        strText += "\n";
        // The fit is computed once per axis. Its residuals are read by the point's index and are
        // shown only when the fit is valid.
        const CGainFit fit = m_pCheck->Fit(eAxis);
        for (size_t i = 0; i < aPoints.size(); ++i)
        {
            strText +=
                "   load " + Force(aPoints[i].m_dLoad) + ", read " + Force(aPoints[i].m_dReading);
            if (fit.IsValid())
                strText += ", residual " + Force(fit.m_adResiduals[i], true);
            strText += "\n";
        }
        // When the fit is not valid, its m_strProblem is shown in place of the gain.
        if (fit.IsValid())
            strText += "   gain " + GainText(fit.m_dGain, fit.m_dHalfWidth) + " (95 %)\n";
        else
            strText += "   " + fit.m_strProblem + "\n";
    }
    return strText;
}
