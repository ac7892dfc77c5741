#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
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

// The user may switch to any installed layout while the combination is in
// use: a character AltGr types on any of them is a clash. (Wine knows one
// layout only, the display's, so two are made up here.)
namespace layouts {
const HKL kThread = GetKeyboardLayout(0);
const HKL kOther = reinterpret_cast<HKL>(static_cast<ULONG_PTR>(0x04070407));  // German
std::vector<HKL> asked;
std::vector<HKL> Both() { return {kThread, kOther}; }
bool TypesOnOtherOnly(HKL layout, std::uint8_t, bool) {
  asked.push_back(layout);
  return layout == kOther;
}
}  // namespace layouts

TEST(KeyboardProbe, AltGrCharacterOfAnyInstalledLayoutClashes) {
  layouts::asked.clear();
  PlatformKeyboardProbe probe(&layouts::Both, &layouts::TypesOnOtherOnly);
  EXPECT_TRUE(probe.AltGrTypesCharacter('Q', false));
  EXPECT_EQ(layouts::asked, layouts::Both());

  Combination keys;
  keys.modifiers = {kLeftCtrl, kRightAlt, 0, 0};
  keys.mainKey = 'Q';
  const TProgArray none;
  const LanguageTexts texts;
  EXPECT_EQ(ConflictWarning(FindKeyConflicts(keys, none, -1, probe), none, texts),
            texts.added[AddedText::KeysTypeWithAltGr]);
}

TEST(KeyboardProbe, InstalledLayoutsHoldTheThreadsOwnAndUsTypesNothingWithAltGr) {
  const std::vector<HKL> installed = InstalledLayouts();
  EXPECT_NE(std::find(installed.begin(), installed.end(), GetKeyboardLayout(0)), installed.end());
  for (HKL layout : installed) {
    if (reinterpret_cast<ULONG_PTR>(layout) != 0x04090409) continue;
    // US English: Right Alt is a plain Alt, and Ctrl+Alt with a letter or digit
    // types nothing.
    for (std::uint8_t key : {'Q', 'E', '2'}) EXPECT_FALSE(AltGrTypesCharacterOn(layout, key, false)) << key;
  }
}

}  // namespace
}  // namespace vantor::win
