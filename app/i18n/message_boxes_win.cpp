#include "i18n/message_boxes_win.h"

#include <cstdlib>
#include <string>

#include "i18n/fixed_texts.h"

namespace vantor::win {

namespace {

std::wstring Wide(const char* utf8) {
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
  std::wstring text(static_cast<std::size_t>(length > 0 ? length : 1), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8, -1, text.data(), length);
  text.resize(text.size() - 1);
  return text;
}

}  // namespace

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
  return Guarded([&] {
    return MessageBoxW(owner_, Wide(FatalTextUtf8(text)).c_str(), Wide(kBoxTitle).c_str(), BoxStyle(kind));
  });
}

void WinMessageBoxes::FatalMessage(FatalText text) {
  if (hooks_.emptyCatalogue) hooks_.emptyCatalogue();
  fatal_ = true;
  modalFree_ = false;
  SetForegroundWindow(owner_);
  // The texts are Russian: the wide box shows them right on any code page.
  MessageBoxW(owner_, Wide(FatalTextUtf8(text)).c_str(), Wide(kBoxTitle).c_str(), BoxStyle(BoxKind::Error));
  if (hooks_.removeTrayIcon) hooks_.removeTrayIcon();
  std::exit(EXIT_FAILURE);
}

}  // namespace vantor::win
