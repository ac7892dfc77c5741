#include "win/modal_dialog_win.h"

#include "win/controls.h"

namespace vantor::win {

namespace {

// A window of `size` centred over `owner`.
POINT CentredOver(HWND owner, SIZE size) {
  RECT over{};
  GetWindowRect(owner, &over);
  return {over.left + (over.right - over.left - size.cx) / 2, over.top + (over.bottom - over.top - size.cy) / 2};
}

}  // namespace

ModalDialog::~ModalDialog() {
  Destroy();
  if (font_) DeleteObject(font_);
}

bool ModalDialog::CreateCentred(HWND owner, const char* className, const char* title) {
  SIZE size = frame_.OuterSize(WindowDpi(owner));
  POINT at = CentredOver(owner, size);
  if (!Create(className, title, frame_.Style(), frame_.ExStyle(), at.x, at.y, size.cx, size.cy, owner)) return false;
  // Its monitor may have another DPI than the owner's.
  const int dpi = WindowDpi(Handle());
  const SIZE sized = frame_.OuterSize(dpi);
  if (sized.cx != size.cx || sized.cy != size.cy) {
    size = sized;
    at = CentredOver(owner, size);
    SetWindowPos(Handle(), nullptr, at.x, at.y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  font_ = CreateUiFont(dpi);
  return font_ != nullptr;
}

void ModalDialog::RunModal(HWND owner) {
  EnableWindow(owner, FALSE);
  ShowWindow(Handle(), SW_SHOW);
  OnShown();
  MSG message;
  while (!done_ && Handle()) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got <= 0) {
      PostQuitMessage(static_cast<int>(message.wParam));  // leave it for the main loop
      break;
    }
    if (IsDialogMessageW(Handle(), &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // The owner comes back before this window goes, so that it keeps the activation.
  EnableWindow(owner, TRUE);
  SetActiveWindow(owner);
  Destroy();
}

LRESULT ModalDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (lParam)
        Control::RouteCommand(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
      else if (LOWORD(wParam) == IDCANCEL)
        done_ = true;
      else if (LOWORD(wParam) == IDOK)
        Accept();
      return 0;
    case WM_CLOSE: done_ = true; return 0;
    case kGetDpiScaledSizeMessage: return frame_.AnswerScaledSize(wParam, lParam);
    case kDpiChangedMessage: {
      const HFONT font = frame_.Rescale(Handle(), HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      if (font_) DeleteObject(font_);
      font_ = font;
      return 0;
    }
    default: return Window::HandleMessage(message, wParam, lParam);
  }
}

}  // namespace vantor::win
