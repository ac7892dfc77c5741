#include "ui/program_picker_win.h"

#include <vector>

#include "base/wide_text_win.h"
#include "engine/desktop_windows_win.h"
#include "engine/front_program_win.h"
#include "ui/program_picker.h"
#include "win/popup_menu.h"

namespace vantor::win {

// The windows the taskbar shows, by the rule Front uses, of other programs
// that may be asked for their file name (ours are not worth picking).
std::string PickOpenProgram(HWND owner, POINT at) {
  std::vector<PopupMenu::Item> items;
  std::vector<std::string> programs;  // at the items' positions
  const DWORD own = GetCurrentProcessId();
  for (const TopWindow& shown : UserDesktopWindows().TaskbarWindows()) {
    if (shown.processId == own) continue;
    const HWND window = reinterpret_cast<HWND>(shown.handle);
    wchar_t title[256] = L"";
    const int length = GetWindowTextW(window, title, 256);
    if (length <= 0) continue;
    std::string program = ProgramOfWindow(window);
    if (program.empty()) continue;
    items.push_back({PopupMenu::Kind::Item, PickerCaption(Utf8(title, length), program)});
    programs.push_back(std::move(program));
  }
  if (items.empty()) return "";
  const int chosen = PopupMenu(std::move(items)).Track(owner, at);
  return chosen >= 0 && chosen < static_cast<int>(programs.size()) ? programs[chosen] : "";
}

}  // namespace vantor::win
