// Stands in for the program's main window in the desktop tests: opens the hook
// block, binds the hook library, installs the hook and hands every key event
// to the real dispatcher with a one-entry catalogue (Left Ctrl + Left Alt + Q).
// Usage: hotkey_host.exe <folder with trailing backslash> <file name> <ready file>
// Ends by itself after two minutes.
#include <windows.h>

#include <cstdio>

#include "engine/dispatcher.h"
#include "engine/hook_channel_win.h"
#include "engine/key_state_win.h"
#include "engine/platform_win.h"
#include "engine/process_list.h"
#include "engine/toolhelp_win.h"

namespace {

using namespace vantor;

class LoggedBoxes : public MessageBoxes {
 public:
  int GuardedMessageBox(const std::string& text, BoxKind) override {
    std::printf("box: %s\n", text.c_str());
    std::fflush(stdout);
    return kNoBox;
  }
  void FatalMessage(FatalText) override {
    std::printf("fatal\n");
    ExitProcess(3);
  }
};

struct Host {
  LoggedBoxes boxes;
  win::HookChannel channel;
  win::HookLibrary library;
  win::KeyboardState keys;
  win::ToolHelpProcesses system;
  SnapshotProcessControl processes{system};
  win::CreateProcessStarter starter;
  win::ProcessWorkingSet workingSet;
  win::WaveSoundPlayer sound;
  LanguageTexts texts;
  LaunchNotices notices{false, true};
  ProgramLauncher launcher{starter, boxes, texts, notices, workingSet};
  DispatchServices services{keys, processes, launcher, boxes, sound, workingSet, texts};
  TProgArray entries;
};

Host* host = nullptr;

LRESULT CALLBACK HostWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (host && message == host->channel.KeyEventMessage()) {
    std::printf("key %u flags %08lx\n", static_cast<unsigned>(wParam & kQxKeyCodeMask), static_cast<unsigned long>(lParam));
    std::fflush(stdout);
    HandleKeyEvent(host->entries, win::KeyEventOf(wParam, lParam), DispatchView{}, host->services);
    return 0;
  }
  if (message == WM_TIMER || message == WM_CLOSE) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return 2;
  static Host state;
  host = &state;
  if (!win::OpenHookChannelOrFail(state.channel, state.boxes)) return 3;
  if (!state.library.Load() || !state.library.Handshake()) return 4;

  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = HostWindowProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "VantorHotkeyHost";
  RegisterClassA(&windowClass);
  HWND window = CreateWindowExA(0, windowClass.lpszClassName, "hotkey host", WS_OVERLAPPED, 0, 0, 100, 100,
                                nullptr, nullptr, windowClass.hInstance, nullptr);
  if (!window) return 5;
  state.channel.SetTargetWindow(window);
  if (!win::AllowKeyEventMessage(window, state.channel.KeyEventMessage())) return 7;
  if (!state.library.SetHook(true)) return 6;

  TProg entry;
  entry.Name = "Launched";
  entry.Path = argv[1];
  entry.FileName = argv[2];
  entry.KeyCode = {vk::kLeftControl, vk::kLeftMenu, 0, 0, 'Q'};
  entry.KeyCount = 3;
  entry.Window = 1;
  entry.Priority = 2;
  state.entries.push_back(entry);

  if (FILE* ready = std::fopen(argv[3], "w")) std::fclose(ready);
  SetTimer(window, 1, 120000, nullptr);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
  state.library.SetHook(false);
  return 0;
}
