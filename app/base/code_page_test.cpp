#include "base/code_page.h"

#include <gtest/gtest.h>

#include "base/testing/table_code_page.h"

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
