#include "engine/toolhelp_win.h"

#include <windows.h>
#include <tlhelp32.h>

#include "base/wide_text_win.h"

namespace vantor::win {

namespace {

using CreateSnapshotFn = HANDLE(WINAPI*)(DWORD, DWORD);
using WalkFn = BOOL(WINAPI*)(HANDLE, PROCESSENTRY32W*);

void* Bind(HMODULE kernel, const char* name) {
  return kernel ? reinterpret_cast<void*>(GetProcAddress(kernel, name)) : nullptr;
}

// A failure must read as one even should the system leave no code.
std::uint32_t LastErrorOr(DWORD fallback) {
  const DWORD error = GetLastError();
  return error ? error : fallback;
}

}  // namespace

ToolHelpProcesses::ToolHelpProcesses() {
  HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
  createSnapshot_ = Bind(kernel, "CreateToolhelp32Snapshot");
  first_ = Bind(kernel, "Process32FirstW");
  next_ = Bind(kernel, "Process32NextW");
}

std::vector<ProcessInfo> ToolHelpProcesses::Snapshot() {
  std::vector<ProcessInfo> processes;
  if (!createSnapshot_ || !first_ || !next_) return processes;  // no ToolHelp: nothing found
  auto createSnapshot = reinterpret_cast<CreateSnapshotFn>(createSnapshot_);
  auto first = reinterpret_cast<WalkFn>(first_);
  auto next = reinterpret_cast<WalkFn>(next_);

  HANDLE snapshot = createSnapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return processes;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof(entry);  // the record of this build's word size
  for (BOOL more = first(snapshot, &entry); more; more = next(snapshot, &entry))
    processes.push_back({entry.th32ProcessID, Utf8(entry.szExeFile), entry.th32ParentProcessID});
  CloseHandle(snapshot);
  return processes;
}

bool ToolHelpProcesses::Runs(std::uint32_t id) {
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id);
  if (!process) return false;
  DWORD code = 0;
  const bool running = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
  CloseHandle(process);
  return running;
}

std::uint32_t ToolHelpProcesses::Terminate(std::uint32_t id) {
  HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, id);
  if (!process) return LastErrorOr(ERROR_ACCESS_DENIED);
  const std::uint32_t error = TerminateProcess(process, 0) ? 0 : LastErrorOr(ERROR_ACCESS_DENIED);
  CloseHandle(process);
  return error;
}

}  // namespace vantor::win
