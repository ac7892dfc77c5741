// Every control of the main window, created at its place by CreateControls.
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

  // AutoRun .. Snap, in the order of the settings file
  std::array<win::CheckBox, 14> programOptions;
  win::Label transparencyLabel, programPriorityLabel, languageLabel;
  win::EditBox transparencyBox;
  win::DropDownList programPriorityBox, languageBox;

  // AutoNumb, DragDrop, GoAftAdd, GoAftDel, ManCurPos, ShowStatus, ShowKeys
  std::array<win::CheckBox, 7> listOptions;
  static constexpr std::size_t kDragDropOption = 1;
  std::array<win::RadioButton, 4> addPositions;  // top, middle, end, at the position
  win::EditBox userPosBox;

  bool Create(HWND window, HFONT font);
};

}  // namespace vantor
