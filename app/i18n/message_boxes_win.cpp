#include "i18n/message_boxes_win.h"

#include <cstdlib>
#include <string>

#include "base/wide_text_win.h"
#include "i18n/fixed_texts.h"

namespace vantor::win {

bool WinMessageBoxes::TakeForeground() const {
  // Without the right to take the foreground the platform only flashes the
  // taskbar button and leaves the active window where it is.
  SetForegroundWindow(owner_);
  DWORD process = 0;
  GetWindowThreadProcessId(GetForegroundWindow(), &process);
  return process == GetCurrentProcessId();
}

template <typename Show>
int WinMessageBoxes::Guarded(Show show) {
  if (!modalFree_) {
    FlashWindow(owner_, TRUE);
    return kNoBox;
  }
  modalFree_ = false;
  inFront_ = TakeForeground();
  const int answer = show();
  SetModalFree(true);
  return answer;
}

int WinMessageBoxes::GuardedMessageBox(const std::string& text, BoxKind kind) {
  return GuardedUtf8Box(text.c_str(), kind);
}

int WinMessageBoxes::GuardedFixedTextBox(FatalText text, BoxKind kind) {
  return GuardedUtf8Box(FatalTextUtf8(text), kind);
}

int WinMessageBoxes::GuardedUtf8Box(const char* utf8Text, BoxKind kind) {
  return Guarded([&] {
    return MessageBoxW(owner_, Wide(utf8Text).c_str(), Wide(kBoxTitle).c_str(), BoxStyle(kind, inFront_));
  });
}

void WinMessageBoxes::FatalMessage(FatalText text) {
  if (hooks_.emptyCatalogue) hooks_.emptyCatalogue();
  fatal_ = true;
  modalFree_ = false;
  const bool inFront = TakeForeground();
  // The texts are Russian: the wide box shows them right on any code page.
  MessageBoxW(owner_, Wide(FatalTextUtf8(text)).c_str(), Wide(kBoxTitle).c_str(), BoxStyle(BoxKind::Error, inFront));
  if (hooks_.removeTrayIcon) hooks_.removeTrayIcon();
  std::exit(EXIT_FAILURE);
}

}  // namespace vantor::win
