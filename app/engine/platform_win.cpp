#include "engine/platform_win.h"

#include <windows.h>

#include "base/wide_text_win.h"
#include "engine/desktop_shell_start_win.h"
#include "win/system_calls.h"

namespace vantor::win {

StartAttempt CreateProcessStarter::Create(const std::string& commandLine, const std::string& folder,
                                          int showCommand, std::uint32_t creationFlags) {
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = static_cast<WORD>(showCommand);
  PROCESS_INFORMATION created{};
  WideText line = Wide(commandLine);  // CreateProcessW may write to it
  // An empty folder text makes CreateProcessW fail (error 267): a path without
  // a folder part starts in our own folder instead.
  const WideText currentFolder = Wide(folder);
  StartAttempt attempt;
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, creationFlags, nullptr,
                      folder.empty() ? nullptr : currentFolder.c_str(), &startup, &created)) {
    attempt.error = GetLastError();
    return attempt;
  }
  attempt.started = created.hProcess != nullptr;
  attempt.processId = created.dwProcessId;
  if (created.hProcess) CloseHandle(created.hProcess);
  // Held for Resume when suspended; a thread already running needs no handle.
  if (creationFlags & CREATE_SUSPENDED)
    attempt.suspendedThread = reinterpret_cast<std::uintptr_t>(created.hThread);
  else if (created.hThread)
    CloseHandle(created.hThread);
  return attempt;
}

void CreateProcessStarter::Resume(const StartAttempt& created) {
  HANDLE thread = reinterpret_cast<HANDLE>(created.suspendedThread);
  if (!thread) return;
  ResumeThread(thread);
  CloseHandle(thread);
}

