// Prints a window tree for the desktop tests, so that a shell script can check
// what a program shows without reading pixels.
//
// Usage (numbers may be decimal or 0x hex):
//   wintree.exe prefix TEXT   top-level windows, shown or hidden, whose title starts with TEXT
//   wintree.exe title TEXT    visible top-level windows whose title is TEXT
//   wintree.exe pid PID       visible top-level windows of the Windows process PID
//   wintree.exe handle HWND   that window
//   wintree.exe box [TITLE]   visible message boxes (dialog class "#32770") titled TITLE, default "Vantor";
//                             the message itself is the text of the box's child with id=65535
// Each selected window is printed with all its descendants, depth-first, the
// top-level windows in the order of their handles and the children in their
// sibling order (creation order for a dialog's controls). Exit code 0 when a
// window was printed, 1 when none matched, 2 for a usage error.
//
// One line per window, fields separated by one blank, always in this order:
//   <depth> <handle> class=<class> kind=<kind> id=<id> style=<style> vis=<0|1> en=<0|1> chk=<check>
//   pos=<x>,<y> size=<w>x<h> client=<w>x<h> origin=<x>,<y> pid=<pid> x11=<xid> text="<text>"
//   [ sel=<index> count=<n> items="<item>","<item>",...]
// - depth: 0 for a selected window, 1 for its children, and so on; handle: 0x hex.
// - class: the window class; kind: push, default, check, radio, 3state, group or other for a Button,
//   "-" for any other class.
// - id: the control id (0 for a top-level window); style: the window style, 0x and 8 hex digits.
// - vis: the window's own WS_VISIBLE bit (a child of a hidden window can still say 1); en: not WS_DISABLED.
// - chk: BM_GETCHECK (0, 1 or 2) for check boxes and radio buttons, "-" for everything else.
// - pos, size: the window rectangle relative to the parent's client area (screen coordinates for a
//   top-level window); client: the client area's size; origin: the client area's top left corner in
//   screen coordinates, which are the X screen's under Wine (a click lands at origin plus an offset).
// - pid: the Windows process id; x11: Wine's X window id of the window in decimal (for xdotool),
//   0 when it has none (child controls, or not under Wine).
// - text: the window text (an edit box's contents, a combo box's shown item), in UTF-8.
// - list boxes and combo boxes add sel (the selected index, -1 for none), count and their items.
// Quoted values escape \ and " with a backslash, line breaks and tabs as \n, \r, \t, and the
// other control characters as \xHH; everything else is UTF-8 as is. Class names are printed
// the same way without quotes, with a blank as \x20.
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A window that does not answer within this time is printed with what could be read.
constexpr UINT kAnswerMs = 2000;

struct Selection {
  enum class Mode { Prefix, Title, Pid, Handle, Box } mode = Mode::Title;
  std::wstring text;
  DWORD pid = 0;
  HWND handle = nullptr;
};

std::string Utf8(const std::wstring& text) {
  if (text.empty()) return {};
  const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
  std::string out(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), length, nullptr,
                      nullptr);
  return out;
}

std::string Escape(const std::wstring& text, bool escapeBlank) {
  std::string out;
  for (const char c : Utf8(text)) {
    const unsigned char byte = static_cast<unsigned char>(c);
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '"':
        out += "\\\"";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (byte < 0x20 || byte == 0x7f || (escapeBlank && c == ' ')) {
          char hex[8];
          std::snprintf(hex, sizeof hex, "\\x%02x", byte);
          out += hex;
        } else {
          out += c;
        }
    }
  }
  return out;
}

std::string Quoted(const std::wstring& text) { return "\"" + Escape(text, false) + "\""; }

// Messages go to another process: a timeout keeps a hung program from hanging the test.
bool Ask(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  DWORD_PTR answer = 0;
  if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kAnswerMs, &answer))
    return false;
  result = static_cast<LRESULT>(answer);
  return true;
}

// A control's text is read with WM_GETTEXT, since GetWindowText reads no
// control text of another process. A top-level window's title is read without
// a message, so that a busy program cannot hold up the search.
std::wstring WindowText(HWND window) {
  if (!(GetWindowLongW(window, GWL_STYLE) & WS_CHILD)) {
    wchar_t title[1024] = L"";
    GetWindowTextW(window, title, 1024);
    return title;
  }
  LRESULT length = 0;
  if (!Ask(window, WM_GETTEXTLENGTH, 0, 0, length) || length <= 0) return {};
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  LRESULT got = 0;
  if (!Ask(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), got) || got < 0) return {};
  text.resize(std::min(static_cast<std::size_t>(got), text.size() - 1));
  return text;
}

