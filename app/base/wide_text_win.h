// Texts for the wide functions: UTF-8 texts of the program's own (Russian
// fatal and splash texts, the about box), so that they read right on any ANSI
// code page, and ANSI texts the shell wants wide. Held in a vector: the C++
// library's wide string would bring its whole prebuilt wide-string code.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace vantor::win {

class WideText {
 public:
  WideText(UINT codePage, const char* text) {
    const int length = MultiByteToWideChar(codePage, 0, text, -1, nullptr, 0);
    chars_.assign(static_cast<std::size_t>(length > 0 ? length : 1), L'\0');
    if (length > 0) MultiByteToWideChar(codePage, 0, text, -1, chars_.data(), length);
  }
  const wchar_t* c_str() const { return chars_.data(); }

 private:
  std::vector<wchar_t> chars_;
};

inline WideText WideFromUtf8(const char* utf8) { return WideText(CP_UTF8, utf8); }
inline WideText WideFromAnsi(const std::string& ansi) { return WideText(CP_ACP, ansi.c_str()); }

}  // namespace vantor::win
