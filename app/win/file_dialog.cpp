#include "win/file_dialog.h"

#include "win/system_calls.h"

#include <vector>

namespace vantor::win {

bool OpenFileDialog::Choose(const std::string& title, const std::string& filter, const std::string& folder,
                            std::string& chosen) {
  // The platform wants the filter's parts separated by NULs and ended by two.
  std::string filterText = filter;
  for (char& c : filterText)
    if (c == '|') c = '\0';
  filterText.append(2, '\0');

  std::vector<char> file(32768, '\0');
  lastFile_.copy(file.data(), file.size() - 1);
  OPENFILENAMEA dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner_;
  dialog.lpstrFilter = filterText.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = static_cast<DWORD>(file.size());
  dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  dialog.lpstrTitle = title.c_str();
  dialog.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_EXPLORER;
  if (!system_calls::GetOpenFileName(&dialog)) return false;
  chosen = lastFile_ = file.data();
  return true;
}

}  // namespace vantor::win
