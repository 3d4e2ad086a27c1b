#pragma once

#include <string>
#include <string_view>

// "zorvantellique: <text>": the form of every line the program writes on standard error, in
// every mode, so that a script can tell its lines from others. It stays one line whatever the
// text holds (an argument or a file name may carry any byte): control characters show as '?'.
inline std::string ProgramLine(std::string_view strText)
{
    std::string strLine = "zorvantellique: ";
    for (char ch : strText)
        strLine += (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) ? '?' : ch;
    return strLine;
}
