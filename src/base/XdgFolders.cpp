/*
 * Reads the named variable and HOME from the process environment and passes them to the inline
 * overload; an unset variable is passed as empty.
 */
#include "base/XdgFolders.h"

#include <cstdlib>

std::filesystem::path XdgProgramFolder(const char* pszVariable, std::string_view strHomeDefault)
{
    const char* pszValue = std::getenv(pszVariable);
    const char* pszHome = std::getenv("HOME");
    return XdgProgramFolder(pszValue != nullptr ? pszValue : "", pszHome != nullptr ? pszHome : "",
                            strHomeDefault);
}
