#include "engine/front_program_win.h"

#include <windows.h>

#include "base/wide_text_win.h"
#include "catalogue/prog.h"

namespace vantor::win {

namespace {

// The file name of the window's process; "" when the process may not be
// queried (the limited right is refused only to protected processes).
std::string ProcessFileName(HWND window) {
  DWORD processId = 0;
  if (!GetWindowThreadProcessId(window, &processId) || processId == 0) return "";
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
  if (!process) return "";
  wchar_t path[MAX_PATH * 4];
  DWORD length = sizeof path / sizeof path[0];
  const BOOL read = QueryFullProcessImageNameW(process, 0, path, &length);
  CloseHandle(process);
  if (!read) return "";
  const std::string full = Utf8(path, static_cast<int>(length));
  return full.substr(FileNameStart(full));
}

}  // namespace

std::string ForegroundProgram::FileName() {
  const HWND front = GetForegroundWindow();
  return front ? ProgramOfWindow(front) : "";
}

std::string ProgramOfWindow(HWND front) {
  const std::string name = ProcessFileName(front);
  // Only a frame host's window has core-window children worth reading.
  std::vector<std::string> coreWindows;
  if (IsFrameHost(name))
    for (HWND child = FindWindowExW(front, nullptr, L"Windows.UI.Core.CoreWindow", nullptr); child;
         child = FindWindowExW(front, child, L"Windows.UI.Core.CoreWindow", nullptr))
      coreWindows.push_back(ProcessFileName(child));
  return ProgramBehindFrame(name, coreWindows);
}

}  // namespace vantor::win
