// QX.exe: the program-wide hook channel, the main window, its start-up
// sequence and the message loop.
#include <windows.h>

#include "engine/hook_channel_win.h"
#include "ui/main_window.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  vantor::win::HookChannel channel;
  {
    vantor::win::WinMessageBoxes boxes;
    boxes.SetModalFree(true);
    vantor::win::OpenHookChannelOrFail(channel, boxes);
  }
  vantor::win::HookLibrary library;
  vantor::MainWindow window(channel, library);
  if (!window.Create()) return 1;
  window.StartUp();

  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    window.PreviewKey(message);
    if (window.Handle() && IsDialogMessageA(window.Handle(), &message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return static_cast<int>(message.wParam);
}
