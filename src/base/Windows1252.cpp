/*
 * Converts between single-byte Windows-1252 text and Unicode code points. A byte outside
 * 0x80..0x9F is its own code point, and a byte inside that range is looked up in HIGH_CHARS.
 * Windows1252Byte reverses that lookup with a linear search, and Windows1252ToUtf8 passes each
 * byte through Windows1252Char and encodes the result as UTF-8.
 */
#include "base/Windows1252.h"

#include <algorithm>
#include <iterator>

namespace
{
constexpr unsigned char FIRST_HIGH = 0x80;
constexpr unsigned char LAST_HIGH = 0x9F;

// The characters of bytes 0x80..0x9F; the undefined ones keep their own number.
constexpr char16_t HIGH_CHARS[] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 0x98
};
// Keeps one table entry per byte from FIRST_HIGH to LAST_HIGH (32 entries), so the index nByte -
// FIRST_HIGH never runs past the table.
static_assert(std::size(HIGH_CHARS) == LAST_HIGH - FIRST_HIGH + 1);
} // namespace

char16_t Windows1252Char(char chByte)
{
    // Without the cast to unsigned char, bytes at or above 0x80 would be negative on a signed char
    // and would miss the range test.
    const auto nByte = static_cast<unsigned char>(chByte);
    return nByte >= FIRST_HIGH && nByte <= LAST_HIGH ? HIGH_CHARS[nByte - FIRST_HIGH]
                                                     : char16_t{nByte};
}

std::optional<char> Windows1252Byte(char16_t chCode)
{
    // Code points below 0x80, and those from 0xA0 to 0xFF, are their own byte. A code point in
    // 0x80..0x9F, or above 0xFF, has a byte only if the table holds it.
    if (chCode < FIRST_HIGH || (chCode > LAST_HIGH && chCode <= 0xFF))
        return static_cast<char>(chCode);
    // The position of the found entry plus FIRST_HIGH is the byte; for example, the entry at index
    // 2 gives byte 0x82.
    const auto* pFound = std::find(std::begin(HIGH_CHARS), std::end(HIGH_CHARS), chCode);
    if (pFound == std::end(HIGH_CHARS))
        return std::nullopt;
    return static_cast<char>(FIRST_HIGH + (pFound - std::begin(HIGH_CHARS)));
}

std::string Windows1252ToUtf8(std::string_view strBytes)
{
    std::string strUtf8;
    // Each input byte yields at least one UTF-8 byte, so the input size is a lower bound for the
    // output.
    strUtf8.reserve(strBytes.size());
    for (char chByte : strBytes)
    {
        // Every character of Windows-1252 lies in the first 64K: one to three bytes.
        const char16_t chCode = Windows1252Char(chByte);
        // Code points below 0x80 take one byte and those below 0x800 take two. For example, 0xE9
        // becomes 0xC3 (0xC0 | 0xE9 >> 6) then 0xA9 (0x80 | 0x29).
        if (chCode < 0x80)
            strUtf8 += static_cast<char>(chCode);
        else if (chCode < 0x800)
        {
            strUtf8 += static_cast<char>(0xC0 | (chCode >> 6));
            strUtf8 += static_cast<char>(0x80 | (chCode & 0x3F));
        }
        else
        {
            // Three bytes carry 4, 6 and 6 bits; for example, 0x2000 becomes 0xE2 0x80 0x80.
            strUtf8 += static_cast<char>(0xE0 | (chCode >> 12));
            strUtf8 += static_cast<char>(0x80 | ((chCode >> 6) & 0x3F));
            strUtf8 += static_cast<char>(0x80 | (chCode & 0x3F));
        }
    }
    return strUtf8;
}
