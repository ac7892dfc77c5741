// The small window shown while the program loads.
#pragma once

#include <windows.h>

namespace vantor::win {

class SplashWindow {
 public:
  SplashWindow() = default;
  ~SplashWindow() { Close(); }
  SplashWindow(const SplashWindow&) = delete;
  SplashWindow& operator=(const SplashWindow&) = delete;

  // Shows it centred on the screen and paints it before the slow work begins.
  void Show(HWND owner);
  void Close();

 private:
  HWND window_ = nullptr;
  HFONT font_ = nullptr;
};

}  // namespace vantor::win
