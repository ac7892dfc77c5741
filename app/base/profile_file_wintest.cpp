#include "base/profile_file_win.h"

#include <gtest/gtest.h>

#include <iterator>

#include "base/memory_profile.h"
#include "base/testing/win_test_folders.h"

namespace vantor::win {
namespace {

using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;

// The rules the pack and settings rely on, from the platform reader itself;
// the in-memory profile must read the same file the same way.
TEST(ProfileFile, PlatformReaderRulesMatchTheMemoryProfile) {
  TempFolder folder;
  const std::string text =
      "[Gui]\r\nStr[0]=\"  quoted  \"\r\nStr[1]=   bare   \r\nstr[2]=first\r\nSTR[2]=second\r\n"
      "Str[07]=seven\r\nStr[3]=\r\nStr[4]='single'\r\nStr[5]=12 lines\r\nStr[6]=-7\r\n"
      "[MESSAGES]\r\nStr[0]=x\r\n";
  const std::string path = folder.path() + "rules.ini";
  WriteFile(path, text);
  const ProfileFile file(path);
  const MemoryProfile memory = MemoryProfile::FromText(text);

  struct Case {
    const char* section;
    const char* key;
    const char* expected;  // with the fallback "?"
  };
  const Case cases[] = {
      {"GUI", "Str[0]", "  quoted  "},  // quotes keep the blanks
      {"gui", "Str[1]", "bare"},        // no quotes: blanks go
      {"GUI", "Str[2]", "first"},       // the first of two equal keys
      {"GUI", "Str[7]", "?"},           // Str[07] is another key
      {"GUI", "Str[07]", "seven"},
      {"GUI", "Str[3]", ""},            // present, empty
      {"GUI", "Str[4]", "single"},
      {"gUi", "sTR[5]", "12 lines"},
      {"messages", "STR[0]", "x"},
      {"HELP", "FileName", "?"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(file.ReadText(c.section, c.key, "?"), c.expected) << c.section << "/" << c.key;
    EXPECT_EQ(memory.ReadText(c.section, c.key, "?"), c.expected) << c.section << "/" << c.key;
  }
  for (const char* key : {"Str[5]", "Str[6]", "Str[3]", "Str[1]", "Str[9]"}) {
    EXPECT_EQ(file.ReadInt("GUI", key, 42), memory.ReadInt("GUI", key, 42)) << key;
  }
  EXPECT_EQ(file.ReadInt("GUI", "Str[5]", 0), 12);
  EXPECT_EQ(file.ReadInt("GUI", "Str[6]", 0), -7);
  EXPECT_EQ(file.ReadInt("GUI", "Str[3]", 42), 42);  // an empty value reads as missing
}

// Numbers the way the platform reader takes them: prefixes choose the base,
// blanks in quotes are skipped, and the count wraps round at 32 bits.
TEST(ProfileFile, PlatformIntegersMatchTheMemoryProfile) {
  const char* values[] = {"12",     "-7",          "+7",          "12 lines",   "abc",        "\"  12\"",
                          "0x10",   "0xfF",        "-0x10",       "0X10",       "0x",         "0o17",
                          "0o9",    "0b101",       "010",         "-",          "+-5",        "4294967297",
                          "4294967295", "-4294967295", "99999999999", "0xFFFFFFFF", "0x123456789"};
  TempFolder folder;
  std::string text = "[N]\r\n";
  for (std::size_t i = 0; i < std::size(values); ++i)
    text += "K" + std::to_string(i) + "=" + values[i] + "\r\n";
  const std::string path = folder.path() + "numbers.ini";
  WriteFile(path, text);
  const ProfileFile file(path);
  const MemoryProfile memory = MemoryProfile::FromText(text);
  for (std::size_t i = 0; i < std::size(values); ++i) {
    const std::string key = "K" + std::to_string(i);
    EXPECT_EQ(memory.ReadInt("N", key, 42), file.ReadInt("N", key, 42)) << values[i];
  }
  EXPECT_EQ(file.ReadInt("N", "K17", 42), 1);  // 4294967297
  EXPECT_EQ(file.ReadInt("N", "K6", 42), 16);  // 0x10
}

}  // namespace
}  // namespace vantor::win
