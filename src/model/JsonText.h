#pragma once

#include <string>
#include <string_view>

// A JSON string holding the text: quotes, backslashes and control characters escaped, each
// byte that is not part of well-formed UTF-8 replaced by U+FFFD.
std::string JsonString(std::string_view svText);

// The shortest JSON number that reads back as dValue, whatever the locale; null when the
// value is not finite.
std::string JsonNumber(double dValue);
