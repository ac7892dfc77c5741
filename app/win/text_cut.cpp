#include "win/text_cut.h"

namespace vantor {

std::string CutAtCharacter(const std::string& text, std::size_t maxBytes, LeadBytePredicate isLeadByte) {
  if (text.size() <= maxBytes) return text;
  // Boundaries are only known from the start: a trail byte may look like a lead byte.
  std::size_t end = 0;
  while (end < text.size()) {
    const std::size_t width = isLeadByte(static_cast<unsigned char>(text[end])) ? 2 : 1;
    if (end + width > maxBytes) break;
    end += width;
  }
  return text.substr(0, end);
}

}  // namespace vantor
