#pragma once

#include "model/TickLog.h"
#include "platform/FileLock.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class CZRVView;
class xygraph;

// An unsaved test is copied at most this often, in milliseconds, and looked at this often.
constexpr uint32_t RECOVERY_INTERVAL_MS = 5000;
constexpr uint32_t RECOVERY_CHECK_MS = 250;

// The recovery copy of an unsaved test: a test file (comment lines and units included) that
// replaces the previous copy atomically, so that a crash loses at most RECOVERY_INTERVAL_MS
// of a run. Its tick log goes beside it (RecoveryTicksPath): the rows added since the last
// check are appended at every check, so a crash loses at most RECOVERY_CHECK_MS of ticks and
// a long log costs a check no more than a short one. The copy is this program's own (files/RecoveryFiles.h): no other program running
// at the same time writes, offers or removes it. The caller's thread only copies the test's
// memory; formatting and writing happen on a writer thread of this object, so a sampling tick
// is never held up by the disk.
class CRecoveryCopy
{
public:
    // Keeps the copy in strFolder, created when missing, under a name of this program's own
    // whose lock it holds while it lives.
    explicit CRecoveryCopy(std::string strFolder);
    // Lets a write under way finish; the copy stays for the next start to offer.
    ~CRecoveryCopy();
    CRecoveryCopy(const CRecoveryCopy&) = delete;
    CRecoveryCopy& operator=(const CRecoveryCopy&) = delete;

    // Called every RECOVERY_CHECK_MS: an unsaved test that changed since its last copy is
    // handed to the writer once the last copy is about RECOVERY_INTERVAL_MS old. The first
    // call after the copy is found to be impossible says so, once: in the status line and
    // through m_fnLog.
    void Update(CZRVView& view, uint32_t dwNow);
    // Writes an unsaved, changed test now, in the caller's thread (the program is ending, or
    // a recovered test has become this program's). False when the test is unsaved and copies
    // cannot be kept or one failed.
    bool Flush(const CZRVView& view);
    // Removes the copy: the test was saved, or the user let it go. It is not copied again
    // until its run changes. A write under way finishes first and a pending one is dropped.
    void Remove(const CZRVView& view);
    // Waits until no write is pending or under way.
    void WaitIdle();

    const std::string& Folder() const { return m_strFolder; }
    // This program's copy; empty when it can keep none.
    const std::string& Path() const { return m_strPath; }
    // Rows handed to the writer at one check at most: a log that must be written anew (after a
    // save, or a clear) goes over several checks.
    static constexpr size_t TICKS_PER_CHECK = 2048;
    // Where the one line that says copies cannot be kept goes besides the status line.
    std::function<void(const std::string& strLine)> m_fnLog;

private:
    bool Changed(const CZRVView& view) const;
    // The test's copy is kept (or is to be): its tick log goes beside it.
    bool KeepsTicks(const CZRVView& view) const;
    // The rows of the log not yet handed over, at most nMax; bFresh when the file on disk
    // holds another log and starts again. False when there are none.
    bool NewTicks(const CZRVView& view, size_t nMax, std::vector<CTickRow>& aRows, bool& bFresh);
    void WriteTicks(const std::vector<CTickRow>& aRows, bool bFresh);
    // Writes the test's file; a failure is remembered to be said.
    void Write(const xygraph& graph);
    void WriterLoop();

    std::string m_strFolder;
    std::string m_strPath;
    std::optional<CFileLock> m_lock; // held: m_strPath is this program's
    bool m_bCopied = false;          // the copy on disk (or pending) holds m_nCopiedRevision
    uint32_t m_nCopiedRevision = 0;
    uint32_t m_dwLastCopy = 0;
    std::optional<uint32_t> m_nDroppedRevision; // the run as the user let it go
    std::string m_strTicksPath;
    bool m_bTicksKept = false;    // the file (or what is pending) holds this generation's rows
    uint32_t m_nTicksGeneration = 0;
    size_t m_nTicksHanded = 0;    // rows of the log handed to the writer
    std::atomic<bool> m_bFailed = false;        // no copy can be kept, or a write failed
    bool m_bFailureSaid = false;

    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::unique_ptr<xygraph> m_pPending; // the snapshot waiting for the writer
    std::vector<CTickRow> m_aPendingTicks; // rows waiting for the writer
    bool m_bPendingTicksFresh = false;     // the file starts again with them
    bool m_bWriting = false;
    bool m_bStop = false;
    std::thread m_writer; // started with the first copy
};

// The program's recovery copy; null where the program keeps none (the unit tests).
extern CRecoveryCopy* g_pRecoveryCopy;
