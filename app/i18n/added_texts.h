// Texts of features added after the first language packs. Each has a named
// key in the pack, and a built-in English text that stands in while a pack
// lacks it, so older and third-party packs keep working. A new text is one
// value of AddedText and its row in kAddedTextKeys, both here.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "base/profile_store.h"

namespace vantor {

enum class AddedText {
  KeysKeptByWindows,     // the combination is a shortcut of Windows itself
  KeysTakenElsewhere,    // another running program has registered it
  KeysTypeWithAltGr,     // AltGr with the main key types a character
  KeysOfEntryBefore,     // "... entry " + position + between + name
  KeysOfEntryBetween,
  LaunchOptionsButton,  // the editor's button that opens the launch options
  LaunchOptionsTitle,
  ArgumentsLabel,
  StartInLabel,
  FrontCheck,
  OkButton,
  CancelButton,
  EndRefusedBefore,  // "Could not end " + name + after
  EndRefusedAfter,
  PriorityRefused,   // a started program's priority class was refused
  OnlyInLabel,       // an entry's programs in front
  NotInLabel,
  ProgramListHint,
  PickProgramButton,
  BadProgramName,    // + a blank and the name
  Count,
};

struct AddedTextKey {
  const char* section;
  const char* key;
  const char* english;
};

// One row per AddedText, in its order.
inline constexpr AddedTextKey kAddedTextKeys[] = {
    {"MESSAGES", "KeysKeptByWindows", "Taken by Windows"},
    {"MESSAGES", "KeysTakenElsewhere", "Taken by another program"},
    {"MESSAGES", "KeysTypeWithAltGr", "AltGr types a character"},
    {"MESSAGES", "KeysOfEntryBefore", "Same keys as entry "},
    {"MESSAGES", "KeysOfEntryBetween", ": "},
    {"GUI", "LaunchOptionsButton", "Start..."},
    {"GUI", "LaunchOptionsTitle", "Launch options"},
    {"GUI", "ArgumentsLabel", "Arguments:"},
    {"GUI", "StartInLabel", "Start in (empty: the program's folder):"},
    {"GUI", "FrontCheck", "Bring its window to the front if it runs"},
    {"GUI", "OkButton", "OK"},
    {"GUI", "CancelButton", "Cancel"},
    {"MESSAGES", "EndRefusedBefore", "Could not end "},
    {"MESSAGES", "EndRefusedAfter", ": Windows refused. It may run with administrator rights."},
    {"MESSAGES", "PriorityRefused", "Windows refused its priority: it runs at the priority Windows gave it."},
    {"GUI", "OnlyInLabel", "Only while one of these programs is in front:"},
    {"GUI", "NotInLabel", "Not while one of these programs is in front:"},
    {"GUI", "ProgramListHint", "File names separated by ; (e.g. notepad.exe; cmd.exe)"},
    {"GUI", "PickProgramButton", "Pick..."},
    {"MESSAGES", "BadProgramName",
     "A program file name cannot hold \\ / : * ? \" < > | or control characters:"},
};
static_assert(sizeof(kAddedTextKeys) / sizeof(kAddedTextKeys[0]) == static_cast<std::size_t>(AddedText::Count),
              "one key for each added text");

constexpr const AddedTextKey& KeyOf(AddedText text) { return kAddedTextKeys[static_cast<std::size_t>(text)]; }

// The pack's text for `key`, or its English when the pack lacks it or leaves it empty.
std::string PackTextOr(const ProfileReader& pack, const AddedTextKey& key);

// The key a GUI text of this kind reaches LanguagePackTargets::GuiText with,
// past every numbered key, so that a table of controls can name either kind.
constexpr int kFirstAddedGuiKey = 1000;
constexpr int GuiKeyOf(AddedText text) { return kFirstAddedGuiKey + static_cast<int>(text); }

class AddedTexts {
 public:
  AddedTexts();  // every text in English
  const std::string& operator[](AddedText text) const { return texts_[static_cast<std::size_t>(text)]; }
  // Each text from the pack, or in English when the pack lacks it or leaves it empty.
  void Load(const ProfileReader& pack);

 private:
  std::array<std::string, static_cast<std::size_t>(AddedText::Count)> texts_;
};

}  // namespace vantor
