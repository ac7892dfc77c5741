// A fresh temporary folder whose name no single code page holds (CJK and
// Cyrillic), made, filled and removed with the W functions only.
#pragma once

#include <windows.h>

#include <string>

#include "base/wide_text_win.h"

namespace vantor::testing {

class UnicodeFolder {
 public:
  UnicodeFolder() {
    wchar_t temp[MAX_PATH] = L"";
    GetTempPathW(MAX_PATH, temp);
    static int serial = 0;
    path_ = win::Utf8(temp) + "vantor-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++serial) +
            "-测试 Программы\\";
    CreateDirectoryW(win::Wide(path_).c_str(), nullptr);
  }
  ~UnicodeFolder() { Remove(path_); }
  UnicodeFolder(const UnicodeFolder&) = delete;
  UnicodeFolder& operator=(const UnicodeFolder&) = delete;

  const std::string& path() const { return path_; }
  bool Copy(const std::string& from, const std::string& name) const {
    return CopyFileW(win::Wide(from).c_str(), win::Wide(path_ + name).c_str(), FALSE) != 0;
  }

 private:
  static void Remove(const std::string& folder) {
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(win::Wide(folder + "*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
      do {
        const std::string name = win::Utf8(found.cFileName);
        if (name == "." || name == "..") continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
          Remove(folder + name + "\\");
        else
          DeleteFileW(win::Wide(folder + name).c_str());
      } while (FindNextFileW(search, &found));
      FindClose(search);
    }
    RemoveDirectoryW(win::Wide(folder).c_str());
  }

  std::string path_;
};

}  // namespace vantor::testing
