// The program's own file, as the system reports the module's file name.
#pragma once

#include <windows.h>

#include <string>

#include "base/program_files.h"

namespace vantor::win {

// A path holds at most 32767 characters, of up to two bytes each in a
// double-byte code page.
constexpr std::size_t kLongestPathBytes = 65536;

// False when the system cannot report it.
inline bool ProgramFile(std::string& file) {
  return ReadGrowingText(
      [](char* buffer, std::size_t capacity) -> std::size_t {
        return GetModuleFileNameA(nullptr, buffer, static_cast<DWORD>(capacity));
      },
      file, kLongestPathBytes);
}

// The program folder: the program file's folder with its trailing backslash.
inline bool ProgramFolder(std::string& folder) {
  std::string file;
  if (!ProgramFile(file)) return false;
  folder = file.substr(0, file.find_last_of('\\') + 1);
  return true;
}

}  // namespace vantor::win
