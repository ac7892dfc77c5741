#include "ui/list_box_rows_win.h"

namespace vantor {

void ListBoxRows::LockUpdates(bool locked) {
  // Nested locks: only the outermost one redraws.
  lockDepth_ += locked ? 1 : -1;
  if (locked && lockDepth_ == 1) SendMessageW(list_.Handle(), WM_SETREDRAW, FALSE, 0);
  if (!locked && lockDepth_ == 0) {
    if (extentPending_) list_.FitHorizontalExtent();
    extentPending_ = false;
    SendMessageW(list_.Handle(), WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list_.Handle(), nullptr, TRUE);
  }
}

void ListBoxRows::UpdateExtent() {
  if (lockDepth_ > 0)
    extentPending_ = true;
  else
    list_.FitHorizontalExtent();
}

}  // namespace vantor
