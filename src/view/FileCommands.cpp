/*
 * Binds the file and overlay menu commands to view handlers and carries out saving and opening a
 * test file. Saving asks for a path and writes through SaveReplacing. Only when the write succeeds
 * does it mark the test kept and drop its recovery copy. Opening first offers to save the current
 * test, then reads the chosen file and resets the axis scales. On a good read it renames the run,
 * clears the tick log and widens the axes, and it repaints either way.
 */
#include "base/CommandIds.h"
#include "view/RecoveryCopy.h"
#include "model/SafeSave.h"
#include "model/TestFileReader.h"
#include "model/TestFileWriter.h"
#include "view/CZRVView.h"
#include "view/ViewCommands.h"
#include "platform/UserInterface.h"

#include <fstream>

namespace
{

constexpr const char* TEST_FILE_FILTER = "ZRV Files (*.ZRV) |*.ZRV| All Files (*.*) |*.*||";
constexpr const char* TEST_FILE_EXT = "ZRV";
constexpr const char* TEST_FILE_PATTERN = "*.ZRV";

std::string SaveFailureText(const std::string& strPath, ESaveResult eResult)
{
    if (eResult == ESaveResult::ReadOnly)
        return "The test was not saved: " + strPath + " is read-only.";
    return "The test was not saved: " + strPath +
           " could not be written. A file already there is unchanged.";
}

std::string OpenFailureText(const std::string& strPath, EReadResult eResult)
{
    if (eResult == EReadResult::Unreadable)
        return "The file was not opened: " + strPath + " cannot be read.";
    return "The file was not opened: " + strPath + " is not a test file.";
}

} // namespace

std::span<const CViewCommand> FileCommands()
{
    static const CViewCommand aCommands[] = {
        {ID_FILE_SAVE, &CZRVView::OnFileSave},           {ID_FILE_OPEN, &CZRVView::OnFileOpen},
        {ID_FILE_EXPORT, &CZRVView::OnFileExport},       {ID_OVERLAY_SET, &CZRVView::OnSetOverlay},
        {ID_OVERLAY_CLEAR, &CZRVView::OnClearOverlay},   {ID_OVERLAY_ADD, &CZRVView::OnAddOverlay},
        {ID_ENTER_COMMENTS, &CZRVView::OnEnterComments},
    };
    return aCommands;
}

void CZRVView::OnFileSave()
{
    SaveTest();
}

bool CZRVView::SaveTest()
{
    std::string strPath;
    if (g_platform.m_pUi->FileDialog(false, TEST_FILE_EXT, TEST_FILE_PATTERN,
                                     OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, TEST_FILE_FILTER,
                                     strPath) != IDOK)
        return false;
    // Any result but Saved is reported with the path, and ReadOnly gets its own wording.
    ESaveResult eResult = SaveReplacing(strPath, FormatTestFile(*this));
    if (eResult != ESaveResult::Saved)
    {
        AfxMessageBox(SaveFailureText(strPath, eResult), MB_ICONEXCLAMATION);
        return false;
    }
    // Reached only after a successful write; a cancel or a failure returns false before the test
    // is marked kept.
    MarkKept();
    if (g_pRecoveryCopy != nullptr)
        g_pRecoveryCopy->Remove(*this);
    return true;
}

void CZRVView::OnFileOpen()
{
    // A false from SaveBeforeDiscard abandons the open before the file dialog is shown.
    if (!SaveBeforeDiscard())
        return;
    std::string strPath;
    if (AskTestFileToOpen(strPath) && OpenTestFile(strPath))
        MarkKept();
}

bool CZRVView::AskTestFileToOpen(std::string& strPath)
{
    return g_platform.m_pUi->FileDialog(true, TEST_FILE_EXT, TEST_FILE_PATTERN, 0, TEST_FILE_FILTER,
                                        strPath) == IDOK;
}

bool CZRVView::OpenTestFile(const std::string& strPath)
{
    std::ifstream file(strPath, std::ios::binary);
    // A file that cannot be opened counts as Unreadable without reaching LoadTestFile.
    EReadResult eResult = file ? LoadTestFile(file) : EReadResult::Unreadable;
    file.close();
    // Bumped before the result is checked, so even a failed read counts as a change of the run; a
    // good read bumps it once more below.
    ++m_nRunRevision;
    if (eResult != EReadResult::Read)
        AfxMessageBox(OpenFailureText(strPath, eResult), MB_ICONEXCLAMATION);

    // The tick steps of each scale index depend on the units mode the file may have changed.
    SetWindScale(m_axWind.m_nScale);
    SetForceScale(m_axForce.m_nScale);
    SetCdScale(m_axCd.m_nScale);
    SetLDScale(m_axLD.m_nScale);
    // The test opened is shown whole, with the overlay: the axes widen as far as it needs, and
    // a range the user chose wider stays.
    if (eResult == EReadResult::Read)
    {
        // Another run: whatever follows the run (the analysis panel) takes it up.
        ++m_nRunRevision;
        m_overlays.m_strRunName = FileNameOf(strPath);
        // The ticks logged belong to the run the file replaced.
        m_tickLog.Clear();
        WidenToHoldCurves();
    }
    // Repainted whatever the result, through a device context of the window's client area.
    std::unique_ptr<CDC> pDC = m_pWnd->GetClientDC();
    Repaint(pDC.get());
    return eResult == EReadResult::Read;
}
