#pragma once

#include <filesystem>
#include <string_view>

// The program's folder under an XDG base directory: the variable's value when it is an
// absolute path (the XDG rule: a relative one is ignored), else $HOME/<strHomeDefault>
// (".config", ".local/state"), then "zorvantellique". Values are passed in, so that callers and
// tests may give an environment of their own.
inline std::filesystem::path XdgProgramFolder(std::string_view strVariable, std::string_view strHome,
                                              std::string_view strHomeDefault)
{
    const std::filesystem::path base = !strVariable.empty() && strVariable.front() == '/'
                                           ? std::filesystem::path(strVariable)
                                           : std::filesystem::path(strHome) / strHomeDefault;
    return base / "zorvantellique";
}

// The same from the process's environment ("XDG_CONFIG_HOME", ".config").
std::filesystem::path XdgProgramFolder(const char* pszVariable, std::string_view strHomeDefault);
