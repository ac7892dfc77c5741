// The catalogue list's events: its popup menu (what each position does and
// when it shows), the function keys F3 to F12, and the row a right click picks.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "catalogue/list_commands.h"
#include "i18n/text_keys.h"
#include "ui/shift_state.h"

namespace vantor {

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

enum class ListMenuShown { Always, HasEntries, ListChanged, DeleteEnabled };

constexpr int Run(ListCommand command) { return static_cast<int>(command); }

// One position of the list menu: what it does, its caption (the language
// pack's GUI text number, 0 for a separator), its function key (0x72 F3 to
// 0x7B F12, or 0), when it shows, and the list command it runs (or -1).
struct ListMenuRow {
  ListMenuAction action;  // None: a separator
  int captionKey;
  int functionKey;
  ListMenuShown shown;
  int command;
};

// The list menu, top to bottom. Menu building, captions, the function keys
// and the commands all read it; a new list command is a row here and its
// ListCommand.
inline constexpr ListMenuRow kListMenu[] = {
    {ListMenuAction::FindNames, gui_text::kFindNames, 0x72, ListMenuShown::HasEntries, Run(ListCommand::FindNames)},
    {ListMenuAction::FindPaths, gui_text::kFindPaths, 0x73, ListMenuShown::HasEntries, Run(ListCommand::FindPaths)},
    {ListMenuAction::FindKeys, gui_text::kFindKeys, 0x74, ListMenuShown::HasEntries, Run(ListCommand::FindKeys)},
    {ListMenuAction::None, 0, 0, ListMenuShown::HasEntries, -1},
    {ListMenuAction::Load, gui_text::kLoadCatalogue, 0x75, ListMenuShown::Always, Run(ListCommand::Load)},
    {ListMenuAction::Save, gui_text::kSaveCatalogue, 0x76, ListMenuShown::ListChanged, Run(ListCommand::Save)},
    {ListMenuAction::Clear, gui_text::kClearCatalogue, 0x77, ListMenuShown::HasEntries, Run(ListCommand::Clear)},
    {ListMenuAction::None, 0, 0, ListMenuShown::Always, -1},
    {ListMenuAction::TestRun, gui_text::kTestRun, 0x78, ListMenuShown::Always, -1},
    {ListMenuAction::None, 0, 0, ListMenuShown::Always, -1},
    {ListMenuAction::Properties, gui_text::kProperties, 0x79, ListMenuShown::Always, -1},
    {ListMenuAction::None, 0, 0, ListMenuShown::Always, -1},
    {ListMenuAction::Rename, gui_text::kRename, 0x7A, ListMenuShown::Always, -1},
    {ListMenuAction::Delete, gui_text::kDeleteEntry, 0x7B, ListMenuShown::DeleteEnabled, -1},
};
constexpr int kListMenuPositions = static_cast<int>(sizeof(kListMenu) / sizeof(kListMenu[0]));
using ListMenuVisibility = std::array<bool, kListMenuPositions>;

ListMenuAction ActionAt(int position);
// The position that runs `action`, or -1.
int PositionOf(ListMenuAction action);
// The position is a separator line.
inline bool IsListMenuSeparator(int position) { return ActionAt(position) == ListMenuAction::None; }

// The list command of an action, for RunListCommand; nothing for the others.
std::optional<int> ListCommandOf(ListMenuAction action);

// The caption of `position` for the pack's text: the text and its function key ("Find\tF3").
std::string ListMenuCaption(int position, const std::string& text);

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
