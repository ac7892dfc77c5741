// The entry editor's controls wired to the editor's rules, and key capture.
#include "ui/main_window.h"

#include "engine/keyboard_probe_win.h"
#include "ui/launch_options_win.h"
#include "win/message_filter.h"
#include "win/shortcut_win.h"
#include "win/system_calls.h"

namespace vantor {

namespace {

MouseButton PressOf(int button) {
  return button == VK_MBUTTON ? MouseButton::MiddlePress : MouseButton::RightPress;
}

// The files of a drop, in the order the shell gives them.
std::vector<std::string> DroppedFiles(HDROP drop) {
  std::vector<std::string> files;
  const UINT count = win::system_calls::DragQueryFile(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    const UINT length = win::system_calls::DragQueryFile(drop, i, nullptr, 0);
    std::string file(length + 1, '\0');
    win::system_calls::DragQueryFile(drop, i, file.data(), length + 1);
    file.resize(length);
    files.push_back(file);
  }
  win::system_calls::DragFinish(drop);
  return files;
}

// Only the first file of a drop counts; a shortcut gives what it starts.
void DropOnEditor(EntryEditor& editor, EditorText box, HDROP drop) {
  const std::vector<std::string> files = DroppedFiles(drop);
  win::ShortcutTarget shortcut;
  if (!files.empty() && win::ReadDroppedShortcut(files.front(), shortcut))
    editor.DropShortcut(box, shortcut.path, shortcut.arguments, shortcut.folder);
  else
    editor.DropFiles(box, files);
}

bool IsKeyRelease(UINT message) { return message == WM_KEYUP || message == WM_SYSKEYUP; }

}  // namespace

void MainWindow::WireEditor() {
  MainControls& c = controls_;
  EntryEditor& editor = *editor_;

  // The warning beside the key fields follows every change of the keys and of the catalogue.
  const auto warn = [&c, &editor] {
    win::PlatformKeyboardProbe probe;
    c.keyConflictLabel.SetText(editor.KeyConflictText(probe));
  };
  c.entryList.onSelectionChange = [&editor, warn] {
    editor.LoadEditorFromSelection();
    warn();
  };
  const std::pair<win::PushButton*, void (EntryEditor::*)()> buttons[] = {
      {&c.addButton, &EntryEditor::AddEntryFromEditor},
      {&c.saveButton, &EntryEditor::SaveEditorToEntry},
      {&c.deleteButton, &EntryEditor::DeleteSelectedEntry}};
  for (const auto& [button, act] : buttons)
    button->onClick = [&editor, warn, act = act] {
      (editor.*act)();
      warn();
    };
  c.launchOptionsButton.SetText(texts_.added[AddedText::LaunchOptionsButton]);
  c.launchOptionsButton.onClick = [this, &c, &editor] {
    LaunchOptionsDialog dialog;
    const bool notCopy = c.entryOptions[1].Checked();
    if (const auto taken = dialog.Run(Handle(), font_, texts_.added, editor.Launch(), notCopy))
      editor.SetLaunch(*taken);
    c.launchOptionsButton.Focus();
  };
  c.browseProgramButton.onClick = [&editor] { editor.BrowseProgram(); };
  c.testRunButton.onClick = [&editor] { editor.TestRun(); };
  c.browseSoundButton.onClick = [&editor] { editor.BrowseSound(); };
  c.playSoundButton.onClick = [&editor] { editor.SoundTest(); };
  c.soundCheck.onClick = [&editor] { editor.SoundCheckClicked(); };
  for (win::CheckBox& option : c.entryOptions) option.onClick = [&editor] { editor.UpdateSaveButton(); };
  for (win::DropDownList* list : {&c.windowBox, &c.entryPriorityBox})
    list->onSelectionChange = [&editor] { editor.UpdateSaveButton(); };

  // Text boxes: every key release may change the entry; files can be dropped on them.
  const std::pair<win::EditBox*, EditorText> textBoxes[] = {
      {&c.nameBox, EditorText::NameBox}, {&c.pathBox, EditorText::PathBox}, {&c.soundBox, EditorText::SoundBox}};
  for (const auto& [box, which] : textBoxes) {
    box->onKeyUp = [&editor](int) { editor.UpdateSaveButton(); };
    // Accepting dropped files is this style; the shell library loads at the first drop.
    SetWindowLongPtrA(box->Handle(), GWL_EXSTYLE, GetWindowLongPtrA(box->Handle(), GWL_EXSTYLE) | WS_EX_ACCEPTFILES);
    win::AllowFileDropsFromBelow(box->Handle());  // the shell's drop reaches an elevated program too
    box->onMessage = [&editor, which = which](UINT message, WPARAM wParam, LPARAM) {
      if (message == WM_DROPFILES) {
        DropOnEditor(editor, which, reinterpret_cast<HDROP>(wParam));
        return true;
      }
      if (message == WM_LBUTTONDBLCLK && which == EditorText::SoundBox) {
        editor.PlayFixedSound();
        return true;
      }
      return false;
    };
  }

  // Mouse shortcuts on labels and boxes.
  const std::pair<win::Control*, EditorSpot> spots[] = {
      {&c.nameLabel, EditorSpot::NameLabel},     {&c.pathLabel, EditorSpot::PathLabel},
      {&c.pathBox, EditorSpot::PathBox},         {&c.keysLabel, EditorSpot::KeysLabel},
      {&c.keyBox, EditorSpot::KeyBox},           {&c.windowLabel, EditorSpot::WindowLabel},
      {&c.entryPriorityLabel, EditorSpot::PriorityLabel}, {&c.soundCheck, EditorSpot::SoundCheck},
      {&c.soundBox, EditorSpot::SoundBox},       {&c.modifierBoxes[0], EditorSpot::ModifierBox1},
      {&c.modifierBoxes[1], EditorSpot::ModifierBox2}, {&c.modifierBoxes[2], EditorSpot::ModifierBox3},
      {&c.modifierBoxes[3], EditorSpot::ModifierBox4},
  };
  for (const auto& [control, spot] : spots)
    control->onMouseDown = [&editor, warn, spot = spot](int button) {
      if (button == VK_RBUTTON || button == VK_MBUTTON) editor.MouseShortcut(spot, PressOf(button));
      warn();
    };

  // Key capture: a modifier is taken when its key is released in its box.
  for (int slot = 0; slot < kModifierSlots; ++slot) {
    win::DropDownList& box = c.modifierBoxes[static_cast<std::size_t>(slot)];
    box.onSelectionChange = [&editor, warn] {
      editor.UpdateSaveButton();
      warn();
    };
    box.onMessage = [this, slot, &box, warn](UINT message, WPARAM wParam, LPARAM lParam) {
      if (IsKeyRelease(message)) {
        editor_->ModifierKeyUp(slot, static_cast<int>(wParam), asyncKeys_);
        warn();
      }
      if (message != WM_SYSKEYUP && message != WM_SYSKEYDOWN) return false;
      // The capture's keys stay here: a lone Alt would otherwise open the
      // window's system menu. Alt+Up and Alt+Down open the list as in any
      // drop-down list; every other system key does what the platform does
      // with it everywhere (Alt+F4 closes the window), which the drop-down
      // list itself would not pass on.
      const int key = static_cast<int>(wParam);
      if (ModifierBoxKeepsSystemKey(key)) return true;
      if (key == VK_UP || key == VK_DOWN) return false;
      DefWindowProcA(box.Handle(), message, wParam, lParam);
      return true;
    };
  }
  // KeyBox takes every key, Tab included, and shows no context menu.
  c.keyBox.onMessage = [this, warn](UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
      case WM_KEYUP:
      case WM_SYSKEYUP:
        editor_->KeyBoxKeyUp(static_cast<int>(wParam));
        warn();
        return true;
      case WM_SYSKEYDOWN:
      case WM_SYSCHAR:
      case WM_CHAR:
        return true;
      case WM_CONTEXTMENU: {
        POINT at{};
        GetCursorPos(&at);
        keyBoxMenu_.Track(Handle(), at);  // its one item is invisible: nothing shows
        return true;
      }
      default: return false;
    }
  };
}

}  // namespace vantor
