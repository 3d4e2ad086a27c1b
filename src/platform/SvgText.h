#pragma once

#include "platform/DC.h"

#include <string>
#include <string_view>

// The pieces of SVG text the SVG context writes, appended to strOut.

// Windows-1252 text as UTF-8 character data or attribute value: < & > " ' as entities, the
// control characters XML does not allow as U+FFFD, so any text makes a well-formed file.
void AppendXmlText(std::string& strOut, std::string_view strWindows1252);
// The shortest text that reads back as the number, '.' the decimal point whatever the locale.
void AppendNumber(std::string& strOut, double dValue);
// ` name="number"`.
void AppendAttribute(std::string& strOut, std::string_view strName, double dValue);
// "#rrggbb".
void AppendColour(std::string& strOut, COLORREF cr);
