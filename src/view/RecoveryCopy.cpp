#include "view/RecoveryCopy.h"

#include "model/RecoveryFiles.h"
#include "model/SafeSave.h"
#include "model/TestFileWriter.h"
#include "model/TickLogCsv.h"
#include "platform/BackgroundThread.h"
#include "platform/StateFiles.h"
#include "view/CZRVView.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <utility>

namespace fs = std::filesystem;

CRecoveryCopy* g_pRecoveryCopy = nullptr;

namespace
{
// Names tried for this program's copy while orphans of earlier programs hold the first ones.
constexpr int MAX_OWN_NAMES = 100;
} // namespace

CRecoveryCopy::CRecoveryCopy(std::string strFolder) : m_strFolder(std::move(strFolder))
{
    std::error_code ec;
    fs::create_directories(m_strFolder, ec);
    // An earlier program with this process number may have left its copy: that name is its.
    const std::string strProcess = ProcessNamePart();
    for (int n = 1; n <= MAX_OWN_NAMES && !m_lock; ++n)
    {
        const std::string strPath = RecoveryCopyPath(
            m_strFolder, n == 1 ? strProcess : strProcess + "-" + std::to_string(n));
        if (fs::exists(strPath, ec))
            continue;
        m_lock.emplace(RecoveryLockPath(strPath));
        if (m_lock->IsHeld())
        {
            m_strPath = strPath;
            m_strTicksPath = RecoveryTicksPath(strPath);
        }
        else
            m_lock.reset();
    }
    // Without a lock of its own a copy would be anyone's: none is written.
    m_bFailed = !m_lock;
}

CRecoveryCopy::~CRecoveryCopy()
{
    {
        std::lock_guard lock(m_mutex);
        m_bStop = true;
    }
    m_cv.notify_all();
    if (m_writer.joinable())
        m_writer.join();
    if (m_lock)
        m_lock->Release(true);
}

bool CRecoveryCopy::Changed(const CZRVView& view) const
{
    return m_lock && view.IsUnsaved() && view.RunRevision() != m_nDroppedRevision &&
           (!m_bCopied || view.RunRevision() != m_nCopiedRevision);
}

bool CRecoveryCopy::KeepsTicks(const CZRVView& view) const
{
    return m_lock && view.IsUnsaved() && view.RunRevision() != m_nDroppedRevision;
}

bool CRecoveryCopy::NewTicks(const CZRVView& view, size_t nMax, std::vector<CTickRow>& aRows,
                             bool& bFresh)
{
    if (!KeepsTicks(view))
        return false;
    const CTickLog& log = view.TickLog();
    bFresh = !m_bTicksKept || log.Generation() != m_nTicksGeneration;
    const size_t nFrom = bFresh ? 0 : m_nTicksHanded;
    // An empty log needs a file only to replace one that holds an earlier log.
    if (bFresh ? log.Empty() && !m_bTicksKept : nFrom >= log.Size())
        return false;
    aRows = log.Rows(nFrom, std::min(nMax, log.Size() - nFrom));
    m_bTicksKept = true;
    m_nTicksGeneration = log.Generation();
    m_nTicksHanded = nFrom + aRows.size();
    return true;
}

void CRecoveryCopy::WriteTicks(const std::vector<CTickRow>& aRows, bool bFresh)
{
    std::ofstream file(m_strTicksPath,
                       std::ios::binary | (bFresh ? std::ios::trunc : std::ios::app));
    if (bFresh)
        file << TickLogCsvHeader();
    file << TickLogCsvRows(aRows);
    file.flush();
    if (!file)
        m_bFailed = true;
}

