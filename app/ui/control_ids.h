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
  // The program options, named for their settings.
  AutoRun = 136,
  SavParOnMin = 137,
  ManActProc = 138,
  ManParAdd = 139,
  ClrParAftAdd = 140,
  NotProcKeys = 141,
  ConfirmExit = 142,
  ShowWindow = 143,
  StayOnTop = 144,
  ShowAftStop = 145,
  StopAftShow = 146,
  StartOnMin = 147,
  MinOnStart = 148,
  Snap = 149,
  TransparencyLabel = 150,
  TranspValue = 151,
  PriorityLabel = 152,
  Priority = 153,
  LanguageLabel = 154,
  Language = 155,
  // The list options, named for their settings.
  AutoNumb = 156,
  DragDrop = 157,
  GoAftAdd = 158,
  GoAftDel = 159,
  ManCurPos = 160,
  ShowStatus = 161,
  ShowKeys = 162,
  // The add position.
  AddAtTop = 163,
  AddInMiddle = 164,
  AddAtEnd = 165,
  AddAtPosition = 166,
  UserPos = 167,
  // Added to the editor after the first window.
  KeyConflictLabel = 900,
  LaunchOptionsButton = 901,
  // A control added later takes the next number here.
};

constexpr int Id(ControlId control) { return static_cast<int>(control); }

}  // namespace vantor
