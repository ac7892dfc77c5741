#include "base/memory_profile.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

using namespace std::string_literals;

// The reading rules a hand-edited file trips on, each as the platform's reader has them.
TEST(MemoryProfile, ReadsHandEditedTextsAsThePlatformReaderDoes) {
  const std::string text = std::string("Lone=before any section\r") +
                           "[ Gui ]\n"
                           "K=first\rk=second\r\n"
                           ";Note=comment\r\n"
                           "Bare\r\n"
                           "Nul=ab\0cd\r\n"s
                           "Quoted = \"  q  \" \r\n"
                           "Half=\"q\r\n"
                           "\x1a Blank\v= v \f\r\n"
                           "[Gui]\r\nLater=hidden by the first Gui\r\n"
                           "[x]y]\r\nZ=last bracket ends the name\r\n"
                           "[open=v\r\n";
  const MemoryProfile profile = MemoryProfile::FromText(text);
  struct Case {
    const char* section;
    const char* key;
    const char* expected;  // with the fallback "?"
  };
  const Case cases[] = {
      {"", "Lone", "before any section"}, {"gui", "k", "first"},  {" GUI ", " K ", "first"},
      {"Gui", ";Note", "comment"},        {"Gui", "Bare", "?"},   {"Gui", "Nul", "ab"},
      {"Gui", "Quoted", "  q  "},         {"Gui", "Half", "\"q"}, {"Gui", "Blank", "v"},
      {"Gui", "Later", "?"},              {"x]y", "Z", "last bracket ends the name"},
      {"x]y", "[open", "v"},
  };
  for (const Case& c : cases) EXPECT_EQ(profile.ReadText(c.section, c.key, "?"), c.expected) << c.key;
  EXPECT_EQ(profile.ReadInt("Gui", "Bare", 42), 42);
}

// A profile begun empty writes every section's heading, the first one too.
TEST(MemoryProfile, WrittenFromEmptyReadsBack) {
  MemoryProfile profile;
  profile.WriteText("PROGRAM", "Language", "English");
  profile.WriteText("LIST", "UserPos", "3");
  EXPECT_EQ(profile.ToText(), "[PROGRAM]\r\nLanguage=English\r\n[LIST]\r\nUserPos=3\r\n");
  const MemoryProfile again = MemoryProfile::FromText(profile.ToText());
  EXPECT_EQ(again.ReadText("PROGRAM", "Language", ""), "English");
  EXPECT_EQ(again.ReadInt("LIST", "UserPos", 0), 3);
}

TEST(MemoryProfile, NumbersAreReadFromTheFirst29Characters) {
  const MemoryProfile profile =
      MemoryProfile::FromText("[N]\r\nLong=" + std::string(28, '0') + "12\r\nShort=" + std::string(27, '0') + "12\r\n");
  EXPECT_EQ(profile.ReadInt("N", "Long", 42), 1);
  EXPECT_EQ(profile.ReadInt("N", "Short", 42), 12);
}

}  // namespace
}  // namespace vantor
