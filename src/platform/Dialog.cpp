/*
 * A dialog runs through the platform host's RunModal. The host calls OnInitDialog, which moves the
 * members into the controls with UpdateData(false); OK moves them back with validation and ends
 * the dialog only if no exchange failed. Each DDX function opens with Begin, which stops every
 * exchange after the first failure or while no controls are attached. Begin also records the
 * control's id, which Fail focuses and which DDV_MaxChars limits, so a DDV call must follow the
 * DDX of its own control.
 */
#include "platform/Dialog.h"

#include "base/NumberText.h"
#include "platform/UserInterface.h"

#include <algorithm>
#include <cctype>
#include <charconv>

void CDataExchange::Fail()
{
    m_bFailed = true;
    // The focus is only moved while a host has attached controls.
    if (m_pDlgWnd->m_pControls != nullptr)
        m_pDlgWnd->m_pControls->SetFocus(m_nIdLastControl);
}

CDialog::CDialog(const CDlgTemplate& dlgTemplate) : m_template(dlgTemplate) {}

int CDialog::DoModal()
{
    // Resetting both lets one dialog object be run again; Cancel stands unless EndDialog records
    // otherwise.
    m_bEnded = false;
    m_nResult = IDCANCEL;
    return g_platform.m_pUi->RunModal(*this);
}

bool CDialog::OnInitDialog()
{
    // The showing direction never calls Fail, so its result is not checked.
    UpdateData(false);
    return true;
}

void CDialog::OnCommand(int nId)
{
    // Any other id does nothing here; a derived dialog overrides OnCommand to handle it.
    if (nId == IDOK)
        OnOK();
    else if (nId == IDCANCEL)
        OnCancel();
}

