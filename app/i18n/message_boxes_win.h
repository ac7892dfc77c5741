// The program's message boxes on Win32: one box at a time, owned by the main
// window, and the fatal stop.
#pragma once

#include <windows.h>

#include <functional>

#include "i18n/message_boxes.h"

namespace vantor::win {

class WinMessageBoxes : public MessageBoxes {
 public:
  // What the fatal stop asks of the rest of the program: empty the catalogue
  // (without saving) before the box, take the tray icon away after it.
  struct FatalHooks {
    std::function<void()> emptyCatalogue;
    std::function<void()> removeTrayIcon;
  };

  explicit WinMessageBoxes(HWND owner = nullptr) : owner_(owner) {}

  void SetOwner(HWND owner) { owner_ = owner; }
  void SetFatalHooks(FatalHooks hooks) { hooks_ = std::move(hooks); }

  // True while none of the program's boxes or file dialogs is open. False
  // until start-up sets it; file dialogs clear it while they are open.
  bool ModalFree() const { return modalFree_; }
  void SetModalFree(bool free) {
    if (!fatal_) modalFree_ = free;
  }

  // Every box shows its UTF-8 text through the wide function.
  int GuardedMessageBox(const std::string& text, BoxKind kind) override;
  // One of the built-in texts in a guarded box, like the fatal stop, but the
  // program goes on (a damaged archive at the load command).
  int GuardedFixedTextBox(FatalText text, BoxKind kind);
  // A text of the program's own (the about box).
  int GuardedUtf8Box(const char* utf8Text, BoxKind kind);
  // Ends the process with exit code 1 once the box is closed; writes nothing.
  [[noreturn]] void FatalMessage(FatalText text) override;

 private:
  template <typename Show>
  int Guarded(Show show);
  // Brings the owner to the foreground; false when the platform refused.
  bool TakeForeground() const;

  HWND owner_;
  FatalHooks hooks_;
  bool modalFree_ = false;
  bool fatal_ = false;
  bool inFront_ = true;  // the last TakeForeground succeeded
};

}  // namespace vantor::win
