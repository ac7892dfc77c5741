#include "ui/key_capture_win.h"

#include "catalogue/key_codes.h"

namespace vantor {

bool ModifierBoxSystemKey(win::DropDownList& box, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_SYSKEYUP && message != WM_SYSKEYDOWN) return false;
  const int key = static_cast<int>(wParam);
  if (ModifierBoxKeepsSystemKey(key)) return true;
  if (key == VK_UP || key == VK_DOWN) return false;
  DefWindowProcW(box.Handle(), message, wParam, lParam);
  return true;
}

}  // namespace vantor
