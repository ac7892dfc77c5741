// Prints a top-level window's layout as a DPI-aware program sees it, for the
// desktop test of the window at several screen DPIs.
//
// Usage: dpi_layout.exe HWND (decimal or 0x hex)
// First line: "screen dpi=<dpi> client=<w>x<h>", the screen's DPI and the window's client area.
// Then one line per descendant, depth-first in sibling order:
//   "control id=<id> class=<class> pos=<x>,<y> size=<w>x<h> extent=<w> room=<w>"
// pos and size: the window rectangle relative to its parent's client area;
// extent: the width of the control's text in the window's font (Tahoma, 12
// pixels high at 96 DPI, scaled to the screen's DPI), 0 without text; room:
// the width that text has inside the control (less a check box's box, a group
// box's indent, an edit box's margins). Exit code 1 when the window is not one.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

constexpr UINT kAnswerMs = 2000;

int Scale(int length96, int dpi) { return MulDiv(length96, dpi, 96); }

void BecomeDpiAware() {
  using SetContext = BOOL(WINAPI*)(HANDLE);
  const auto call = reinterpret_cast<SetContext>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), "SetProcessDpiAwarenessContext")));
  // DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2
  if (!call || !call(reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4)))) SetProcessDPIAware();
}

// The screen's DPI as a DPI-aware program reads it (the window's own DPI is
// not readable across processes under Wine).
int ScreenDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

std::wstring Text(HWND window) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kAnswerMs, &length) || !length)
    return {};
  std::wstring text(length + 1, L'\0');
  DWORD_PTR got = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                      kAnswerMs, &got);
  text.resize(got < text.size() ? got : 0);
  return text;
}

int Extent(const std::wstring& text, HFONT font) {
  if (text.empty()) return 0;
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  RECT box{0, 0, 0, 0};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box, DT_CALCRECT | DT_SINGLELINE);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return box.right - box.left;
}

int Room(HWND control, const wchar_t* className, int width, int dpi) {
  const LONG style = GetWindowLongW(control, GWL_STYLE);
  if (!lstrcmpiW(className, L"Button")) {
    switch (style & BS_TYPEMASK) {
      case BS_CHECKBOX: case BS_AUTOCHECKBOX: case BS_RADIOBUTTON: case BS_AUTORADIOBUTTON:
      case BS_3STATE: case BS_AUTO3STATE:
        return width - Scale(16, dpi);  // the box and the gap after it
      case BS_GROUPBOX: return width - Scale(16, dpi);
      default: return width - Scale(4, dpi);
    }
  }
  if (!lstrcmpiW(className, L"Edit")) {
    DWORD_PTR margins = 0;
    SendMessageTimeoutW(control, EM_GETMARGINS, 0, 0, SMTO_ABORTIFHUNG, kAnswerMs, &margins);
    RECT client{};
    GetClientRect(control, &client);
    return client.right - LOWORD(margins) - HIWORD(margins);
  }
  return width;
}

void PrintChildren(HWND parent, HFONT font, int dpi) {
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    wchar_t className[64] = L"";
    GetClassNameW(child, className, 64);
    const wchar_t* bang = std::wcsrchr(className, L'!');
    const wchar_t* name = bang ? bang + 1 : className;
    RECT box{};
    GetWindowRect(child, &box);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&box), 2);
    const int width = box.right - box.left;
    // A list's and a combo box's text is its selected item, drawn elsewhere.
    const bool hasCaption = lstrcmpiW(name, L"ListBox") && lstrcmpiW(name, L"ComboBox");
    std::printf("control id=%d class=%ls pos=%ld,%ld size=%dx%ld extent=%d room=%d\n", GetDlgCtrlID(child), name,
                box.left, box.top, width, box.bottom - box.top, hasCaption ? Extent(Text(child), font) : 0,
                Room(child, name, width, dpi));
    PrintChildren(child, font, dpi);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  BecomeDpiAware();
  HWND window = reinterpret_cast<HWND>(static_cast<INT_PTR>(std::strtoll(argv[1], nullptr, 0)));
  if (!IsWindow(window)) return 1;
  const int dpi = ScreenDpi();
  RECT client{};
  GetClientRect(window, &client);
  std::printf("screen dpi=%d client=%ldx%ld\n", dpi, client.right, client.bottom);
  HFONT font = CreateFontW(-Scale(12, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                           L"Tahoma");
  PrintChildren(window, font, dpi);
  DeleteObject(font);
  return 0;
}
