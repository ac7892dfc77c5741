// Texts of features added after the first language packs. Each has a named
// key in the pack, and a built-in English text that stands in while a pack
// lacks it, so older and third-party packs keep working.
#pragma once

#include <array>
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
  Count,
};

struct AddedTextKey {
  const char* section;
  const char* key;
  const char* english;
};

const AddedTextKey& KeyOf(AddedText text);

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
