/*
 * Builds the copy, lock and tick-log paths from a folder and an owner. Lists a folder's copies
 * newest first by last write time, clearing lock files that have no copy on the way.
 */
#include "model/RecoveryFiles.h"

#include "platform/FileLock.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace
{
constexpr const char* PREFIX = "recovery.";
constexpr const char* COPY_EXT = ".ZRV";
constexpr const char* LOCK_EXT = ".lock";
constexpr const char* TICKS_EXT = ".ticks.csv";

bool IsRecoveryName(const std::string& strName, const char* pszExt)
{
    return strName.starts_with(PREFIX) && strName.ends_with(pszExt);
}
} // namespace

std::string RecoveryCopyPath(const std::string& strFolder, const std::string& strOwner)
{
    return (fs::path(strFolder) / (PREFIX + strOwner + COPY_EXT)).string();
}

std::string RecoveryLockPath(const std::string& strCopy)
{
    // replace_extension swaps only the last extension, so "recovery.123.ZRV" keeps "recovery.123".
    return fs::path(strCopy).replace_extension(LOCK_EXT).string();
}

std::string RecoveryTicksPath(const std::string& strCopy)
{
    return fs::path(strCopy).replace_extension(TICKS_EXT).string();
}

std::vector<std::string> RecoveryCandidates(const std::string& strFolder)
{
    std::vector<std::pair<fs::file_time_type, std::string>> aCopies;
    std::error_code ec;
    // Given ec, a missing or unreadable folder yields no entries instead of throwing.
    for (const fs::directory_entry& entry : fs::directory_iterator(strFolder, ec))
    {
        const std::string strName = entry.path().filename().string();
        const std::string strPath = entry.path().string();
        std::error_code ecEntry;
        if (IsRecoveryName(strName, COPY_EXT) && entry.is_regular_file(ecEntry))
            aCopies.emplace_back(entry.last_write_time(ecEntry), strPath);
        else if (IsRecoveryName(strName, LOCK_EXT) &&
                 !fs::exists(fs::path(strPath).replace_extension(COPY_EXT), ecEntry))
        {
            // No copy goes with this lock, so it guards nothing and is cleared here.
            CFileLock stale(strPath);
            stale.Release(true);
        }
    }
    // Pairs compare by time first, newest first; equal times fall back to the path.
    std::sort(aCopies.begin(), aCopies.end(), std::greater<>());
    std::vector<std::string> astrCopies;
    for (const auto& [time, strPath] : aCopies)
        astrCopies.push_back(strPath);
    return astrCopies;
}
