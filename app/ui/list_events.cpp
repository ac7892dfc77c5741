#include "ui/list_events.h"

namespace vantor {

namespace {

using A = ListMenuAction;

constexpr int kF3 = 0x72, kF12 = 0x7B;

}  // namespace

ListMenuAction ActionAt(int position) {
  return position >= 0 && position < kListMenuPositions ? kListMenu[position].action : A::None;
}

int PositionOf(ListMenuAction action) {
  if (action == A::None) return -1;
  for (int position = 0; position < kListMenuPositions; ++position)
    if (kListMenu[position].action == action) return position;
  return -1;
}

std::optional<int> ListCommandOf(ListMenuAction action) {
  const int position = PositionOf(action);
  if (position < 0 || kListMenu[position].command < 0) return std::nullopt;
  return kListMenu[position].command;
}

ListMenuVisibility ListMenuVisible(bool hasEntries, bool listChanged, bool deleteEnabled) {
  ListMenuVisibility visible;
  for (int position = 0; position < kListMenuPositions; ++position) {
    switch (kListMenu[position].shown) {
      case ListMenuShown::Always: visible[position] = true; break;
      case ListMenuShown::HasEntries: visible[position] = hasEntries; break;
      case ListMenuShown::ListChanged: visible[position] = listChanged; break;
      case ListMenuShown::DeleteEnabled: visible[position] = deleteEnabled; break;
    }
  }
  return visible;
}

// Load, run, properties and rename always show, so "only while it shows"
// lets exactly F6, F9, F10 and F11 act always.
std::optional<int> FunctionKeyPosition(int keyCode, const ShiftState& state,
                                       const ListMenuVisibility& visible) {
  if (keyCode < kF3 || keyCode > kF12 || !state.Empty()) return std::nullopt;
  for (int position = 0; position < kListMenuPositions; ++position)
    if (kListMenu[position].functionKey == keyCode) {
      if (!visible[position]) return std::nullopt;
      return position;
    }
  return std::nullopt;
}

std::string ListMenuCaption(int position, const std::string& text) {
  static constexpr const char* kKeyNames[] = {"\tF3", "\tF4", "\tF5",  "\tF6",  "\tF7",
                                              "\tF8", "\tF9", "\tF10", "\tF11", "\tF12"};
  const int key = position >= 0 && position < kListMenuPositions ? kListMenu[position].functionKey : 0;
  std::string caption = text;
  if (key) caption += kKeyNames[key - kF3];
  return caption;
}

int RowAtRightRelease(std::uint32_t itemFromPoint, int rowCount) {
  const int nearest = static_cast<int>(itemFromPoint & 0xFFFF);
  if (rowCount <= 0) return 0;
  return nearest < rowCount ? nearest : rowCount - 1;
}

}  // namespace vantor
