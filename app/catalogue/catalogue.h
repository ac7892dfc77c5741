// The catalogue: the entries in order, the changed flag, and the primitive
// operations that add, replace, delete and clear entries together with the
// rows of the catalogue list.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "catalogue/entry_rows.h"
#include "catalogue/list_display.h"
#include "catalogue/prog.h"

namespace vantor {

class ProcessControl;

// What the entry editor hands over for one entry.
struct EntryValues {
  std::string name;
  std::string programPath;  // folder and file name as one text
  std::array<std::uint8_t, kModifierSlots> modifiers{};
  std::uint8_t mainKey = 0;
  std::uint8_t window = 1;
  std::uint8_t priority = 2;
  bool sound = false;
  std::string soundFN;
  std::string arguments;
  std::string startIn;
  std::string runAs = {};  // as TProg::RunAs
  std::string onlyIn;
  std::string notIn;
  // The yes/no options, row i standing for kEntryFlags[i].
  std::array<bool, kEntryFlagCount> flags{};

  bool& Flag(std::uint8_t TProg::*field) { return flags.at(EntryFlagIndex(field)); }
  bool Flag(std::uint8_t TProg::*field) const { return flags.at(EntryFlagIndex(field)); }
};

// The values an entry may be stored with: a name, a program file name (a
// folder part is optional), no modifier chosen twice, and texts without line
// breaks. Anything else could not be read back from the archive.
bool ValidEntryValues(const EntryValues& values);

// Which value keeps an entry from being stored, so that the editor can name
// the field. Modifiers are walked slot by slot: the fault is the first slot
// holding a choice that an earlier slot holds too, or one outside 0..8.
enum class EntryFault { None, Name, ProgramPath, Modifier, SoundFile, WindowOrPriority };
struct EntryFaultAt {
  EntryFault fault = EntryFault::None;
  int modifierSlot = -1;
};
EntryFaultAt FirstEntryFault(const EntryValues& values);

// The same for the values kept in the archive's extension section.
enum class ExtensionFault { None, Arguments, StartIn };
ExtensionFault FirstExtensionFault(const EntryValues& values);

using EntryCheck = std::function<bool(const EntryValues&)>;

class Catalogue {
 public:
  TProgArray entries;

  // The entries differ from the archive on disk. The operations below set it;
  // only a write of the archive that worked clears it (SaveCatalogue's callers
  // in archive.h).
  bool ListChanged() const { return listChanged_; }
  // For a change made to the whole catalogue at once (the load command).
  void MarkChanged() { listChanged_ = true; }
  // The entries now match the archive.
  void MarkSaved() { listChanged_ = false; }

  int Count() const { return static_cast<int>(entries.size()); }
  bool Full() const { return Count() >= kMaxEntries; }
  // Bumped by every change that adds, removes or reorders entries or changes
  // an entry's program, so that work begun on an older catalogue can tell it
  // is stale.
  std::uint64_t Generation() const { return generation_; }
  void Touch() { ++generation_; }

  // Adds an entry at array index `index` (0..Count()). Refused (false) when the
  // catalogue is full or the values could not be stored. The caller inserts the row.
  bool InsertEntry(int index, const EntryValues& values, ProcessControl& processes,
                   const KeyTextStyle& style);
  // Stores the values into the entry shown at `row` (1..Count()) and brings its
  // row up to date; the entry's kept extension lines stay with it. Nothing
  // changes when `check` refuses the values.
  bool ReplaceEntry(int row, const EntryValues& values, const EntryCheck& check, EntryRows& rows,
                    const ListDisplay& display);
  // Removes the entry shown at `row` with its row and moves the selection.
  void DeleteEntry(int row, EntryRows& rows, const ListDisplay& display, bool goAftDel);
  // Removes every entry; the caller rebuilds the rows.
  void ClearCatalogue();
  // Moves (or with `copy` duplicates) the entry at row `source` so that it
  // lands at row `target` (both 1..Count()); the caller moves the rows.
  void MoveEntry(int source, int target, bool copy);

 private:
  std::uint64_t generation_ = 0;
  bool listChanged_ = false;
};

}  // namespace vantor
