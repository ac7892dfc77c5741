// Rules that look at the bytes of a UTF-8 text, one whole character at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vantor::utf8 {

// The length of the well-formed character at `text[pos]` (1 to 4), or 0 when
// the bytes there are not one: a stray trail byte, a cut sequence, an
// over-long form, a surrogate or a value past U+10FFFF.
std::size_t CharLength(std::string_view text, std::size_t pos);
// Decodes the character CharLength found.
char32_t CodePoint(std::string_view text, std::size_t pos, std::size_t length);
void Append(std::string& text, char32_t codePoint);
bool Valid(std::string_view text);

// The longest start of `text` that holds at most `maxBytes` bytes and ends on
// a character boundary.
std::size_t CutPoint(std::string_view text, std::size_t maxBytes);

// Simple upper-case mapping of one character, as the platform compares file
// names case-insensitively: on Windows the system's own table
// (upper_char_win.cpp), in native builds UpperByTable (upper_table.h).
// Characters past U+FFFF map to themselves: the system maps UTF-16 units, and
// a surrogate has no case.
char32_t UpperChar(char32_t c);
// UpperChar over every character; bytes that are no character stay as they are.
std::string Upper(std::string_view text);

}  // namespace vantor::utf8
