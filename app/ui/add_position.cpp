#include "ui/add_position.h"

#include <algorithm>

#include "catalogue/prog.h"

namespace vantor {

long long LeadingNumber(const std::string& text) {
  std::size_t at = 0;
  const bool negative = at < text.size() && text[at] == '-';
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
  long long value = 0;
  constexpr long long kCeiling = 1'000'000'000'000LL;  // far past any position, short of overflow
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
    value = std::min(kCeiling, value * 10 + (text[at] - '0'));
  return negative ? -value : value;
}

std::optional<int> InsertRow(AddPosition position, int rowCount, const std::string& userPosText) {
  switch (position) {
    case AddPosition::Top: return 1;
    case AddPosition::Middle: return rowCount / 2 + 1;
    case AddPosition::End: return rowCount;
    case AddPosition::AtPosition: break;
  }
  const long long typed = LeadingNumber(userPosText);
  if (typed < 1 || typed > kMaxEntries) return std::nullopt;
  return std::min(static_cast<int>(typed), rowCount);
}

}  // namespace vantor
