#pragma once

#include <optional>
#include <string>
#include <string_view>

// Test text (comments, and every text the core hands a dialog or a drawing) is single-byte
// Windows-1252, the way test files have always been written: Latin-1 plus the printable
// characters Windows puts at 0x80..0x9F. The five bytes Windows-1252 leaves undefined there
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters of the same number, as
// Windows' own conversion does, so every byte has a character and comes back unchanged.

// The character (Unicode code point) a byte stands for.
char16_t Windows1252Char(char chByte);
// The byte of a character; nothing when it has none.
std::optional<char> Windows1252Byte(char16_t chCode);
// The text as UTF-8.
std::string Windows1252ToUtf8(std::string_view strBytes);
