#include "base/code_page.h"

#include <gtest/gtest.h>

#include "base/testing/table_code_page.h"
#include "base/utf8.h"

namespace vantor {
namespace {

using testing::Cyrillic1251;

// "Привет" in 1251.
const std::string kPrivet1251 = "\xCF\xF0\xE8\xE2\xE5\xF2";
const std::string kPrivetUtf8 = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82";

TEST(CodePage, DecodesAndEncodesWhatFits) {
  const CodePage cp(&Cyrillic1251());
  EXPECT_EQ(cp.Decode("ab " + kPrivet1251), "ab " + kPrivetUtf8);
  std::string bytes;
  EXPECT_TRUE(cp.Encode("ab " + kPrivetUtf8, bytes));
  EXPECT_EQ(bytes, "ab " + kPrivet1251);
}

// Each character that has no byte form is one '?', whatever its UTF-8 length.
TEST(CodePage, WhatDoesNotFitBecomesOneQuestionMarkPerCharacter) {
  const CodePage cp(&Cyrillic1251());
  const struct {
    std::string utf8;
    std::string bytes;
  } cases[] = {
      {"\xC3\xA9t\xC3\xA9", "?t?"},                       // é is not in the table
      {kPrivetUtf8 + "\xE2\x82\xAC", kPrivet1251 + "?"},  // euro sign
      {"a\xF0\x9F\x98\x80"
       "b",
       "a?b"},            // outside the BMP
      {"x\xFFy", "x?y"},  // not UTF-8
  };
  for (const auto& c : cases) {
    std::string bytes;
    EXPECT_FALSE(cp.Encode(c.utf8, bytes)) << c.utf8;
    EXPECT_EQ(bytes, c.bytes) << c.utf8;
  }
}

// A byte the code page does not know comes back as itself.
TEST(CodePage, InvalidBytesAreKeptThroughARoundTrip) {
  for (const CodePage& cp : {CodePage(&Cyrillic1251()), CodePage()}) {
    const std::string bytes = kPrivet1251 +
                              "\x98"
                              "a\x98";
    const std::string text = cp.Decode(bytes);
    std::string back;
    EXPECT_TRUE(cp.Encode(text, back)) << cp.Number();
    EXPECT_EQ(back, bytes) << cp.Number();
  }
}

// A double-byte code page in miniature: lead 0x81 with a trail 0x40..0x7E is
// U+4E00 + trail; other bytes above 0x7F are not valid.
class DoubleByteTable : public CodePageTable {
 public:
  unsigned Number() const override { return 932; }
  bool DecodeRun(std::string_view bytes, std::string& utf8) const override {
    utf8.clear();
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      const auto b = static_cast<unsigned char>(bytes[i]);
      if (b < 0x80) {
        utf8 += bytes[i];
        continue;
      }
      if (b != 0x81 || i + 1 == bytes.size() || bytes[i + 1] < 0x40 || bytes[i + 1] > 0x7E) return false;
      utf8::Append(utf8, 0x4E00 + static_cast<unsigned char>(bytes[++i]));
    }
    return true;
  }
  bool EncodeRun(std::string_view utf8, std::string& bytes) const override {
    bytes.clear();
    for (std::size_t pos = 0; pos < utf8.size();) {
      const std::size_t length = utf8::CharLength(utf8, pos);
      if (length == 0) return false;
      const char32_t c = utf8::CodePoint(utf8, pos, length);
      pos += length;
      if (c < 0x80) {
        bytes += static_cast<char>(c);
      } else if (c >= 0x4E40 && c <= 0x4E7E) {
        bytes += '\x81';
        bytes += static_cast<char>(c - 0x4E00);
      } else {
        return false;
      }
    }
    return true;
  }
};

// A run that does not decode whole is read a character at a time: a
// character of two bytes stays one character beside the byte kept.
TEST(CodePage, DoubleByteCharactersSurviveAByteThatIsKept) {
  const DoubleByteTable table;
  const CodePage cp(&table);
  const std::string bytes = "a\x81\x41\xFF\x81\x42";
  const std::string text = cp.Decode(bytes);
  EXPECT_EQ(text, "a\xE4\xB9\x81\xEF\x9F\xBF\xE4\xB9\x82");  // a, U+4E41, kept FF, U+4E42
  std::string back;
  EXPECT_TRUE(cp.Encode(text, back));
  EXPECT_EQ(back, bytes);
}

// Kept bytes that would read back as a character do not fit as they are.
TEST(CodePage, KeptBytesThatFormACharacterDoNotFit) {
  std::string bytes;
  EXPECT_FALSE(CodePage().Encode("\xEF\x9F\x83\xEF\x9E\xA9", bytes));     // kept C3 and A9 make "é"
  EXPECT_FALSE(CodePage(&Cyrillic1251()).Encode("\xEF\x9F\x86", bytes));  // kept C6 is "Ж" in 1251
  EXPECT_EQ(bytes, "?");
}

TEST(CodePage, Utf8AlwaysFits) {
  const CodePage utf8;
  std::string bytes;
  EXPECT_TRUE(utf8.Encode(kPrivetUtf8 + "\xF0\x9F\x98\x80", bytes));
  EXPECT_EQ(bytes, kPrivetUtf8 + "\xF0\x9F\x98\x80");
  EXPECT_EQ(utf8.Decode(bytes), bytes);
}

TEST(CodePage, Fnv1aHash) {
  EXPECT_EQ(Fnv1aHex(""), "811c9dc5");
  EXPECT_EQ(Fnv1aHex("a"), "e40c292c");
  EXPECT_EQ(Fnv1aHex("foobar"), "bf9cf968");
}

}  // namespace
}  // namespace vantor
