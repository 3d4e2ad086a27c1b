/*
 * Supplies the state directory, the process number as a part of a file name, and a file's
 * modification time as text. Both time texts go through one helper, which stats the file and reads
 * its time in local time.
 */
#include "platform/StateFiles.h"

#include "base/XdgFolders.h"

#include <cstdlib>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Formats with digits only, whatever the locale.
std::string FileTime(const std::string& strPath, const char* pszFormat)
{
    struct stat st = {};
    if (stat(strPath.c_str(), &st) != 0)
        return std::string();
    struct tm tmLocal = {};
    if (localtime_r(&st.st_mtime, &tmLocal) == nullptr)
        return std::string();
    char szText[32] = {};
    // strftime returns the length written, which is zero when the text does not fit the 32 bytes,
    // so an overflowing format gives an empty string rather than a partial one.
    return std::string(szText, std::strftime(szText, sizeof szText, pszFormat, &tmLocal));
}
} // namespace

std::string StateDirectory()
{
    return XdgProgramFolder("XDG_STATE_HOME", ".local/state").string();
}

std::string ProcessNamePart()
{
    return std::to_string(::getpid());
}

std::string FileTimeText(const std::string& strPath)
{
    return FileTime(strPath, "%Y-%m-%d %H:%M:%S");
}

std::string FileTimeStamp(const std::string& strPath)
{
    return FileTime(strPath, "%Y-%m-%d-%H%M%S");
}
