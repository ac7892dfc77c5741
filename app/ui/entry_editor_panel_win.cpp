#include "ui/entry_editor_panel_win.h"

#include "engine/keyboard_probe_win.h"
#include "ui/control_ids.h"
#include "ui/key_capture_win.h"
#include "ui/launch_options_win.h"
#include "win/dropped_files.h"
#include "win/message_filter.h"
#include "win/shortcut_win.h"

namespace vantor {

namespace {

MouseButton PressOf(int button) {
  return button == VK_MBUTTON ? MouseButton::MiddlePress : MouseButton::RightPress;
}

// Only the first file of a drop counts; a shortcut gives what it starts.
void DropOnEditor(EntryEditor& editor, EditorText box, HDROP drop) {
  const std::vector<std::string> files = win::DroppedFiles(drop);
  win::ShortcutTarget shortcut;
  if (!files.empty() && win::ReadDroppedShortcut(files.front(), shortcut))
    editor.DropShortcut(box, shortcut.path, shortcut.arguments, shortcut.folder);
  else
    editor.DropFiles(box, files);
}

}  // namespace

EntryEditorPanel::EntryEditorPanel(const EditorServices& services, CatalogueListPort& list, PreferencesPort& prefs)
    : s_(services),
      list_(list),
      fields_(c_, list, prefs),
      chooser_(services.boxes),
      editor_(EditorContext{fields_, services.catalogue, list.Rows(), services.display, services.settings,
                            services.boxes, services.texts, services.defaults, services.processes, services.launcher,
                            services.place, services.sound, chooser_, services.workingSet}),
      keyBoxMenu_({{win::PopupMenu::Kind::Item, "", -1, false}}) {}

bool EntryEditorPanel::Create(HWND window, HWND editorFrame, HWND buttonFrame, HFONT font) {
  window_ = window;
  editorFrame_ = editorFrame;
  buttonFrame_ = buttonFrame;
  chooser_.SetOwner(window);
  if (!CreateControls(font)) return false;
  Wire();
  return true;
}

namespace {
constexpr ControlId kModifierBoxIds[4] = {ControlId::ModifierBox1, ControlId::ModifierBox2, ControlId::ModifierBox3,
                                          ControlId::ModifierBox4};
constexpr ControlId kPlusSignIds[4] = {ControlId::PlusSign1, ControlId::PlusSign2, ControlId::PlusSign3,
                                       ControlId::PlusSign4};
constexpr ControlId kEntryOptionIds[8] = {ControlId::NotRun,  ControlId::NotCopy, ControlId::Restart,
                                          ControlId::Close,   ControlId::ConfRun, ControlId::ConfRes,
                                          ControlId::ConfCls, ControlId::NotKeys};
}  // namespace

bool EntryEditorPanel::CreateControls(HFONT font) {
  using win::EditBox;
  bool ok = true;
  auto check = [&ok](bool created) { ok = ok && created; };

  HWND editor = editorFrame_;
  check(c_.nameLabel.Create(editor, "", {8, 14, 169, 15}, Id(ControlId::NameLabel), font, win::Label::kCentred));
  check(c_.nameBox.Create(editor, {8, 29, 169, 17}, Id(ControlId::NameBox), font, EditBox::Options{}));
  check(c_.pathLabel.Create(editor, "", {8, 50, 169, 15}, Id(ControlId::PathLabel), font, win::Label::kCentred));
  check(c_.pathBox.Create(editor, {8, 65, 129, 17}, Id(ControlId::PathBox), font, EditBox::Options{}));
  check(c_.browseProgramButton.Create(editor, "...", {140, 65, 17, 17}, Id(ControlId::BrowseProgramButton), font));
  check(c_.testRunButton.Create(editor, ">", {160, 65, 17, 17}, Id(ControlId::TestRunButton), font));
  check(c_.keysLabel.Create(editor, "", {8, 86, 169, 15}, Id(ControlId::KeysLabel), font, win::Label::kCentred));
  for (int i = 0; i < 4; ++i) {
    check(c_.modifierBoxes[i].Create(editor, {59, 101 + 24 * i, 70, 0}, Id(kModifierBoxIds[i]), font));
    const int plusY[4] = {104, 129, 152, 176};
    check(
        c_.plusSigns[i].Create(editor, "+", {130, plusY[i], 15, 15}, Id(kPlusSignIds[i]), font, win::Label::kCentred));
  }
  EditBox::Options keyBoxOptions;
  keyBoxOptions.readOnly = true;
  keyBoxOptions.tabStop = false;
  keyBoxOptions.wantAllKeys = true;
  check(c_.keyBox.Create(editor, {59, 197, 70, 17}, Id(ControlId::KeyBox), font, keyBoxOptions));
  check(c_.windowLabel.Create(editor, "", {8, 217, 169, 15}, Id(ControlId::WindowLabel), font, win::Label::kCentred));
  check(c_.windowBox.Create(editor, {32, 232, 121, 0}, Id(ControlId::WindowBox), font));
  check(c_.entryPriorityLabel.Create(editor, "", {8, 257, 169, 15}, Id(ControlId::EntryPriorityLabel), font,
                                     win::Label::kCentred));
  check(c_.entryPriorityBox.Create(editor, {32, 272, 121, 0}, Id(ControlId::EntryPriorityBox), font));
  check(c_.soundCheck.Create(editor, "", {8, 298, 46, 17}, Id(ControlId::SoundCheck), font));
  check(c_.soundBox.Create(editor, {56, 298, 81, 17}, Id(ControlId::SoundBox), font, EditBox::Options{}));
  check(c_.browseSoundButton.Create(editor, "...", {140, 298, 17, 17}, Id(ControlId::BrowseSoundButton), font));
  check(c_.playSoundButton.Create(editor, ">", {160, 298, 17, 17}, Id(ControlId::PlaySoundButton), font));
  for (int i = 0; i < 8; ++i)
    check(c_.entryOptions[i].Create(editor, "", {8, 315 + 16 * i, 169, 17}, Id(kEntryOptionIds[i]), font));

  HWND buttons = buttonFrame_;
  check(c_.addButton.Create(buttons, "", {240, 472, 185, 25}, Id(ControlId::AddButton), font));
  check(c_.saveButton.Create(buttons, "", {240, 504, 89, 25}, Id(ControlId::SaveButton), font));
  check(c_.deleteButton.Create(buttons, "", {337, 504, 88, 25}, Id(ControlId::DeleteButton), font));

  check(c_.keyConflictLabel.Create(editor, "", {6, 101, 51, 94}, Id(ControlId::KeyConflictLabel), font,
                                   win::Label::kLeft));
  // A word wider than this narrow column breaks inside rather than being cut off.
  const HWND warning = c_.keyConflictLabel.Handle();
  SetWindowLongPtrW(warning, GWL_STYLE, GetWindowLongPtrW(warning, GWL_STYLE) | SS_EDITCONTROL);
  check(c_.launchOptionsButton.Create(editor, "", {6, 197, 51, 17}, Id(ControlId::LaunchOptionsButton), font));

  // The state of a new window: the three buttons and the sound controls off.
  for (win::Control* off : std::initializer_list<win::Control*>{&c_.soundBox, &c_.browseSoundButton,
                                                                &c_.playSoundButton, &c_.addButton, &c_.saveButton,
                                                                &c_.deleteButton})
    off->Enable(false);

  for (win::Control* hand : std::initializer_list<win::Control*>{
           &c_.browseProgramButton, &c_.testRunButton, &c_.browseSoundButton, &c_.playSoundButton, &c_.addButton,
           &c_.saveButton, &c_.deleteButton, &c_.launchOptionsButton, &c_.soundCheck, &c_.windowBox,
           &c_.entryPriorityBox, &c_.keyBox})
    hand->UseHandCursor();
  for (auto& box : c_.modifierBoxes) box.UseHandCursor();
  for (auto& box : c_.entryOptions) box.UseHandCursor();
  return ok;
}

// The warning beside the key fields follows every change of the keys and of the catalogue.
void EntryEditorPanel::ShowKeyWarning() {
  win::PlatformKeyboardProbe probe;
  c_.keyConflictLabel.SetText(editor_.KeyConflictText(probe));
}

void EntryEditorPanel::SelectionChanged() {
  editor_.LoadEditorFromSelection();
  ShowKeyWarning();
}

void EntryEditorPanel::OpenLaunchOptions() {
  LaunchOptionsDialog dialog;
  const bool notCopy = c_.entryOptions[1].Checked();
  if (const auto taken = dialog.Run(window_, s_.boxes, s_.texts.added, editor_.Launch(), notCopy)) {
    editor_.SetLaunch(*taken);
    ShowKeyWarning();  // the programs in front decide which entries clash
  }
  c_.launchOptionsButton.Focus();
}

void EntryEditorPanel::Wire() {
  EditorControls& c = c_;
  EntryEditor& editor = editor_;

  const std::pair<win::PushButton*, void (EntryEditor::*)()> buttons[] = {
      {&c.addButton, &EntryEditor::AddEntryFromEditor},
      {&c.saveButton, &EntryEditor::SaveEditorToEntry},
      {&c.deleteButton, &EntryEditor::DeleteSelectedEntry}};
  for (const auto& [button, act] : buttons)
    button->onClick = [this, act = act] {
      (editor_.*act)();
      ShowKeyWarning();
    };
  c.launchOptionsButton.SetText(s_.texts.added[AddedText::LaunchOptionsButton]);
  c.launchOptionsButton.onClick = [this] { OpenLaunchOptions(); };
  c.browseProgramButton.onClick = [&editor] { editor.BrowseProgram(); };
  c.testRunButton.onClick = [&editor] { editor.TestRun(); };
  c.browseSoundButton.onClick = [&editor] { editor.BrowseSound(); };
  c.playSoundButton.onClick = [&editor] { editor.SoundTest(); };
  c.soundCheck.onClick = [&editor] { editor.SoundCheckClicked(); };
  for (win::CheckBox& option : c.entryOptions) option.onClick = [&editor] { editor.UpdateSaveButton(); };
  for (win::DropDownList* list : {&c.windowBox, &c.entryPriorityBox})
    list->onSelectionChange = [&editor] { editor.UpdateSaveButton(); };

  WireFileDrops();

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
    control->onMouseDown = [this, spot = spot](int button) {
      if (button == VK_RBUTTON || button == VK_MBUTTON) editor_.MouseShortcut(spot, PressOf(button));
      ShowKeyWarning();
    };

  WireKeyCapture();
}

// Text boxes: every key release may change the entry; files can be dropped on them.
void EntryEditorPanel::WireFileDrops() {
  const std::pair<win::EditBox*, EditorText> textBoxes[] = {
      {&c_.nameBox, EditorText::NameBox}, {&c_.pathBox, EditorText::PathBox}, {&c_.soundBox, EditorText::SoundBox}};
  EntryEditor& editor = editor_;
  for (const auto& [box, which] : textBoxes) {
    box->onKeyUp = [&editor](int) { editor.UpdateSaveButton(); };
    // Accepting dropped files is this style; the shell library loads at the first drop.
    SetWindowLongPtrW(box->Handle(), GWL_EXSTYLE, GetWindowLongPtrW(box->Handle(), GWL_EXSTYLE) | WS_EX_ACCEPTFILES);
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
}

// Key capture: a modifier is taken when its key is released in its box.
void EntryEditorPanel::WireKeyCapture() {
  for (int slot = 0; slot < kModifierSlots; ++slot) {
    win::DropDownList& box = c_.modifierBoxes[static_cast<std::size_t>(slot)];
    box.onSelectionChange = [this] {
      editor_.UpdateSaveButton();
      ShowKeyWarning();
    };
    box.onMessage = [this, slot, &box](UINT message, WPARAM wParam, LPARAM lParam) {
      if (IsKeyRelease(message)) {
        editor_.ModifierKeyUp(slot, static_cast<int>(wParam), asyncKeys_);
        ShowKeyWarning();
      }
      return ModifierBoxSystemKey(box, message, wParam, lParam);
    };
  }
  // KeyBox takes every key, Tab included, and shows no context menu.
  c_.keyBox.onMessage = [this](UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
      case WM_KEYUP:
      case WM_SYSKEYUP:
        editor_.KeyBoxKeyUp(static_cast<int>(wParam));
        ShowKeyWarning();
        return true;
      case WM_CONTEXTMENU: {
        POINT at{};
        GetCursorPos(&at);
        keyBoxMenu_.Track(window_, at);  // its one item is invisible: nothing shows
        return true;
      }
      default: return KeyBoxSwallows(message);
    }
  };
}

void EntryEditorPanel::RunButtonShortcut(WindowShortcut shortcut) {
  win::PushButton* button = nullptr;
  switch (shortcut) {
    case WindowShortcut::Add: button = &c_.addButton; break;
    case WindowShortcut::Save: button = &c_.saveButton; break;
    case WindowShortcut::Delete: button = &c_.deleteButton; break;
    default: return;
  }
  if (button->Enabled() && button->onClick) button->onClick();
}

void EntryEditorPanel::RunListAction(ListMenuAction action) {
  switch (action) {
    case ListMenuAction::TestRun: editor_.TestRun(); break;
    case ListMenuAction::Rename: editor_.Rename(); break;
    case ListMenuAction::Delete:
      if (c_.deleteButton.Enabled()) editor_.DeleteSelectedEntry();
      ShowKeyWarning();
      break;
    default: break;
  }
}

void EntryEditorPanel::EntryDropped(int row) {
  editor_.EntryShownAtRow(row);
  editor_.UpdateAddButton();
  ShowKeyWarning();  // the entries it may name have new numbers
}

// --- the editing lock ---

EditorButtons EntryEditorPanel::EditorButtonStates() const {
  return {c_.addButton.Enabled(), c_.saveButton.Enabled(), c_.deleteButton.Enabled()};
}

void EntryEditorPanel::SetEditingEnabled(bool enabled, const EditorButtons& buttons) {
  editor_.SetEditingLocked(!enabled);
  list_.EnableList(enabled);
  // Every control of the editor and its buttons' frame; the frames stay as they are.
  for (HWND frame : {editorFrame_, buttonFrame_})
    for (HWND child = GetWindow(frame, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
      EnableWindow(child, enabled ? TRUE : FALSE);
  c_.addButton.Enable(buttons[0]);
  c_.saveButton.Enable(buttons[1]);
  c_.deleteButton.Enable(buttons[2]);
  if (enabled) {
    const bool sound = c_.soundCheck.Enabled() && c_.soundCheck.Checked();
    for (win::Control* control : std::initializer_list<win::Control*>{&c_.soundBox, &c_.browseSoundButton,
                                                                      &c_.playSoundButton})
      control->Enable(sound);
  }
}

// --- the language pack's texts ---

void EntryEditorPanel::SetCaption(GuiCaption control, const std::string& text) {
  win::Control* target = nullptr;
  const int index = static_cast<int>(control);
  if (control >= GuiCaption::NotRunCheck && control <= GuiCaption::NotKeysCheck) {
    target = &c_.entryOptions[static_cast<std::size_t>(index - static_cast<int>(GuiCaption::NotRunCheck))];
  } else {
    switch (control) {
      case GuiCaption::NameLabel: target = &c_.nameLabel; break;
      case GuiCaption::PathLabel: target = &c_.pathLabel; break;
      case GuiCaption::KeysLabel: target = &c_.keysLabel; break;
      case GuiCaption::WindowLabel: target = &c_.windowLabel; break;
      case GuiCaption::EntryPriorityLabel: target = &c_.entryPriorityLabel; break;
      case GuiCaption::SoundCheck: target = &c_.soundCheck; break;
      case GuiCaption::AddButton: target = &c_.addButton; break;
      case GuiCaption::SaveButton: target = &c_.saveButton; break;
      case GuiCaption::DeleteButton: target = &c_.deleteButton; break;
      default: break;
    }
  }
  if (target) target->SetText(text);
}

void EntryEditorPanel::AddItem(GuiList list, const std::string& text) {
  switch (list) {
    case GuiList::ModifierBox1: c_.modifierBoxes[0].Append(text); break;
    case GuiList::ModifierBox2: c_.modifierBoxes[1].Append(text); break;
    case GuiList::ModifierBox3: c_.modifierBoxes[2].Append(text); break;
    case GuiList::ModifierBox4: c_.modifierBoxes[3].Append(text); break;
    case GuiList::WindowBox: c_.windowBox.Append(text); break;
    case GuiList::EntryPriorityBox: c_.entryPriorityBox.Append(text); break;
    default: break;
  }
}

void EntryEditorPanel::FitFixedLists() {
  for (win::DropDownList& box : c_.modifierBoxes) {
    box.FitHorizontalExtent();
    box.Select(0);
  }
  for (win::DropDownList* box : {&c_.windowBox, &c_.entryPriorityBox}) {
    box->FitHorizontalExtent();
    box->Select(0);
  }
}

void EntryEditorPanel::ShowAddedCaptions(const AddedTexts& texts) {
  c_.launchOptionsButton.SetText(texts[AddedText::LaunchOptionsButton]);
}

}  // namespace vantor
