// The hotkey registrations and the keyboard layouts, as the conflict check asks them.
#pragma once

#include <windows.h>

#include <vector>

#include "engine/key_conflicts.h"

namespace vantor::win {

// The keyboard layouts the user can switch to; the thread's own when the
// platform lists none.
std::vector<HKL> InstalledLayouts();

// On `layout`, Ctrl+Alt (AltGr), and Shift when `shift`, with the key types a
// character or starts one (a dead key).
bool AltGrTypesCharacterOn(HKL layout, std::uint8_t mainKey, bool shift);

class PlatformKeyboardProbe : public KeyboardProbe {
 public:
  using LayoutList = std::vector<HKL> (*)();
  using AltGrQuestion = bool (*)(HKL layout, std::uint8_t mainKey, bool shift);
  explicit PlatformKeyboardProbe(LayoutList layouts = &InstalledLayouts, AltGrQuestion altGr = &AltGrTypesCharacterOn)
      : layouts_(layouts), altGr_(altGr) {}

  // Registers the combination for this thread and at once removes it again:
  // refused as already registered means another program holds it.
  bool TakenByAnotherProgram(std::uint8_t sidelessModifiers, std::uint8_t mainKey) override;
  // Any installed layout types a character with AltGr and the key: the user
  // may switch to it at any time.
  bool AltGrTypesCharacter(std::uint8_t mainKey, bool shift) override;

 private:
  LayoutList layouts_;
  AltGrQuestion altGr_;
};

}  // namespace vantor::win
