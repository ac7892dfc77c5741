// Where the Add command puts a new entry.
#pragma once

#include <optional>
#include <string>

#include "ui/editor_fields.h"

namespace vantor {

// The list row a new entry goes to, counting `rowCount` rows with the
// new-entry row: top 1, middle rowCount / 2 + 1, end rowCount, or the typed
// position, which must lie in 1..1000 and past the end means the end.
// Nothing when the typed position is out of range.
std::optional<int> InsertRow(AddPosition position, int rowCount, const std::string& userPosText);

}  // namespace vantor
