#include "win/controls.h"

#include <windowsx.h>

#include <vector>

#include "base/wide_text_win.h"
#include "win/dpi_win.h"

namespace vantor::win {

namespace {

int MouseButtonOf(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK: return VK_LBUTTON;
    case WM_RBUTTONDOWN: case WM_RBUTTONDBLCLK: return VK_RBUTTON;
    case WM_MBUTTONDOWN: case WM_MBUTTONDBLCLK: return VK_MBUTTON;
    default: return 0;
  }
}

// How a kind of list gives an item's length and text.
struct ItemMessages {
  UINT length, text;
};
constexpr ItemMessages kListBoxItems{LB_GETTEXTLEN, LB_GETTEXT};
constexpr ItemMessages kDropDownItems{CB_GETLBTEXTLEN, CB_GETLBTEXT};

// Item `index` of a list into `text` as the list holds it, in UTF-16; the
// units copied, or -1 (LB_ERR and CB_ERR) when there is no such item.
int ReadItem(HWND window, int index, ItemMessages messages, std::vector<wchar_t>& text) {
  const LRESULT length = SendMessageW(window, messages.length, static_cast<WPARAM>(index), 0);
  if (length < 0) return -1;
  text.assign(static_cast<std::size_t>(length) + 1, L'\0');
  const LRESULT copied =
      SendMessageW(window, messages.text, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  return static_cast<int>(copied);
}

std::string ItemUtf8(HWND window, int index, ItemMessages messages) {
  std::vector<wchar_t> text;
  const int copied = ReadItem(window, index, messages, text);
  return copied < 0 ? std::string() : Utf8(text.data(), copied);
}

// The widest item of a list in the list's own font, in pixels. The items are
// measured as the list holds them, in UTF-16: the catalogue's list measures
// every row whenever a row changes.
int WidestItem(HWND window, int count, ItemMessages messages) {
  HDC dc = GetDC(window);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
  int widest = 0;
  std::vector<wchar_t> text;
  for (int i = 0; i < count; ++i) {
    const int copied = ReadItem(window, i, messages, text);
    SIZE size{};
    if (copied > 0 && GetTextExtentPoint32W(dc, text.data(), copied, &size) && size.cx > widest) widest = size.cx;
  }
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  return widest;
}

}  // namespace

Control::~Control() {
  if (hwnd_) Unhook(hwnd_);
}

// Each control's procedure is replaced by Subclass and the one it replaced is
// kept here, not with SetWindowSubclass: Wine reads that one's bookkeeping from
// a window property, a call to its server on every message, which made filling
// the list with 1000 rows take a second instead of milliseconds.
void Control::Unhook(HWND window) {
  SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  if (GetWindowLongPtrW(window, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&Control::Subclass))
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
}

// The wrapper is also kept in the control's user data: a notification to the
// parent names only the child's handle.
Control* Control::ControlOf(HWND window) {
  return window ? reinterpret_cast<Control*>(GetWindowLongPtrW(window, GWLP_USERDATA)) : nullptr;
}

void Control::SetText(const std::string& text) { SetWindowTextW(hwnd_, Wide(text).c_str()); }

std::string Control::Text() const {
  const int length = GetWindowTextLengthW(hwnd_);
  std::vector<wchar_t> text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, L'\0');
  const int copied = GetWindowTextW(hwnd_, text.data(), static_cast<int>(text.size()));
  return Utf8(text.data(), copied > 0 ? copied : 0);
}

bool Control::Create(HWND parent, const wchar_t* className, const std::string& text, DWORD style, DWORD exStyle,
                     Placement at96, int id, HFONT font) {
  at96_ = at96;
  const Placement at = ScaledPlacement(at96, WindowDpi(parent));
  hwnd_ = CreateWindowExW(exStyle, className, Wide(text).c_str(), WS_CHILD | WS_VISIBLE | style, at.x, at.y,
                          at.width, at.height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                          GetModuleHandleW(nullptr), nullptr);
  if (!hwnd_) return false;
  SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  original_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Control::Subclass)));
  if (!original_) {
    DestroyWindow(hwnd_);
    hwnd_ = nullptr;
    return false;
  }
  return true;
}

void Control::PlaceAllAnew(HWND topLevel, int dpi, HFONT font) {
  struct Scale {
    int dpi;
    HFONT font;
  } scale{dpi, font};
  EnumChildWindows(
      topLevel,
      [](HWND child, LPARAM data) -> BOOL {
        const Scale& scale = *reinterpret_cast<const Scale*>(data);
        if (Control* control = ControlOf(child)) {
          const Placement at = ScaledPlacement(control->at96_, scale.dpi);
          SetWindowPos(child, nullptr, at.x, at.y, at.width, at.height, SWP_NOZORDER | SWP_NOACTIVATE);
          SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(scale.font), TRUE);
          control->OnFontChanged();
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&scale));
}

