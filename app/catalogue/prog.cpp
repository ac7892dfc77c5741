#include "catalogue/prog.h"

#include "catalogue/key_codes.h"

namespace vantor {

void BuildKeyOrder(TProg& entry) {
  entry.KeyCount = 0;
  for (int slot = 0; slot < kKeySlots; ++slot)
    if (entry.KeyCode[slot] != 0) entry.KeyOrder[entry.KeyCount++] = static_cast<std::uint8_t>(slot);
}

void BuildKeyText(TProg& entry, const KeyTextStyle& style) {
  BuildKeyOrder(entry);

  entry.KeyText.clear();
  if (entry.KeyCount != 0) {
    entry.KeyText = style.keys[0];
    int remaining = entry.KeyCount;
    for (int slot = 0; slot < kModifierSlots; ++slot) {
      if (entry.KeyCode[slot] == 0) continue;
      const std::uint8_t choice = entry.Key[slot];
      if (choice < style.modifierNames.size()) entry.KeyText += style.modifierNames[choice];
      if (remaining > 1) {
        entry.KeyText += style.keys[1];
        --remaining;
      }
    }
    if (entry.KeyCode[kMainKeySlot] != 0) entry.KeyText += KeyName(entry.KeyCode[kMainKeySlot]);
    entry.KeyText += style.keys[2];
  }
  entry.KeyTextLen = entry.KeyText.size();
}

void SetModifier(TProg& entry, int slot, int choice) {
  entry.Key[slot] = static_cast<std::uint8_t>(choice);
  entry.KeyCode[slot] = ModifierKeyCode(choice);
}

std::size_t FileNameStart(const std::string& programPath) {
  const std::size_t cut = programPath.find_last_of(":\\/");
  return cut == std::string::npos ? 0 : cut + 1;
}

void SplitProgramPath(const std::string& programPath, std::string& path, std::string& fileName) {
  const std::size_t pathLength = FileNameStart(programPath);
  path = programPath.substr(0, pathLength);
  fileName = programPath.substr(pathLength);
}

RunAsChoice RunAsOf(const std::string& value) {
  for (std::size_t i = 1; i < kRunAsChoiceCount; ++i)
    if (value == kRunAsValues[i]) return static_cast<RunAsChoice>(i);
  return RunAsChoice::AsAsked;
}

}  // namespace vantor
