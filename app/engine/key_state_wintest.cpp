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

}  // namespace
}  // namespace vantor::win
