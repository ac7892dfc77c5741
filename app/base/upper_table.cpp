#include "base/upper_table.h"

namespace vantor::utf8 {

namespace {

// Pairs where the upper-case letter is at the even (or odd) code point and the
// lower-case one follows it.
char32_t PairUpper(char32_t c, bool upperIsEven) { return ((c & 1) == 0) == upperIsEven ? c : c - 1; }

// Windows leaves the micro sign, sharp s, dotless i and long s alone.
char32_t LatinUpper(char32_t c) {
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  if (c == 0xFF) return 0x178;
  if (c < 0x100 || c > 0x17F) return c;
  if (c <= 0x137 && c != 0x130 && c != 0x131) return PairUpper(c, true);
  if (c >= 0x139 && c <= 0x148) return PairUpper(c, false);
  if (c >= 0x14A && c <= 0x177) return PairUpper(c, true);
  if (c >= 0x179 && c <= 0x17E) return PairUpper(c, false);
  return c;
}

// Greek letters whose capital lies elsewhere. Final sigma stays itself, as
// the platform compares it.
constexpr char32_t kGreekPairs[][2] = {{0x3AC, 0x386}, {0x3AD, 0x388}, {0x3AE, 0x389}, {0x3AF, 0x38A},
                                       {0x3CC, 0x38C}, {0x3CD, 0x38E}, {0x3CE, 0x38F}, {0x3D7, 0x3CF},
                                       {0x3F2, 0x3F9}, {0x3F3, 0x37F}, {0x3F8, 0x3F7}, {0x3FB, 0x3FA}};

char32_t GreekUpper(char32_t c) {
  if ((c >= 0x3B1 && c <= 0x3C1) || (c >= 0x3C3 && c <= 0x3CB)) return c - 0x20;
  if ((c >= 0x370 && c <= 0x373) || c == 0x376 || c == 0x377 || (c >= 0x3D8 && c <= 0x3EF)) return PairUpper(c, true);
  if (c >= 0x37B && c <= 0x37D) return c + 0x82;
  for (const auto& pair : kGreekPairs)
    if (pair[0] == c) return pair[1];
  return c;
}

char32_t CyrillicUpper(char32_t c) {
  if (c >= 0x430 && c <= 0x44F) return c - 0x20;
  if (c >= 0x450 && c <= 0x45F) return c - 0x50;
  if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x4FF)) return PairUpper(c, true);
  if (c >= 0x4C1 && c <= 0x4CE) return PairUpper(c, false);
  if (c == 0x4CF) return 0x4C0;
  return c;
}

}  // namespace

char32_t UpperByTable(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 0x20;
  if (c < 0x80) return c;
  if (c < 0x180) return LatinUpper(c);
  if (c >= 0x370 && c < 0x400) return GreekUpper(c);
  if (c >= 0x400 && c < 0x500) return CyrillicUpper(c);
  if (c >= 0xFF41 && c <= 0xFF5A) return c - 0x20;
  return c;
}

}  // namespace vantor::utf8
