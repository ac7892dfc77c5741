// Files and folders for the Windows-side tests.
#pragma once

#include <windows.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace vantor::testing {

// The folder of the test program, with its trailing backslash; the helper
// programs are built beside it.
inline std::string ExeFolder() {
  char path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder = path;
  return folder.substr(0, folder.find_last_of('\\') + 1);
}

// A new empty folder under the temporary folder, with its trailing backslash.
inline std::string NewTempFolder(const std::string& stem) {
  char temp[MAX_PATH] = "";
  GetTempPathA(MAX_PATH, temp);
  static int serial = 0;
  const std::string folder = std::string(temp) + stem + "." + std::to_string(GetCurrentProcessId()) + "." +
                             std::to_string(++serial) + "\\";
  CreateDirectoryA(folder.c_str(), nullptr);
  return folder;
}

// The file's text once it exists, or "" after the timeout.
inline std::string WaitForFile(const std::string& path, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  do {
    std::ifstream in(path);
    if (in) {
      std::ostringstream text;
      text << in.rdbuf();
      return text.str();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  } while (std::chrono::steady_clock::now() < end);
  return "";
}

}  // namespace vantor::testing
