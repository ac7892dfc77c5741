// Raises the "data damaged" fatal message. Prints what the fatal hooks were
// asked to do; if FatalMessage ever returned it would write a file into the
// current folder, which the test looks for.
#include <windows.h>

#include <cstdio>

#include "i18n/message_boxes_win.h"

int main() {
  const HWND owner = CreateWindowExA(0, "STATIC", "fatal probe", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr,
                                     GetModuleHandleA(nullptr), nullptr);
  vantor::win::WinMessageBoxes boxes(owner);  // ModalFree is still false, as early in start-up
  boxes.SetFatalHooks({[] {
                         std::puts("catalogue emptied");
                         std::fflush(stdout);
                       },
                       [] {
                         std::puts("tray icon removed");
                         std::fflush(stdout);
                       }});
  boxes.FatalMessage(vantor::FatalText::DataDamaged);
  FILE* after = std::fopen("returned-from-fatal.txt", "w");
  if (after) std::fclose(after);
  return 0;
}