StartAttempt CreateProcessStarter::Open(const std::string& file, const std::string& parameters,
                                        const std::string& folder, int showCommand, std::uint32_t priorityClass,
                                        bool elevate, std::uintptr_t owner) {
  const WideText wideFile = Wide(file), wideParameters = Wide(parameters), wideFolder = Wide(folder);
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof(info);
  // The prompt comes up in front only over an owner that is the foreground window.
  info.hwnd = reinterpret_cast<HWND>(owner);
  // The process handle, for its id and priority; no error box of the shell's
  // own, the launcher reports; wait for a DDE conversation to end, since
  // the apartment is left straight after.
  info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
  info.lpVerb = elevate ? L"runas" : nullptr;  // runas: the elevation prompt
  info.lpFile = wideFile.c_str();
  info.lpParameters = parameters.empty() ? nullptr : wideParameters.c_str();
  info.lpDirectory = folder.empty() ? nullptr : wideFolder.c_str();
  info.nShow = showCommand;
  // The shell may hand the file to extensions that need a single-threaded
  // apartment on the calling thread, which is the launcher's own.
  const HRESULT apartment = system_calls::CoInitializeEx(COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  StartAttempt attempt;
  const BOOL executed = system_calls::ShellExecuteEx(&info);
  attempt.error = executed ? 0 : GetLastError();
  if (SUCCEEDED(apartment)) system_calls::CoUninitialize();
  if (!executed) return attempt;
  attempt.started = true;
  if (info.hProcess) {
    attempt.processId = GetProcessId(info.hProcess);
    // An elevated process may not be ours to change: the launcher reports it.
    if (priorityClass && !SetPriorityClass(info.hProcess, priorityClass)) {
      const DWORD error = GetLastError();
      attempt.priorityError = error ? error : ERROR_ACCESS_DENIED;
    }
    CloseHandle(info.hProcess);
  }
  return attempt;
}

StartAttempt CreateProcessStarter::OpenAsDesktopUser(const std::string& file, const std::string& parameters,
                                                     const std::string& folder, int showCommand) {
  StartAttempt attempt;
  attempt.error = StartAsDesktopUser(file, parameters, folder, showCommand, &attempt.shellProcess);
  attempt.started = attempt.error == 0;
  return attempt;
}

std::vector<ProcessInfo> CreateProcessStarter::Processes() { return processes_.Snapshot(); }

// The desktop's user's process, which an elevated program may usually change;
// one of another account (over-the-shoulder elevation) may refuse it.
std::uint32_t CreateProcessStarter::SetPriority(std::uint32_t processId, std::uint32_t priorityClass) {
  HANDLE process = OpenProcess(PROCESS_SET_INFORMATION, FALSE, processId);
  const bool set = process && SetPriorityClass(process, priorityClass);
  const DWORD error = set ? 0 : GetLastError();
  if (process) CloseHandle(process);
  return set ? 0 : error ? error : ERROR_ACCESS_DENIED;
}

void CreateProcessStarter::Pause(std::uint32_t ms) { Sleep(ms); }

// Elevated here means the full half of a split token: only then does the
// desktop's shell run with fewer rights than we do. Without a linked token
// (UAC off, a standard account) a start here is what the desktop's user gets.
bool CreateProcessStarter::RunsElevated() {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return false;
  TOKEN_ELEVATION_TYPE type = TokenElevationTypeDefault;
  DWORD size = 0;
  const bool elevated =
      GetTokenInformation(token, TokenElevationType, &type, sizeof(type), &size) && type == TokenElevationTypeFull;
  CloseHandle(token);
  return elevated;
}

bool CreateProcessStarter::FileExists(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string CreateProcessStarter::ErrorText(std::uint32_t error) {
  if (!error) return {};
  wchar_t* text = nullptr;
  const DWORD length =
      FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::string result = length && text ? Utf8(text, static_cast<int>(length)) : std::string();
  if (text) LocalFree(text);
  while (!result.empty() && (result.back() == '\n' || result.back() == '\r' || result.back() == ' '))
    result.pop_back();
  return result;
}

PromptOwnerWindow::~PromptOwnerWindow() {
  if (window_) DestroyWindow(static_cast<HWND>(window_));
}

// An unseen popup of one pixel with no taskbar button: what is shown is the
// prompt. Made on the window thread, which owns it.
std::uintptr_t PromptOwnerWindow::BringForward() {
  if (!window_)
    window_ = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_LAYERED, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
  const HWND window = static_cast<HWND>(window_);
  if (!window) return 0;
  SetLayeredWindowAttributes(window, 0, 0, LWA_ALPHA);
  ShowWindow(window, SW_SHOW);
  SetForegroundWindow(window);
  return reinterpret_cast<std::uintptr_t>(window);
}

// Hiding the foreground window hands the foreground to the window below it,
// which is the one the user was in, unless the started program has taken it.
void PromptOwnerWindow::LetGo() {
  if (window_) ShowWindow(static_cast<HWND>(window_), SW_HIDE);
}

void PlatformForegroundRights::AllowForeground(std::uint32_t processId) { AllowSetForegroundWindow(processId); }

bool PlatformForegroundRights::ShowsWindow(std::uint32_t processId) {
  struct Search {
    DWORD process;
    bool found;
  } search{processId, false};
  EnumWindows(
      [](HWND window, LPARAM data) -> BOOL {
        auto& s = *reinterpret_cast<Search*>(data);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == s.process && IsWindowVisible(window)) s.found = true;
        return !s.found;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::uint32_t PlatformForegroundRights::NowMs() { return GetTickCount(); }

void ProcessOwnPriority::SetOwnPriority(std::uint8_t priority) {
  if (HANDLE self = OpenProcess(PROCESS_SET_INFORMATION, FALSE, GetCurrentProcessId())) {
    SetPriorityClass(self, PriorityClassFor(priority));
    CloseHandle(self);
  }
}

void ProcessWorkingSet::Trim() {
  SetProcessWorkingSetSize(GetCurrentProcess(), static_cast<SIZE_T>(-1), static_cast<SIZE_T>(-1));
}

void WaveSoundPlayer::PlayAsync(const std::string& fileName) { system_calls::PlaySoundAsync(Wide(fileName).c_str()); }

}  // namespace vantor::win
