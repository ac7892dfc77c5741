// The program's own file, as the system reports the module's file name.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "base/wide_text_win.h"

namespace vantor::win {

// A path holds at most 32767 UTF-16 units.
constexpr DWORD kLongestPathUnits = 32768;

// False when the system cannot report it.
inline bool ProgramFile(std::string& file) {
  for (DWORD capacity = 256; capacity <= kLongestPathUnits; capacity *= 2) {
    std::vector<wchar_t> buffer(capacity);
    const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), capacity);
    if (length == 0) return false;
    if (length < capacity) {
      file = Utf8(buffer.data(), static_cast<int>(length));
      return true;
    }
  }
  return false;
}

// The program folder: the program file's folder with its trailing backslash.
inline bool ProgramFolder(std::string& folder) {
  std::string file;
  if (!ProgramFile(file)) return false;
  folder = file.substr(0, file.find_last_of('\\') + 1);
  return true;
}

}  // namespace vantor::win
