// The tray panel: the tray icon and its menu, and the commands behind them
// (ShellCommands), which reach the window, the preferences, the editing lock
// and the hook through this panel.
#pragma once

#include <memory>
#include <string>

#include "engine/hook_channel_win.h"
#include "i18n/message_boxes_win.h"
#include "prefs/preferences_panel_win.h"
#include "shell/shell_commands.h"
#include "ui/main_window_win.h"
#include "win/popup_menu.h"
#include "win/timer.h"
#include "win/tray_icon.h"

namespace vantor {

// What the tray and its commands work on.
struct TrayServices {
  MainWindow& window;
  PreferencesPanel& prefs;
  EditingLock& editing;
  win::HookLibrary& library;
  win::WinMessageBoxes& boxes;
  const LanguageTexts& texts;
  const SettingsValues& options;
  ProcessControl& processes;
  const TProgArray& entries;
  WorkingSet& workingSet;
  win::Timer& statusTimer;
};

class TrayPanel final : private ShellPort {
 public:
  explicit TrayPanel(const TrayServices& services);

  // The icon, not yet shown; its mouse messages come to the window as `callbackMessage`.
  void Create(UINT callbackMessage);
  win::TrayIcon& Icon() { return *tray_; }
  ShellCommands& Commands() { return commands_; }
  const ShellCommands& Commands() const { return commands_; }
  // The pack's caption of a tray menu position.
  void SetMenuItem(int position, const std::string& text) { menu_.SetCaption(position, text); }
  void OnTrayMessage(LPARAM mouseMessage);

 private:
  bool WindowVisible() const override { return s_.window.Visible(); }
  void ShowWindowInFront() override { s_.window.ShowInFront(); }
  void SendMinimize() override;
  void HideWindow() override;
  void EnableStatusTimer(bool on) override { s_.statusTimer.Enable(on); }
  int TransparencyBoxNumber() const override { return s_.prefs.TransparencyBoxNumber(); }
  void CommitTransparencyBox() override { s_.prefs.CommitTransparencyBox(); }
  void SetProcessingMenuItem(const std::string& caption) override { menu_.SetCaption(kTrayStartStop, caption); }
  void SetTrayTip(const std::string& text) override { tray_->SetTooltip(text); }
  EditorButtons EditorButtonStates() const override { return s_.editing.EditorButtonStates(); }
  void SetEditingEnabled(bool enabled, const EditorButtons& buttons) override {
    s_.editing.SetEditingEnabled(enabled, buttons);
  }
  void SetHook(bool install) override { s_.library.SetHook(install); }
  void ShowBalloon(const std::string& text, const std::string& title) override;
  void ShowAboutBox() override;
  void ShowTrayMenu() override;
  void RequestClose() override;

  TrayServices s_;
  std::unique_ptr<win::TrayIcon> tray_;
  win::PopupMenu menu_;
  ShellCommands commands_;
};

}  // namespace vantor
