#pragma once

#include <string>

// A lock on a file, held by this object while it lives and let go by the system when the
// process ends, however it ends (flock). Two objects never hold the lock of one file at once,
// in one process or in two.
class CFileLock
{
public:
    // Takes the lock of strPath, creating the file; IsHeld() says whether it did.
    explicit CFileLock(const std::string& strPath);
    // Lets go of the lock; the file stays.
    ~CFileLock() { Release(false); }
    CFileLock(const CFileLock&) = delete;
    CFileLock& operator=(const CFileLock&) = delete;

    bool IsHeld() const { return m_nFd >= 0; }
    // Lets go of the lock now; bRemove removes the file while the lock is still held.
    void Release(bool bRemove);

private:
    std::string m_strPath;
    int m_nFd = -1;
};
