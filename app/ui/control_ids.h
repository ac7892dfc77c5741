// The identifiers of the main window's controls, for the dialog manager and
// the desktop tests (tests/desktop/lib.sh reads them from this file). Each
// control keeps its number: a new control takes a number of its own after
// the last, so no other identifier moves. The tab order follows the order of
// creation, not these numbers. Group boxes have id 0.
#pragma once

namespace vantor {

enum class ControlId : int {
  // The catalogue list.
  EntryList = 100,
  // The entry editor.
  NameLabel = 101,
  NameBox = 102,
  PathLabel = 103,
  PathBox = 104,
  BrowseProgramButton = 105,
  TestRunButton = 106,
  KeysLabel = 107,
  ModifierBox1 = 108,
  PlusSign1 = 109,
  ModifierBox2 = 110,
  PlusSign2 = 111,
  ModifierBox3 = 112,
  PlusSign3 = 113,
  ModifierBox4 = 114,
  PlusSign4 = 115,
  KeyBox = 116,
  WindowLabel = 117,
  WindowBox = 118,
  EntryPriorityLabel = 119,
  EntryPriorityBox = 120,
  SoundCheck = 121,
  SoundBox = 122,
  BrowseSoundButton = 123,
  PlaySoundButton = 124,
  NotRun = 125,  // the entry's yes/no options, top to bottom
  NotCopy = 126,
  Restart = 127,
  Close = 128,
  ConfRun = 129,
  ConfRes = 130,
  ConfCls = 131,
  NotKeys = 132,
  AddButton = 133,
  SaveButton = 134,
  DeleteButton = 135,
  // 136 to 149: the program options' first check boxes (OptionBoxId below).
  TransparencyLabel = 150,
  TranspValue = 151,
  PriorityLabel = 152,
  Priority = 153,
  LanguageLabel = 154,
  Language = 155,
  // 156 to 162: the list options' first check boxes (OptionBoxId below).
  // The add position.
  AddAtTop = 163,
  AddInMiddle = 164,
  AddAtEnd = 165,
  AddAtPosition = 166,
  UserPos = 167,
  // Added to the editor after the first window.
  KeyConflictLabel = 900,
  LaunchOptionsButton = 901,
  // Added to the preferences.
  CombinationRulesButton = 902,
  // A control added later takes the next number here.
};

constexpr int Id(ControlId control) { return static_cast<int>(control); }

// The option check boxes take their ids from their rows' places in the
// preferences panel's tables (tests/desktop/lib.sh names them by their
// settings): the rows the first window had keep the numbers they had, and a
// row added to a column takes the next number of the column's later range.
struct OptionIdRange {
  int first;          // the id of row 0
  int firstRowCount;  // how many rows have first, first + 1, ...
  int later;          // the id of row firstRowCount
  int laterCount;     // how many rows the later range holds
};
inline constexpr OptionIdRange kProgramOptionIds{136, 14, 1000, 50};
inline constexpr OptionIdRange kListOptionIds{156, 7, 1050, 50};

constexpr int OptionBoxId(const OptionIdRange& range, int row) {
  return row < range.firstRowCount ? range.first + row : range.later + (row - range.firstRowCount);
}
constexpr bool OptionRowsFit(const OptionIdRange& range, int rows) {
  return rows <= range.firstRowCount + range.laterCount;
}

static_assert(OptionBoxId(kProgramOptionIds, 13) + 1 == Id(ControlId::TransparencyLabel) &&
                  OptionBoxId(kListOptionIds, 0) == Id(ControlId::Language) + 1 &&
                  OptionBoxId(kListOptionIds, 6) + 1 == Id(ControlId::AddAtTop) &&
                  Id(ControlId::LaunchOptionsButton) < kProgramOptionIds.later &&
                  kProgramOptionIds.later + kProgramOptionIds.laterCount <= kListOptionIds.later,
              "the option boxes' ids sit between the other controls' without meeting them");

}  // namespace vantor
