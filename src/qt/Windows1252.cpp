/*
 * Converts between Windows-1252 bytes and QString one unit at a time, using the core's byte and
 * character mapping.
 */
#include "qt/Windows1252.h"

#include <algorithm>

QString FromWindows1252(std::string_view strBytes)
{
    QString strText;
    strText.reserve(static_cast<qsizetype>(strBytes.size()));
    for (char chByte : strBytes)
        strText += QChar(Windows1252Char(chByte));
    return strText;
}

std::string ToWindows1252(const QString& strText)
{
    std::string strBytes;
    strBytes.reserve(static_cast<size_t>(strText.size()));
    for (qsizetype i = 0; i < strText.size(); ++i)
    {
        const QChar ch = strText[i];
        // Because of the skip below, a character outside the 16-bit range costs one byte, so the
        // result can be shorter than the QString's size.
        strBytes += Windows1252Byte(ch.unicode()).value_or('?');
        // A character beyond the 16-bit range is one '?', not two.
        if (ch.isHighSurrogate() && i + 1 < strText.size() && strText[i + 1].isLowSurrogate())
            ++i;
    }
    return strBytes;
}

bool FitsWindows1252(const QString& strText)
{
    // Each UTF-16 unit is checked on its own, so a surrogate pair is tested as two units.
    return std::all_of(strText.begin(), strText.end(),
                       [](QChar ch) { return Windows1252Byte(ch.unicode()).has_value(); });
}
