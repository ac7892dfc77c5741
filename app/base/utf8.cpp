#include "base/utf8.h"

namespace vantor::utf8 {

namespace {

bool IsTrail(unsigned char b) { return (b & 0xC0) == 0x80; }

// Pairs where the upper-case letter is at the even (or odd) code point and the
// lower-case one follows it.
char32_t PairUpper(char32_t c, bool upperIsEven) { return ((c & 1) == 0) == upperIsEven ? c : c - 1; }

char32_t LatinUpper(char32_t c) {
  if (c == 0x00B5) return 0x039C;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  if (c == 0xFF) return 0x178;
  if (c < 0x100 || c > 0x17F) return c;
  // The platform folds neither dotless i nor long s.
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

std::size_t CharLength(std::string_view text, std::size_t pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || pos + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i)
    if (!IsTrail(byte(i))) return 0;
  const char32_t c = CodePoint(text, pos, length);
  if ((length == 3 && c < 0x800) || (length == 4 && (c < 0x10000 || c > 0x10FFFF))) return 0;
  if (c >= 0xD800 && c <= 0xDFFF) return 0;
  return length;
}

char32_t CodePoint(std::string_view text, std::size_t pos, std::size_t length) {
  static constexpr unsigned char kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t c = static_cast<unsigned char>(text[pos]) & kLeadMask[length];
  for (std::size_t i = 1; i < length; ++i) c = (c << 6) | (static_cast<unsigned char>(text[pos + i]) & 0x3F);
  return c;
}

void Append(std::string& text, char32_t c) {
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (c >> 18));
    text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool Valid(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t length = CharLength(text, pos);
    if (length == 0) return false;
    pos += length;
  }
  return true;
}

std::size_t CutPoint(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return text.size();
  std::size_t end = 0;
  while (end < text.size()) {
    const std::size_t length = CharLength(text, end);
    const std::size_t width = length == 0 ? 1 : length;  // a stray byte stands alone
    if (end + width > maxBytes) break;
    end += width;
  }
  return end;
}

char32_t UpperChar(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 0x20;
  if (c < 0x80) return c;
  if (c < 0x180) return LatinUpper(c);
  if (c >= 0x370 && c < 0x400) return GreekUpper(c);
  if (c >= 0x400 && c < 0x500) return CyrillicUpper(c);
  if (c >= 0xFF41 && c <= 0xFF5A) return c - 0x20;
  return c;
}

std::string Upper(std::string_view text) {
  std::string upper;
  upper.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    // File names are mostly ASCII: the status pass upper-cases every running
    // program's name and every entry's on each tick.
    const auto byte = static_cast<unsigned char>(text[pos]);
    if (byte < 0x80) {
      upper += static_cast<char>(byte >= 'a' && byte <= 'z' ? byte - 0x20 : byte);
      ++pos;
      continue;
    }
    const std::size_t length = CharLength(text, pos);
    if (length == 0) {
      upper += text[pos++];
      continue;
    }
    Append(upper, UpperChar(CodePoint(text, pos, length)));
    pos += length;
  }
  return upper;
}

}  // namespace vantor::utf8
