#include "ui/launch_options_win.h"

namespace vantor {

namespace {

// Each check box after Front adds a row.
constexpr int kCheckRow = 20, kMoreRows = static_cast<int>(kLaunchFlagCount) - 1;
constexpr int kClientWidth = 320, kClientHeight = 150 + kCheckRow * kMoreRows;

}  // namespace

bool LaunchOptionsDialog::CreateControls(HFONT font, const AddedTexts& texts) {
  HWND self = Handle();
  win::EditBox::Options line;
  line.swallowEnterAndEsc = false;  // Enter and Esc reach the dialog manager: OK and Cancel
  using win::Label;
  bool ok = argumentsLabel_.Create(self, texts[AddedText::ArgumentsLabel], {10, 10, 300, 15}, 10, font, Label::kLeft);
  ok = ok && arguments_.Create(self, {10, 26, 300, 19}, 11, font, line);
  ok = ok && startInLabel_.Create(self, texts[AddedText::StartInLabel], {10, 52, 300, 15}, 12, font, Label::kLeft);
  ok = ok && startIn_.Create(self, {10, 68, 300, 19}, 13, font, line);
  ok = ok && front_.Create(self, texts[AddedText::FrontCheck], {10, 95, 300, 17}, 14, font);
  for (int i = 0; i < kMoreRows; ++i)
    ok = ok && more_[static_cast<std::size_t>(i)].Create(self, texts[kLaunchChecks[i + 1].caption],
                                                         {10, 95 + kCheckRow * (i + 1), 300, 17}, 15 + i, font);
  const int buttonsY = 118 + kCheckRow * kMoreRows;
  ok = ok && ok_.Create(self, texts[AddedText::OkButton], {150, buttonsY, 75, 23}, IDOK, font);
  ok = ok && cancel_.Create(self, texts[AddedText::CancelButton], {235, buttonsY, 75, 23}, IDCANCEL, font);
  if (!ok) return false;
  ok_.onClick = [this] {
    taken_ = AcceptLaunchOptions(*this);
    done_ = taken_.has_value();
  };
  cancel_.onClick = [this] { done_ = true; };
  return true;
}

std::optional<LaunchOptions> LaunchOptionsDialog::Run(HWND owner, HFONT font, const AddedTexts& texts,
                                                      const LaunchOptions& options, bool notCopy) {
  constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
  RECT frame{0, 0, kClientWidth, kClientHeight};
  AdjustWindowRectEx(&frame, kStyle, FALSE, kExStyle);
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  RECT over{};
  GetWindowRect(owner, &over);
  const int x = over.left + (over.right - over.left - width) / 2, y = over.top + (over.bottom - over.top - height) / 2;
  if (!Create("VantorLaunchOptions", texts[AddedText::LaunchOptionsTitle].c_str(), kStyle, kExStyle, x, y, width,
              height, owner) ||
      !CreateControls(font, texts))
    return std::nullopt;

  EnableWindow(owner, FALSE);
  ShowWindow(Handle(), SW_SHOW);
  ShowLaunchOptions(*this, options, notCopy);  // after showing: it focuses a box
  MSG message;
  while (!done_ && Handle()) {
    const BOOL got = GetMessageA(&message, nullptr, 0, 0);
    if (got <= 0) {
      PostQuitMessage(static_cast<int>(message.wParam));  // leave it for the main loop
      break;
    }
    if (IsDialogMessageA(Handle(), &message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  // The owner comes back before this window goes, so that it keeps the activation.
  EnableWindow(owner, TRUE);
  SetActiveWindow(owner);
  Destroy();
  return taken_;
}

LRESULT LaunchOptionsDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (lParam)
        win::Control::RouteCommand(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
      else if (LOWORD(wParam) == IDCANCEL)
        done_ = true;
      else if (LOWORD(wParam) == IDOK && ok_.onClick)
        ok_.onClick();
      return 0;
    case WM_CLOSE: done_ = true; return 0;
    default: return Window::HandleMessage(message, wParam, lParam);
  }
}

}  // namespace vantor
