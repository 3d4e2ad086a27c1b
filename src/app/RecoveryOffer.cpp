// At start-up, the recovery copies that programs ended by a crash or a signal left behind are
// offered back, one after the other, newest first; copies of programs still running are not
// touched.
#include "app/ZRVApp.h"
#include "view/RecoveryCopy.h"
#include "model/TestFileReader.h"
#include "model/TickLogCsv.h"
#include "view/CZRVView.h"
#include "model/RecoveryFiles.h"
#include "platform/FileLock.h"
#include "platform/Platform.h"
#include "platform/StateFiles.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace
{
bool Readable(const std::string& strPath)
{
    std::ifstream file(strPath, std::ios::binary);
    auto pProbe = std::make_unique<xygraph>();
    return file && pProbe->LoadTestFile(file) == EReadResult::Read;
}

// A copy that cannot be read is never deleted: it goes beside the next copy under a name of
// its own ("recovery-2026-12-11-154012.ZRV", with a number added while that is taken).
void KeepAside(const std::string& strPath)
{
    const fs::path dir = fs::path(strPath).parent_path();
    const std::string strStem = "recovery-" + FileTimeStamp(strPath);
    fs::path kept = dir / (strStem + ".ZRV");
    std::error_code ec;
    for (int n = 2; fs::exists(kept, ec); ++n)
        kept = dir / (strStem + "-" + std::to_string(n) + ".ZRV");
    fs::rename(strPath, kept, ec);
    if (!ec)
    {
        // Its tick log stays beside it.
        std::error_code ecTicks;
        fs::rename(RecoveryTicksPath(strPath), RecoveryTicksPath(kept.string()), ecTicks);
    }
    if (ec)
        AfxMessageBox("A recovery copy of a test was found but cannot be read: " + strPath +
                          ". It was left where it is.",
                      MB_ICONEXCLAMATION);
    else
        AfxMessageBox("A recovery copy of a test was found but cannot be read. It was kept as " +
                          kept.string() + ".",
                      MB_ICONEXCLAMATION);
}
} // namespace

void CZRVApp::OfferRecovery()
{
    if (m_bRecoveryOffered || g_pRecoveryCopy == nullptr || m_pView == nullptr)
        return;
    m_bRecoveryOffered = true; // the question's own event loop may bring idle time again
    for (const std::string& strPath : RecoveryCandidates(g_pRecoveryCopy->Folder()))
    {
        // Held while the copy is looked at: its owner is alive, or another program starting
        // now has taken it, when the lock cannot be had.
        CFileLock claim(RecoveryLockPath(strPath));
        std::error_code ec;
        if (!claim.IsHeld() || !fs::exists(strPath, ec))
            continue;
        if (!Readable(strPath))
        {
            KeepAside(strPath);
            claim.Release(true);
            continue;
        }
        const std::string strText =
            "A test that was not saved was recovered from " + FileTimeText(strPath) + ". Open it?";
        const int nAnswer = AfxMessageBox(strText, MB_YESNO | MB_ICONQUESTION);
        // A signal that closed the question is no answer: the copy stays for the next start.
        if (m_bEnding)
            return;
        if (nAnswer != IDYES)
        {
            fs::remove(strPath, ec);
            fs::remove(RecoveryTicksPath(strPath), ec);
            claim.Release(true);
            continue;
        }
        // The run becomes this program's: once its own copy holds it, the orphan goes.
        if (m_pView->OpenTestFile(strPath))
        {
            // The rows of a log whose end was cut short are kept up to there.
            std::vector<CTickRow> aTicks;
            ReadTickLogCsv(RecoveryTicksPath(strPath), aTicks);
            m_pView->RestoreTickLog(aTicks);
            m_pView->MarkUnsaved();
            if (g_pRecoveryCopy->Flush(*m_pView))
            {
                fs::remove(strPath, ec);
                fs::remove(RecoveryTicksPath(strPath), ec);
                claim.Release(true);
            }
        }
        // One test at a time: any other copy is offered at the next start.
        return;
    }
}
