// Cutting a UTF-8 text to the room of a W text field without splitting a
// character.
#pragma once

#include <cstddef>
#include <string>

namespace vantor {

// The longest start of the UTF-8 `text` that holds at most `maxUnits` UTF-16
// units (a W field's capacity less its terminator) and ends on a character
// boundary: a character past U+FFFF takes two units and is never split. A
// byte that is not UTF-8 counts as one unit, as the platform's converter
// makes it one replacement character.
std::string CutUtf8ToUnits(const std::string& text, std::size_t maxUnits);

}  // namespace vantor
