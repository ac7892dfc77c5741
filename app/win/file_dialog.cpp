#include "win/file_dialog.h"

#include "base/wide_text_win.h"
#include "win/system_calls.h"

#include <vector>

namespace vantor::win {

// The record's documented size (with the fields of Windows 2000 and later).
static_assert(sizeof(OPENFILENAMEW) == (sizeof(void*) == 8 ? 152 : 88));

bool OpenFileDialog::Choose(const std::string& title, const std::string& filter, const std::string& folder,
                            std::string& chosen) {
  // The platform wants the filter's parts separated by NULs and ended by two.
  // The NULs are written after the conversion: it stops at the first.
  WideText filterText = Wide(filter + "||");
  for (wchar_t* c = filterText.data(); *c; ++c)
    if (*c == L'|') *c = L'\0';

  // The path buffer in UTF-16 units; the last file starts the dialog there.
  std::vector<wchar_t> file(32768, L'\0');
  const WideText last = Wide(lastFile_);
  for (std::size_t i = 0; last.c_str()[i] && i + 1 < file.size(); ++i) file[i] = last.c_str()[i];
  const WideText wideFolder = Wide(folder), wideTitle = Wide(title);
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner_;
  dialog.lpstrFilter = filterText.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = static_cast<DWORD>(file.size());
  dialog.lpstrInitialDir = folder.empty() ? nullptr : wideFolder.c_str();
  dialog.lpstrTitle = wideTitle.c_str();
  dialog.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_EXPLORER;
  if (!system_calls::GetOpenFileName(&dialog)) return false;
  chosen = lastFile_ = Utf8(file.data());
  return true;
}

}  // namespace vantor::win
