#include "win/text_cut.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

// Code page 932's lead bytes; its trail bytes include 0x81..0x9F as well.
bool ShiftJisLead(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }
bool NoLead(unsigned char) { return false; }

TEST(CutAtCharacter, EndsOnACharacterBoundaryWithinTheBudget) {
  const std::string kanji = "\x93\xfa";       // one character, two bytes
  const std::string trailLooksLead = "\x88\x88";  // a trail byte in the lead range
  struct Case {
    const char* name;
    std::string text;
    std::size_t maxBytes;
    LeadBytePredicate lead;
    std::string expected;
  };
  const Case cases[] = {
      {"short text stays whole", "abc", 63, ShiftJisLead, "abc"},
      {"single-byte text cut at the budget", std::string(70, 'a'), 63, NoLead, std::string(63, 'a')},
      {"a pair across the budget goes whole", "a" + kanji + kanji, 4, ShiftJisLead, "a" + kanji},
      {"a pair that fits stays", kanji + kanji + "a", 4, ShiftJisLead, kanji + kanji},
      {"trail bytes in the lead range are not taken for leads", trailLooksLead + trailLooksLead, 2, ShiftJisLead,
       trailLooksLead},
      {"odd budget after single bytes", "ab" + kanji, 3, ShiftJisLead, "ab"},
      {"a lead byte as the text's last byte", std::string(62, 'a') + "\x93\x93", 63, ShiftJisLead,
       std::string(62, 'a')},
  };
  for (const Case& c : cases) EXPECT_EQ(CutAtCharacter(c.text, c.maxBytes, c.lead), c.expected) << c.name;
}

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
