#include "win/async_keys.h"

#include <windows.h>
#include <gtest/gtest.h>

namespace vantor::win {
namespace {

void Tap(WORD code, WORD scan) {
  INPUT inputs[2] = {};
  inputs[0].type = inputs[1].type = INPUT_KEYBOARD;
  inputs[0].ki.wVk = inputs[1].ki.wVk = code;
  inputs[0].ki.wScan = inputs[1].ki.wScan = scan;
  inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
  ASSERT_EQ(SendInput(2, inputs, sizeof(INPUT)), 2u);
}

TEST(AsyncKeys, TappedCtrlCountsOnceOnly) {
  AsyncKeys keys;
  // Drain what earlier input left behind.
  for (std::uint8_t code = vk::kLeftShift; code <= vk::kRightMenu; ++code)
    keys.PressedSinceLastQuery(code);
  Tap(VK_LCONTROL, 0x1D);
  Sleep(50);
  EXPECT_EQ(ModifierFromKeyUp(vk::kControl, keys), kLeftCtrl);
  EXPECT_EQ(ModifierFromKeyUp(vk::kControl, keys), std::nullopt);  // read once only
}

}  // namespace
}  // namespace vantor::win