std::wstring ClassName(HWND window) {
  wchar_t name[256] = L"";
  GetClassNameW(window, name, 256);
  // Controls of a versioned common-controls library may carry a "version!" prefix.
  std::wstring text(name);
  const std::size_t bang = text.rfind(L'!');
  return bang == std::wstring::npos ? text : text.substr(bang + 1);
}

bool SameClass(const std::wstring& a, const wchar_t* b) { return lstrcmpiW(a.c_str(), b) == 0; }

const char* ButtonKind(LONG style) {
  switch (style & BS_TYPEMASK) {
    case BS_PUSHBUTTON:
      return "push";
    case BS_DEFPUSHBUTTON:
      return "default";
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
      return "check";
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      return "radio";
    case BS_3STATE:
    case BS_AUTO3STATE:
      return "3state";
    case BS_GROUPBOX:
      return "group";
    default:
      return "other";
  }
}

bool HasCheckState(LONG style) {
  switch (style & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
    case BS_3STATE:
    case BS_AUTO3STATE:
      return true;
    default:
      return false;
  }
}

struct ListMessages {
  UINT count, selected, length, text;
};
constexpr ListMessages kListBox{LB_GETCOUNT, LB_GETCURSEL, LB_GETTEXTLEN, LB_GETTEXT};
constexpr ListMessages kComboBox{CB_GETCOUNT, CB_GETCURSEL, CB_GETLBTEXTLEN, CB_GETLBTEXT};

std::string ListItems(HWND window, const ListMessages& list) {
  LRESULT count = 0, selected = -1;
  if (!Ask(window, list.count, 0, 0, count) || count < 0) count = 0;
  if (!Ask(window, list.selected, 0, 0, selected)) selected = -1;
  std::string out = " sel=" + std::to_string(static_cast<long long>(selected)) +
                    " count=" + std::to_string(static_cast<long long>(count)) + " items=";
  for (LRESULT i = 0; i < count; ++i) {
    LRESULT length = 0;
    std::wstring item;
    if (Ask(window, list.length, static_cast<WPARAM>(i), 0, length) && length > 0) {
      item.assign(static_cast<std::size_t>(length) + 1, L'\0');
      LRESULT got = 0;
      if (Ask(window, list.text, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item.data()), got) &&
          got >= 0)
        item.resize(std::min(static_cast<std::size_t>(got), item.size() - 1));
      else
        item.clear();
    }
    if (i) out += ",";
    out += Quoted(item);
  }
  return out;
}

void PrintWindow(HWND window, int depth) {
  const std::wstring className = ClassName(window);
  const LONG style = GetWindowLongW(window, GWL_STYLE);
  const bool isChild = (style & WS_CHILD) != 0;
  const bool isButton = SameClass(className, L"Button");

  RECT box{};
  GetWindowRect(window, &box);
  if (isChild) MapWindowPoints(nullptr, GetAncestor(window, GA_PARENT), reinterpret_cast<POINT*>(&box), 2);
  RECT client{};
  GetClientRect(window, &client);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  const ULONG_PTR xid = reinterpret_cast<ULONG_PTR>(GetPropA(window, "__wine_x11_whole_window"));

  LRESULT check = 0;
  std::string checkText = "-";
  if (isButton && HasCheckState(style) && Ask(window, BM_GETCHECK, 0, 0, check))
    checkText = std::to_string(static_cast<long long>(check));

  char fields[2048];  // room for the longest class name, escaped
  std::snprintf(fields, sizeof fields,
                "%d 0x%lx class=%s kind=%s id=%d style=0x%08lx vis=%d en=%d chk=%s pos=%ld,%ld size=%ldx%ld "
                "client=%ldx%ld origin=%ld,%ld pid=%lu x11=%lu text=",
                depth, static_cast<unsigned long>(reinterpret_cast<ULONG_PTR>(window)),
                Escape(className, true).c_str(), isButton ? ButtonKind(style) : "-",
                isChild ? GetDlgCtrlID(window) : 0, static_cast<unsigned long>(style),
                (style & WS_VISIBLE) ? 1 : 0, (style & WS_DISABLED) ? 0 : 1, checkText.c_str(), box.left,
                box.top, box.right - box.left, box.bottom - box.top, client.right, client.bottom, origin.x,
                origin.y, static_cast<unsigned long>(pid), static_cast<unsigned long>(xid));
  std::string line = fields + Quoted(WindowText(window));
  if (SameClass(className, L"ListBox"))
    line += ListItems(window, kListBox);
  else if (SameClass(className, L"ComboBox"))
    line += ListItems(window, kComboBox);
  line += "\n";
  std::fwrite(line.data(), 1, line.size(), stdout);

  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    PrintWindow(child, depth + 1);
}

