#include "catalogue/pause_keys.h"

#include <gtest/gtest.h>

#include "catalogue/key_codes.h"

namespace vantor {
namespace {

TEST(PauseKeys, ReadsFiveNumbersAndTakesAnythingElseAsNone) {
  struct Case {
    const char* text;
    PauseKeys keys;
  } cases[] = {
      {"1,0,0,0,80", {{1, 0, 0, 0, 80}}},
      {"8,7,6,5,255", {{8, 7, 6, 5, 255}}},
      {"0,0,0,0,0", {}},
      {"", {}},
      {"1,0,0,0", {}},       // four numbers
      {"1,0,0,0,80,2", {}},  // six
      {"9,0,0,0,80", {}},    // no modifier choice 9
      {"1,0,0,0,256", {}},   // past a key code
      {"1,0,0,0,1000", {}},  // four digits
      {"1,0,-1,0,80", {}},
      {"1, 0,0,0,80", {}},
      {"1,0,0,0,80x", {}},
      {"1,,0,0,80", {}},
      {"a,b,c,d,e", {}},
      {"1,1,0,0,65", {}},  // Left Ctrl twice
      {"0,3,0,3,65", {}},
      {"1,0,2,0,65", {{1, 0, 2, 0, 65}}},
  };
  for (const Case& c : cases) EXPECT_EQ(PauseKeysFromText(c.text), c.keys) << c.text;
}

TEST(PauseKeys, RepeatedModifierIsTheLaterSlot) {
  EXPECT_EQ(RepeatedModifierSlot({{1, 2, 3, 4, 65}}), -1);
  EXPECT_EQ(RepeatedModifierSlot({{0, 0, 0, 0, 65}}), -1);
  EXPECT_EQ(RepeatedModifierSlot({{0, 5, 6, 5, 65}}), 3);
  EXPECT_EQ(RepeatedModifierSlot({{7, 7, 7, 0, 0}}), 1);
}

TEST(PauseKeys, WrittenTextReadsBack) {
  EXPECT_EQ(PauseKeysText({}), "0,0,0,0,0");  // what a damaged value is written back as
  const PauseKeys keys{{2, 0, 7, 0, 'P'}};
  EXPECT_EQ(PauseKeysText(keys), "2,0,7,0,80");
  EXPECT_EQ(PauseKeysFromText(PauseKeysText(keys)), keys);
}

TEST(PauseKeys, CombinationCarriesTheModifiersCodes) {
  const TProg combination = PauseCombination({{kRightCtrl, 0, kLeftShift, 0, 'P'}});
  EXPECT_EQ(combination.KeyCode[0], vk::kRightControl);
  EXPECT_EQ(combination.KeyCode[1], 0);
  EXPECT_EQ(combination.KeyCode[2], vk::kLeftShift);
  EXPECT_EQ(combination.KeyCode[kMainKeySlot], 'P');
  EXPECT_EQ(combination.KeyCount, 3);
  EXPECT_EQ(PauseCombination({}).KeyCount, 0);
}

}  // namespace
}  // namespace vantor
