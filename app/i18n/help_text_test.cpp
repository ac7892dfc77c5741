#include "i18n/help_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/program_files.h"

namespace vantor {
namespace {

std::string Lines(int from, int to, const char* end = "\r\n") {
  std::string text;
  for (int i = from; i <= to; ++i) text += "line " + std::to_string(i) + end;
  return text;
}

TEST(HelpText, LineFiveGivesTheNumberOfTextLines) {
  struct Case {
    const char* name;
    std::string bytes;
    bool ok;
    std::string text;
  };
  const std::string header = "Vantor help\r\n\r\n\r\n\r\n";
  const Case cases[] = {
      {"trailing words ignored", header + "3 lines\r\n--\r\na\r\nb\r\nc\r\nnot read\r\n", true, "a\rb\rc\r"},
      {"leading blank", header + " 3\r\n--\r\na\r\nb\r\nc\r\n", false, ""},
      {"zero", header + "0\r\n--\r\na\r\n", false, ""},
      {"negative", header + "-2\r\n--\r\na\r\n", false, ""},
      {"above 50", header + "51\r\n--\r\n" + Lines(1, 51), false, ""},
      {"plus sign", header + "+1\r\n--\r\nonly\r\n", true, "only\r"},
      {"missing lines are empty", header + "4\r\n--\r\na\r\nb", true, "a\rb\r\r\r"},
      {"mixed line ends", "h1\nh2\rh3\r\nh4\n2\r--\nfirst\rsecond\n", true, "first\rsecond\r"},
      {"zero byte ends a line", header + "2\r\n--\r\nab" + std::string(1, '\0') + "cd\r\n", true, "ab\rcd\r"},
      {"no line five", "h1\r\nh2\r\n", false, ""},
  };
  for (const Case& c : cases) {
    std::string text = "untouched";
    EXPECT_EQ(ParseHelpText(c.bytes, text), c.ok) << c.name;
    EXPECT_EQ(text, c.ok ? c.text : "untouched") << c.name;
  }
}

TEST(HelpText, FiftyLinesWithTwentyGivenEndInThirtyEmptyOnes) {
  std::string text;
  ASSERT_TRUE(ParseHelpText("1\r\n2\r\n3\r\n4\r\n50 lines\r\n6\r\n" + Lines(1, 20), text));
  EXPECT_EQ(text, Lines(1, 20, "\r") + std::string(30, '\r'));
}

TEST(HelpText, MissingOrEmptyFileFails) {
  std::string text;
  EXPECT_FALSE(LoadHelpText("/nonexistent-folder/", "English", CodePage(), text));
  EXPECT_EQ(text, "");
}

// A planted huge file is refused by its size, before any of it is read.
TEST(HelpText, FileAboveTheSizeLimitFails) {
  char pattern[] = "/tmp/vantor-help-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::filesystem::path root = pattern;
  std::filesystem::create_directory(root / "Language");
  const std::filesystem::path file = root / "Language" / "Big.qxh";
  const std::string valid = "h\r\nh\r\nh\r\nh\r\n1\r\n-\r\nonly line\r\n";

  // Padding after the text lines is never read: only the size decides.
  std::ofstream(file, std::ios::binary) << valid << std::string(kMaxLanguageFileBytes - valid.size(), ' ');
  std::string text;
  EXPECT_TRUE(LoadHelpText(root.string() + "/", "Big", CodePage(), text));
  EXPECT_EQ(text, "only line\r");

  std::ofstream(file, std::ios::binary | std::ios::app) << ' ';
  text = "untouched";
  EXPECT_FALSE(LoadHelpText(root.string() + "/", "Big", CodePage(), text));
  std::filesystem::resize_file(file, 5ull << 30);  // sparse: takes no disk space
  EXPECT_FALSE(LoadHelpText(root.string() + "/", "Big", CodePage(), text));
  EXPECT_EQ(text, "untouched");
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace vantor

namespace vantor {
namespace {

// Any bytes: either a refusal, or exactly N lines, none holding a line end.
TEST(HelpText, ArbitraryBytesGiveNLinesOrNothing) {
  const char alphabet[] = {'1', '2', '5', '0', '-', '+', ' ', 'a', '\r', '\n', '\0', '\xE9'};
  unsigned seed = 12345;
  for (int round = 0; round < 3000; ++round) {
    std::string bytes;
    const int length = static_cast<int>(seed % 120);
    for (int i = 0; i < length; ++i) {
      seed = seed * 1103515245u + 12345u;
      bytes += alphabet[(seed >> 16) % sizeof alphabet];
    }
    seed = seed * 1103515245u + 12345u;
    std::string text;
    if (!ParseHelpText(bytes, text)) continue;
    std::size_t lines = 0;
    for (char c : text) {
      EXPECT_NE(c, '\n');
      EXPECT_NE(c, '\0');
      lines += c == '\r';
    }
    EXPECT_GE(lines, 1u);
    EXPECT_LE(lines, 50u);
    EXPECT_EQ(text.back(), '\r');
  }
}

}  // namespace
}  // namespace vantor
