#include "ui/program_picker_win.h"

#include <vector>

#include "base/wide_text_win.h"
#include "engine/front_program_win.h"
#include "ui/program_picker.h"
#include "win/popup_menu.h"

namespace vantor::win {

namespace {

// Visible, titled, unowned windows that are no tool windows: those the
// taskbar shows, of other programs that may be asked for their file name
// (ours are not worth picking).
BOOL CALLBACK CollectOpenWindow(HWND window, LPARAM list) {
  if (!IsWindowVisible(window) || GetWindow(window, GW_OWNER)) return TRUE;
  if (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) return TRUE;
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process == GetCurrentProcessId()) return TRUE;
  wchar_t title[256] = L"";
  const int length = GetWindowTextW(window, title, 256);
  if (length <= 0) return TRUE;
  std::string program = ProgramOfWindow(window);
  if (!program.empty())
    reinterpret_cast<std::vector<OpenWindow>*>(list)->push_back({Utf8(title, length), std::move(program)});
  return TRUE;
}

}  // namespace

std::string PickOpenProgram(HWND owner, POINT at) {
  std::vector<OpenWindow> windows;
  EnumWindows(CollectOpenWindow, reinterpret_cast<LPARAM>(&windows));
  if (windows.empty()) return "";
  std::vector<PopupMenu::Item> items;
  for (const OpenWindow& window : windows) items.push_back({PopupMenu::Kind::Item, PickerCaption(window)});
  const int chosen = PopupMenu(std::move(items)).Track(owner, at);
  return chosen >= 0 && chosen < static_cast<int>(windows.size()) ? windows[chosen].fileName : "";
}

}  // namespace vantor::win
