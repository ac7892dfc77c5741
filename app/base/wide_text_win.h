// The program keeps every text in UTF-8; the platform's W functions take and
// give UTF-16. These two conversions are made at each call to the platform,
// never stored. Held in a vector: the C++ library's wide string would bring
// its whole prebuilt wide-string code.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace vantor::win {

class WideText {
 public:
  WideText(UINT codePage, const char* text, int bytes = -1) {
    const int length = bytes == 0 ? 0 : MultiByteToWideChar(codePage, 0, text, bytes, nullptr, 0);
    chars_.assign(static_cast<std::size_t>(length > 0 ? length : 0) + 1, L'\0');
    if (length > 0) MultiByteToWideChar(codePage, 0, text, bytes, chars_.data(), length);
  }
  const wchar_t* c_str() const { return chars_.data(); }
  // Writable copy for calls that may change their text (CreateProcessW's command line).
  wchar_t* data() { return chars_.data(); }

 private:
  std::vector<wchar_t> chars_;
};

inline WideText Wide(const char* utf8) { return WideText(CP_UTF8, utf8); }
inline WideText Wide(const std::string& utf8) {
  return WideText(CP_UTF8, utf8.data(), static_cast<int>(utf8.size()));
}
inline WideText WideFromUtf8(const char* utf8) { return Wide(utf8); }

// UTF-16 from the platform, to the end or for `length` units.
inline std::string Utf8(const wchar_t* text, int length = -1) {
  if (text == nullptr || length == 0) return {};
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return {};
  std::string utf8(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, length, utf8.data(), bytes, nullptr, nullptr);
  if (length < 0) utf8.pop_back();  // the terminator was counted
  return utf8;
}

// Kept while callers still hand over texts in the system's code page.
inline WideText WideFromAnsi(const std::string& ansi) { return WideText(CP_ACP, ansi.c_str()); }

}  // namespace vantor::win
