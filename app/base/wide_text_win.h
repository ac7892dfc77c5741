// The program keeps every text in UTF-8; the platform's W functions take and
// give UTF-16. These conversions are made at each call to the platform,
// never stored. Held in a vector: the C++ library's wide string would bring
// its whole prebuilt wide-string code. Out of line, so that each of the many
// calls costs a call and not a copy of the conversion.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace vantor::win {

class WideText {
 public:
  // `bytes` of `text` in `codePage`, or up to its terminator when -1.
  WideText(UINT codePage, const char* text, int bytes = -1);
  const wchar_t* c_str() const { return chars_.data(); }
  // Writable copy for calls that may change their text (CreateProcessW's command line).
  wchar_t* data() { return chars_.data(); }

 private:
  std::vector<wchar_t> chars_;
};

WideText Wide(const char* utf8);
WideText Wide(const std::string& utf8);
inline WideText WideFromUtf8(const char* utf8) { return Wide(utf8); }

// UTF-16 from the platform, to the terminator or for `length` units.
std::string Utf8(const wchar_t* text, int length = -1);

}  // namespace vantor::win
