#include "shell/switch_handover_win.h"

#include "base/profile_file_win.h"
#include "base/wide_text_win.h"
#include "catalogue/settings/settings_file.h"
#include "engine/hook_abi.h"
#include "engine/hook_channel_win.h"
#include "engine/named_objects.h"
#include "i18n/language_pack.h"
#include "shell/switch_key_win.h"
#include "win/message_filter.h"
#include "win/program_file.h"

namespace vantor::win {

namespace {

constexpr UINT kAnswerWaitMs = 5000;

// A window handle left in the block by a copy that has ended may have been
// given to another window since.
bool IsMainWindow(HWND window) {
  wchar_t name[32] = {};
  const int length = GetClassNameW(window, name, 32);
  return length > 0 && Utf8(name, length) == "QX_MainWindow";
}

void WriteConsoleText(HANDLE console, const std::string& text) {
  const WideText wide = Wide(text);
  DWORD written = 0;
  WriteConsoleW(console, wide.c_str(), static_cast<DWORD>(wcslen(wide.c_str())), &written, nullptr);
}

}  // namespace

HWND FindRunningCopy() {
  QxHookBlock block{};
  if (!ReadNamedSection(QX_HOOK_NAME, &block, sizeof block)) return nullptr;
  const auto window = reinterpret_cast<HWND>(static_cast<LONG_PTR>(block.TargetWindow));
  return window && IsWindow(window) && IsMainWindow(window) ? window : nullptr;
}

SwitchAnswer HandOver(HWND window, const SwitchRequest& request) {
  DWORD process = 0;
  if (GetWindowThreadProcessId(window, &process)) AllowSetForegroundWindow(process);
  // An older version's copy publishes no key and takes only the keyless record.
  const std::optional<SwitchKey> key = ReadSwitchKey();
  SwitchRecord plain = RecordOf(request);
  KeyedSwitchRecord keyed = KeyedRecordOf(request, key.value_or(SwitchKey{}));
  COPYDATASTRUCT data{kSwitchDataTag, sizeof plain, &plain};
  if (key) data = {kSwitchDataTag, sizeof keyed, &keyed};
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_ABORTIFHUNG, kAnswerWaitMs,
                           &result))
    return {kNoAnswer, SwitchReason::None};
  return DecodeAnswer(static_cast<std::intptr_t>(result));
}

CopyAccessWin::CopyAccessWin() {
  // One caller at a time may start a copy. The turn's object may be one an
  // elevated caller made, which this caller cannot open: it then goes on
  // without a turn, as callers did before there was one.
  turn_ = CreateMutexW(nullptr, FALSE, Wide(std::string(kSingleInstanceName) + "_START").c_str());
}

CopyAccessWin::~CopyAccessWin() {
  if (turn_) CloseHandle(turn_);
}

CopySighting CopyAccessWin::Look() {
  window_ = FindRunningCopy();
  DWORD process = 0;
  if (window_ && GetWindowThreadProcessId(window_, &process)) return {CopySighting::State::Ready, process};
  // The marker is made first thing by a starting copy; one made elevated
  // cannot be opened from here, but is there all the same.
  const HANDLE marker = OpenFileMappingW(FILE_MAP_READ, FALSE, Wide(kSingleInstanceName).c_str());
  const bool exists = marker || GetLastError() == ERROR_ACCESS_DENIED;
  if (marker) CloseHandle(marker);
  return {exists ? CopySighting::State::Starting : CopySighting::State::None, 0};
}

bool CopyAccessWin::TakeStartTurn(unsigned waitMs) {
  if (!turn_) return true;
  const DWORD waited = WaitForSingleObject(turn_, waitMs);
  return waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
}

void CopyAccessWin::EndStartTurn() {
  if (turn_) ReleaseMutex(turn_);
}

