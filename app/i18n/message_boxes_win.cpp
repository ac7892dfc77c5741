#include "i18n/message_boxes_win.h"

#include <cstdlib>
#include <string>

#include "i18n/fixed_texts.h"
#include "base/wide_text.h"

namespace vantor::win {

template <typename Show>
int WinMessageBoxes::Guarded(Show show) {
  if (!modalFree_) {
    FlashWindow(owner_, TRUE);
    return kNoBox;
  }
  modalFree_ = false;
  SetForegroundWindow(owner_);
  const int answer = show();
  SetModalFree(true);
  return answer;
}

int WinMessageBoxes::GuardedMessageBox(const std::string& text, BoxKind kind) {
  return Guarded([&] { return MessageBoxA(owner_, text.c_str(), kBoxTitle, BoxStyle(kind)); });
}

int WinMessageBoxes::GuardedFixedTextBox(FatalText text, BoxKind kind) {
  return GuardedUtf8Box(FatalTextUtf8(text), kind);
}

int WinMessageBoxes::GuardedUtf8Box(const char* utf8Text, BoxKind kind) {
  return Guarded([&] {
    return MessageBoxW(owner_, WideFromUtf8(utf8Text).c_str(), WideFromUtf8(kBoxTitle).c_str(), BoxStyle(kind));
  });
}

void WinMessageBoxes::FatalMessage(FatalText text) {
  if (hooks_.emptyCatalogue) hooks_.emptyCatalogue();
  fatal_ = true;
  modalFree_ = false;
  SetForegroundWindow(owner_);
  // The texts are Russian: the wide box shows them right on any code page.
  MessageBoxW(owner_, WideFromUtf8(FatalTextUtf8(text)).c_str(), WideFromUtf8(kBoxTitle).c_str(), BoxStyle(BoxKind::Error));
  if (hooks_.removeTrayIcon) hooks_.removeTrayIcon();
  std::exit(EXIT_FAILURE);
}

}  // namespace vantor::win
