#include "ui/launch_options_win.h"

#include "base/wide_text_win.h"
#include "catalogue/program_scope.h"
#include "ui/launch_options_layout.h"
#include "ui/program_picker.h"
#include "ui/program_picker_win.h"
#include "win/dpi_win.h"

namespace vantor {

namespace {

namespace layout = launch_layout;

constexpr win::ScaledFrame kFrame{layout::kClient, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN,
                                  WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT};

// A window of `size` centred over `owner`.
POINT CentredOver(HWND owner, SIZE size) {
  RECT over{};
  GetWindowRect(owner, &over);
  return {over.left + (over.right - over.left - size.cx) / 2, over.top + (over.bottom - over.top - size.cy) / 2};
}

}  // namespace

LaunchOptionsDialog::~LaunchOptionsDialog() {
  Destroy();
  if (font_) DeleteObject(font_);
}

bool LaunchOptionsDialog::CreateControls(const AddedTexts& texts) {
  HWND self = Handle();
  HFONT font = font_;
  win::EditBox::Options line;
  line.swallowEnterAndEsc = false;  // Enter and Esc reach the dialog manager: OK and Cancel
  using win::Label;
  bool ok = argumentsLabel_.Create(self, texts[AddedText::ArgumentsLabel], layout::kArgumentsLabel, 10, font,
                                   Label::kLeft);
  ok = ok && arguments_.Create(self, layout::kArguments, 11, font, line);
  ok = ok && startInLabel_.Create(self, texts[AddedText::StartInLabel], layout::kStartInLabel, 12, font, Label::kLeft);
  ok = ok && startIn_.Create(self, layout::kStartIn, 13, font, line);
  for (std::size_t i = 0; i < checks_.size(); ++i)
    ok = ok && checks_[i].Create(self, texts[LaunchFlag(i).caption], layout::Check(i), 14 + static_cast<int>(i), font);
  // After the check boxes, whose identifiers run on from 14 as the table grows.
  ok = ok && runAsLabel_.Create(self, texts[AddedText::RunAsLabel], layout::kRunAsLabel, 40, font, Label::kLeft);
  ok = ok && runAs_.Create(self, layout::kRunAs, 41, font);
  for (AddedText choice : {AddedText::RunAsAsked, AddedText::RunAsAdmin, AddedText::RunAsUser})
    if (ok) runAs_.Append(texts[choice]);
  ok = ok && CreateScopeControls(texts);
  ok = ok && ok_.Create(self, texts[AddedText::OkButton], layout::kOk, IDOK, font);
  ok = ok && cancel_.Create(self, texts[AddedText::CancelButton], layout::kCancel, IDCANCEL, font);
  if (!ok) return false;
  ok_.onClick = [this] {
    taken_ = AcceptLaunchOptions(*this, shown_);
    done_ = taken_.has_value();
  };
  cancel_.onClick = [this] { done_ = true; };
  return true;
}

bool LaunchOptionsDialog::CreateScopeControls(const AddedTexts& texts) {
  HWND self = Handle();
  HFONT font = font_;
  win::EditBox::Options line;
  line.swallowEnterAndEsc = false;
  using win::Label;
  texts_ = &texts;
  bool ok = onlyInLabel_.Create(self, texts[AddedText::OnlyInLabel], layout::kOnlyInLabel, 60, font, Label::kLeft);
  ok = ok && onlyIn_.Create(self, layout::kOnlyIn, 61, font, line);
  ok = ok && pickOnlyIn_.Create(self, texts[AddedText::PickProgramButton], layout::kOnlyInPick, 62, font);
  ok = ok && notInLabel_.Create(self, texts[AddedText::NotInLabel], layout::kNotInLabel, 63, font, Label::kLeft);
  ok = ok && notIn_.Create(self, layout::kNotIn, 64, font, line);
  ok = ok && pickNotIn_.Create(self, texts[AddedText::PickProgramButton], layout::kNotInPick, 65, font);
  ok = ok && scopeHint_.Create(self, texts[AddedText::ProgramListHint], layout::kScopeHint, 66, font, Label::kLeft);
  if (!ok) return false;
  pickOnlyIn_.onClick = [this] { PickInto(LaunchText::OnlyIn, pickOnlyIn_); };
  pickNotIn_.onClick = [this] { PickInto(LaunchText::NotIn, pickNotIn_); };
  return true;
}

win::EditBox& LaunchOptionsDialog::Box(LaunchText box) const {
  switch (box) {
    case LaunchText::Arguments: return const_cast<win::EditBox&>(arguments_);
    case LaunchText::StartIn: return const_cast<win::EditBox&>(startIn_);
    case LaunchText::OnlyIn: return const_cast<win::EditBox&>(onlyIn_);
    case LaunchText::NotIn: return const_cast<win::EditBox&>(notIn_);
  }
  return const_cast<win::EditBox&>(arguments_);
}

void LaunchOptionsDialog::PickInto(LaunchText box, const win::PushButton& button) {
  RECT below{};
  GetWindowRect(button.Handle(), &below);
  const std::string picked = win::PickOpenProgram(Handle(), {below.left, below.bottom});
  if (picked.empty()) return;
  SetText(box, AppendProgramName(Text(box), picked));
  Box(box).Focus();
}

// The box is owned by the dialog: one owned by the main window would enable
// it again when it closes.
void LaunchOptionsDialog::RefuseProgramName(LaunchText, const std::string& name) {
  if (!texts_) return;
  MessageBoxW(Handle(), win::Wide(BadProgramNameMessage(*texts_, name)).c_str(),
              win::Wide((*texts_)[AddedText::LaunchOptionsTitle]).c_str(), MB_OK | MB_ICONWARNING);
}

bool LaunchOptionsDialog::CreateWindowAt(HWND owner, const std::string& title) {
  SIZE size = kFrame.OuterSize(win::WindowDpi(owner));
  POINT at = CentredOver(owner, size);
  if (!Create("VantorLaunchOptions", title.c_str(), kFrame.Style(), kFrame.ExStyle(), at.x, at.y, size.cx, size.cy,
              owner))
    return false;
  // Its monitor may have another DPI than the owner's.
  const int dpi = win::WindowDpi(Handle());
  const SIZE sized = kFrame.OuterSize(dpi);
  if (sized.cx != size.cx || sized.cy != size.cy) {
    size = sized;
    at = CentredOver(owner, size);
    SetWindowPos(Handle(), nullptr, at.x, at.y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  font_ = win::CreateUiFont(dpi);
  return font_ != nullptr;
}

std::optional<LaunchOptions> LaunchOptionsDialog::Run(HWND owner, win::WinMessageBoxes& boxes,
                                                      const AddedTexts& texts, const LaunchOptions& options,
                                                      bool notCopy) {
  if (!CreateWindowAt(owner, texts[AddedText::LaunchOptionsTitle]) || !CreateControls(texts)) return std::nullopt;
  shown_ = options;

  // Modal like the boxes and the file dialog: the tray's commands wait while it is up.
  const bool wasModalFree = boxes.ModalFree();
  boxes.SetModalFree(false);
  EnableWindow(owner, FALSE);
  ShowWindow(Handle(), SW_SHOW);
  ShowLaunchOptions(*this, options, notCopy);  // after showing: it focuses a box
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
  boxes.SetModalFree(wasModalFree);
  return taken_;
}

void LaunchOptionsDialog::OnDpiChanged(int dpi, const RECT& suggested) {
  const HFONT font = kFrame.Rescale(Handle(), dpi, suggested);
  if (font_) DeleteObject(font_);
  font_ = font;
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
    case win::kGetDpiScaledSizeMessage: return kFrame.AnswerScaledSize(wParam, lParam);
    case win::kDpiChangedMessage: OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam)); return 0;
    default: return Window::HandleMessage(message, wParam, lParam);
  }
}

}  // namespace vantor
