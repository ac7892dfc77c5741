#include <windows.h>
#include <gtest/gtest.h>

#include "engine/key_state_win.h"

namespace vantor::win {
namespace {

// The thread's keyboard state set directly: the one-call snapshot must read
// what one GetKeyState per code reads, toggles left out.
TEST(KeyboardState, SameSnapshotAsOneReadPerCode) {
  BYTE saved[256] = {};
  ASSERT_TRUE(GetKeyboardState(saved));
  BYTE state[256] = {};
  state[VK_LCONTROL] = state[VK_CONTROL] = 0x80;
  state['Q'] = 0x81;
  state[VK_CAPITAL] = 0x01;  // switched on, not held
  state[VK_LBUTTON] = 0x80;  // outside the snapshot
  state[0xDE] = 0x80;
  state[0xDF] = 0x80;
  ASSERT_TRUE(SetKeyboardState(state));

  KeyboardState fast;
  KeyStatePerCode slow;
  const KeySnapshot one = TakeKeySnapshot(fast);
  const KeySnapshot each = TakeKeySnapshot(slow);
  SetKeyboardState(saved);

  EXPECT_EQ(one.state, each.state);
  for (int code : {VK_LCONTROL, VK_CONTROL, int{'Q'}, 0xDE}) EXPECT_TRUE(one.Held(code)) << code;
  EXPECT_FALSE(one.Held(VK_CAPITAL));
  int held = 0;
  for (std::uint8_t s : one.state) held += s == kHeld;
  EXPECT_EQ(held, 4);
}

void Send(WORD code, WORD scan, bool down) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = code;
  input.ki.wScan = scan;
  input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
  SendInput(1, &input, sizeof(INPUT));
}

// The main window reads keys typed into other programs: this thread handles no
// key message, and the snapshot must still be the keyboard of this moment.
TEST(KeyboardState, FollowsKeysThisThreadNeverReads) {
  KeyboardState keys;
  Send(VK_LCONTROL, 0x1D, true);
  Send('Q', 0x10, true);
  const KeySnapshot held = TakeKeySnapshot(keys);
  Send('Q', 0x10, false);
  Send(VK_LCONTROL, 0x1D, false);
  const KeySnapshot released = TakeKeySnapshot(keys);

  EXPECT_TRUE(held.Held(VK_LCONTROL));
  EXPECT_TRUE(held.Held('Q'));
  EXPECT_FALSE(released.Held(VK_LCONTROL));
  EXPECT_FALSE(released.Held('Q'));
}

}  // namespace
}  // namespace vantor::win
