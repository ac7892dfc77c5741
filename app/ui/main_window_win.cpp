#include "ui/main_window_win.h"

#include "base/wide_text_win.h"
#include "i18n/fixed_texts.h"
#include "ui/window_snap.h"
#include "win/dpi_win.h"

namespace vantor {

namespace {

constexpr win::ScaledFrame kFrame{{MainWindow::kClientWidth, MainWindow::kClientHeight},
                                  WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX |
                                      WS_CLIPCHILDREN,
                                  0};

}  // namespace

void MainWindow::SetTitle(const std::string& title) { SetWindowTextW(Handle(), win::Wide(title).c_str()); }

MainWindow::~MainWindow() {
  Destroy();
  if (font_) DeleteObject(font_);
}

bool MainWindow::Create(const main_layout::OptionFrames& optionFrames) {
  frame_ = kFrame.OuterSize(win::WindowDpi(nullptr));
  if (!win::Window::Create("QX_MainWindow", kProgramTitle, kFrame.Style(), kFrame.ExStyle(), 147, 146, frame_.cx,
                           frame_.cy, nullptr))
    return false;
  // The window's monitor may have another DPI than the system's.
  const int dpi = win::WindowDpi(Handle());
  frame_ = kFrame.OuterSize(dpi);
  // Centred on the screen's work area.
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  SetWindowPos(Handle(), nullptr, work.left + (work.right - work.left - frame_.cx) / 2,
               work.top + (work.bottom - work.top - frame_.cy) / 2, frame_.cx, frame_.cy,
               SWP_NOZORDER | SWP_NOACTIVATE);

  font_ = win::CreateUiFont(dpi);
  HWND window = Handle();
  MainFrames& f = frames_;
  bool ok = true;
  auto check = [&ok](bool created) { ok = ok && created; };
  const main_layout::FramePlaces at = main_layout::PlaceFrames(optionFrames);
  check(main_layout::Fits(optionFrames));  // the preferences' static_assert keeps this true
  check(f.catalogue.Create(window, "", at.catalogue, font_, win::GroupBox::kCentred));
  check(f.list.Create(window, "", at.list, font_));
  check(f.editor.Create(window, "", at.editor, font_));
  check(f.programOptions.Create(window, "", at.programOptions, font_, win::GroupBox::kCentred));
  check(f.listOptions.Create(window, "", at.listOptions, font_, win::GroupBox::kCentred));
  check(f.addPosition.Create(window, "", at.addPosition, font_));
  // The frames overlap: the catalogue frame lies under the two inside it, the
  // list options frame under the add-position frame.
  for (win::GroupBox* under : {&f.listOptions, &f.catalogue})
    SetWindowPos(under->Handle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  return ok;
}

void MainWindow::SetCaption(GuiCaption control, const std::string& text) {
  win::GroupBox* target = nullptr;
  switch (control) {
    case GuiCaption::CatalogueGroup: target = &frames_.catalogue; break;
    case GuiCaption::ListGroup: target = &frames_.list; break;
    case GuiCaption::EditorGroup: target = &frames_.editor; break;
    case GuiCaption::ProgramOptionsGroup: target = &frames_.programOptions; break;
    case GuiCaption::ListOptionsGroup: target = &frames_.listOptions; break;
    case GuiCaption::AddPositionGroup: target = &frames_.addPosition; break;
    default: break;
  }
  if (target) target->SetText(text);
}

void MainWindow::ShowInFront() {
  ShowWindow(Handle(), SW_SHOW);
  SetForegroundWindow(Handle());
}

void MainWindow::SetTopmost(bool on) {
  SetWindowPos(Handle(), on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void MainWindow::SetOpacity(int value) {
  const LONG_PTR style = GetWindowLongPtrW(Handle(), GWL_EXSTYLE);
  if (value >= 255) {
    SetWindowLongPtrW(Handle(), GWL_EXSTYLE, style & ~static_cast<LONG_PTR>(WS_EX_LAYERED));
    return;
  }
  SetWindowLongPtrW(Handle(), GWL_EXSTYLE, style | WS_EX_LAYERED);
  SetLayeredWindowAttributes(Handle(), 0, static_cast<BYTE>(value), LWA_ALPHA);
}

void MainWindow::SnapWindow(WINDOWPOS& position, int distance) const {
  if (position.flags & SWP_NOMOVE) return;
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  int width = position.cx, height = position.cy;
  if (position.flags & SWP_NOSIZE) {
    RECT frame{};
    GetWindowRect(Handle(), &frame);
    width = frame.right - frame.left;
    height = frame.bottom - frame.top;
  }
  SnapToWorkArea({work.left, work.top, work.right, work.bottom}, distance, width, height, position.x, position.y);
}

void MainWindow::OnDpiChanged(int dpi, const RECT& suggested) {
  frame_ = kFrame.OuterSize(dpi);  // before the move: the sizing limits follow it
  const HFONT font = kFrame.Rescale(Handle(), dpi, suggested);
  if (font_) DeleteObject(font_);
  font_ = font;
  events_.OnDpiChanged(dpi);
}

LRESULT MainWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (events_.OnWindowMessage(message, wParam, lParam, result)) return result;
  switch (message) {
    // Controls' notifications; menus are tracked with TPM_RETURNCMD and the
    // dialog manager's IDOK/IDCANCEL (lParam 0) mean nothing here.
    case WM_COMMAND:
      if (lParam) win::Control::RouteCommand(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
      return 0;
    case WM_CTLCOLORSTATIC:
      // Labels and check boxes on the window's own face colour.
      SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_BTNFACE));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    case WM_INITMENUPOPUP:
      if (HIWORD(lParam)) EnableMenuItem(GetSystemMenu(Handle(), FALSE), SC_SIZE, MF_BYCOMMAND | MF_GRAYED);
      break;
    case win::kGetDpiScaledSizeMessage: return kFrame.AnswerScaledSize(wParam, lParam);
    case win::kDpiChangedMessage: OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam)); return 0;
    case WM_GETMINMAXINFO: {
      if (!frame_.cx) break;
      // Neither smaller nor larger than its DPI makes it, even beyond the screen.
      auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
      limits->ptMinTrackSize = limits->ptMaxTrackSize = limits->ptMaxSize = {frame_.cx, frame_.cy};
      return 0;
    }
    default: break;
  }
  return win::Window::HandleMessage(message, wParam, lParam);
}

}  // namespace vantor
