// The number a text starts with: an optional sign, then the decimal digits
// that lead, nothing skipped before them; 0 when no digit leads. The readers
// differ only in what a number too long for an int becomes.
#pragma once

#include <cstdint>
#include <string>

namespace vantor {

// The magnitude saturates at `ceiling` instead of overflowing.
struct LeadingDigits {
  bool negative = false;
  std::uint64_t magnitude = 0;
};
LeadingDigits ReadLeadingDigits(const std::string& text, std::uint64_t ceiling);

// Numbers in the program's own line-based files, counted in 32 bits as the
// platform does: a longer number keeps 0xFFFFFFFF and the sign wraps round.
int LeadingInteger(const std::string& text);

// A number typed into a box: saturated at one thousand million either side,
// far outside any box's range.
int LeadingNumber(const std::string& text);

}  // namespace vantor
