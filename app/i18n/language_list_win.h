// The Win32 sides of the language list: the directory search of the Language
// folder and a drop-down list (combo box) to show the names in.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "i18n/language_list.h"

namespace vantor::win {

// Searches "<programFolder>Language\*.qxl" with FindFirstFileA/FindNextFileA;
// hidden, system and read-only files and matching folders all count.
class LanguageFolderSearch : public LanguagePackFinder {
 public:
  explicit LanguageFolderSearch(std::string programFolder) : programFolder_(std::move(programFolder)) {}
  std::vector<std::string> FindPackFiles() override;

 private:
  std::string programFolder_;
};

class ComboLanguageList : public LanguageListView {
 public:
  explicit ComboLanguageList(HWND combo) : combo_(combo) {}
  void Clear() override;
  void AddItem(const std::string& text) override;
  void FitScrollExtent() override;
  void Select(int index) override;

 private:
  HWND combo_;
};

}  // namespace vantor::win
