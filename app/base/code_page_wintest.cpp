#include <gtest/gtest.h>
#include <windows.h>

#include "base/code_page.h"

namespace vantor {
namespace {

const std::string kPrivet1251 = "\xCF\xF0\xE8\xE2\xE5\xF2";
const std::string kPrivetUtf8 = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82";

CodePage Numbered(unsigned number) {
  CodePage codePage;
  EXPECT_TRUE(CodePageNumbered(number, codePage)) << number;
  return codePage;
}

TEST(Win32CodePage, DecodesAndEncodesByNumber) {
  const CodePage cp1251 = Numbered(1251);
  EXPECT_EQ(cp1251.Number(), 1251u);
  EXPECT_EQ(cp1251.Decode(kPrivet1251 + " \xB9"), kPrivetUtf8 + " \xE2\x84\x96");
  std::string bytes;
  EXPECT_TRUE(cp1251.Encode(kPrivetUtf8 + " \xE2\x84\x96", bytes));
  EXPECT_EQ(bytes, kPrivet1251 + " \xB9");
}

// Characters without a byte form become '?', never a look-alike: 1252 has a
// best fit 'a' for U+0101 and 'A' for U+FF21 that must not be used.
TEST(Win32CodePage, NoBestFitCharacters) {
  const struct {
    unsigned number;
    std::string utf8;
    std::string bytes;
  } cases[] = {
      {1252,
       "\xC4\x81"
       "b",
       "?b"},
      {1252,
       "\xEF\xBC\xA1"
       "\xC3\xA9",
       "?\xE9"},
      {1251, "\xC3\xA9" + kPrivetUtf8, "?" + kPrivet1251},
      {1251, "\xF0\x9F\x98\x80", "?"},
  };
  for (const auto& c : cases) {
    std::string bytes;
    EXPECT_FALSE(Numbered(c.number).Encode(c.utf8, bytes)) << c.number;
    EXPECT_EQ(bytes, c.bytes) << c.number;
  }
}

// Every byte of a single-byte code page and odd sequences of a double-byte
// one come back as read.
TEST(Win32CodePage, BytesComeBackAsRead) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  for (unsigned number : {1250u, 1251u, 1252u, 1253u, 932u, 936u}) {
    CodePage cp;
    if (!CodePageNumbered(number, cp)) continue;  // not installed
    for (const std::string& bytes : {all, std::string("\x81\x5C\x82") + "a\x98\xFF\x81"}) {
      std::string back;
      cp.Encode(cp.Decode(bytes), back);
      EXPECT_EQ(back, bytes) << number;
    }
  }
}

TEST(Win32CodePage, UnknownNumbersAreReported) {
  CodePage cp;
  EXPECT_FALSE(CodePageNumbered(12345, cp));
  EXPECT_FALSE(CodePageNumbered(0, cp));
  EXPECT_TRUE(CodePageNumbered(kUtf8CodePage, cp));
  EXPECT_EQ(SystemCodePage().Number(), GetACP());
}

}  // namespace
}  // namespace vantor
