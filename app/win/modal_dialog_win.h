// The base of our small owned dialogs: a window centred over its owner at its
// size for its own DPI, with a font of its own that follows the DPI, OK and
// Cancel by Enter, Esc and the close box, and a modal loop that keeps the
// owner disabled while it runs.
#pragma once

#include <windows.h>

#include "win/dpi_win.h"
#include "win/window.h"

namespace vantor::win {

class ModalDialog : public Window {
 public:
  explicit ModalDialog(const ScaledFrame& frame) : frame_(frame) {}
  ~ModalDialog() override;

 protected:
  // The window, hidden, centred over `owner` at its size for its DPI, and its
  // font. False on failure.
  bool CreateCentred(HWND owner, const char* className, const char* title);
  // Disables `owner`, shows the window, calls OnShown and runs the messages
  // until Finish or the window goes; then gives the owner back its activation
  // and destroys the window. A WM_QUIT met is left for the main loop.
  void RunModal(HWND owner);
  virtual void OnShown() {}
  // OK by the button or the Enter key; Cancel and the close box end the loop.
  virtual void Accept() = 0;
  void Finish() { done_ = true; }
  HFONT Font() const { return font_; }
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  const ScaledFrame& frame_;
  HFONT font_ = nullptr;
  bool done_ = false;
};

}  // namespace vantor::win
