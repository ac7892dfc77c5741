#include "base/utf8.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

TEST(Utf8, CharLengthRejectsMalformedSequences) {
  const struct {
    std::string text;
    std::size_t length;
  } cases[] = {
      {"a", 1},        {"\xC3\xA9", 2},     {"\xE2\x82\xAC", 3}, {"\xF0\x9F\x98\x80", 4}, {"\x80", 0},     {"\xC3", 0},
      {"\xC0\xAF", 0}, {"\xE0\x80\xAF", 0}, {"\xED\xA0\x80", 0}, {"\xF4\x90\x80\x80", 0}, {"\xE2\x82", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(utf8::CharLength(c.text, 0), c.length) << c.text.size();
}

// Each length starts where the one before it ends: the value just below is
// over-long in it.
TEST(Utf8, OverLongFormsJustBelowEachLength) {
  EXPECT_EQ(utf8::CharLength("\xDF\xBF", 0), 2u);          // U+07FF
  EXPECT_EQ(utf8::CharLength("\xE0\x9F\xBF", 0), 0u);      // U+07FF in three bytes
  EXPECT_EQ(utf8::CharLength("\xE0\xA0\x80", 0), 3u);      // U+0800
  EXPECT_EQ(utf8::CharLength("\xF0\x8F\xBF\xBF", 0), 0u);  // U+FFFF in four bytes
  EXPECT_EQ(utf8::CharLength("\xF0\x90\x80\x80", 0), 4u);  // U+10000
}

TEST(Utf8, CutNeverSplitsACharacter) {
  const std::string text = "ab\xD0\x9F\xE2\x82\xAC";  // a b П €
  const std::size_t expected[] = {0, 1, 2, 2, 4, 4, 4, 7, 7};
  for (std::size_t max = 0; max < std::size(expected); ++max)
    EXPECT_EQ(utf8::CutPoint(text, max), expected[max]) << max;
}

TEST(Utf8, UpperCaseByCharacter) {
  const struct {
    std::string text;
    std::string upper;
  } cases[] = {
      {"notepad.exe", "NOTEPAD.EXE"},
      {"\xC3\xA9t\xC3\xA9", "\xC3\x89T\xC3\x89"},                                // été
      {"\xC3\xBF", "\xC5\xB8"},                                                  // ÿ -> Ÿ
      {"\xC5\x82\xC5\xBE", "\xC5\x81\xC5\xBD"},                                  // łž
      {"\xCE\xB1\xCF\x83\xCF\x82\xCE\xAC", "\xCE\x91\xCE\xA3\xCF\x82\xCE\x86"},  // ασςά
      {"\xD0\xBF\xD1\x80\xD1\x91", "\xD0\x9F\xD0\xA0\xD0\x81"},                  // прё
      {"\xEF\xBD\x81", "\xEF\xBC\xA1"},                                          // full-width a
      {"\xC3\x9F\xC4\xB1\xE4\xB8\xAD\xFF", "\xC3\x9F\xC4\xB1\xE4\xB8\xAD\xFF"},  // ß, ı, 中 and a stray byte stay
      {"\xC2\xB5\xC5\xBF", "\xC2\xB5\xC5\xBF"},                                  // µ and ſ stay, as on Windows
  };
  for (const auto& c : cases) EXPECT_EQ(utf8::Upper(c.text), c.upper) << c.text;
}

}  // namespace
}  // namespace vantor
