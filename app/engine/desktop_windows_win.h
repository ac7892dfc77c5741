// The desktop's top-level windows through user32, for bringing a program's
// window to the front.
#pragma once

#include "engine/front_window.h"

namespace vantor::win {

class UserDesktopWindows : public DesktopWindows {
 public:
  std::vector<TopWindow> TopLevelWindows() override;
  std::string ProcessImage(std::uint32_t processId) override;
  WindowHandle Foreground() override;
  bool BringToFront(WindowHandle window, bool restore) override;
  void Minimise(WindowHandle window) override;
  void PlaceBehind(WindowHandle window, WindowHandle after) override;
};

}  // namespace vantor::win
