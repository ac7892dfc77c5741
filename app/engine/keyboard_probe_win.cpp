#include "engine/keyboard_probe_win.h"

#include <array>

namespace vantor::win {

namespace {

constexpr int kProbeHotkeyId = 0xBFFF;  // the last id an application may use
constexpr UINT kNoRepeat = 0x4000;      // MOD_NOREPEAT
// ToUnicodeEx: leave the keyboard state, and with it a pending dead key, alone.
// Windows 10 1607 on; older versions ignore the bit and keep the dead key.
constexpr UINT kKeepKeyboardState = 4;

}  // namespace

bool PlatformKeyboardProbe::TakenByAnotherProgram(std::uint8_t sidelessModifiers, std::uint8_t mainKey) {
  if (RegisterHotKey(nullptr, kProbeHotkeyId, sidelessModifiers | kNoRepeat, mainKey)) {
    UnregisterHotKey(nullptr, kProbeHotkeyId);
    return false;
  }
  return GetLastError() == ERROR_HOTKEY_ALREADY_REGISTERED;
}

std::vector<HKL> InstalledLayouts() {
  std::array<HKL, 64> list{};
  const int count = GetKeyboardLayoutList(static_cast<int>(list.size()), list.data());
  std::vector<HKL> layouts(list.begin(), list.begin() + (count > 0 ? count : 0));
  if (layouts.empty()) layouts.push_back(GetKeyboardLayout(0));
  return layouts;
}

bool AltGrTypesCharacterOn(HKL layout, std::uint8_t mainKey, bool shift) {
  BYTE state[256] = {};
  for (int key : {VK_CONTROL, VK_LCONTROL, VK_MENU, VK_RMENU}) state[key] = 0x80;
  if (shift) state[VK_SHIFT] = state[VK_LSHIFT] = 0x80;
  const UINT scanCode = MapVirtualKeyExW(mainKey, MAPVK_VK_TO_VSC, layout);
  WCHAR typed[8] = {};
  const int count = ToUnicodeEx(mainKey, scanCode, state, typed, 8, kKeepKeyboardState, layout);
  // A dead key (-1) types its accent with the next key. Before Windows 10
  // 1607 it stays pending in this thread, and would join the next key the
  // user types here: the same key again completes and clears it.
  if (count < 0) ToUnicodeEx(mainKey, scanCode, state, typed, 8, kKeepKeyboardState, layout);
  return count < 0 || (count > 0 && typed[0] >= 0x20);
}

bool PlatformKeyboardProbe::AltGrTypesCharacter(std::uint8_t mainKey, bool shift) {
  for (HKL layout : layouts_())
    if (altGr_(layout, mainKey, shift)) return true;
  return false;
}

}  // namespace vantor::win
