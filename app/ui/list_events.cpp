#include "ui/list_events.h"

#include "catalogue/list_commands.h"

namespace vantor {

namespace {

using A = ListMenuAction;

enum class ShownWhen { Always, HasEntries, ListChanged, DeleteEnabled };

constexpr int kF3 = 0x72, kF4 = 0x73, kF5 = 0x74, kF6 = 0x75, kF7 = 0x76, kF8 = 0x77, kF9 = 0x78, kF10 = 0x79,
              kF11 = 0x7A, kF12 = 0x7B;

constexpr int C(ListCommand command) { return static_cast<int>(command); }

struct ListMenuRow {
  A action;        // None: a separator
  int functionKey; // 0: none
  ShownWhen shown;
  int command;     // the ListCommand it runs, or -1
};

constexpr ListMenuRow kListMenu[kListMenuPositions] = {
    {A::FindNames, kF3, ShownWhen::HasEntries, C(ListCommand::FindNames)},
    {A::FindPaths, kF4, ShownWhen::HasEntries, C(ListCommand::FindPaths)},
    {A::FindKeys, kF5, ShownWhen::HasEntries, C(ListCommand::FindKeys)},
    {A::None, 0, ShownWhen::HasEntries, -1},
    {A::Load, kF6, ShownWhen::Always, C(ListCommand::Load)},
    {A::Save, kF7, ShownWhen::ListChanged, C(ListCommand::Save)},
    {A::Clear, kF8, ShownWhen::HasEntries, C(ListCommand::Clear)},
    {A::None, 0, ShownWhen::Always, -1},
    {A::TestRun, kF9, ShownWhen::Always, -1},
    {A::None, 0, ShownWhen::Always, -1},
    {A::Properties, kF10, ShownWhen::Always, -1},
    {A::None, 0, ShownWhen::Always, -1},
    {A::Rename, kF11, ShownWhen::Always, -1},
    {A::Delete, kF12, ShownWhen::DeleteEnabled, -1},
};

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
      case ShownWhen::Always: visible[position] = true; break;
      case ShownWhen::HasEntries: visible[position] = hasEntries; break;
      case ShownWhen::ListChanged: visible[position] = listChanged; break;
      case ShownWhen::DeleteEnabled: visible[position] = deleteEnabled; break;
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

int RowAtRightRelease(std::uint32_t itemFromPoint, int rowCount) {
  const int nearest = static_cast<int>(itemFromPoint & 0xFFFF);
  if (rowCount <= 0) return 0;
  return nearest < rowCount ? nearest : rowCount - 1;
}

}  // namespace vantor