// The caller's own command line names the switch ; the
// word added after it makes the new process the program in that state.
std::uint32_t CopyAccessWin::StartCopy(CommandSwitch) {
  std::vector<wchar_t> file(kLongestPathUnits);
  const DWORD length = GetModuleFileNameW(nullptr, file.data(), kLongestPathUnits);
  if (length == 0 || length >= kLongestPathUnits) return 0;
  WideText commandLine = Wide(Utf8(GetCommandLineW()) + " " + kStartedCopyWord);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  // No handles inherited: a caller whose output is read through a pipe must
  // not keep it open for the copy's life. Out of the caller's job where the
  // job allows it, since a job that waits for all its processes would wait
  // for the program (and every program it starts); where it does not,
  // creation with the flag fails and the copy stays in the job.
  bool created = false;
  for (const DWORD flags : {DWORD{CREATE_BREAKAWAY_FROM_JOB}, DWORD{0}}) {
    created = CreateProcessW(file.data(), commandLine.data(), nullptr, nullptr, FALSE, flags | CREATE_DEFAULT_ERROR_MODE,
                             nullptr, nullptr, &startup, &started);
    if (created || GetLastError() != ERROR_ACCESS_DENIED) break;
  }
  if (!created) return 0;
  // The copy may show its window in front, as one started by hand would.
  AllowSetForegroundWindow(started.dwProcessId);
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
  return started.dwProcessId;
}

SwitchAnswer CopyAccessWin::HandOver(const SwitchRequest& request, std::uint32_t) {
  return win::HandOver(window_, request);
}

bool ReceivedSwitch(LPARAM lParam, const SwitchGate& gate, SwitchRequest& request) {
  const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
  return data && CheckSwitchRecord(data->dwData, data->lpData, data->cbData, gate, request);
}

// The filter cannot tell an ordinary caller from a sandboxed one: both are
// below an elevated copy. So it is opened only where it is needed, above the
// medium level; a copy at the medium level keeps the platform's rule, which
// lets callers of its own level in and keeps low-level ones out.
bool AllowSwitchesFromBelow(HWND window) {
  const std::optional<std::uint32_t> level = OwnIntegrityLevel();
  if (!level || *level <= kMediumIntegrity) return false;
  return AllowMessageFromBelow(window, WM_COPYDATA);
}

void WriteToCaller(const std::string& text, bool toError) {
  if (text.empty()) return;
  // A windowed program has no console of its own: it borrows the one of the
  // process that started it, if that has one.
  AttachConsole(ATTACH_PARENT_PROCESS);
  const HANDLE handle = GetStdHandle(toError ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
  const DWORD type = handle && handle != INVALID_HANDLE_VALUE ? GetFileType(handle) : FILE_TYPE_UNKNOWN;
  DWORD mode = 0;
  if (type == FILE_TYPE_CHAR && GetConsoleMode(handle, &mode)) {
    WriteConsoleText(handle, text);
    return;
  }
  // Redirected to a file, a pipe or the null device: the bytes as they are.
  if (type == FILE_TYPE_DISK || type == FILE_TYPE_PIPE || type == FILE_TYPE_CHAR) {
    DWORD written = 0;
    WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    return;
  }
  const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     nullptr, OPEN_EXISTING, 0, nullptr);
  if (console == INVALID_HANDLE_VALUE) return;  // no console: the line goes nowhere
  WriteConsoleText(console, text);
  CloseHandle(console);
}

AddedTexts CallerTexts(const std::string& folder) {
  AddedTexts texts;
  // The language's name as the program reads it, with its exact twin where
  // the name does not fit the code page.
  const std::string language = ReadSettingText(*OpenProfileSnapshot(folder + kSettingsFileName), SettingId::Language);
  if (!language.empty()) LoadPackAddedTexts(folder, language, OpenProfileSnapshot, texts);
  return texts;
}

AddedTexts CallerTexts() {
  std::string folder;
  return ProgramFolder(folder) ? CallerTexts(folder) : AddedTexts();
}

}  // namespace vantor::win
