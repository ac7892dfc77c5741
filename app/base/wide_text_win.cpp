#include "base/wide_text_win.h"

namespace vantor::win {

WideText::WideText(UINT codePage, const char* text, int bytes) {
  const int length = bytes == 0 ? 0 : MultiByteToWideChar(codePage, 0, text, bytes, nullptr, 0);
  chars_.assign(static_cast<std::size_t>(length > 0 ? length : 0) + 1, L'\0');
  if (length > 0) MultiByteToWideChar(codePage, 0, text, bytes, chars_.data(), length);
}

WideText Wide(const char* utf8) { return WideText(CP_UTF8, utf8); }

WideText Wide(const std::string& utf8) { return WideText(CP_UTF8, utf8.data(), static_cast<int>(utf8.size())); }

std::string Utf8(const wchar_t* text, int length) {
  if (text == nullptr || length == 0) return {};
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return {};
  std::string utf8(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, length, utf8.data(), bytes, nullptr, nullptr);
  if (length < 0) utf8.pop_back();  // the terminator was counted
  return utf8;
}

}  // namespace vantor::win
