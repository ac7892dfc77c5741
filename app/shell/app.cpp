#include "shell/app.h"

#include <windows.h>

#include <memory>

#include "engine/hook_channel_win.h"
#include "prefs/preferences_panel_win.h"
#include "shell/shell_commands.h"
#include "ui/main_window.h"

namespace vantor {

namespace {

std::unique_ptr<WindowCommands> MakeShellCommands(const CommandServices& services) {
  return std::make_unique<ShellCommands>(services.port, services.boxes, services.texts, services.options,
                                         services.processes, services.entries, services.workingSet);
}

std::unique_ptr<PreferencesPort> MakePreferencesPanel(const PreferenceServices& services) {
  return std::make_unique<PreferencesPanel>(services);
}

int RunMessageLoop(MainWindow& window) {
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    window.PreviewKey(message);
    if (window.Handle() && IsDialogMessageA(window.Handle(), &message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return static_cast<int>(message.wParam);
}

}  // namespace

int RunApp() {
  win::HookChannel channel;
  {
    win::WinMessageBoxes boxes;
    boxes.SetModalFree(true);
    win::OpenHookChannelOrFail(channel, boxes);
  }
  win::HookLibrary library;
  MainWindow window(channel, library, MakeShellCommands, MakePreferencesPanel);
  if (!window.Create()) return 1;
  window.StartUp();
  return RunMessageLoop(window);
}

}  // namespace vantor
