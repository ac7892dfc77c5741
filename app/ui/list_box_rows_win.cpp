#include "ui/list_box_rows_win.h"

namespace vantor {

void ListBoxRows::LockUpdates(bool locked) {
  // Nested locks: only the outermost one redraws.
  lockDepth_ += locked ? 1 : -1;
  if (locked && lockDepth_ == 1) SendMessageW(list_.Handle(), WM_SETREDRAW, FALSE, 0);
  if (!locked && lockDepth_ == 0) {
    SendMessageW(list_.Handle(), WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list_.Handle(), nullptr, TRUE);
  }
}

}  // namespace vantor
