/*
 * Win32 implementations of the language-list interfaces: a wide-character directory search that
 * returns the names under the program's Language folder in UTF-8, and a combo box that is cleared,
 * filled, sized and selected by messages.
 */
#include "i18n/language_list_win.h"

#include "base/program_files.h"
#include "base/wide_text_win.h"

#include <vector>

namespace vantor::win {

std::vector<std::string> LanguageFolderSearch::FindPackFiles() {
  std::vector<std::string> names;
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW(Wide(LanguageFolder(programFolder_) + "*.qxl").c_str(), &found);
  // No folder or no match gives an empty list, which the caller treats as no pack; names found are
  // returned unfiltered.
  if (search == INVALID_HANDLE_VALUE) return names;
  do names.push_back(Utf8(found.cFileName));
  while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
}

void ComboLanguageList::Clear() { SendMessageW(combo_, CB_RESETCONTENT, 0, 0); }

void ComboLanguageList::AddItem(const std::string& text) {
  SendMessageW(combo_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(text).c_str()));
}

void ComboLanguageList::FitScrollExtent() {
  const HDC dc = GetDC(combo_);
  // The combo's own font is selected so the measured widths match what the list draws.
  const HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(combo_, WM_GETFONT, 0, 0)));
  int widest = 0;
  const int count = static_cast<int>(SendMessageW(combo_, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    // The extra element leaves room for the terminator CB_GETLBTEXT writes.
    std::vector<wchar_t> text(static_cast<std::size_t>(SendMessageW(combo_, CB_GETLBTEXTLEN, i, 0)) + 1, L'\0');
    const int length = static_cast<int>(SendMessageW(combo_, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data())));
    SIZE size{};
    if (length > 0 && GetTextExtentPoint32W(dc, text.data(), length, &size) && size.cx > widest) widest = size.cx;
  }
  SelectObject(dc, oldFont);
  ReleaseDC(combo_, dc);
  // The extent is 5 pixels beyond the widest item, so an empty list gets 5.
  SendMessageW(combo_, CB_SETHORIZONTALEXTENT, widest + 5, 0);
}

void ComboLanguageList::Select(int index) { SendMessageW(combo_, CB_SETCURSEL, index, 0); }

}  // namespace vantor::win
