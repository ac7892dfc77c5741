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

}  // namespace
}  // namespace vantor
