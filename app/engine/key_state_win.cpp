#include "engine/key_state_win.h"

#include <windows.h>

namespace vantor::win {

void KeyboardState::ReadHeldKeys(KeySnapshot& snapshot) {
  // The main window reads keys typed into other programs. A thread's keyboard
  // state follows the keys only as the thread reads key messages, but asking
  // for one key brings it up to date with the whole keyboard, so that the
  // table read next is the state of this moment.
  GetKeyState(VK_SHIFT);
  BYTE state[256] = {};
  if (!GetKeyboardState(state)) {
    snapshot = KeySnapshot{};
    return;
  }
  for (int code = kFirstNamedCode; code <= kLastNamedCode; ++code) snapshot.Set(code, (state[code] & 0x80) != 0);
}

void KeyStatePerCode::ReadHeldKeys(KeySnapshot& snapshot) {
  for (int code = kFirstNamedCode; code <= kLastNamedCode; ++code)
    snapshot.Set(code, (GetKeyState(code) & 0x8000) != 0);
}

}  // namespace vantor::win
