// Cutting a single-byte-or-double-byte text to a byte budget without splitting
// a character: in a double-byte code page a lead byte and the byte after it
// are one character.
#pragma once

#include <cstddef>
#include <string>

namespace vantor {

using LeadBytePredicate = bool (*)(unsigned char byte);

// The longest start of `text` that holds at most `maxBytes` bytes and ends on
// a character boundary.
std::string CutAtCharacter(const std::string& text, std::size_t maxBytes, LeadBytePredicate isLeadByte);

// The longest start of the UTF-8 `text` that holds at most `maxUnits` UTF-16
// units (a W field's capacity less its terminator) and ends on a character
// boundary: a character past U+FFFF takes two units and is never split. A
// byte that is not UTF-8 counts as one unit, as the platform's converter
// makes it one replacement character.
std::string CutUtf8ToUnits(const std::string& text, std::size_t maxUnits);

}  // namespace vantor
