// The system's own upper-casing, the one its file names and
// CompareStringOrdinal compare by: LCMapStringEx without linguistic casing
// follows the file system's rules, whatever the user's language.
#include <windows.h>

#include "base/utf8.h"

namespace vantor::utf8 {

char32_t UpperChar(char32_t c) {
  if (c < 0x80) return c >= 'a' && c <= 'z' ? c - 0x20 : c;
  if (c > 0xFFFF) return c;
  const wchar_t unit = static_cast<wchar_t>(c);
  wchar_t upper = unit;
  if (LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, &unit, 1, &upper, 1, nullptr, nullptr, 0) != 1) return c;
  return upper >= 0xD800 && upper <= 0xDFFF ? c : upper;
}

}  // namespace vantor::utf8
