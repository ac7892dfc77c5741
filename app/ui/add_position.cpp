#include "ui/add_position.h"

#include <algorithm>

#include "base/leading_number.h"
#include "catalogue/prog.h"

namespace vantor {

std::optional<int> InsertRow(AddPosition position, int rowCount, const std::string& userPosText) {
  switch (position) {
    case AddPosition::Top: return 1;
    case AddPosition::Middle: return rowCount / 2 + 1;
    case AddPosition::End: return rowCount;
    case AddPosition::AtPosition: break;
  }
  const int typed = LeadingNumber(userPosText);
  if (typed < 1 || typed > kMaxEntries) return std::nullopt;
  return std::min(typed, rowCount);
}

}  // namespace vantor
