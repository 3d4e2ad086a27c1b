#include "model/SameFile.h"

#include <filesystem>

bool IsSameFile(const std::string& strPath, const std::string& strOther)
{
    // equivalent() follows links and compares what the system identifies a file by.
    std::error_code ec;
    return std::filesystem::equivalent(strPath, strOther, ec) && !ec;
}
