#pragma once

#include "base/Windows1252.h"

#include <QString>
#include <string>
#include <string_view>

// The core's Windows-1252 text (base/Windows1252.h) to and from QString.

QString FromWindows1252(std::string_view strBytes);
// A character with no Windows-1252 byte becomes '?'.
std::string ToWindows1252(const QString& strText);
// True when every character of the text has a Windows-1252 byte.
bool FitsWindows1252(const QString& strText);
