#include "ui/entry_editor.h"

#include "catalogue/pause_keys.h"
#include "catalogue/row_parts.h"
#include "i18n/composed_messages.h"
#include "ui/add_position.h"

namespace vantor {

namespace {

static_assert(ControlOf(EditorText::UserPosBox) == EditorControl::UserPosBox,
              "text boxes lead EditorControl");

// The lists' values after a reset; a list showing no item reads as these.
constexpr int kResetWindow = 1, kResetPriority = 2;

// The option check boxes stand for the entry block's flags, row by row.
static_assert(sizeof(kOptionChecks) / sizeof(kOptionChecks[0]) == kBlockFlagCount,
              "one option check box per flag of the entry block");
constexpr std::uint8_t TProg::*OptionField(std::size_t i) { return kEntryFlags[i].field; }

int IndexOr(const EditorFields& fields, EditorList list, int fallback) {
  const int index = fields.Index(list);
  return index < 0 ? fallback : index;
}

}  // namespace

EntryValues EntryEditor::ValuesFromEditor() const {
  const EditorFields& f = c_.fields;
  EntryValues values;
  values.name = f.Text(EditorText::NameBox);
  values.programPath = f.Text(EditorText::PathBox);
  for (int slot = 0; slot < kModifierSlots; ++slot)
    values.modifiers[slot] = static_cast<std::uint8_t>(IndexOr(f, ModifierBox(slot), kNoModifier));
  values.mainKey = capturedKey_;
  values.window = static_cast<std::uint8_t>(IndexOr(f, EditorList::WindowBox, kResetWindow));
  values.priority = static_cast<std::uint8_t>(IndexOr(f, EditorList::PriorityBox, kResetPriority));
  values.sound = f.Checked(EditorCheck::SoundCheck);
  values.soundFN = f.Text(EditorText::SoundBox);
  for (std::size_t i = 0; i < kBlockFlagCount; ++i) values.flags[i] = f.Checked(kOptionChecks[i]);
  launch_.CopyTo(values);
  return values;
}

std::string EntryEditor::KeyConflictText(KeyboardProbe& probe) const {
  Combination keys;
  for (int slot = 0; slot < kModifierSlots; ++slot)
    keys.modifiers[slot] = static_cast<std::uint8_t>(IndexOr(c_.fields, ModifierBox(slot), kNoModifier));
  keys.mainKey = capturedKey_;
  keys.scope = {launch_.onlyIn, launch_.notIn};
  const int edited = newEntryMode_ ? -1 : editRow_ - 1;
  const Combination pause =
      Combination::Of(PauseCombination(PauseKeysFromText(c_.settings.Text(SettingId::PauseKeys))));
  return ConflictWarning(FindKeyConflicts(keys, c_.catalogue.entries, edited, probe, pause), c_.catalogue.entries,
                         c_.texts);
}

void EntryEditor::SetLaunch(const LaunchOptions& options) {
  launch_ = options;
  UpdateSaveButton();
}

// --- Selection and state ---------------------------------------------------

void EntryEditor::LoadEditorFromSelection() {
  const int row = c_.rows.Selected();
  if (row <= 0 && newEntryMode_) return;
  if (row > c_.catalogue.Count()) return;

  if (c_.settings.Flag(SettingId::SaveChange) && c_.fields.Enabled(EditorControl::SaveButton))
    SaveEditorToEntry();  // writes to editRow_, the entry the edits belong to
  editRow_ = row;

  if (row <= 0) {
    ApplyEditorDefaults(c_.settings.Flag(SettingId::ManParAdd) ? DefaultsMode::LoadDefaults
                                                               : DefaultsMode::Clear);
    SetEditorButtons(true);
    newEntryMode_ = true;
    return;
  }
  if (newEntryMode_ && c_.settings.Flag(SettingId::ManParAdd) && c_.settings.Flag(SettingId::SavParAftAdd))
    ApplyEditorDefaults(DefaultsMode::StoreDefaults);
  ShowEntry(c_.catalogue.entries[row - 1]);
  SetEditorButtons(false);
  newEntryMode_ = false;
}

void EntryEditor::ShowEntry(const TProg& entry) {
  EditorFields& f = c_.fields;
  f.SetText(EditorText::NameBox, entry.Name);
  f.SetText(EditorText::PathBox, entry.Path + entry.FileName);
  for (int slot = 0; slot < kModifierSlots; ++slot) f.SetIndex(ModifierBox(slot), entry.Key[slot]);
  capturedKey_ = entry.KeyCode[kMainKeySlot];
  f.SetText(EditorText::KeyBox, KeyName(capturedKey_));
  f.SetIndex(EditorList::WindowBox, entry.Window);
  f.SetIndex(EditorList::PriorityBox, entry.Priority);
  f.SetChecked(EditorCheck::SoundCheck, entry.Sound != 0);
  f.SetText(EditorText::SoundBox, entry.SoundFN);
  BringSoundControlsInLine();
  for (std::size_t i = 0; i < kBlockFlagCount; ++i) f.SetChecked(kOptionChecks[i], entry.*OptionField(i) != 0);
  launch_ = LaunchOptions::Of(entry);
  ApplySelItemPar();
}

// In the order the fields are compared, stopping at the first difference.
bool EntryEditor::DiffersFrom(const TProg& entry) const {
  const EditorFields& f = c_.fields;
  if (f.Text(EditorText::NameBox) != entry.Name) return true;
  if (f.Text(EditorText::PathBox) != entry.Path + entry.FileName) return true;
  for (int slot = 0; slot < kModifierSlots; ++slot)
    if (f.Index(ModifierBox(slot)) != entry.Key[slot]) return true;
  if (capturedKey_ != entry.KeyCode[kMainKeySlot]) return true;
  if (f.Index(EditorList::WindowBox) != entry.Window) return true;
  if (f.Index(EditorList::PriorityBox) != entry.Priority) return true;
  for (std::size_t i = 0; i < kBlockFlagCount; ++i)
    if (f.Checked(kOptionChecks[i]) != (entry.*OptionField(i) != 0)) return true;
  if (f.Checked(EditorCheck::SoundCheck) != (entry.Sound != 0)) return true;
  if (launch_ != LaunchOptions::Of(entry)) return true;
  // Compared even while SoundCheck is clear: Save stores the box's text anyway.
  return f.Text(EditorText::SoundBox) != entry.SoundFN;
}

void EntryEditor::UpdateSaveButton() {
  if (locked_) return;
  const int row = c_.rows.Selected();
  if (row < 1 || row > c_.catalogue.Count()) return;
  c_.fields.SetEnabled(EditorControl::SaveButton, DiffersFrom(c_.catalogue.entries[row - 1]));
}

bool EntryEditor::CheckEditor() {
  const EntryFaultAt found = FirstEntryFault(ValuesFromEditor());
  const auto refuse = [&](EditorError error, EditorControl control) {
    c_.boxes.GuardedMessageBox(EditorErrorText(c_.texts, error), BoxKind::Error);
    c_.fields.Focus(control);
    return false;
  };
  switch (found.fault) {
    case EntryFault::None: return true;
    case EntryFault::Name: return refuse(EditorError::EmptyName, EditorControl::NameBox);
    // Also a path that ends in a separator: it names no file, and the archive
    // reader would refuse the entry at the next start.
    case EntryFault::ProgramPath: return refuse(EditorError::EmptyFile, EditorControl::PathBox);
    case EntryFault::Modifier:
      return refuse(EditorError::RepeatedModifier, ModifierControl(found.modifierSlot));
    // Only a line break could get here (the box is one line high); the file
    // error is the nearest the pack has.
    case EntryFault::SoundFile: return refuse(EditorError::EmptyFile, EditorControl::SoundBox);
    case EntryFault::WindowOrPriority: return false;  // the lists offer nothing else
  }
  return false;
}

void EntryEditor::SetEditorButtons(bool newEntryMode) {
  c_.fields.SetEnabled(EditorControl::AddButton, newEntryMode && !c_.catalogue.Full());
  c_.fields.SetEnabled(EditorControl::DeleteButton, !newEntryMode);
  c_.fields.SetEnabled(EditorControl::SaveButton, false);
}

void EntryEditor::UpdateAddButton() {
  c_.fields.SetEnabled(EditorControl::AddButton, newEntryMode_ && !c_.catalogue.Full());
}

void EntryEditor::CatalogueReplaced() {
  c_.fields.SetEnabled(EditorControl::SaveButton, false);
  LoadEditorFromSelection();
  UpdateAddButton();
}

void EntryEditor::BringSoundControlsInLine() {
  EditorFields& f = c_.fields;
  const bool on = f.Checked(EditorCheck::SoundCheck);
  f.SetEnabled(EditorControl::SoundBox, on);
  f.SetEnabled(EditorControl::BrowseSoundButton, on);
  f.SetEnabled(EditorControl::PlaySoundButton, on);
  if (on && c_.settings.Flag(SettingId::SelSndPath)) FocusAndSelect(EditorText::SoundBox);
}

void EntryEditor::ApplySelItemPar() {
  if (!c_.settings.Flag(SettingId::SelItemPar)) return;
  for (EditorText box : {EditorText::NameBox, EditorText::PathBox, EditorText::SoundBox})
    c_.fields.SelectAll(box);
}

void EntryEditor::FocusAndSelect(EditorText box) {
  c_.fields.SelectAll(box);
  c_.fields.Focus(ControlOf(box));
}

void EntryEditor::ApplyEditorDefaults(DefaultsMode mode) {
  EditorFields& f = c_.fields;
  TProg& d = c_.defaults;
  switch (mode) {
    case DefaultsMode::LoadDefaults: ShowEntry(d); break;
    case DefaultsMode::StoreDefaults: {
      const EntryValues values = ValuesFromEditor();
      d.Name = values.name;
      SplitProgramPath(values.programPath, d.Path, d.FileName);
      for (int slot = 0; slot < kModifierSlots; ++slot) SetModifier(d, slot, values.modifiers[slot]);
      d.KeyCode[kMainKeySlot] = values.mainKey;
      d.Window = values.window;
      d.Priority = values.priority;
      d.Sound = values.sound;
      d.SoundFN = values.soundFN;
      for (std::size_t i = 0; i < kBlockFlagCount; ++i) d.*OptionField(i) = values.flags[i];
      break;
    }
    case DefaultsMode::Clear:
      for (EditorText box :
           {EditorText::NameBox, EditorText::PathBox, EditorText::KeyBox, EditorText::SoundBox})
        f.SetText(box, "");
      for (int slot = 0; slot < kModifierSlots; ++slot) f.SetIndex(ModifierBox(slot), kNoModifier);
      capturedKey_ = 0;
      f.SetIndex(EditorList::WindowBox, kResetWindow);
      f.SetIndex(EditorList::PriorityBox, kResetPriority);
      f.SetChecked(EditorCheck::SoundCheck, false);
      launch_ = LaunchOptions{};
      BringSoundControlsInLine();
      UpdateSaveButton();
      for (EditorCheck box : kOptionChecks) f.SetChecked(box, false);
      break;
  }
}

// --- The three buttons -----------------------------------------------------

bool EntryEditor::Asked(SettingId question, const std::string& text) {
  if (!c_.settings.Flag(question)) return true;
  const int answer = c_.boxes.GuardedMessageBox(text, BoxKind::Question);
  c_.workingSet.Trim();
  return answer == kAnswerYes;
}

void EntryEditor::AddEntryFromEditor() {
  if (c_.catalogue.Full()) return;
  EditorFields& f = c_.fields;
  if (!Asked(SettingId::MsgAddProg, AddEntryQuestion(c_.texts, f.Text(EditorText::NameBox)))) return;
  if (!CheckEditor()) return;
  const std::optional<int> position =
      InsertRow(f.AddOnPos(), c_.rows.Count(), f.Text(EditorText::UserPosBox));
  if (!position) {
    c_.boxes.GuardedMessageBox(EditorErrorText(c_.texts, EditorError::PositionOutOfRange), BoxKind::Error);
    FocusAndSelect(EditorText::UserPosBox);
    return;
  }
  int row = *position;
  if (!c_.catalogue.InsertEntry(row - 1, ValuesFromEditor(), c_.processes, c_.display.keyStyle)) return;
  InsertRowFor(row, c_.catalogue.entries[row - 1]);

  const SettingsView& s = c_.settings;
  if (s.Flag(SettingId::ManParAdd) && s.Flag(SettingId::SavParAftAdd))
    ApplyEditorDefaults(DefaultsMode::StoreDefaults);
  const bool follow = s.Flag(SettingId::GoAftAdd);
  if (!follow) {
    row = 0;
    if (s.Flag(SettingId::ClrParAftAdd)) ApplyEditorDefaults(DefaultsMode::Clear);
  }
  c_.rows.Select(row);
  if (follow) LoadEditorFromSelection();
  c_.rows.UpdateExtent();
  UpdateAddButton();
  f.Focus(EditorControl::EntryList);
}

// The rows from `row` on lose their numbers, the new row comes in with its
// own, and the rows after it are numbered again.
void EntryEditor::InsertRowFor(int row, const TProg& entry) {
  c_.rows.LockUpdates(true);
  if (c_.display.AutoNumb) Numbering(c_.rows, c_.display, false, row);
  c_.rows.Insert(row, ComposeRowText(entry, row, c_.display));
  if (c_.display.AutoNumb) Numbering(c_.rows, c_.display, true, row + 1);
  c_.rows.LockUpdates(false);
}

void EntryEditor::SaveEditorToEntry() {
  if (!Asked(SettingId::MsgSavProg, SaveEntryQuestion(c_.texts, c_.fields.Text(EditorText::NameBox)))) return;
  const int row = c_.settings.Flag(SettingId::SaveChange) ? editRow_ : c_.rows.Selected();
  const EntryCheck check = [this](const EntryValues&) { return CheckEditor(); };
  if (!c_.catalogue.ReplaceEntry(row, ValuesFromEditor(), check, c_.rows, c_.display)) return;
  c_.fields.SetEnabled(EditorControl::SaveButton, false);
}

void EntryEditor::DeleteSelectedEntry() {
  const int row = c_.rows.Selected();
  if (row < 1 || row > c_.catalogue.Count()) return;
  if (!Asked(SettingId::MsgDelProg, DeleteEntryQuestion(c_.texts, c_.fields.Text(EditorText::NameBox))))
    return;
  // Unsaved edits belonged to the deleted entry: with SaveChange they would
  // otherwise be written into the entry that takes its row.
  c_.fields.SetEnabled(EditorControl::SaveButton, false);
  c_.catalogue.DeleteEntry(row, c_.rows, c_.display, c_.settings.Flag(SettingId::GoAftDel));
  LoadEditorFromSelection();
}

// --- Key capture -----------------------------------------------------------
// Composing a key combination: modifier keys released in the four modifier
// boxes, the main key released in KeyBox, and the resets.

void EntryEditor::ModifierKeyUp(int slot, int keyCode, AsyncKeyQuery& keys) {
  if (slot < 0 || slot >= kModifierSlots) return;
  if (const std::optional<int> choice = ModifierFromKeyUp(keyCode & 0xFF, keys))
    c_.fields.SetIndex(ModifierBox(slot), *choice);
  UpdateSaveButton();
}

void EntryEditor::KeyBoxKeyUp(int keyCode) {
  SetMainKey(keyCode);
  UpdateSaveButton();
}

// Every named key is accepted, the window's own keys included; modifiers have
// no name, so a combination keeps its main key only when that is released last.
void EntryEditor::SetMainKey(int keyCode) {
  const std::string& name = KeyName(keyCode);
  capturedKey_ = name.empty() ? 0 : static_cast<std::uint8_t>(keyCode);
  c_.fields.SetText(EditorText::KeyBox, name);
  c_.fields.CaretToEnd(EditorText::KeyBox);
}

void EntryEditor::SetMainKeyToNone() {
  SetMainKey(0);
  UpdateSaveButton();
}

}  // namespace vantor
