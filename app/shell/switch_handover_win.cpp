#include "shell/switch_handover_win.h"

#include "base/profile_file_win.h"
#include "base/wide_text_win.h"
#include "catalogue/settings/settings_file.h"
#include "engine/hook_abi.h"
#include "engine/hook_channel_win.h"
#include "engine/named_objects.h"
#include "i18n/language_pack.h"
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
  const HANDLE mapping = OpenFileMappingW(FILE_MAP_READ, FALSE, Wide(QX_HOOK_NAME).c_str());
  if (!mapping) return nullptr;
  HWND window = nullptr;
  if (const auto* block =
          static_cast<const QxHookBlock*>(MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, sizeof(QxHookBlock)))) {
    window = reinterpret_cast<HWND>(static_cast<LONG_PTR>(block->TargetWindow));
    UnmapViewOfFile(block);
  }
  CloseHandle(mapping);
  return window && IsWindow(window) && IsMainWindow(window) ? window : nullptr;
}

SwitchAnswer HandOver(HWND window, const SwitchRequest& request) {
  SwitchRecord record = RecordOf(request);
  COPYDATASTRUCT data{kSwitchDataTag, sizeof record, &record};
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_ABORTIFHUNG, kAnswerWaitMs,
                           &result))
    return {kNoAnswer, SwitchReason::None};
  return DecodeAnswer(static_cast<std::intptr_t>(result));
}

bool ReceivedSwitch(LPARAM lParam, SwitchRequest& request) {
  const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
  return data && CheckSwitchRecord(data->dwData, data->lpData, data->cbData, request);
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

AddedTexts CallerTexts() {
  AddedTexts texts;
  std::string folder;
  if (!ProgramFolder(folder)) return texts;
  const std::string language = OpenProfileSnapshot(folder + kSettingsFileName)->ReadText("PROGRAM", "Language", "");
  if (!language.empty()) LoadPackAddedTexts(folder, language, OpenProfileSnapshot, texts);
  return texts;
}

}  // namespace vantor::win
