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

}  // namespace vantor
