// The key capture's Win32 side shared by the entry editor and the pause
// combination's dialog: which key messages a modifier box and a key box keep.
#pragma once

#include <windows.h>

#include "win/controls.h"

namespace vantor {

inline bool IsKeyRelease(UINT message) { return message == WM_KEYUP || message == WM_SYSKEYUP; }

// A modifier box's system key (with Alt held, or F10): true when swallowed.
// The capture's keys stay in the box, so a lone Alt opens no system menu;
// Alt+Up and Alt+Down open the list as in any drop-down list; every other
// system key does what it does everywhere (Alt+F4 closes the window), which
// the drop-down list itself would not pass on.
bool ModifierBoxSystemKey(win::DropDownList& box, UINT message, WPARAM wParam, LPARAM lParam);

// The key box takes characters and system keys for itself: true for those.
inline bool KeyBoxSwallows(UINT message) {
  return message == WM_SYSKEYDOWN || message == WM_SYSCHAR || message == WM_CHAR;
}

}  // namespace vantor
