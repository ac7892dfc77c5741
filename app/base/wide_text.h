// UTF-8 texts of the program's own (Russian fatal and splash texts, the about
// box) for the wide functions, so that they read right on any ANSI code page.
#pragma once

#include <windows.h>

#include <string>

namespace vantor::win {

inline std::wstring WideFromUtf8(const char* utf8) {
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
  std::wstring text(static_cast<std::size_t>(length > 0 ? length : 1), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8, -1, text.data(), length);
  text.resize(text.size() - 1);
  return text;
}

}  // namespace vantor::win