bool Selected(HWND window, const Selection& selection) {
  const bool visible = (GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE) != 0;
  switch (selection.mode) {
    case Selection::Mode::Prefix: {
      const std::wstring title = WindowText(window);
      return title.compare(0, selection.text.size(), selection.text) == 0;
    }
    case Selection::Mode::Title:
      return visible && WindowText(window) == selection.text;
    case Selection::Mode::Pid: {
      DWORD pid = 0;
      GetWindowThreadProcessId(window, &pid);
      return visible && pid == selection.pid;
    }
    case Selection::Mode::Box:
      return visible && SameClass(ClassName(window), L"#32770") && WindowText(window) == selection.text;
    case Selection::Mode::Handle:
      return window == selection.handle;
  }
  return false;
}

BOOL CALLBACK Collect(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

unsigned long Number(const std::wstring& text, bool& ok) {
  wchar_t* end = nullptr;
  const unsigned long value = std::wcstoul(text.c_str(), &end, 0);
  ok = !text.empty() && end && *end == L'\0';
  return value;
}

bool ParseArguments(int count, wchar_t** args, Selection& selection) {
  if (count < 2) return false;
  const std::wstring mode = args[1];
  if (mode == L"box") {
    if (count > 3) return false;
    selection.mode = Selection::Mode::Box;
    selection.text = count == 3 ? args[2] : L"Vantor";
    return true;
  }
  if (count != 3) return false;
  bool ok = true;
  if (mode == L"prefix") {
    selection.mode = Selection::Mode::Prefix;
    selection.text = args[2];
  } else if (mode == L"title") {
    selection.mode = Selection::Mode::Title;
    selection.text = args[2];
  } else if (mode == L"pid") {
    selection.mode = Selection::Mode::Pid;
    selection.pid = Number(args[2], ok);
  } else if (mode == L"handle") {
    selection.mode = Selection::Mode::Handle;
    // Window handles have 32 significant bits, sign-extended in a 64-bit process.
    selection.handle = reinterpret_cast<HWND>(static_cast<LONG_PTR>(static_cast<LONG>(Number(args[2], ok))));
  } else {
    return false;
  }
  return ok;
}

}  // namespace

int main() {
  // Wide arguments: a title in another code page than the console's must still match.
  int count = 0;
  wchar_t** args = CommandLineToArgvW(GetCommandLineW(), &count);
  Selection selection;
  if (!args || !ParseArguments(count, args, selection)) {
    std::fputs("usage: wintree.exe prefix TEXT | title TEXT | pid PID | handle HWND | box [TITLE]\n", stderr);
    return 2;
  }
  LocalFree(args);
  _setmode(_fileno(stdout), _O_BINARY);  // lines end in \n alone, as the shell expects

  std::vector<HWND> windows;
  if (selection.mode == Selection::Mode::Handle) {
    if (IsWindow(selection.handle)) windows.push_back(selection.handle);
  } else {
    std::vector<HWND> all;
    EnumWindows(Collect, reinterpret_cast<LPARAM>(&all));
    for (HWND window : all)
      if (Selected(window, selection)) windows.push_back(window);
    // Z order changes with every focus change; handle order does not.
    std::sort(windows.begin(), windows.end(),
              [](HWND a, HWND b) { return reinterpret_cast<ULONG_PTR>(a) < reinterpret_cast<ULONG_PTR>(b); });
  }
  for (HWND window : windows) PrintWindow(window, 0);
  std::fflush(stdout);
  return windows.empty() ? 1 : 0;
}
