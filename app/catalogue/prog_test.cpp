#include "catalogue/prog.h"

#include <gtest/gtest.h>

#include "catalogue/key_codes.h"

namespace vantor {
namespace {

KeyTextStyle Style() {
  KeyTextStyle style;
  style.modifierNames = {"", "LCtrl", "RCtrl", "LWin", "RWin", "LAlt", "RAlt", "LShift", "RShift"};
  style.keys = {"[", "+", "]"};
  return style;
}

TProg WithKeys(std::array<int, 4> modifiers, int mainKey) {
  TProg entry;
  for (int slot = 0; slot < kModifierSlots; ++slot) SetModifier(entry, slot, modifiers[slot]);
  entry.KeyCode[kMainKeySlot] = static_cast<std::uint8_t>(mainKey);
  return entry;
}

TEST(BuildKeyText, CombinationsReadAsTheyAreHeld) {
  struct Case {
    std::array<int, 4> modifiers;
    int mainKey;
    const char* text;
    int count;
    std::vector<int> order;
  };
  const Case cases[] = {
      {{kLeftCtrl, kLeftAlt, 0, 0}, 116, "[LCtrl+LAlt+F5]", 3, {0, 1, 4}},
      {{0, kLeftShift, 0, kRightWin}, 0, "[LShift+RWin]", 2, {1, 3}},  // no separator after the last modifier
      {{0, kRightCtrl, 0, kLeftAlt}, 'Q', "[RCtrl+LAlt+Q]", 3, {1, 3, 4}},
      {{0, 0, 0, 0}, 'A', "[A]", 1, {4}},
      {{kLeftCtrl, 0, 0, 0}, 255, "[LCtrl+]", 2, {0, 4}},  // an unnamed main key still counts
      {{0, 0, 0, 0}, 0, "", 0, {}},
  };
  for (const Case& c : cases) {
    TProg entry = WithKeys(c.modifiers, c.mainKey);
    BuildKeyText(entry, Style());
    EXPECT_EQ(entry.KeyText, c.text);
    EXPECT_EQ(entry.KeyTextLen, entry.KeyText.size());
    ASSERT_EQ(entry.KeyCount, c.count) << c.text;
    for (int i = 0; i < entry.KeyCount; ++i) EXPECT_EQ(entry.KeyOrder[i], c.order[i]) << c.text;
  }
}

TEST(BuildKeyText, KeepsTheTrueLengthOfLongTexts) {
  KeyTextStyle style = Style();
  for (auto& name : style.modifierNames) name = std::string(80, 'm');
  TProg entry = WithKeys({kLeftCtrl, kRightCtrl, kLeftAlt, kRightAlt}, 'Z');
  BuildKeyText(entry, style);
  EXPECT_EQ(entry.KeyTextLen, 1 + 4 * 80 + 4 + 1 + 1u);
  EXPECT_EQ(entry.KeyTextLen, entry.KeyText.size());
}

TEST(SplitProgramPath, CutsAfterTheLastDelimiter) {
  struct Case {
    const char* text;
    const char* path;
    const char* fileName;
  };
  const Case cases[] = {
      {"C:\\Tools\\app.exe", "C:\\Tools\\", "app.exe"},
      {"C:\\Tools\\app.exe /x a/b", "C:\\Tools\\app.exe /x a/", "b"},  // parameters belong to the file name
      {"C:app.exe", "C:", "app.exe"},
      {"notepad.exe", "", "notepad.exe"},
      {"C:\\Tools\\", "C:\\Tools\\", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    std::string path, fileName;
    SplitProgramPath(c.text, path, fileName);
    EXPECT_EQ(path, c.path) << c.text;
    EXPECT_EQ(fileName, c.fileName) << c.text;
    EXPECT_EQ(path + fileName, c.text);
  }
}

}  // namespace
}  // namespace vantor
