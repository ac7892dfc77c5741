#include "engine/platform_win.h"

#include <windows.h>

#include <vector>

#include "win/system_calls.h"

namespace vantor::win {

bool CreateProcessStarter::Start(const std::string& commandLine, const std::string& folder, int showCommand,
                                 std::uint32_t creationFlags) {
  STARTUPINFOA startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = static_cast<WORD>(showCommand);
  PROCESS_INFORMATION created{};
  std::vector<char> line(commandLine.begin(), commandLine.end());  // CreateProcessA may write to it
  line.push_back('\0');
  // An empty folder text makes CreateProcessA fail (error 267): a path without
  // a folder part starts in our own folder instead.
  const char* currentFolder = folder.empty() ? nullptr : folder.c_str();
  CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, creationFlags, nullptr, currentFolder, &startup,
                 &created);
  const bool started = created.hProcess != nullptr;
  // The key press gave us the right to take the foreground; pass it on, so
  // that the new program's first window opens in front and not behind the
  // window the user typed into. The right lapses at the user's next input.
  if (started) AllowSetForegroundWindow(created.dwProcessId);
  if (created.hThread) CloseHandle(created.hThread);
  if (created.hProcess) CloseHandle(created.hProcess);
  return started;
}

void ProcessWorkingSet::Trim() {
  SetProcessWorkingSetSize(GetCurrentProcess(), static_cast<SIZE_T>(-1), static_cast<SIZE_T>(-1));
}

void WaveSoundPlayer::PlayAsync(const std::string& fileName) { system_calls::PlaySoundAsync(fileName.c_str()); }

}  // namespace vantor::win
