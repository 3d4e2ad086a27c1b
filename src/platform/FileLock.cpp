#include "platform/FileLock.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Attempts at a lock whose file was removed by its holder between our open and our lock.
constexpr int MAX_ATTEMPTS = 8;

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}
} // namespace

CFileLock::CFileLock(const std::string& strPath) : m_strPath(strPath)
{
    for (int nAttempt = 0; nAttempt < MAX_ATTEMPTS; ++nAttempt)
    {
        const int nFd = ::open(strPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (nFd < 0)
            return;
        if (::flock(nFd, LOCK_EX | LOCK_NB) != 0)
        {
            ::close(nFd);
            return;
        }
        // A holder that removes its file does so while it holds the lock: a lock taken on a
        // file no longer under this name locks nothing anyone else will look at.
        struct stat stOpen = {};
        struct stat stNamed = {};
        if (::fstat(nFd, &stOpen) == 0 && ::stat(strPath.c_str(), &stNamed) == 0 &&
            SameFile(stOpen, stNamed))
        {
            m_nFd = nFd;
            return;
        }
        ::close(nFd);
    }
}

void CFileLock::Release(bool bRemove)
{
    if (m_nFd < 0)
        return;
    if (bRemove)
        std::remove(m_strPath.c_str());
    ::close(m_nFd);
    m_nFd = -1;
}
