#pragma once

#include <string>
#include <string_view>

// "zorvantellique: <text>": the form of every line the program writes on standard error, in
// every mode, so that a script can tell its lines from others.
inline std::string ProgramLine(std::string_view strText)
{
    return "zorvantellique: " + std::string(strText);
}