void CRecoveryCopy::Update(CZRVView& view, uint32_t dwNow)
{
    if (m_bFailed && !m_bFailureSaid)
    {
        m_bFailureSaid = true;
        const std::string strText =
            "Crash protection is off: no recovery copy can be written in " + m_strFolder + ".";
        view.SetStatusText(strText);
        if (m_fnLog)
            m_fnLog(strText);
    }
    // The check that follows this one would come after RECOVERY_INTERVAL_MS: copy now.
    const bool bCopyDue = Changed(view) && (!m_bCopied || dwNow - m_dwLastCopy + RECOVERY_CHECK_MS >
                                                              RECOVERY_INTERVAL_MS);
    // The rows count as handed over only once the writer has them, below.
    const bool bWasKept = m_bTicksKept;
    const uint32_t nWasGeneration = m_nTicksGeneration;
    const size_t nWasHanded = m_nTicksHanded;
    std::vector<CTickRow> aRows;
    bool bFresh = false;
    const bool bTicks = NewTicks(view, TICKS_PER_CHECK, aRows, bFresh);
    if (!bTicks && !bCopyDue)
        return;
    // A plain copy of the test's arrays: microseconds, whatever the disk does.
    std::unique_ptr<xygraph> pSnapshot =
        bCopyDue ? std::make_unique<xygraph>(view.Graph()) : nullptr;
    {
        // The writer holds the lock only for moments, but it may be preempted in one of
        // them: the tick never waits for it, and the next check hands both over again. Rows
        // and copy go under one lock, so rows just handed never keep the copy out.
        std::unique_lock lock(m_mutex, std::try_to_lock);
        if (!lock.owns_lock())
        {
            m_bTicksKept = bWasKept;
            m_nTicksGeneration = nWasGeneration;
            m_nTicksHanded = nWasHanded;
            return;
        }
        if (bTicks && bFresh)
        {
            m_aPendingTicks = std::move(aRows);
            m_bPendingTicksFresh = true;
        }
        else if (bTicks)
            m_aPendingTicks.insert(m_aPendingTicks.end(), aRows.begin(), aRows.end());
        if (pSnapshot)
            m_pPending.swap(pSnapshot);
        if (!m_writer.joinable())
            m_writer = std::thread(&CRecoveryCopy::WriterLoop, this);
    }
    m_cv.notify_all();
    if (!bCopyDue)
        return;
    m_bCopied = true;
    m_nCopiedRevision = view.RunRevision();
    m_dwLastCopy = dwNow;
}

bool CRecoveryCopy::Flush(const CZRVView& view)
{
    WaitIdle(); // a copy handed to the writer is on disk, or failed, after this
    if (Changed(view))
    {
        Write(view.Graph());
        m_bCopied = true;
        m_nCopiedRevision = view.RunRevision();
    }
    std::vector<CTickRow> aRows;
    bool bFresh = false;
    if (NewTicks(view, SIZE_MAX, aRows, bFresh))
        WriteTicks(aRows, bFresh);
    return !view.IsUnsaved() || !m_bFailed;
}

void CRecoveryCopy::Write(const xygraph& graph)
{
    if (SaveReplacing(m_strPath, FormatTestFile(graph)) != ESaveResult::Saved)
        m_bFailed = true;
}

void CRecoveryCopy::Remove(const CZRVView& view)
{
    std::unique_lock lock(m_mutex);
    m_pPending.reset();
    m_aPendingTicks.clear();
    m_bPendingTicksFresh = false;
    m_cv.wait(lock, [this] { return !m_bWriting; });
    if (m_lock)
    {
        std::remove(m_strPath.c_str());
        std::remove(m_strTicksPath.c_str());
    }
    m_bCopied = false;
    m_bTicksKept = false;
    m_nDroppedRevision = view.RunRevision();
}

void CRecoveryCopy::WaitIdle()
{
    std::unique_lock lock(m_mutex);
    m_cv.wait(lock, [this] { return !m_pPending && m_aPendingTicks.empty() && !m_bWriting; });
}

void CRecoveryCopy::WriterLoop()
{
    RunInBackground();
    std::unique_lock lock(m_mutex);
    for (;;)
    {
        m_cv.wait(lock, [this] { return m_bStop || m_pPending || !m_aPendingTicks.empty(); });
        if (!m_pPending && m_aPendingTicks.empty()) // stopping with nothing left to write
            return;
        std::unique_ptr<xygraph> pGraph = std::move(m_pPending);
        const std::vector<CTickRow> aTicks = std::exchange(m_aPendingTicks, {});
        const bool bFresh = std::exchange(m_bPendingTicksFresh, false);
        m_bWriting = true;
        lock.unlock();
        if (pGraph)
            Write(*pGraph);
        if (!aTicks.empty() || bFresh)
            WriteTicks(aTicks, bFresh);
        lock.lock();
        m_bWriting = false;
        m_cv.notify_all();
    }
}
