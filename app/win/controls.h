// One small class per kind of control. Each wraps a standard Win32 control,
// created as a child at a position in its parent's client area, and offers
// its events as callback members. Notifications that Windows sends to the
// parent come back to the control through RouteCommand; the control's own
// messages pass through `onMessage` first (return true to swallow one).
// A wrapper removes its subclass when it goes; the parent window should be
// destroyed before its wrappers, so that no message reaches a wrapper that is
// gone.
#pragma once

#include <windows.h>

#include <string>

#include "win/dpi_scale.h"
#include "win/handler.h"

namespace vantor::win {

using Placement = PixelBox;

class Control {
 public:
  Control() = default;
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  HWND Handle() const { return hwnd_; }
  int Id() const { return GetDlgCtrlID(hwnd_); }
  void SetText(const std::string& text);
  std::string Text() const;
  void Enable(bool enabled) { EnableWindow(hwnd_, enabled ? TRUE : FALSE); }
  bool Enabled() const { return IsWindowEnabled(hwnd_) != FALSE; }
  void Focus() { SetFocus(hwnd_); }
  bool HasFocus() const { return GetFocus() == hwnd_; }
  // Over this control the hand cursor shows instead of the platform's.
  void UseHandCursor() { handCursor_ = true; }

  // The control's own messages, before the control sees them.
  Handler<bool(UINT message, WPARAM wParam, LPARAM lParam)> onMessage;
  // A mouse button pressed over the control: VK_LBUTTON, VK_RBUTTON or VK_MBUTTON.
  Handler<void(int button)> onMouseDown;

  // Hands a WM_COMMAND notification from `child` to its control object.
  static void RouteCommand(HWND child, int code);
  // Places every control inside `topLevel` anew at its 96-DPI placement scaled
  // to `dpi`, with `font` (the window moved to a monitor of another DPI).
  static void PlaceAllAnew(HWND topLevel, int dpi, HFONT font);

 protected:
  bool Create(HWND parent, const wchar_t* className, const std::string& text, DWORD style, DWORD exStyle,
              Placement at96, int id, HFONT font);
  virtual void OnCommand(int /*code*/) {}
  virtual bool OnOwnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  // The control was placed anew with another font.
  virtual void OnFontChanged() {}

 private:
  static LRESULT CALLBACK Subclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static Control* ControlOf(HWND window);
  void Unhook(HWND window);
  HWND hwnd_ = nullptr;
  WNDPROC original_ = nullptr;  // the control's procedure before Subclass
  bool handCursor_ = false;
  Placement at96_{};  // as given, for 96 DPI; the control is placed at it scaled
};

// A frame with a caption. It parents the controls inside it and passes their
// notifications on, so the dialog manager tabs into it (WS_EX_CONTROLPARENT).
class GroupBox : public Control {
 public:
  struct Options {
    bool centred;  // the caption centred over the frame, not at its left
  };
  static constexpr Options kCentred{true};
  bool Create(HWND parent, const std::string& caption, Placement at, HFONT font, Options options = {});

 protected:
  bool OnOwnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};

class Label : public Control {
 public:
  struct Options {
    bool centred;  // the text centred in the label, not at its left
  };
  static constexpr Options kLeft{false}, kCentred{true};
  bool Create(HWND parent, const std::string& text, Placement at, int id, HFONT font, Options options);
};

class EditBox : public Control {
 public:
  struct Options {
    bool readOnly = false;
    bool digitsOnly = false;
    bool tabStop = true;
    int maxLength = 0;  // 0: the platform's limit
    bool swallowEnterAndEsc = true;
    bool wantAllKeys = false;  // Tab and Enter reach the box instead of the dialog manager
  };
  bool Create(HWND parent, Placement at, int id, HFONT font, Options options);
  void SetMaxLength(int length) { SendMessageW(Handle(), EM_LIMITTEXT, static_cast<WPARAM>(length), 0); }
  void SelectAll() { SendMessageW(Handle(), EM_SETSEL, 0, -1); }
  void CaretToEnd();

  Handler<void()> onChange;
  Handler<void(int key)> onKeyUp;
  Handler<void()> onFocusLost;

 protected:
  void OnCommand(int code) override;
  bool OnOwnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  bool swallowEnterAndEsc_ = true;
  bool wantAllKeys_ = false;
};

// Check box, radio button and push button share the button control.
class ButtonBase : public Control {
 public:
  Handler<void()> onClick;

 protected:
  void OnCommand(int code) override;
};

class CheckBox : public ButtonBase {
 public:
  bool Create(HWND parent, const std::string& caption, Placement at, int id, HFONT font);
  bool Checked() const { return SendMessageW(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED; }
  void SetChecked(bool on) { SendMessageW(Handle(), BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0); }
};

class RadioButton : public CheckBox {
 public:
  struct Options {
    bool firstOfGroup;  // starts a group of buttons and takes the group's tab stop
  };
  bool Create(HWND parent, const std::string& caption, Placement at, int id, HFONT font, Options options);
};

// While it has the focus, the push button is the window's default button.
class PushButton : public ButtonBase {
 public:
  bool Create(HWND parent, const std::string& caption, Placement at, int id, HFONT font);

 protected:
  bool OnOwnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};

class ListBox : public Control {
 public:
  bool Create(HWND parent, Placement at, int id, HFONT font);
  int Count() const { return static_cast<int>(SendMessageW(Handle(), LB_GETCOUNT, 0, 0)); }
  std::string ItemText(int index) const;
  void SetItemText(int index, const std::string& text);
  void Insert(int index, const std::string& text);
  void Append(const std::string& text) { Insert(-1, text); }
  void Erase(int index) { SendMessageW(Handle(), LB_DELETESTRING, static_cast<WPARAM>(index), 0); }
  void Clear() { SendMessageW(Handle(), LB_RESETCONTENT, 0, 0); }
  int Selected() const { return static_cast<int>(SendMessageW(Handle(), LB_GETCURSEL, 0, 0)); }
  void Select(int index) { SendMessageW(Handle(), LB_SETCURSEL, static_cast<WPARAM>(index), 0); }
  // The widest row in the list's font, plus 5 pixels; fitted again when the
  // font changes with the DPI.
  void FitHorizontalExtent();

  Handler<void()> onSelectionChange;
  Handler<void()> onDoubleClick;

 protected:
  void OnCommand(int code) override;
  void OnFontChanged() override {
    if (fitted_) FitHorizontalExtent();
  }

 private:
  bool fitted_ = false;
};

class DropDownList : public Control {
 public:
  bool Create(HWND parent, Placement at, int id, HFONT font);
  int Count() const { return static_cast<int>(SendMessageW(Handle(), CB_GETCOUNT, 0, 0)); }
  void Append(const std::string& text);
  void Clear() { SendMessageW(Handle(), CB_RESETCONTENT, 0, 0); }
  std::string ItemText(int index) const;
  int Selected() const { return static_cast<int>(SendMessageW(Handle(), CB_GETCURSEL, 0, 0)); }
  void Select(int index) { SendMessageW(Handle(), CB_SETCURSEL, static_cast<WPARAM>(index), 0); }
  // The widest item in the list's font, plus 5 pixels; fitted again when
  // the font changes with the DPI.
  void FitHorizontalExtent();

  Handler<void()> onSelectionChange;
  Handler<void(int key)> onKeyDown;

 protected:
  void OnCommand(int code) override;
  bool OnOwnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  void OnFontChanged() override {
    if (fitted_) FitHorizontalExtent();
  }

 private:
  bool fitted_ = false;
};


}  // namespace vantor::win
