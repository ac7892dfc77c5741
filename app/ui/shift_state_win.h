// The modifier state as the window's key handlers read it at a key press.
#pragma once

#include <windows.h>

#include "ui/shift_state.h"

namespace vantor {

inline ShiftState ShiftStateNow() {
  auto down = [](int key) { return (GetKeyState(key) & 0x8000) != 0; };
  ShiftState held;
  held.shift = down(VK_SHIFT);
  held.ctrl = down(VK_CONTROL);
  held.alt = down(VK_MENU);
  held.leftButton = down(VK_LBUTTON);
  held.rightButton = down(VK_RBUTTON);
  held.middleButton = down(VK_MBUTTON);
  held.capsLock = (GetKeyState(VK_CAPITAL) & 1) != 0;
  return held;
}

}  // namespace vantor
