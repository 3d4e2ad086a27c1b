/*
 * Builds the sweep settings dialog from six labelled fields that AddField lays out 16 units apart,
 * made once into a static template. On opening, it relabels the speed and length units after
 * m_nUnits. On saving, it moves every field into m_settings, with Settle read either as seconds or
 * as the auto word. It then checks the whole set with CheckSweepSettings and fails the exchange
 * with a message when the set does not make a sweep.
 */
#include "dialogs/SweepDlg.h"

#include "base/Units.h"

#include "platform/Platform.h"

namespace
{
constexpr unsigned EDIT = CTL_AUTOHSCROLL | CTL_TABSTOP;

// One labelled field with its unit: the label right-aligned on the left, the unit after.
void AddField(std::vector<CDlgControl>& aControls, int nY, const char* pszLabel, int nEdit,
              int nUnit, const char* pszUnit)
{
    // The 62-wide label ends at x 67, before the edit at 71. The unit starts at 115, just past the
    // edit's end at 111. The labels sit 2 lower than the 12-high edit so that they line up with
    // its text.
    aControls.push_back(
        {IDC_STATIC, EControlKind::Static, pszLabel, 5, nY + 2, 62, 8, CTL_RIGHT, {}});
    aControls.push_back({nEdit, EControlKind::Edit, "", 71, nY, 40, 12, EDIT, {}});
    aControls.push_back({nUnit, EControlKind::Static, pszUnit, 115, nY + 2, 22, 8, 0, {}});
}

CDlgTemplate MakeTemplate()
{
    CDlgTemplate dlgTemplate{IDD_SWEEP, "Sweep", "MS Sans Serif", 8, 0, 0, 204, 110, {}};
    auto& aControls = dlgTemplate.m_aControls;
    AddField(aControls, 7, "From", IDC_SWEEP_FROM, IDC_SWEEP_FROM_UNIT, "MPH");
    AddField(aControls, 23, "To", IDC_SWEEP_TO, IDC_SWEEP_TO_UNIT, "MPH");
    AddField(aControls, 39, "Step", IDC_SWEEP_STEP, IDC_SWEEP_STEP_UNIT, "MPH");
    // Settle and Average pass IDC_STATIC as their unit id, so OnInitDialog cannot address them and
    // their "s" stays as written.
    AddField(aControls, 55, "Settle", IDC_SWEEP_SETTLE, IDC_STATIC, "s");
    AddField(aControls, 71, "Average", IDC_SWEEP_AVERAGE, IDC_STATIC, "s");
    AddField(aControls, 87, "Reference length", IDC_SWEEP_LENGTH, IDC_SWEEP_LENGTH_UNIT, "in");
    aControls.push_back(
        {IDOK, EControlKind::DefPushButton, "OK", 147, 7, 50, 14, CTL_GROUP | CTL_TABSTOP, {}});
    aControls.push_back(
        {IDCANCEL, EControlKind::PushButton, "Cancel", 147, 25, 50, 14, CTL_TABSTOP, {}});
    return dlgTemplate;
}
} // namespace

const CDlgTemplate& SweepDlgTemplate()
{
    // Built on the first call only; every later dialog shares this one template.
    static const CDlgTemplate dlgTemplate = MakeTemplate();
    return dlgTemplate;
}

CSweepDlg::CSweepDlg() : CDialog(SweepDlgTemplate()) {}

bool CSweepDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const char* pszSpeed = UnitNames(m_nUnits).m_pszSpeed;
    for (int nId : {IDC_SWEEP_FROM_UNIT, IDC_SWEEP_TO_UNIT, IDC_SWEEP_STEP_UNIT})
        SetDlgItemText(nId, pszSpeed);
    // Any nonzero m_nUnits counts as English here, so only 0 gives "cm".
    SetDlgItemText(IDC_SWEEP_LENGTH_UNIT, m_nUnits != 0 ? "in" : "cm");
    return true;
}

void CSweepDlg::ExchangeSettle(CDataExchange* pDX)
{
    // Seconds, or the word that leaves the settle to the readings; any other text gets the
    // message of a field that takes a number.
    if (pDX->m_bSaveAndValidate)
    {
        std::string strSettle;
        DDX_Text(pDX, IDC_SWEEP_SETTLE, strSettle);
        // The text is read before any numeric read, so the auto word is never parsed as a number
        // and never raises a number error.
        m_settings.m_bAutoSettle = IsAutoSettleText(strSettle);
    }
    if (!m_settings.m_bAutoSettle)
    {
        DDX_Text(pDX, IDC_SWEEP_SETTLE, m_settings.m_dSettle);
        return;
    }
    // When loading into the dialog with auto settle, the field shows the word and m_dSettle is
    // left out.
    if (!pDX->m_bSaveAndValidate)
    {
        std::string strAuto = AUTO_SETTLE_TEXT;
        DDX_Text(pDX, IDC_SWEEP_SETTLE, strAuto);
    }
}

void CSweepDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_SWEEP_FROM, m_settings.m_dFrom);
    DDX_Text(pDX, IDC_SWEEP_TO, m_settings.m_dTo);
    DDX_Text(pDX, IDC_SWEEP_STEP, m_settings.m_dStep);
    ExchangeSettle(pDX);
    DDX_Text(pDX, IDC_SWEEP_AVERAGE, m_settings.m_dAverage);
    DDX_Text(pDX, IDC_SWEEP_LENGTH, m_settings.m_dLength);
    // The cross-field checks run only on save and only when every field parsed, so a badly typed
    // number gets its own message first.
    if (!pDX->m_bSaveAndValidate || pDX->m_bFailed)
        return;
    const std::string strProblem =
        CheckSweepSettings(m_settings, m_dMaxSpeed, UnitNames(m_nUnits).m_pszSpeed);
    if (!strProblem.empty())
    {
        AfxMessageBox(strProblem, MB_ICONEXCLAMATION);
        pDX->Fail();
    }
}
