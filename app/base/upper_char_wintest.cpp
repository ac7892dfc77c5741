#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "base/upper_table.h"
#include "base/utf8.h"
#include "base/wide_text_win.h"

namespace vantor {
namespace {

bool SystemFindsEqual(wchar_t a, wchar_t b) { return CompareStringOrdinal(&a, 1, &b, 1, TRUE) == CSTR_EQUAL; }

// The Basic Multilingual Plane less NUL and the surrogates (no characters of
// their own), in the classes CompareStringOrdinal makes of it: the characters
// it finds equal without regard to case. It orders by the upper-case units, so
// sorting by it lays each class out in one run.
std::vector<std::vector<wchar_t>> CaseClasses() {
  std::vector<wchar_t> all;
  for (unsigned c = 1; c <= 0xFFFF; ++c)
    if (c < 0xD800 || c > 0xDFFF) all.push_back(static_cast<wchar_t>(c));
  std::stable_sort(all.begin(), all.end(),
                   [](wchar_t a, wchar_t b) { return CompareStringOrdinal(&a, 1, &b, 1, TRUE) == CSTR_LESS_THAN; });
  std::vector<std::vector<wchar_t>> classes;
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (i == 0 || !SystemFindsEqual(all[i - 1], all[i])) classes.emplace_back();
    classes.back().push_back(all[i]);
  }
  return classes;
}

// An upper-casing compares as the system does when it maps every character
// into its own class and all of a class to one character. Only the
// characters `covers` accepts are looked at.
void ExpectComparesAsTheSystem(const std::function<char32_t(char32_t)>& upper,
                               const std::function<bool(char32_t)>& covers) {
  int faults = 0;
  for (const std::vector<wchar_t>& members : CaseClasses()) {
    char32_t common = 0;
    for (wchar_t member : members) {
      if (!covers(member)) continue;
      const char32_t mapped = upper(member);
      if (common == 0) common = mapped;
      const bool inClass = mapped <= 0xFFFF && SystemFindsEqual(member, static_cast<wchar_t>(mapped));
      if ((!inClass || mapped != common) && ++faults <= 50)
        ADD_FAILURE() << std::hex << "U+" << static_cast<unsigned>(member) << " -> U+" << static_cast<unsigned>(mapped)
                      << (inClass ? "" : ", out of its class") << "; its class maps to U+"
                      << static_cast<unsigned>(common);
    }
  }
  EXPECT_EQ(faults, 0);
}

TEST(Win32UpperCase, WholeBasicPlaneComparesAsCompareStringOrdinal) {
  ExpectComparesAsTheSystem(utf8::UpperChar, [](char32_t) { return true; });
}

TEST(Win32UpperCase, TableAgreesWithTheSystemOnItsBlocks) {
  ExpectComparesAsTheSystem(utf8::UpperByTable, [](char32_t c) {
    return c < 0x180 || (c >= 0x370 && c < 0x500) || (c >= 0xFF01 && c <= 0xFF5E);
  });
}

// Whole names: blocks the table leaves out, characters past U+FFFF (two
// UTF-16 units each), and bytes that are no UTF-8, which stay as they are.
TEST(Win32UpperCase, NamesCompareAsTheSystemDoes) {
  const struct {
    const char* a;
    const char* b;
  } pairs[] = {
      {"\xC8\x99tefan.exe", "\xC8\x98TEFAN.EXE"},        // ș Ș: Latin Extended-B
      {"\xD4\xB1\xD5\xA1.exe", "\xD5\xA1\xD4\xB1.EXE"},  // Ա ա: Armenian
      {"\xE1\xBA\xA1n.exe", "\xE1\xBA\xA0N.exe"},        // ạ Ạ: Vietnamese
      {"\xE1\xBC\x80.exe", "\xE1\xBC\x88.exe"},          // ἀ Ἀ: Greek Extended
      {"\xE2\xB0\xB0.exe", "\xE2\xB0\x80.exe"},          // Glagolitic
      {"\xD2\x91.exe", "\xD2\x90.exe"},                  // ґ Ґ
      {"\xC2\xB5.exe", "\xCE\x9C.exe"},                  // µ and Μ
      {"\xC3\x9F.exe", "\xE1\xBA\x9E.exe"},              // ß and ẞ
      {"\xC4\xB1.exe", "I.exe"},                         // ı and I
      {"\xF0\x90\x90\xA8.exe", "\xF0\x90\x90\x80.exe"},  // Deseret small and capital
      {"\xF0\x9F\x98\x80.exe", "\xF0\x9F\x98\x80.EXE"},  // an emoji
  };
  for (const auto& pair : pairs) {
    const bool system =
        CompareStringOrdinal(win::Wide(pair.a).c_str(), -1, win::Wide(pair.b).c_str(), -1, TRUE) == CSTR_EQUAL;
    EXPECT_EQ(utf8::Upper(pair.a) == utf8::Upper(pair.b), system) << pair.a << " " << pair.b;
  }
  EXPECT_EQ(utf8::Upper("\xFF"
                        "a\xC3"
                        "b\xED\xA0\x80\xC8\x99"),
            "\xFF"
            "A\xC3"
            "B\xED\xA0\x80\xC8\x98");
}

}  // namespace
}  // namespace vantor