void CDialog::OnOK()
{
    // On failure the dialog stays open, with the focus Fail put on the control that failed.
    if (UpdateData(true))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

bool CDialog::UpdateData(bool bSaveAndValidate)
{
    // A fresh exchange per pass, so a failure in an earlier pass does not block this one.
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return !dx.m_bFailed;
}

void CDialog::EndDialog(int nResult)
{
    // Only records the end; the host learns of it through IsEnded.
    m_bEnded = true;
    m_nResult = nResult;
}

void CDialog::SetDlgItemText(int nId, const std::string& strText)
{
    // With no controls attached, the call is dropped.
    if (m_pControls != nullptr)
        m_pControls->SetText(nId, strText);
}

void CDialog::ShowDlgItem(int nId, bool bShow)
{
    if (m_pControls != nullptr)
        m_pControls->ShowItem(nId, bShow);
}

std::string CDialog::GetDlgItemText(int nId)
{
    // An empty string when no controls are attached.
    return m_pControls != nullptr ? m_pControls->GetText(nId) : std::string();
}

// The base dialog exchanges nothing; a derived dialog lists its DDX and DDV calls here.
void CDialog::DoDataExchange(CDataExchange*) {}

namespace
{
// True when the exchange should go on with control nId; remembers it for the focus on failure.
IDialogControls* Begin(CDataExchange* pDX, int nId)
{
    if (pDX->m_bFailed || pDX->m_pDlgWnd->m_pControls == nullptr)
        return nullptr;
    // Recorded before the exchange itself, so Fail and a following DDV_MaxChars refer to this
    // control.
    pDX->m_nIdLastControl = nId;
    return pDX->m_pDlgWnd->m_pControls;
}

// The group of radio buttons that starts at nId: nId and the radio buttons that follow it in
// the template up to the next control that starts a group.
std::vector<int> RadioGroup(const CDlgTemplate& dlgTemplate, int nId)
{
    std::vector<int> anIds;
    const auto& aControls = dlgTemplate.m_aControls;
    auto it = std::find_if(aControls.begin(), aControls.end(),
                           [nId](const CDlgControl& ctl) { return ctl.m_nId == nId; });
    // Example: radio A (group), radio B, radio C (group) gives {A, B} from A; an unknown nId or a
    // non-radio control at nId gives an empty group.
    for (; it != aControls.end(); ++it)
    {
        if (it->m_eKind != EControlKind::RadioButton ||
            (!anIds.empty() && (it->m_nStyle & CTL_GROUP) != 0))
            break;
        anIds.push_back(it->m_nId);
    }
    return anIds;
}

const CDlgControl* FindControl(const CDlgTemplate& dlgTemplate, int nId)
{
    for (const CDlgControl& ctl : dlgTemplate.m_aControls)
        if (ctl.m_nId == nId)
            return &ctl;
    return nullptr;
}

bool StartsWithNoCase(const std::string& strItem, const std::string& strPrefix)
{
    // An empty prefix matches every item, so an empty value selects the first entry.
    if (strPrefix.size() > strItem.size())
        return false;
    return std::equal(strPrefix.begin(), strPrefix.end(), strItem.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}
} // namespace

void DDX_Text(CDataExchange* pDX, int nId, std::string& strValue)
{
    IDialogControls* pControls = Begin(pDX, nId);
    if (pControls == nullptr)
        return;
    // Text is passed through unchecked in both directions.
    if (pDX->m_bSaveAndValidate)
        strValue = pControls->GetText(nId);
    else
        pControls->SetText(nId, strValue);
}

void DDX_Text(CDataExchange* pDX, int nId, unsigned& nValue)
{
    IDialogControls* pControls = Begin(pDX, nId);
    if (pControls == nullptr)
        return;
    if (!pDX->m_bSaveAndValidate)
    {
        pControls->SetText(nId, std::to_string(nValue));
        return;
    }
    // A refused text shows the message and fails the pass, so the remaining exchanges of that pass
    // are skipped.
    if (!ParseWhole(pControls->GetText(nId), nValue))
    {
        AfxMessageBox("Enter a positive integer.", MB_ICONEXCLAMATION);
        pDX->Fail();
    }
}

void DDX_Text(CDataExchange* pDX, int nId, double& dValue)
{
    IDialogControls* pControls = Begin(pDX, nId);
    if (pControls == nullptr)
        return;
    if (!pDX->m_bSaveAndValidate)
    {
        // The shortest text that reads back as the same number.
        char achText[32];
        // With no format given, to_chars writes the shortest round-trip form, for example 0.1 as
        // "0.1" and 1e300 as "1e+300"; 32 bytes hold any double this way.
        auto result = std::to_chars(achText, achText + sizeof achText, dValue);
        pControls->SetText(nId, std::string(achText, result.ptr));
        return;
    }
    if (!ParseWhole(pControls->GetText(nId), dValue))
    {
        AfxMessageBox("Enter a number.", MB_ICONEXCLAMATION);
        pDX->Fail();
    }
}

void DDX_CBString(CDataExchange* pDX, int nId, std::string& strValue)
{
    IDialogControls* pControls = Begin(pDX, nId);
    if (pControls == nullptr)
        return;
    if (pDX->m_bSaveAndValidate)
    {
        // The edit field's text is stored as typed, not the index of a list entry.
        strValue = pControls->GetText(nId);
        return;
    }
    // Showing: select the first entry that begins with the text, or else put the text in the
    // edit field.
    if (const CDlgControl* pControl = FindControl(pDX->m_pDlgWnd->GetTemplate(), nId))
    {
        const auto& astrItems = pControl->m_astrItems;
        for (size_t i = 0; i < astrItems.size(); ++i)
        {
            // Example: items "Metric" and "Imperial" with value "imp" select entry 1.
            if (StartsWithNoCase(astrItems[i], strValue))
            {
                pControls->SetCurSel(nId, static_cast<int>(i));
                return;
            }
        }
    }
    // Reached when no entry matches or the template has no control with this id.
    pControls->SetText(nId, strValue);
}

void DDX_Radio(CDataExchange* pDX, int nId, int& nValue)
{
    IDialogControls* pControls = Begin(pDX, nId);
    if (pControls == nullptr)
        return;
    std::vector<int> anGroup = RadioGroup(pDX->m_pDlgWnd->GetTemplate(), nId);
    if (pDX->m_bSaveAndValidate)
    {
        // -1 when no button is checked; if several are checked, the last one wins.
        nValue = -1;
        for (size_t i = 0; i < anGroup.size(); ++i)
            if (pControls->GetCheck(anGroup[i]) != 0)
                nValue = static_cast<int>(i);
        return;
    }
    // A value outside the group, such as -1, leaves every button unchecked.
    for (size_t i = 0; i < anGroup.size(); ++i)
        pControls->SetCheck(anGroup[i], static_cast<int>(i) == nValue ? 1 : 0);
}

void DDX_Check(CDataExchange* pDX, int nId, int& nValue)
{
    IDialogControls* pControls = Begin(pDX, nId);
    if (pControls == nullptr)
        return;
    if (pDX->m_bSaveAndValidate)
        nValue = pControls->GetCheck(nId);
    else
        pControls->SetCheck(nId, nValue);
}

void DDV_MaxChars(CDataExchange* pDX, const std::string& strValue, int nChars)
{
    // The same stop as Begin, but the control id is the one left by the preceding DDX call.
    if (pDX->m_bFailed || pDX->m_pDlgWnd->m_pControls == nullptr)
        return;
    if (!pDX->m_bSaveAndValidate)
    {
        // Only the edit's typing limit is set when showing; the text already in it is left as it
        // is.
        pDX->m_pDlgWnd->m_pControls->SetLimitText(pDX->m_nIdLastControl, nChars);
        return;
    }
    // Counts bytes, which are characters in Windows-1252; with nChars 3, "abcd" fails.
    if (strValue.size() > static_cast<size_t>(nChars))
    {
        AfxMessageBox("Enter no more than " + std::to_string(nChars) + " characters.",
                      MB_ICONEXCLAMATION);
        pDX->Fail();
    }
}
