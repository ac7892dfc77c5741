#include <gtest/gtest.h>

#include <windows.h>

#include <future>
#include <thread>

#include "catalogue/key_codes.h"
#include "engine/keyboard_probe_win.h"

namespace vantor::win {
namespace {

// Holds a hotkey on a thread of its own, as another program would, until released.
class HotkeyHolder {
 public:
  HotkeyHolder(UINT modifiers, UINT key) {
    std::promise<bool> registered;
    std::future<bool> answer = registered.get_future();
    thread_ = std::thread([this, modifiers, key, &registered] {
      threadId_ = GetCurrentThreadId();
      MSG message;
      PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);  // a message queue for the quit message
      const bool ok = RegisterHotKey(nullptr, 1, modifiers, key) != FALSE;
      registered.set_value(ok);
      while (GetMessageA(&message, nullptr, 0, 0) > 0) {
      }
      if (ok) UnregisterHotKey(nullptr, 1);
    });
    held_ = answer.get();
  }
  ~HotkeyHolder() {
    PostThreadMessageA(threadId_, WM_QUIT, 0, 0);
    thread_.join();
  }
  bool Held() const { return held_; }

 private:
  std::thread thread_;
  DWORD threadId_ = 0;
  bool held_ = false;
};

TEST(KeyboardProbe, HotkeyHeldElsewhereIsTakenAndTheProbeLeavesNothingBehind) {
  PlatformKeyboardProbe probe;
  const std::uint8_t ctrlAlt = kModCtrl | kModAlt;
  {
    HotkeyHolder holder(MOD_CONTROL | MOD_ALT, 'K');
    ASSERT_TRUE(holder.Held());
    EXPECT_TRUE(probe.TakenByAnotherProgram(ctrlAlt, 'K'));
    EXPECT_FALSE(probe.TakenByAnotherProgram(ctrlAlt | kModShift, 'K'));  // other modifiers: free
  }
  EXPECT_FALSE(probe.TakenByAnotherProgram(ctrlAlt, 'K'));
  // The probe took the combination only for a moment: another program can have it now.
  HotkeyHolder after(MOD_CONTROL | MOD_ALT, 'K');
  EXPECT_TRUE(after.Held());
}

// The whole check with the platform's probe: the warning names the holder.
TEST(KeyboardProbe, WarningForACombinationAnotherProgramHolds) {
  HotkeyHolder holder(MOD_CONTROL | MOD_SHIFT, 'J');
  ASSERT_TRUE(holder.Held());
  PlatformKeyboardProbe probe;
  Combination keys;
  keys.modifiers = {kRightCtrl, kLeftShift, 0, 0};
  keys.mainKey = 'J';
  const TProgArray none;
  const LanguageTexts texts;
  EXPECT_EQ(ConflictWarning(FindKeyConflicts(keys, none, -1, probe), none, texts),
            texts.added[AddedText::KeysTakenElsewhere]);
}

}  // namespace
}  // namespace vantor::win
