// The desktop's top-level windows through user32 and DWM, for bringing a
// program's window to the front.
#pragma once

#include "engine/front_window.h"

namespace vantor::win {

class UserDesktopWindows : public DesktopWindows {
 public:
  std::vector<TopWindow> TopLevelWindows(const std::vector<std::uint32_t>& processIds) override;
  std::vector<TopWindow> AppFrames() override;
  std::vector<WindowHandle> ForegroundAndOwners() override;
  void BringToFront(WindowHandle window, bool restore) override;
  void Minimise(WindowHandle window) override;

  // Every top-level window the taskbar shows (TaskbarShows), front to back.
  std::vector<TopWindow> TaskbarWindows();

 private:
  // Why DWM cloaks the window (the kCloaked reasons), 0 when it does not.
  std::uint32_t CloakOf(WindowHandle window);

  TopWindow Describe(void* window, std::uint32_t processId, void* shell);

  void* getAttribute_ = nullptr;  // dwmapi's DwmGetWindowAttribute
  bool dwmLoaded_ = false;
};

}  // namespace vantor::win
