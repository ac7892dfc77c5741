// The main window's frames, the catalogue list and the entry editor's
// controls, created at their places. The preferences' controls belong to
// their panel, in the frames made here.
#pragma once

#include <array>

#include "win/controls.h"

namespace vantor {

struct MainControls {
  win::GroupBox catalogueGroup, listGroup, editorGroup, programOptionsGroup, listOptionsGroup, addPositionGroup;

  win::ListBox entryList;

  win::Label nameLabel, pathLabel, keysLabel, windowLabel, entryPriorityLabel;
  win::EditBox nameBox, pathBox, keyBox, soundBox;
  win::PushButton browseProgramButton, testRunButton, browseSoundButton, playSoundButton;
  std::array<win::DropDownList, 4> modifierBoxes;
  std::array<win::Label, 4> plusSigns;
  win::DropDownList windowBox, entryPriorityBox;
  win::CheckBox soundCheck;
  // NotRun, NotCopy, Restart, Close, ConfRun, ConfRes, ConfCls, NotKeys
  std::array<win::CheckBox, 8> entryOptions;
  win::PushButton addButton, saveButton, deleteButton;
  // In the editor's free space left of the key fields: the launch options
  // dialog's button and the warning about what the combination clashes with.
  win::PushButton launchOptionsButton;
  win::Label keyConflictLabel;

  // `nextId` comes back past the identifiers given here.
  bool Create(HWND window, HFONT font, int& nextId);
};

}  // namespace vantor
