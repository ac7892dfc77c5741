// The modifier state the window's key handlers compare as a whole: Shift,
// Ctrl, Alt, the three mouse buttons and the Caps Lock toggle.
#pragma once

namespace vantor {

struct ShiftState {
  bool shift = false, ctrl = false, alt = false;
  bool leftButton = false, rightButton = false, middleButton = false;
  bool capsLock = false;  // toggled on

  bool Empty() const {
    return !shift && !ctrl && !alt && !leftButton && !rightButton && !middleButton && !capsLock;
  }
};

}  // namespace vantor
