/*
 * Checks the values the entry editor hands over and applies them to the entries: insert, replace,
 * delete, clear and move. Every check runs before anything is written, so a refused call leaves
 * the entries, the rows and the generation as they were. ReplaceEntry and DeleteEntry hold row
 * updates with LockUpdates(true) while they work. They release it only after UpdateExtent. Every
 * operation calls Touch when entries are added, removed or reordered, or when an entry's program
 * changes.
 */
#include "catalogue/catalogue.h"

#include "catalogue/key_codes.h"
#include "catalogue/row_parts.h"
#include "base/process_control.h"

namespace vantor {

namespace {

void StoreModifiers(TProg& entry, const EntryValues& values) {
  for (int slot = 0; slot < kModifierSlots; ++slot) SetModifier(entry, slot, values.modifiers[slot]);
  entry.KeyCode[kMainKeySlot] = values.mainKey;
}

void StoreOptions(TProg& entry, const EntryValues& values) {
  entry.Window = values.window;
  entry.Priority = values.priority;
  entry.Sound = values.sound;
  // Each flag is copied through its member pointer, so values.flags[i] lands in the field that
  // kEntryFlags[i] names.
  for (std::size_t i = 0; i < kEntryFlagCount; ++i) entry.*kEntryFlags[i].field = values.flags[i];
  entry.Arguments = values.arguments;
  entry.StartIn = values.startIn;
  entry.RunAs = values.runAs;
  entry.OnlyIn = values.onlyIn;
  entry.NotIn = values.notIn;
}

// ReplaceEntry redraws key marks only when this is true: any modifier slot or the main key
// differs.
bool ModifiersDiffer(const TProg& entry, const EntryValues& values) {
  for (int slot = 0; slot < kModifierSlots; ++slot)
    if (entry.Key[slot] != values.modifiers[slot]) return true;
  return entry.KeyCode[kMainKeySlot] != values.mainKey;
}

// A line break or NUL would split the text across archive lines.
bool FitsOnOneLine(const std::string& text) { return text.find_first_of(std::string("\r\n\0", 3)) == std::string::npos; }

}  // namespace

// The checks run in a fixed order and return at the first fault, so the editor names one field at
// a time. The program path fails when FileNameStart reaches its end, leaving no file name after
// the folder part.
EntryFaultAt FirstEntryFault(const EntryValues& values) {
  if (values.name.empty() || !FitsOnOneLine(values.name)) return {EntryFault::Name};
  if (!FitsOnOneLine(values.programPath) || FileNameStart(values.programPath) == values.programPath.size())
    return {EntryFault::ProgramPath};
  for (int slot = 0; slot < kModifierSlots; ++slot) {
    const std::uint8_t choice = values.modifiers[slot];
    if (choice >= kModifierChoiceCount) return {EntryFault::Modifier, slot};
    // Choice 0 may repeat. With modifiers {3,0,3}, slot 1 skips the loop, and slot 2 finds 3 in
    // slot 0, so the fault is slot 2.
    for (int earlier = 0; earlier < slot && choice != 0; ++earlier)
      if (values.modifiers[earlier] == choice) return {EntryFault::Modifier, slot};
  }
  if (!FitsOnOneLine(values.soundFN)) return {EntryFault::SoundFile};
  if (values.window > 2 || values.priority > 5) return {EntryFault::WindowOrPriority};
  return {};
}

ExtensionFault FirstExtensionFault(const EntryValues& values) {
  if (!FitsOnOneLine(values.arguments)) return ExtensionFault::Arguments;
  if (!FitsOnOneLine(values.startIn)) return ExtensionFault::StartIn;
  return ExtensionFault::None;
}

// OnlyIn and NotIn have no fault kind of their own and are checked only here.
bool ValidEntryValues(const EntryValues& values) {
  return FirstEntryFault(values).fault == EntryFault::None && FirstExtensionFault(values) == ExtensionFault::None &&
         FitsOnOneLine(values.onlyIn) && FitsOnOneLine(values.notIn);
}

bool Catalogue::InsertEntry(int index, const EntryValues& values, ProcessControl& processes,
                            const KeyTextStyle& style) {
  // An index equal to Count() appends the entry.
  if (Full() || index < 0 || index > Count() || !ValidEntryValues(values)) return false;
  TProg entry;
  entry.Name = values.name;
  SplitProgramPath(values.programPath, entry.Path, entry.FileName);
  StoreModifiers(entry, values);
  StoreOptions(entry, values);
  entry.Running = processes.IsRunning(entry.FileName);
  // The sound file is kept only when sound is on. ReplaceEntry stores it either way.
  if (values.sound) entry.SoundFN = values.soundFN;
  BuildKeyText(entry, style);
  entries.insert(entries.begin() + index, std::move(entry));
  listChanged_ = true;
  Touch();
  return true;
}

bool Catalogue::ReplaceEntry(int row, const EntryValues& values, const EntryCheck& check,
                             EntryRows& rows, const ListDisplay& display) {
  // The row is 1-based. The caller's check runs before validation, and both run before any change.
  if (row < 1 || row > Count() || !check(values) || !ValidEntryValues(values)) return false;
  TProg& entry = entries[row - 1];
  rows.LockUpdates(true);

  if (values.name != entry.Name) {
    entry.Name = values.name;
    rows.SetText(row, ComposeRowText(entry, row, display));
  }
  if (values.programPath != entry.Path + entry.FileName) {
    SplitProgramPath(values.programPath, entry.Path, entry.FileName);
    Touch();  // a status check begun for the old program no longer applies
  }
  // Marks for the old keys are cleared before the modifiers change, then drawn again for the new
  // ones.
  if (ModifiersDiffer(entry, values)) {
    if (display.ShowKeys) KeyMarks(rows, entries, false, row, row);
    StoreModifiers(entry, values);
    BuildKeyText(entry, display.keyStyle);
    if (display.ShowKeys) KeyMarks(rows, entries, true, row, row);
  }
  StoreOptions(entry, values);
  entry.SoundFN = values.soundFN;

  rows.UpdateExtent();
  rows.LockUpdates(false);
  listChanged_ = true;
  return true;
}

void Catalogue::DeleteEntry(int row, EntryRows& rows, const ListDisplay& display, bool goAftDel) {
  if (row < 1 || row > Count()) return;
  rows.LockUpdates(true);
  // This is taken before the erase, while Count() still includes the row.
  const bool wasLast = row == Count();
  entries.erase(entries.begin() + (row - 1));
  Touch();
  if (display.AutoNumb) Numbering(rows, display, false, row);
  rows.Erase(row);
  if (display.AutoNumb) Numbering(rows, display, true, row);

  if (goAftDel)
    rows.Select(0);
  else
    rows.Select(wasLast ? rows.Count() - 1 : row);
  rows.UpdateExtent();
  rows.LockUpdates(false);
  listChanged_ = true;
}

// This leaves the changed flag alone. Whole-catalogue changes use MarkChanged.
void Catalogue::ClearCatalogue() {
  entries.clear();
  Touch();
}

void Catalogue::MoveEntry(int source, int target, bool copy) {
  // The entry is copied before the erase. The target then counts in the shortened list: moving row
  // 1 to row 3 erases index 0 and inserts at index 2, so the entry ends at row 3.
  const TProg moved = entries[source - 1];
  if (!copy) entries.erase(entries.begin() + (source - 1));
  entries.insert(entries.begin() + (target - 1), moved);
  Touch();
  listChanged_ = true;
}

}  // namespace vantor
