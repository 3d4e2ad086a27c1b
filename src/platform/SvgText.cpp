/*
 * Writes the small SVG pieces the context needs: escaped text, numbers, numeric attributes and
 * colours. Each is appended to the caller's string, so a whole document is built in one buffer.
 */
#include "platform/SvgText.h"

#include "base/Windows1252.h"

#include <charconv>

void AppendXmlText(std::string& strOut, std::string_view strWindows1252)
{
    for (char ch : strWindows1252)
    {
        switch (ch)
        {
        case '<':
            strOut += "&lt;";
            break;
        case '>':
            strOut += "&gt;";
            break;
        case '&':
            strOut += "&amp;";
            break;
        case '"':
            strOut += "&quot;";
            break;
        case '\'':
            strOut += "&apos;";
            break;
        default:
            // Bytes below 0x20, tab and newline included, become the replacement sequence. Every
            // other byte, those from 0x80 up included, is converted on its own from Windows-1252.
            if (static_cast<unsigned char>(ch) < 0x20)
                strOut += "\xEF\xBF\xBD";
            else
                strOut += Windows1252ToUtf8(std::string_view(&ch, 1));
        }
    }
}

void AppendNumber(std::string& strOut, double dValue)
{
    char szNumber[32];
    // With no format given, to_chars writes the shortest text that reads back as the same value;
    // result.ptr marks the end of what it wrote.
    const auto result = std::to_chars(szNumber, szNumber + sizeof szNumber, dValue);
    strOut.append(szNumber, result.ptr);
}

void AppendAttribute(std::string& strOut, std::string_view strName, double dValue)
{
    strOut += ' ';
    strOut += strName;
    strOut += "=\"";
    AppendNumber(strOut, dValue);
    strOut += '"';
}

void AppendColour(std::string& strOut, COLORREF cr)
{
    static const char HEX[] = "0123456789abcdef";
    strOut += '#';
    for (uint8_t nPart : {GetRValue(cr), GetGValue(cr), GetBValue(cr)})
    {
        // The high nibble comes first, then the low one; a red of 0xC8 gives "c8".
        strOut += HEX[nPart >> 4];
        strOut += HEX[nPart & 0xF];
    }
}
