#include "ui/program_picker_win.h"

#include <vector>

#include "base/wide_text_win.h"
#include "engine/front_program_win.h"
#include "ui/program_picker.h"
#include "win/popup_menu.h"

namespace vantor::win {

namespace {

// The menu's items and, at the same positions, the programs they stand for.
struct OpenWindows {
  std::vector<PopupMenu::Item> items;
  std::vector<std::string> programs;
};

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
  if (program.empty()) return TRUE;
  OpenWindows& open = *reinterpret_cast<OpenWindows*>(list);
  open.items.push_back({PopupMenu::Kind::Item, PickerCaption(Utf8(title, length), program)});
  open.programs.push_back(std::move(program));
  return TRUE;
}

}  // namespace

std::string PickOpenProgram(HWND owner, POINT at) {
  OpenWindows open;
  EnumWindows(CollectOpenWindow, reinterpret_cast<LPARAM>(&open));
  if (open.items.empty()) return "";
  const int chosen = PopupMenu(std::move(open.items)).Track(owner, at);
  return chosen >= 0 && chosen < static_cast<int>(open.programs.size()) ? open.programs[chosen] : "";
}

}  // namespace vantor::win
