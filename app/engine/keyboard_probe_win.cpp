#include "engine/keyboard_probe_win.h"

#include <windows.h>

namespace vantor::win {

namespace {

constexpr int kProbeHotkeyId = 0xBFFF;  // the last id an application may use
constexpr UINT kNoRepeat = 0x4000;      // MOD_NOREPEAT
constexpr UINT kKeepKeyboardState = 4;  // ToUnicodeEx: leave the dead-key state alone (Windows 10 1607 on)

}  // namespace

bool PlatformKeyboardProbe::TakenByAnotherProgram(std::uint8_t sidelessModifiers, std::uint8_t mainKey) {
  if (RegisterHotKey(nullptr, kProbeHotkeyId, sidelessModifiers | kNoRepeat, mainKey)) {
    UnregisterHotKey(nullptr, kProbeHotkeyId);
    return false;
  }
  return GetLastError() == ERROR_HOTKEY_ALREADY_REGISTERED;
}

bool PlatformKeyboardProbe::AltGrTypesCharacter(std::uint8_t mainKey, bool shift) {
  BYTE state[256] = {};
  for (int key : {VK_CONTROL, VK_LCONTROL, VK_MENU, VK_RMENU}) state[key] = 0x80;
  if (shift) state[VK_SHIFT] = state[VK_LSHIFT] = 0x80;
  const HKL layout = GetKeyboardLayout(0);
  const UINT scanCode = MapVirtualKeyExA(mainKey, MAPVK_VK_TO_VSC, layout);
  WCHAR typed[8] = {};
  const int count = ToUnicodeEx(mainKey, scanCode, state, typed, 8, kKeepKeyboardState, layout);
  // A dead key (-1) types its accent with the next key. Before Windows 10 1607
  // it stays pending in this thread: the same key again completes and clears it.
  if (count < 0) ToUnicodeEx(mainKey, scanCode, state, typed, 8, kKeepKeyboardState, layout);
  return count < 0 || (count > 0 && typed[0] >= 0x20);
}

}  // namespace vantor::win