void Control::RouteCommand(HWND child, int code) {
  if (Control* control = ControlOf(child)) control->OnCommand(code);
}

bool Control::OnOwnMessage(UINT message, WPARAM, LPARAM, LRESULT& result) {
  if (message == WM_SETCURSOR && handCursor_) {
    SetCursor(LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_HAND)));
    result = TRUE;
    return true;
  }
  return false;
}

LRESULT CALLBACK Control::Subclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Control* self = ControlOf(window);
  // A wrapper that went while another procedure was put above ours: the
  // control's own class procedure is what ours replaced.
  if (!self)
    return CallWindowProcW(reinterpret_cast<WNDPROC>(GetClassLongPtrW(window, GCLP_WNDPROC)), window, message,
                           wParam, lParam);
  const WNDPROC original = self->original_;
  if (message == WM_NCDESTROY) {
    // The window goes before its wrapper: the wrapper then has nothing to remove.
    self->Unhook(window);
    self->hwnd_ = nullptr;
    return CallWindowProcW(original, window, message, wParam, lParam);
  }
  if (self->onMessage && self->onMessage(message, wParam, lParam)) return 0;
  if (const int button = MouseButtonOf(message); button && self->onMouseDown) self->onMouseDown(button);
  LRESULT result = 0;
  if (self->OnOwnMessage(message, wParam, lParam, result)) return result;
  return CallWindowProcW(original, window, message, wParam, lParam);
}

bool GroupBox::Create(HWND parent, const std::string& caption, Placement at, HFONT font, Options options) {
  return Control::Create(parent, L"BUTTON", caption, BS_GROUPBOX | (options.centred ? BS_CENTER : 0) | WS_CLIPSIBLINGS,
                         WS_EX_CONTROLPARENT, at, 0, font);
}

bool GroupBox::OnOwnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_ERASEBKGND: {
      // A group box paints only its frame; as a parent it fills its face too.
      RECT area{};
      GetClientRect(Handle(), &area);
      FillRect(reinterpret_cast<HDC>(wParam), &area, GetSysColorBrush(COLOR_BTNFACE));
      result = TRUE;
      return true;
    }
    case WM_NCHITTEST:
      // Its children get the mouse; the frame itself is solid, not see-through.
      result = HTCLIENT;
      return true;
    case WM_COMMAND:
      if (lParam) RouteCommand(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
      result = 0;
      return true;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
      // The controls inside draw on the window's background, as the window's own children do.
      result = SendMessageW(GetAncestor(Handle(), GA_ROOT), message, wParam, lParam);
      return true;
    default:
      return Control::OnOwnMessage(message, wParam, lParam, result);
  }
}

bool Label::Create(HWND parent, const std::string& text, Placement at, int id, HFONT font, Options options) {
  return Control::Create(parent, L"STATIC", text, SS_NOTIFY | (options.centred ? SS_CENTER : SS_LEFT), 0, at, id, font);
}

bool EditBox::Create(HWND parent, Placement at, int id, HFONT font, Options options) {
  DWORD style = ES_AUTOHSCROLL | WS_BORDER;
  if (options.readOnly) style |= ES_READONLY;
  if (options.digitsOnly) style |= ES_NUMBER;
  if (options.tabStop) style |= WS_TABSTOP;
  swallowEnterAndEsc_ = options.swallowEnterAndEsc;
  wantAllKeys_ = options.wantAllKeys;
  if (!Control::Create(parent, L"EDIT", "", style, 0, at, id, font)) return false;
  // Narrow boxes (three digits in 25 pixels) need every pixel for the text.
  SendMessageW(Handle(), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(1, 1));
  if (options.maxLength > 0) SetMaxLength(options.maxLength);
  return true;
}

void EditBox::CaretToEnd() {
  const int length = GetWindowTextLengthW(Handle());
  SendMessageW(Handle(), EM_SETSEL, static_cast<WPARAM>(length), length);
}

void EditBox::OnCommand(int code) {
  if (code == EN_CHANGE && onChange) onChange();
  if (code == EN_KILLFOCUS && onFocusLost) onFocusLost();
}

bool EditBox::OnOwnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message == WM_CHAR && swallowEnterAndEsc_ && (wParam == VK_RETURN || wParam == VK_ESCAPE)) {
    result = 0;
    return true;  // no beep
  }
  if ((message == WM_KEYUP || message == WM_SYSKEYUP) && onKeyUp) onKeyUp(static_cast<int>(wParam));
  if (message == WM_GETDLGCODE && wantAllKeys_) {
    result = DLGC_WANTALLKEYS;
    return true;
  }
  return Control::OnOwnMessage(message, wParam, lParam, result);
}

