#include "ui/window_shortcuts.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

ShiftState Held(const char* keys) {
  ShiftState m;
  for (const char* k = keys; *k; ++k) {
    switch (*k) {
      case 's': m.shift = true; break;
      case 'c': m.ctrl = true; break;
      case 'a': m.alt = true; break;
      case 'L': m.leftButton = true; break;
      case 'R': m.rightButton = true; break;
      case 'M': m.middleButton = true; break;
      case 'K': m.capsLock = true; break;
    }
  }
  return m;
}

TEST(WindowShortcuts, TheModifierSetMustMatchAsAWhole) {
  struct Case {
    const char* held;
    int key;
    WindowShortcut expected;
  } cases[] = {
      {"", 0x1B, WindowShortcut::Exit},        {"", 0x70, WindowShortcut::Help},
      {"", 0x71, WindowShortcut::About},       {"s", 0x0D, WindowShortcut::Statistics},
      {"c", 0x0D, WindowShortcut::StartStop},  {"c", 'P', WindowShortcut::Add},
      {"c", 'S', WindowShortcut::Save},        {"c", 'D', WindowShortcut::Delete},
      {"", 0x0D, WindowShortcut::None},        {"cs", 0x0D, WindowShortcut::None},
      {"s", 0x1B, WindowShortcut::None},       {"ca", 'P', WindowShortcut::None},
      {"L", 0x1B, WindowShortcut::None},       {"cR", 'S', WindowShortcut::None},
      {"M", 0x70, WindowShortcut::None},       {"", 'P', WindowShortcut::None},
      // Caps Lock on: none of the shortcuts acts.
      {"K", 0x1B, WindowShortcut::None},       {"K", 0x70, WindowShortcut::None},
      {"cK", 0x0D, WindowShortcut::None},      {"sK", 0x0D, WindowShortcut::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ShortcutFor(Held(c.held), c.key), c.expected) << "held '" << c.held << "' key " << c.key;
}

TEST(WindowShortcuts, TrayCommands) {
  EXPECT_EQ(TrayCommandOf(WindowShortcut::Exit), 9);
  EXPECT_EQ(TrayCommandOf(WindowShortcut::Help), 6);
  EXPECT_EQ(TrayCommandOf(WindowShortcut::About), 7);
  EXPECT_EQ(TrayCommandOf(WindowShortcut::Statistics), 4);
  EXPECT_EQ(TrayCommandOf(WindowShortcut::StartStop), 2);
  EXPECT_EQ(TrayCommandOf(WindowShortcut::Save), -1);
}

}  // namespace
}  // namespace vantor
