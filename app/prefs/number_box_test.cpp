#include "prefs/number_box.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

struct FakeBox : NumberBoxField {
  std::string text;
  bool caretAtEnd = false, allSelected = false;
  std::string Text() const override { return text; }
  void SetText(const std::string& value) override {
    text = value;
    caretAtEnd = allSelected = false;
  }
  void CaretToEnd() override { caretAtEnd = true; }
  void SelectAll() override { allSelected = true; }
};

struct Case {
  const char* text;
  NumberKey key;
  NumberRange range;
  const char* textAfter;
  std::optional<int> committed;
  bool caretAtEnd;
};

TEST(CheckNumberBox, CorrectsAndCommitsAsTheKeySays) {
  const Case cases[] = {
      // Typing: corrected at once, committed only by Enter or an arrow.
      {"300", NumberKey::Other, kTransparencyRange, "255", std::nullopt, true},
      {"30", NumberKey::Other, kTransparencyRange, "30", std::nullopt, false},
      {"", NumberKey::Other, kUserPosRange, "1", std::nullopt, true},
      {"0", NumberKey::None, kUserPosRange, "1", std::nullopt, true},
      {"12x", NumberKey::Enter, kTransparencyRange, "12x", 12, false},
      {"1001", NumberKey::Enter, kUserPosRange, "1000", 1000, true},
      // Arrows step and stop at the ends.
      {"255", NumberKey::Up, kTransparencyRange, "255", 255, false},
      {"0", NumberKey::Down, kTransparencyRange, "0", 0, false},
      {"1", NumberKey::Down, kUserPosRange, "1", 1, false},
      {"1000", NumberKey::Up, kUserPosRange, "1000", 1000, false},
      {"41", NumberKey::Up, kTransparencyRange, "42", 42, false},
      {"007", NumberKey::Down, kUserPosRange, "6", 6, false},
      {"-5", NumberKey::Up, kTransparencyRange, "0", 0, false},
      {"99999999999999", NumberKey::Other, kUserPosRange, "1000", std::nullopt, true},
  };
  for (const Case& c : cases) {
    FakeBox box;
    box.text = c.text;
    const std::optional<int> committed = CheckNumberBox(box, c.key, c.range);
    SCOPED_TRACE(std::string(c.text) + " key " + std::to_string(static_cast<int>(c.key)));
    EXPECT_EQ(box.text, c.textAfter);
    EXPECT_EQ(committed, c.committed);
    EXPECT_EQ(box.allSelected, c.committed.has_value());
    EXPECT_EQ(box.caretAtEnd, c.caretAtEnd);
  }
}

}  // namespace
}  // namespace vantor
