#include "model/SafeSave.h"

#include <filesystem>
#include <fstream>
#include <optional>

namespace fs = std::filesystem;

namespace
{
// More links in a row than this are taken for a loop, as the system's own lookup does.
constexpr int MAX_LINK_HOPS = 40;

// The file a write to strPath lands in: strPath itself or, when it is a symbolic link, the end
// of its chain of links (which may not exist yet: the save creates it, as a write through the
// link would). A link's relative target counts from the folder the link is in. Nothing when
// the chain loops or a link cannot be read.
std::optional<fs::path> WrittenFile(const std::string& strPath)
{
    fs::path path = strPath;
    for (int nHops = 0; nHops <= MAX_LINK_HOPS; ++nHops)
    {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(path, ec)))
            return path;
        fs::path target = fs::read_symlink(path, ec);
        if (ec)
            return std::nullopt;
        path = path.parent_path() / target; // an absolute target replaces the folder
    }
    return std::nullopt;
}
// The file a save of strPath replaces, in strFile, with its status; Saved when it may be
// replaced (or created), else why not.
ESaveResult Target(const std::string& strPath, std::string& strFile, fs::file_status& status)
{
    // A link is kept: the file it leads to is the one replaced.
    const std::optional<fs::path> written = WrittenFile(strPath);
    if (!written)
        return ESaveResult::Failed;
    strFile = written->string();
    std::error_code ec;
    status = fs::status(strFile, ec);
    // Renaming would replace a read-only file whatever its mode says; such a file is kept
    // the way a direct write would have had to keep it.
    if (fs::exists(status) && (status.permissions() & fs::perms::owner_write) == fs::perms::none)
        return ESaveResult::ReadOnly;
    return ESaveResult::Saved;
}
} // namespace

std::string SaveTempPath(const std::string& strPath)
{
    return strPath + ".saving";
}

ESaveResult SaveReplacing(const std::string& strPath, std::string_view strBytes)
{
    std::string strFile;
    fs::file_status oldStatus;
    if (const ESaveResult eTarget = Target(strPath, strFile, oldStatus);
        eTarget != ESaveResult::Saved)
        return eTarget;
    const bool bReplaces = fs::exists(oldStatus);
    std::error_code ec;
    std::string strTemp = SaveTempPath(strFile);
    std::ofstream file(strTemp, std::ios::binary | std::ios::trunc);
    if (!file)
        return ESaveResult::Failed;
    file.write(strBytes.data(), static_cast<std::streamsize>(strBytes.size()));
    file.close();
    if (file.fail())
    {
        fs::remove(strTemp, ec);
        return ESaveResult::Failed;
    }
    if (bReplaces)
        fs::permissions(strTemp, oldStatus.permissions(), ec);
    fs::rename(strTemp, strFile, ec);
    if (ec)
    {
        std::error_code ecRemove;
        fs::remove(strTemp, ecRemove);
        return ESaveResult::Failed;
    }
    return ESaveResult::Saved;
}

ESaveResult ProbeReplacing(const std::string& strPath)
{
    std::string strFile;
    fs::file_status status;
    if (const ESaveResult eTarget = Target(strPath, strFile, status); eTarget != ESaveResult::Saved)
        return eTarget;
    // A folder cannot be renamed over.
    if (fs::is_directory(status))
        return ESaveResult::Failed;
    const std::string strTemp = SaveTempPath(strFile);
    bool bCreated = std::ofstream(strTemp, std::ios::binary | std::ios::trunc).good();
    std::error_code ec;
    fs::remove(strTemp, ec);
    return bCreated ? ESaveResult::Saved : ESaveResult::Failed;
}

std::string SaveReplacingSaid(const std::string& strPath, std::string_view strBytes,
                              const std::string& strNotSaved)
{
    switch (SaveReplacing(strPath, strBytes))
    {
    case ESaveResult::Saved:
        return {};
    case ESaveResult::ReadOnly:
        return strNotSaved + ": " + strPath + " is read-only.";
    case ESaveResult::Failed:
        break;
    }
    return strNotSaved + ": " + strPath + " could not be written. A file already there is unchanged.";
}
