// What a key combination clashes with, for the warning beside the editor's
// key fields: a shortcut Windows keeps for itself, a hotkey another program
// has registered, a character typed with AltGr, another catalogue entry.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/program_scope.h"
#include "catalogue/prog.h"
#include "i18n/language_texts.h"

namespace vantor {

// A combination as the editor holds it: modifier choices 0..8 and the main key.
struct Combination {
  std::array<std::uint8_t, kModifierSlots> modifiers{};
  std::uint8_t mainKey = 0;
  // The programs in front it acts in: entries on the same keys clash only
  // where both can act.
  ProgramScope scope;

  static Combination Of(const TProg& entry);
  bool Empty() const;
};

// Modifiers without their side, with the values RegisterHotKey takes them as.
enum SidelessModifier : std::uint8_t { kModAlt = 1, kModCtrl = 2, kModShift = 4, kModWin = 8 };
std::uint8_t SidelessModifiers(const Combination& combination);

// A shortcut Windows keeps for itself: either side of each modifier counts
// (the left one only for the few that Windows reads by side), and no further
// modifier may be held.
bool IsWindowsShortcut(const Combination& combination);

// What only the platform can tell.
class KeyboardProbe {
 public:
  virtual ~KeyboardProbe() = default;
  // Another program has registered this side-less combination as a hotkey.
  virtual bool TakenByAnotherProgram(std::uint8_t sidelessModifiers, std::uint8_t mainKey) = 0;
  // On one of the keyboard layouts the user can switch to, AltGr (and Shift
  // when `shift`) with the key types a character.
  virtual bool AltGrTypesCharacter(std::uint8_t mainKey, bool shift) = 0;
};

enum class ConflictKind { PauseCombination, WindowsShortcut, TakenByAnotherProgram, AltGrCharacter, CatalogueEntry };

struct KeyConflict {
  ConflictKind kind;
  int entryIndex = -1;  // CatalogueEntry: the first other entry with the same keys
};

// Every clash of `combination`, in the order above. The entry at
// `editedIndex` (-1: none) is the one being edited and is not compared with
// itself. Two entries clash when they hold the same keys, in whatever slots,
// and some program in front lets both act: there the first one would always
// fire. An empty combination clashes with nothing. The pause combination
// (empty: none) comes first: it is matched before every entry, so an entry on
// its keys never fires.
std::vector<KeyConflict> FindKeyConflicts(const Combination& combination, const TProgArray& entries, int editedIndex,
                                          KeyboardProbe& probe, const Combination& pauseCombination = {});

// The one-line warning for the first clash, or "" when there is none.
std::string ConflictWarning(const std::vector<KeyConflict>& conflicts, const TProgArray& entries,
                            const LanguageTexts& texts);

}  // namespace vantor
