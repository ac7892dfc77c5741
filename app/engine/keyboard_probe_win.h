// The hotkey registrations and the keyboard layout, as the conflict check asks them.
#pragma once

#include "engine/key_conflicts.h"

namespace vantor::win {

class PlatformKeyboardProbe : public KeyboardProbe {
 public:
  // Registers the combination for this thread and at once removes it again:
  // refused as already registered means another program holds it.
  bool TakenByAnotherProgram(std::uint8_t sidelessModifiers, std::uint8_t mainKey) override;
  // Asks this thread's keyboard layout what Ctrl+Alt (AltGr) and the key type.
  bool AltGrTypesCharacter(std::uint8_t mainKey, bool shift) override;
};

}  // namespace vantor::win
