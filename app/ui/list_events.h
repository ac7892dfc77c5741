// The catalogue list's events: its popup menu (what each position does and
// when it shows), the function keys F3 to F12, and the row a right click picks.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "ui/shift_state.h"

namespace vantor {

// The list menu's positions are the rows of one table (list_events.cpp):
// each row's action (None for a separator), its function key and when it
// shows. Menu building, the function keys and the commands all read it.
constexpr int kListMenuPositions = 14;
using ListMenuVisibility = std::array<bool, kListMenuPositions>;

enum class ListMenuAction {
  None,
  FindNames,
  FindPaths,
  FindKeys,
  Load,
  Save,
  Clear,
  TestRun,
  Properties,
  Rename,
  Delete,
};

ListMenuAction ActionAt(int position);
// The position that runs `action`, or -1.
int PositionOf(ListMenuAction action);
// The position is a separator line.
inline bool IsListMenuSeparator(int position) { return ActionAt(position) == ListMenuAction::None; }

// The list command 0..5 of an action, for RunListCommand; nothing for the others.
std::optional<int> ListCommandOf(ListMenuAction action);

// Recomputed before the menu opens and before each function key. `hasEntries`:
// the list holds a row besides the new-entry row.
ListMenuVisibility ListMenuVisible(bool hasEntries, bool listChanged, bool deleteEnabled);

// The menu position a key pressed in the list runs: F3..F12 with no modifier
// held (Caps Lock on blocks them too), and only while the position shows.
std::optional<int> FunctionKeyPosition(int keyCode, const ShiftState& state,
                                       const ListMenuVisibility& visible);

// The row a right-button release selects, from the list's item-from-point
// answer: the nearest row, so below the last row the last row.
int RowAtRightRelease(std::uint32_t itemFromPoint, int rowCount);

// Double click on the list: with Alt the file's properties, else the test run.
inline ListMenuAction DoubleClickAction(bool altHeld) {
  return altHeld ? ListMenuAction::Properties : ListMenuAction::TestRun;
}

}  // namespace vantor
