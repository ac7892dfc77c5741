#include "base/leading_number.h"

namespace vantor {

LeadingDigits ReadLeadingDigits(const std::string& text, std::uint64_t ceiling) {
  LeadingDigits read;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) read.negative = text[i++] == '-';
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    read.magnitude = read.magnitude * 10 + static_cast<std::uint64_t>(text[i] - '0');
    if (read.magnitude > ceiling) read.magnitude = ceiling;
  }
  return read;
}

int LeadingInteger(const std::string& text) {
  const LeadingDigits read = ReadLeadingDigits(text, 0xFFFFFFFFu);
  const auto value = static_cast<std::uint32_t>(read.magnitude);
  return static_cast<int>(read.negative ? 0u - value : value);
}

int LeadingNumber(const std::string& text) {
  const LeadingDigits read = ReadLeadingDigits(text, 1000000000u);
  const int value = static_cast<int>(read.magnitude);
  return read.negative ? -value : value;
}

}  // namespace vantor
