#include "ui/list_events.h"

namespace vantor {

namespace {

using A = ListMenuAction;
constexpr A kActions[kListMenuPositions] = {
    A::FindNames, A::FindPaths, A::FindKeys, A::None,       A::Load, A::Save,   A::Clear,
    A::None,      A::TestRun,   A::None,     A::Properties, A::None, A::Rename, A::Delete,
};

constexpr int kF3 = 0x72, kF12 = 0x7B;
// F3..F12 in order.
constexpr int kKeyPositions[] = {0, 1, 2, 4, 5, 6, 8, 10, 12, 13};

}  // namespace

ListMenuAction ActionAt(int position) {
  return position >= 0 && position < kListMenuPositions ? kActions[position] : A::None;
}

std::optional<int> ListCommandOf(ListMenuAction action) {
  switch (action) {
    case A::FindNames: return 0;
    case A::FindPaths: return 1;
    case A::FindKeys: return 2;
    case A::Load: return 3;
    case A::Save: return 4;
    case A::Clear: return 5;
    default: return std::nullopt;
  }
}

ListMenuVisibility ListMenuVisible(bool hasEntries, bool listChanged, bool deleteEnabled) {
  ListMenuVisibility visible;
  visible.fill(true);  // load, the separators after it, run, properties, rename
  for (int position : {0, 1, 2, 3, 6}) visible[position] = hasEntries;
  visible[5] = listChanged;
  visible[13] = deleteEnabled;
  return visible;
}

// Load, run, properties and rename always show, so "only while it shows"
// lets exactly F6, F9, F10 and F11 act always.
std::optional<int> FunctionKeyPosition(int keyCode, const ShiftState& state,
                                       const ListMenuVisibility& visible) {
  if (keyCode < kF3 || keyCode > kF12 || !state.Empty()) return std::nullopt;
  const int position = kKeyPositions[keyCode - kF3];
  if (!visible[position]) return std::nullopt;
  return position;
}

int RowAtRightRelease(std::uint32_t itemFromPoint, int rowCount) {
  const int nearest = static_cast<int>(itemFromPoint & 0xFFFF);
  if (rowCount <= 0) return 0;
  return nearest < rowCount ? nearest : rowCount - 1;
}

}  // namespace vantor
