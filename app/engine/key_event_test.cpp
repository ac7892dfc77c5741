#include "engine/key_event.h"

#include <gtest/gtest.h>

#include "engine/hook_abi.h"

namespace vantor {
namespace {

constexpr std::intptr_t kPress = 0x00100001;  // scan code 0x10, repeat count 1
constexpr std::intptr_t kRelease = kPress | (3u << 30);

std::uintptr_t Hooked(int key, std::initializer_list<int> heldModifierBits) {
  unsigned long bits = 0;
  for (int bit : heldModifierBits) bits |= 1ul << bit;
  return QxKeyEventWParam(static_cast<unsigned long>(key), bits);
}

// The same flags for different keys (injected input without scan codes), a
// release the program never saw, and the copies of one read.
TEST(KeyEventEchoes, OnlyTheSameKeyAndFlagsAtOnceAreOneKeystroke) {
  struct Case {
    const char* what;
    KeyEvent first, second;
    bool echo;
  } cases[] = {
      {"read again at once", {'Q', kPress, 1000}, {'Q', kPress, 1000}, true},
      {"read again a little later", {'Q', kPress, 1000}, {'Q', kPress, 1000 + kEchoWindowMs - 1}, true},
      {"other key, same flags", {vk::kMenu, 0x20000001, 1000}, {'N', 0x20000001, 1000}, false},
      {"same key and flags, other modifiers", {Hooked('Q', {0}), kPress, 1000}, {Hooked('Q', {0, 4}), kPress, 1000},
       false},
      {"pressed again after an unseen release", {'Q', kPress, 1000}, {'Q', kPress, 1000 + kEchoWindowMs}, false},
      {"across the tick counter's wrap", {'Q', kPress, 0xFFFFFFF0u}, {'Q', kPress, 0x10}, true},
      {"the release", {'Q', kPress, 1000}, {'Q', kRelease, 1000}, false},
  };
  for (const Case& c : cases) {
    KeyEventEchoes echoes;
    EXPECT_FALSE(echoes.IsEcho(c.first)) << c.what;
    EXPECT_EQ(echoes.IsEcho(c.second), c.echo) << c.what;
  }
}

TEST(KeyEvent, SideOfTheGenericModifierCodes) {
  struct Case {
    int code;
    std::intptr_t flags;
    int expected;
  } cases[] = {
      {vk::kShift, 0x002A0001, vk::kLeftShift},     {vk::kShift, 0x00360001, vk::kRightShift},
      {vk::kControl, 0x001D0001, vk::kLeftControl}, {vk::kControl, 0x011D0001, vk::kRightControl},
      {vk::kMenu, 0x20380001, vk::kLeftMenu},       {vk::kMenu, 0x21380001, vk::kRightMenu},
      {'Q', 0x01100001, 'Q'},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SideSpecificKey({Hooked(c.code, {}), c.flags, 0}), c.expected) << c.code << " " << c.flags;
}

// The program reads the keys after the application has handed the keystroke
// on: by then Ctrl may be up and another key down. The hook's modifiers and
// the pressed key count; other keys come from the program's own reading.
TEST(KeyEvent, TheHooksModifiersAndThePressedKeyOverrideALateSnapshot) {
  KeySnapshot late;
  late.Set(vk::kRightShift, true);  // pressed after the keystroke
  late.Set('W', true);
  ApplyHookKeys({Hooked('Q', {0, 5}), kPress, 0}, late);  // Left Ctrl and Right Alt held
  EXPECT_TRUE(late.Held(vk::kLeftControl));
  EXPECT_TRUE(late.Held(vk::kRightMenu));
  EXPECT_TRUE(late.Held('Q'));
  EXPECT_FALSE(late.Held(vk::kRightShift));
  EXPECT_TRUE(late.Held('W'));

  // A modifier completes the combination: its own press counts, on its side.
  KeySnapshot snapshot;
  ApplyHookKeys({Hooked(vk::kControl, {}), 0x011D0001, 0}, snapshot);
  EXPECT_TRUE(snapshot.Held(vk::kRightControl));
  EXPECT_FALSE(snapshot.Held(vk::kLeftControl));

  // A message without the hook's reading, or a release, leaves the snapshot alone.
  KeySnapshot untouched;
  untouched.Set(vk::kLeftControl, true);
  ApplyHookKeys({'Q', kPress, 0}, untouched);
  EXPECT_TRUE(untouched.Held(vk::kLeftControl));
  EXPECT_FALSE(untouched.Held('Q'));
  KeySnapshot released;
  ApplyHookKeys({Hooked('Q', {1}), kRelease, 0}, released);
  EXPECT_FALSE(released.Held('Q'));
  EXPECT_TRUE(released.Held(vk::kRightControl));
}

}  // namespace
}  // namespace vantor