void ButtonBase::OnCommand(int code) {
  if (code == BN_CLICKED && onClick) onClick();
}

bool CheckBox::Create(HWND parent, const std::string& caption, Placement at, int id, HFONT font) {
  return Control::Create(parent, L"BUTTON", caption, BS_AUTOCHECKBOX | WS_TABSTOP, 0, at, id, font);
}

bool RadioButton::Create(HWND parent, const std::string& caption, Placement at, int id, HFONT font,
                         Options options) {
  return Control::Create(parent, L"BUTTON", caption,
                         BS_AUTORADIOBUTTON | (options.firstOfGroup ? WS_GROUP | WS_TABSTOP : 0),
                         0, at, id, font);
}

bool PushButton::Create(HWND parent, const std::string& caption, Placement at, int id, HFONT font) {
  return Control::Create(parent, L"BUTTON", caption, BS_PUSHBUTTON | WS_TABSTOP, 0, at, id, font);
}

bool PushButton::OnOwnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_SETFOCUS:
      SendMessageW(Handle(), BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
      break;
    case WM_KILLFOCUS:
      SendMessageW(Handle(), BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
      break;
    case WM_GETDLGCODE: {
      // Enter reaches the focused button instead of the dialog manager.
      const MSG* pending = reinterpret_cast<const MSG*>(lParam);
      if (pending && pending->message == WM_KEYDOWN && pending->wParam == VK_RETURN) {
        result = DLGC_WANTMESSAGE | DLGC_DEFPUSHBUTTON;
        return true;
      }
      break;
    }
    case WM_KEYDOWN:
      if (wParam == VK_RETURN) {
        if (Enabled() && onClick) onClick();
        result = 0;
        return true;
      }
      break;
    case WM_CHAR:
      if (wParam == VK_RETURN) {
        result = 0;
        return true;
      }
      break;
    default:
      break;
  }
  return Control::OnOwnMessage(message, wParam, lParam, result);
}

bool ListBox::Create(HWND parent, Placement at, int id, HFONT font) {
  return Control::Create(parent, L"LISTBOX", "",
                         LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_HSCROLL | WS_BORDER | WS_TABSTOP, 0,
                         at, id, font);
}

std::string ListBox::ItemText(int index) const { return ItemUtf8(Handle(), index, kListBoxItems); }

void ListBox::SetItemText(int index, const std::string& text) {
  const bool selected = Selected() == index;
  Erase(index);
  Insert(index, text);
  if (selected) Select(index);
  RECT row{};
  if (SendMessageW(Handle(), LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&row)) != LB_ERR)
    InvalidateRect(Handle(), &row, TRUE);
}

void ListBox::Insert(int index, const std::string& text) {
  SendMessageW(Handle(), LB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(Wide(text).c_str()));
}

void ListBox::FitHorizontalExtent() {
  fitted_ = true;
  const int widest = WidestItem(Handle(), Count(), kListBoxItems);
  SendMessageW(Handle(), LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(widest + 5), 0);
}

void ListBox::OnCommand(int code) {
  if (code == LBN_SELCHANGE && onSelectionChange) onSelectionChange();
  if (code == LBN_DBLCLK && onDoubleClick) onDoubleClick();
}

bool DropDownList::Create(HWND parent, Placement at, int id, HFONT font) {
  // The height given is that of the opened list; the closed box takes the font's.
  return Control::Create(parent, L"COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0,
                         {at.x, at.y, at.width, 200}, id, font);
}

void DropDownList::Append(const std::string& text) {
  SendMessageW(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(text).c_str()));
}

std::string DropDownList::ItemText(int index) const { return ItemUtf8(Handle(), index, kDropDownItems); }

void DropDownList::FitHorizontalExtent() {
  fitted_ = true;
  const int widest = WidestItem(Handle(), Count(), kDropDownItems);
  SendMessageW(Handle(), CB_SETHORIZONTALEXTENT, static_cast<WPARAM>(widest + 5), 0);
}

void DropDownList::OnCommand(int code) {
  if (code == CBN_SELCHANGE && onSelectionChange) onSelectionChange();
}

bool DropDownList::OnOwnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if ((message == WM_KEYDOWN || message == WM_SYSKEYDOWN) && onKeyDown) onKeyDown(static_cast<int>(wParam));
  return Control::OnOwnMessage(message, wParam, lParam, result);
}

}  // namespace vantor::win
