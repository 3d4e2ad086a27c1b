/*
 * Builds JSON text. JsonString walks the input one well-formed UTF-8 sequence at a time, as
 * measured by Utf8Length, escaping quotes, backslashes and control bytes and writing an escaped
 * U+FFFD for each malformed byte. JsonNumber writes finite doubles with std::to_chars.
 */
#include "model/JsonText.h"

#include <charconv>
#include <cmath>

namespace
{

constexpr const char* REPLACEMENT = "\\ufffd";

// The length of the well-formed UTF-8 sequence at the start of sv, 0 when there is none.
size_t Utf8Length(std::string_view sv)
{
    const auto Byte = [&sv](size_t i) { return static_cast<unsigned char>(sv[i]); };
    const auto IsTail = [&](size_t i) { return i < sv.size() && (Byte(i) & 0xC0) == 0x80; };
    const unsigned char chLead = Byte(0);
    if (chLead < 0x80)
        return 1;
    // 0xC0 and 0xC1 are left out because they could only start overlong two-byte forms.
    if (chLead >= 0xC2 && chLead <= 0xDF)
        return IsTail(1) ? 2 : 0;
    if (chLead >= 0xE0 && chLead <= 0xEF)
    {
        // No overlong forms, no surrogates.
        if (!IsTail(1) || !IsTail(2) || (chLead == 0xE0 && Byte(1) < 0xA0) ||
            (chLead == 0xED && Byte(1) > 0x9F))
            return 0;
        return 3;
    }
    if (chLead >= 0xF0 && chLead <= 0xF4)
    {
        // No overlong forms, nothing above U+10FFFF.
        if (!IsTail(1) || !IsTail(2) || !IsTail(3) || (chLead == 0xF0 && Byte(1) < 0x90) ||
            (chLead == 0xF4 && Byte(1) > 0x8F))
            return 0;
        return 4;
    }
    return 0;
}

} // namespace

std::string JsonString(std::string_view svText)
{
    static constexpr char HEX[] = "0123456789abcdef";
    std::string str = "\"";
    while (!svText.empty())
    {
        const unsigned char ch = static_cast<unsigned char>(svText[0]);
        size_t nLength = Utf8Length(svText);
        if (nLength == 0)
        {
            str += REPLACEMENT;
            // Only the bad byte is consumed, and the scan resumes at the next one, so a valid
            // sequence after it survives. For bytes C3 41, C3 has no tail and becomes U+FFFD, then
            // the 41 is copied as 'A'.
            nLength = 1;
        }
        else if (ch == '"' || ch == '\\')
        {
            str += '\\';
            str += char(ch);
        }
        else if (ch < 0x20)
        {
            str += "\\u00";
            str += HEX[ch >> 4];
            str += HEX[ch & 0xF];
        }
        else
            str.append(svText.substr(0, nLength));
        svText.remove_prefix(nLength);
    }
    str += '"';
    return str;
}

std::string JsonNumber(double dValue)
{
    if (!std::isfinite(dValue))
        return "null";
    char achDigits[32];
    // With no precision given, to_chars writes the shortest form that reads back exactly, with no
    // locale involved; 32 chars hold any such double.
    auto result = std::to_chars(achDigits, achDigits + sizeof(achDigits), dValue);
    return std::string(achDigits, result.ptr);
}
