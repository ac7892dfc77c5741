// The program's own file, as the system reports the module's file name.
#pragma once

#include <windows.h>

#include <string>

namespace vantor::win {

inline std::string ProgramFile() {
  char path[MAX_PATH * 4] = {};
  const DWORD length = GetModuleFileNameA(nullptr, path, sizeof(path));
  return std::string(path, length < sizeof(path) ? length : 0);
}

// The program folder: the program file's folder with its trailing backslash.
inline std::string ProgramFolder() {
  const std::string file = ProgramFile();
  return file.substr(0, file.find_last_of('\\') + 1);
}

}  // namespace vantor::win
