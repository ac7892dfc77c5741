// The program's only window: its frame at the size its DPI makes, the font,
// the six frames the panels put their controls in, and the messages of its
// own (DPI change, sizing, colours, control notifications). Every message goes
// first to the WindowEvents the composition gives it; the window handles only
// what that leaves unhandled.
#pragma once

#include <string>

#include "i18n/language_pack.h"
#include "ui/main_layout.h"
#include "ui/preferences_port.h"
#include "win/controls.h"
#include "win/window.h"

namespace vantor {

// What the window hands on: the program's business.
class WindowEvents {
 public:
  // True when the message was handled; `result` is then its answer.
  virtual bool OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) = 0;
  // The window and its controls have been placed anew at `dpi`: what is
  // drawn at a size of its own (the icons) follows.
  virtual void OnDpiChanged(int dpi) = 0;

 protected:
  ~WindowEvents() = default;  // never deleted through the interface
};

// The frames, created at their places. The catalogue frame holds the list's
// and the editor's frames and the editor's three buttons.
struct MainFrames {
  win::GroupBox catalogue, list, editor, programOptions, listOptions, addPosition;
};

class MainWindow : public win::Window, public WindowLook {
 public:
  static constexpr int kClientWidth = main_layout::kClient.width;
  static constexpr int kClientHeight = main_layout::kClient.height;

  explicit MainWindow(WindowEvents& events) : events_(events) {}
  ~MainWindow() override;

  // Creates the window, hidden, centred on the work area, with its font and
  // frames, the option frames as tall as the preferences' rows make them.
  bool Create(const main_layout::OptionFrames& optionFrames);
  // Destroys the window now: its owner calls it before the panels' controls go.
  void DestroyNow() { Destroy(); }

  HFONT Font() const { return font_; }
  const MainFrames& Frames() const { return frames_; }

  void SetTitle(const std::string& title);
  // The frames' captions; others are ignored.
  void SetCaption(GuiCaption control, const std::string& text);

  bool Visible() const { return IsWindowVisible(Handle()) != FALSE; }
  void ShowInFront();
  // Moves a window position that is being set to the work area's edges
  // within `distance` pixels.
  void SnapWindow(WINDOWPOS& position, int distance) const;

  // WindowLook
  void SetTopmost(bool on) override;
  void SetOpacity(int value) override;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // The window moved to a monitor of another DPI: the suggested frame, controls and font anew.
  void OnDpiChanged(int dpi, const RECT& suggested);

  WindowEvents& events_;
  HFONT font_ = nullptr;
  SIZE frame_{};  // the window's one size, set by its DPI
  MainFrames frames_;
};

}  // namespace vantor
