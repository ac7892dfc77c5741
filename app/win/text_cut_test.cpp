#include "win/text_cut.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

// A W field counts UTF-16 units: a character past U+FFFF takes two and goes
// whole or not at all, and no UTF-8 character is split.
TEST(CutUtf8ToUnits, EndsOnACharacterWithinTheUnits) {
  const std::string zhe = "\xD0\x96";            // one unit, two bytes
  const std::string euro = "\xE2\x82\xAC";       // one unit, three bytes
  const std::string smile = "\xF0\x9F\x98\x80";  // two units, four bytes
  const struct {
    std::string text;
    std::size_t maxUnits;
    std::string expected;
  } cases[] = {
      {"abc", 127, "abc"},
      {std::string(130, 'a'), 127, std::string(127, 'a')},
      {zhe + euro + "a", 2, zhe + euro},
      {"a" + smile, 2, "a"},
      {"a" + smile, 3, "a" + smile},
      {std::string(126, 'a') + smile, 127, std::string(126, 'a')},
      {"\xFF\xFE" + zhe, 2, "\xFF\xFE"},
  };
  for (const auto& c : cases) EXPECT_EQ(CutUtf8ToUnits(c.text, c.maxUnits), c.expected) << c.maxUnits;
}

}  // namespace
}  // namespace vantor
