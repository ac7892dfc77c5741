// Generated profile texts read by the in-memory profile and by the platform's
// own reader must give the same values: the program reads its settings and
// language packs, files a user edits by hand, through the former.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/code_page.h"
#include "base/memory_profile.h"
#include "base/profile_file_win.h"
#include "base/testing/win_test_folders.h"

namespace vantor::win {
namespace {

// The names the texts are made of, and asked for: letter case, blanks and
// brackets in every place the reader may trip on.
const std::vector<std::string> kSections = {"Gui", "GUI", "gui", "A b", " Gui", "Gui ", "x]y", "", "1"};
const std::vector<std::string> kKeys = {"Str[1]", "STR[1]", "str[01]", "K", "k", "K K", " K", "K ", "", "=", ";K"};
const std::vector<std::string> kValues = {"v",        "",         " v ",   "\"q\"",  "\" q \"", "'s'", "\"a'",
                                          "'",        "\"",       "a=b",   "12",     "-0x1F",  "0b101 z",
                                          "  \"x\"  ", "\"\"",      "a;b",   "[x]",    "\xE9t\xE9", "\t7\t"};
const std::vector<std::string> kLineEnds = {"\r\n", "\n", "\r", "\r\r\n", "\n\r"};

// A small fast generator, so that every run builds the same texts.
class Generator {
 public:
  explicit Generator(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
  std::uint32_t Next(std::uint32_t bound) {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_ % bound;
  }
  template <typename T>
  const T& Pick(const std::vector<T>& items) {
    return items[Next(static_cast<std::uint32_t>(items.size()))];
  }

 private:
  std::uint32_t state_;
};

std::string Blanks(Generator& random) { return std::string(random.Next(3), random.Next(2) ? ' ' : '\t'); }

// One line of a profile text: a section, a key, a comment, a blank line or
// something odd: a long value, a NUL byte, a line without an equals sign.
std::string RandomLine(Generator& random) {
  switch (random.Next(12)) {
    case 0: case 1: return Blanks(random) + "[" + random.Pick(kSections) + "]" + Blanks(random);
    case 2: return Blanks(random) + ";" + random.Pick(kKeys) + "=" + random.Pick(kValues);
    case 3: return Blanks(random);
    case 4: return random.Pick(kKeys) + Blanks(random) + "=" + std::string(4000 + random.Next(200), 'L');
    case 5: {
      std::string value = random.Pick(kValues) + "x" + random.Pick(kValues);
      value[random.Next(static_cast<std::uint32_t>(value.size()))] = '\0';
      return random.Pick(kKeys) + "=" + value;
    }
    case 6: return Blanks(random) + random.Pick(kKeys) + Blanks(random);
    case 7: return "[" + random.Pick(kSections);  // an unclosed section
    default:
      return Blanks(random) + random.Pick(kKeys) + Blanks(random) + "=" + Blanks(random) + random.Pick(kValues) +
             Blanks(random);
  }
}

std::string RandomText(Generator& random) {
  std::string text;
  const std::uint32_t lines = 1 + random.Next(12);
  for (std::uint32_t n = 0; n < lines; ++n) text += RandomLine(random) + random.Pick(kLineEnds);
  if (random.Next(4) == 0) text += RandomLine(random);  // no line end at the end
  return text;
}

// The text with its control characters shown and long runs of one character shortened.
std::string Printable(const std::string& text) {
  std::string shown;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    std::size_t run = 1;
    while (i + run < text.size() && text[i + run] == c) ++run;
    if (run > 8) {
      shown += std::string(1, c) + "{" + std::to_string(run) + "}";
      i += run - 1;
      continue;
    }
    if (c == '\r') shown += "\\r";
    else if (c == '\n') shown += "\\n";
    else if (c == '\0') shown += "\\0";
    else if (c == '\t') shown += "\\t";
    else shown += c;
  }
  return shown;
}

TEST(ProfileDifferential, GeneratedTextsReadAsThePlatformReadsThem) {
  testing::TempFolder folder;
  // Each platform read costs about half a millisecond under Wine: a few
  // questions per text keep the whole run within seconds.
  constexpr int kTexts = 2500, kQuestions = 5;
  int mismatches = 0;
  for (int n = 0; n < kTexts && mismatches < 5; ++n) {
    Generator random(static_cast<std::uint32_t>(n));
    const std::string text = RandomText(random);
    // A file name per text: the platform's reader keeps recent files cached.
    const std::string path = folder.path() + "p" + std::to_string(n) + ".ini";
    testing::WriteFile(path, text);
    const ProfileFile platform(path);
    // Both give UTF-8: the platform's W reader decodes the file with the
    // system's code page, as the program's snapshot does.
    const MemoryProfile memory = MemoryProfile::FromText(SystemCodePage().Decode(text));
    for (int q = 0; q < kQuestions && mismatches < 5; ++q) {
      const std::string& section = random.Pick(kSections);
      const std::string& key = random.Pick(kKeys);
      const bool number = q == 0;
      const std::string expected =
          number ? std::to_string(platform.ReadInt(section, key, 42)) : platform.ReadText(section, key, "?");
      const std::string read =
          number ? std::to_string(memory.ReadInt(section, key, 42)) : memory.ReadText(section, key, "?");
      if (read == expected) continue;
      ADD_FAILURE() << "text " << n << " [" << section << "] " << key << (number ? " as a number" : "")
                    << ": platform \"" << Printable(expected) << "\", memory \"" << Printable(read) << "\"\n"
                    << Printable(text);
      ++mismatches;
    }
    DeleteFileA(path.c_str());
  }
}

}  // namespace
}  // namespace vantor::win
