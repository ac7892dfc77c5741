#include "i18n/language_list_win.h"

#include "base/program_files.h"
#include "base/wide_text_win.h"

namespace vantor::win {

std::vector<std::string> LanguageFolderSearch::FindPackFiles() {
  std::vector<std::string> names;
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW(Wide(LanguageFolder(programFolder_) + "*.qxl").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do names.push_back(Utf8(found.cFileName));
  while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
}

void ComboLanguageList::Clear() { SendMessageA(combo_, CB_RESETCONTENT, 0, 0); }

void ComboLanguageList::AddItem(const std::string& text) {
  SendMessageA(combo_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void ComboLanguageList::FitScrollExtent() {
  const HDC dc = GetDC(combo_);
  const HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(combo_, WM_GETFONT, 0, 0)));
  int widest = 0;
  const int count = static_cast<int>(SendMessageA(combo_, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    std::string text(static_cast<std::size_t>(SendMessageA(combo_, CB_GETLBTEXTLEN, i, 0)) + 1, '\0');
    const int length = static_cast<int>(SendMessageA(combo_, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data())));
    SIZE size{};
    if (length > 0 && GetTextExtentPoint32A(dc, text.c_str(), length, &size) && size.cx > widest) widest = size.cx;
  }
  SelectObject(dc, oldFont);
  ReleaseDC(combo_, dc);
  SendMessageA(combo_, CB_SETHORIZONTALEXTENT, widest + 5, 0);
}

void ComboLanguageList::Select(int index) { SendMessageA(combo_, CB_SETCURSEL, index, 0); }

}  // namespace vantor::win
