#include "catalogue/key_codes.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace vantor {
namespace {

TEST(KeyName, TableEdgesAndSpecialCharacters) {
  struct Case {
    int code;
    const char* name;
  };
  const Case cases[] = {
      {0, ""},          {7, ""},           {8, "Backspace"}, {16, ""},       {17, ""},
      {18, ""},         {91, ""},          {92, ""},         {160, ""},      {165, ""},
      {170, ""},        {182, ""},         {222, "\""},      {223, ""},      {255, ""},
      {-1, ""},         {256, ""},         {48, "0"},        {57, "9"},      {65, "A"},
      {90, "Z"},        {96, "Num 0"},     {105, "Num 9"},   {112, "F1"},    {123, "F12"},
      {124, ""},        {176, "Media >>|"}, {177, "Media |<<"}, {178, "Media |>|"},
      {179, "Media >"}, {220, "\\"},       {189, "_"},       {46, "Delete"}, {12, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(KeyName(c.code), c.name) << "code " << c.code;
}

TEST(KeyName, NoModifierCodeHasAName) {
  for (int choice = 0; choice < kModifierChoiceCount; ++choice)
    EXPECT_EQ(KeyName(ModifierKeyCode(choice)), "") << "choice " << choice;
}

TEST(ModifierKeyCode, ChoicesInStoredOrder) {
  const std::vector<int> expected = {0, 162, 163, 91, 92, 164, 165, 160, 161};
  for (int choice = 0; choice < kModifierChoiceCount; ++choice)
    EXPECT_EQ(ModifierKeyCode(choice), expected[choice]);
}

// Answers "pressed since last query" for a set of codes and records the order asked.
class FakeAsyncKeys : public AsyncKeyQuery {
 public:
  explicit FakeAsyncKeys(std::set<std::uint8_t> pressed) : pressed_(std::move(pressed)) {}
  bool PressedSinceLastQuery(std::uint8_t code) override {
    asked.push_back(code);
    return pressed_.count(code) > 0;
  }
  std::vector<std::uint8_t> asked;

 private:
  std::set<std::uint8_t> pressed_;
};

TEST(ModifierFromKeyUp, ReleasedKeyGivesChoice) {
  struct Case {
    int released;
    std::set<std::uint8_t> pressed;
    std::optional<int> choice;
  };
  const Case cases[] = {
      {vk::kShift, {vk::kLeftShift}, kLeftShift},
      {vk::kShift, {vk::kRightShift}, kRightShift},
      {vk::kShift, {vk::kLeftShift, vk::kRightShift}, kLeftShift},  // left wins
      {vk::kShift, {}, std::nullopt},
      {vk::kControl, {vk::kRightControl}, kRightCtrl},
      {vk::kControl, {vk::kLeftControl}, kLeftCtrl},
      {vk::kMenu, {vk::kLeftMenu}, kLeftAlt},
      {vk::kMenu, {vk::kRightMenu}, kRightAlt},
      {vk::kLeftWin, {}, kLeftWin},
      {vk::kRightWin, {}, kRightWin},
      {vk::kDelete, {}, kNoModifier},
      {'A', {vk::kLeftShift}, std::nullopt},
  };
  for (const Case& c : cases) {
    FakeAsyncKeys keys(c.pressed);
    EXPECT_EQ(ModifierFromKeyUp(c.released, keys), c.choice) << "released " << c.released;
  }
}

TEST(ModifierBoxKeepsSystemKey, CaptureKeysOnly) {
  for (int code : {int{vk::kMenu}, int{vk::kLeftMenu}, int{vk::kRightMenu}, int{vk::kShift}, int{vk::kRightShift},
                   int{vk::kControl}, int{vk::kLeftControl}, int{vk::kLeftWin}, int{vk::kRightWin}, int{vk::kDelete}})
    EXPECT_TRUE(ModifierBoxKeepsSystemKey(code)) << code;
  for (int code : {0x73 /* F4 */, 0x79 /* F10 */, 0x20 /* space */, int{'A'}, 0x09 /* Tab */})
    EXPECT_FALSE(ModifierBoxKeepsSystemKey(code)) << code;
}

TEST(ModifierFromKeyUp, AsksRightSideOnlyWhenLeftDoesNotCount) {
  FakeAsyncKeys leftPressed({vk::kLeftControl});
  ModifierFromKeyUp(vk::kControl, leftPressed);
  EXPECT_EQ(leftPressed.asked, std::vector<std::uint8_t>{vk::kLeftControl});

  FakeAsyncKeys nonePressed({});
  ModifierFromKeyUp(vk::kControl, nonePressed);
  EXPECT_EQ(nonePressed.asked, (std::vector<std::uint8_t>{vk::kLeftControl, vk::kRightControl}));
}

}  // namespace
}  // namespace vantor
