#include "base/code_page_win.h"

#include <windows.h>

#include <vector>

#include "base/wide_text_win.h"

namespace vantor::win {

namespace {

bool ToWide(unsigned codePage, DWORD flags, std::string_view bytes, std::vector<wchar_t>& wide) {
  const int length = MultiByteToWideChar(codePage, flags, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  if (length <= 0) return false;
  wide.assign(static_cast<std::size_t>(length), L'\0');
  return MultiByteToWideChar(codePage, flags, bytes.data(), static_cast<int>(bytes.size()), wide.data(), length) ==
         length;
}

}  // namespace

bool Win32CodePageTable::DecodeRun(std::string_view bytes, std::string& utf8) const {
  std::vector<wchar_t> wide;
  if (!ToWide(number_, MB_ERR_INVALID_CHARS, bytes, wide)) return false;
  utf8 = Utf8(wide.data(), static_cast<int>(wide.size()));
  return true;
}

bool Win32CodePageTable::EncodeRun(std::string_view utf8, std::string& bytes) const {
  std::vector<wchar_t> wide;
  if (!ToWide(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, wide)) return false;
  const int units = static_cast<int>(wide.size());
  BOOL usedDefault = FALSE;
  const int length =
      WideCharToMultiByte(number_, WC_NO_BEST_FIT_CHARS, wide.data(), units, nullptr, 0, nullptr, &usedDefault);
  if (length <= 0 || usedDefault) return false;
  bytes.assign(static_cast<std::size_t>(length), '\0');
  return WideCharToMultiByte(number_, WC_NO_BEST_FIT_CHARS, wide.data(), units, bytes.data(), length, nullptr,
                             &usedDefault) == length &&
         !usedDefault;
}

}  // namespace vantor::win

namespace vantor {

const CodePage& SystemCodePage() {
  static const win::Win32CodePageTable table(GetACP());
  static const CodePage system(GetACP() == CP_UTF8 ? nullptr : &table);
  return system;
}

// A table per number asked for lives as long as the program: packs name one
// or two, so a few slots are enough; past them the system's is given.
bool CodePageNumbered(unsigned number, CodePage& out) {
  if (number == kUtf8CodePage) {
    out = CodePage();
    return true;
  }
  if (number == 0 || number > 0xFFFF || !IsValidCodePage(number)) return false;
  static win::Win32CodePageTable tables[4] = {win::Win32CodePageTable(0), win::Win32CodePageTable(0),
                                              win::Win32CodePageTable(0), win::Win32CodePageTable(0)};
  for (win::Win32CodePageTable& table : tables) {
    if (table.Number() == 0) table = win::Win32CodePageTable(number);
    if (table.Number() == number) {
      out = CodePage(&table);
      return true;
    }
  }
  return false;
}

}  // namespace vantor
