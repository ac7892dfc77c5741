// The program's only window and the hub of its state: the catalogue, the
// controls, the settings values, the language texts, the tray icon, the
// status timer and thread. The class wires each event to a handler; the
// handlers live with their subject:
//   main_window.cpp         creation, the message handler, shortcuts, key events
//   main_window_texts.cpp   the language pack's targets
//   app/shell/tray_port_win.cpp     tray icon, commands and key processing
//   app/shell/startup_win.cpp       start-up sequence and splash window
//   app/shell/shutdown_win.cpp      close question, saving, end of session
//   settings_targets_win.cpp  the settings load's targets
// The preferences are a panel of their own (PreferencesPort), made by the shell.
//   editor_wiring_win.cpp   the entry editor and key capture
//   list_wiring_win.cpp     the list's menu, function keys, dragging, list commands
#pragma once

#include <memory>
#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/list_commands.h"
#include "catalogue/list_display.h"
#include "catalogue/settings/settings_exchange.h"
#include "catalogue/settings/settings_file.h"
#include "engine/desktop_windows_win.h"
#include "engine/dispatcher.h"
#include "engine/environment_win.h"
#include "engine/hook_channel_win.h"
#include "engine/key_state_win.h"
#include "engine/launcher.h"
#include "engine/platform_win.h"
#include "engine/process_list.h"
#include "engine/status_monitor.h"
#include "engine/toolhelp_win.h"
#include "i18n/language_pack.h"
#include "i18n/message_boxes_win.h"
#include "ui/editor_fields_win.h"
#include "ui/entry_drag.h"
#include "ui/entry_editor.h"
#include "ui/list_events.h"
#include "ui/list_box_rows.h"
#include "ui/main_controls.h"
#include "ui/preferences_port.h"
#include "ui/shell_port.h"
#include "ui/window_shortcuts.h"
#include "win/async_keys.h"
#include "win/popup_menu.h"
#include "win/timer.h"
#include "win/tray_icon.h"
#include "win/window.h"

namespace vantor {

class MainWindow : public win::Window,
                   private ShellPort,
                   private LanguagePackTargets,
                   private SettingsLoadTargets,
                   private ListCommandHost,
                   private ListSwitches {
 public:
  static constexpr int kClientWidth = 649;
  static constexpr int kClientHeight = 553;

  MainWindow(win::HookChannel& channel, win::HookLibrary& library, const MakeWindowCommands& makeCommands,
             const MakePreferences& makePreferences);
  ~MainWindow() override;

  // Creates the window with its controls, menus and tray icon, hidden.
  bool Create();
  // The start-up sequence; ends the program on a fatal condition.
  void StartUp();
  // Key preview: a key-down that is a window shortcut queues the shortcut's flow.
  void PreviewKey(const MSG& message);

  win::WinMessageBoxes& Boxes() { return boxes_; }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // main_window.cpp
  void OnKeyEvent(WPARAM wParam, LPARAM lParam);
  void OnStatusTick();
  void OnStatusResult();
  void RunShortcut(WindowShortcut shortcut);
  // The window moved to a monitor of another DPI: the suggested frame, controls and font anew.
  void OnDpiChanged(int dpi, const RECT& suggested);
  void OnCommand(WPARAM wParam, LPARAM lParam);
  bool OptionOn(SettingId id) const { return settings_.Flag(id); }
  void TrimWorkingSet() { workingSet_.Trim(); }

  // editor_wiring_win.cpp
  void WireEditor();

  // list_wiring_win.cpp
  void WireList();
  bool OnListMessage(UINT message, WPARAM wParam, LPARAM lParam);
  ListMenuVisibility ListMenuVisibleNow() const;
  void RunListMenuPosition(int position);
  void RunListCommandNow(int command);
  void ShowFileProperties();
  void OnDragMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void CatalogueReplaced() override;
  void ShowDataDamagedError() override;
  int ReportLineLimit() const override;
  int ReportCharsPerLine() const override;
  void SnapWindow(WINDOWPOS& position);
  void ListSwitchChanged(SettingId changedSwitch) override;

  // app/shell/tray_port_win.cpp
  bool WindowVisible() const override;
  void ShowWindowInFront() override;
  void SendMinimize() override;
  void HideWindow() override;
  void EnableStatusTimer(bool on) override;
  int TransparencyBoxNumber() const override;
  void CommitTransparencyBox() override;
  void SetProcessingMenuItem(const std::string& caption) override;
  void SetTrayTip(const std::string& text) override;
  EditorButtons EditorButtonStates() const override;
  void SetEditingEnabled(bool enabled, const EditorButtons& buttons) override;
  void SetHook(bool install) override;
  void ShowBalloon(const std::string& text, const std::string& title) override;
  void ShowAboutBox() override;
  void ShowTrayMenu() override;
  void RequestClose() override;
  void OnTrayMessage(LPARAM mouseMessage);

  // main_window_texts.cpp
  void SetTitle(const std::string& title) override;
  void SetCaption(GuiCaption control, const std::string& text) override;
  void GuiText(int key, const std::string& text) override;
  void AddItem(GuiList list, const std::string& text) override;
  void SetMenuItem(GuiMenu menu, int position, const std::string& text) override;
  void FitFixedLists() override;
  void ShowAddedCaptions(const AddedTexts& texts) override;

  // settings_targets_win.cpp
  void ShowOptions(const SettingsValues& values) override;
  bool LoadLanguagePack(const std::string& name) override;
  void WriteAutoRunValue(bool on) override;
  void StartProcessing() override;
  void ShowStoppedTip() override;
  void SetTopMost(bool on) override;
  void SetSnap(bool on) override;
  void SetTransparency(int value) override;
  void SetProgramPriority(int index) override;
  void SetStatusInterval(int milliseconds) override;
  void FillLanguageList() override;
  void SetAddPosition(int choice, const std::string& userPosText) override;
  void SetTemplate(const TProg& tmpl) override;
  void SetListSymbols(const SettingsValues& values) override;
  void CollectSettingsForSave();

  // app/shell/startup_win.cpp, app/shell/shutdown_win.cpp
  bool OnCloseRequest();
  void SaveOnExit();
  void SaveState();
  void OnEndSession(bool ending, LPARAM reason);
  void OnDestroy();

  win::HookChannel& channel_;
  win::HookLibrary& library_;
  HFONT font_ = nullptr;
  SIZE frame_{};  // the window's one size, set by its DPI
  HICON windowIcon_ = nullptr;
  HICON trayIconImage_ = nullptr;
  HANDLE singleInstance_ = nullptr;
  std::string programFolder_;

  MainControls controls_;
  std::unique_ptr<ListBoxRows> rows_;
  std::unique_ptr<win::TrayIcon> tray_;
  win::PopupMenu trayMenu_;
  win::PopupMenu listMenu_;
  win::PopupMenu keyBoxMenu_;

  Catalogue catalogue_;
  ListDisplay display_;
  SettingsValues settings_;
  LanguageTexts texts_;
  TProg template_;

  win::WinMessageBoxes boxes_;
  win::ToolHelpProcesses system_;
  SnapshotProcessControl processes_{system_};
  win::ToolHelpProcesses statusSystem_;
  SnapshotProcessControl statusProcesses_{statusSystem_};
  win::CreateProcessStarter starter_;
  win::ProcessWorkingSet workingSet_;
  win::WaveSoundPlayer sound_;
  win::KeyboardState keys_;
  LaunchNotices notices_;
  win::PlatformForegroundRights foregroundRights_;
  ForegroundHandoff handoff_{foregroundRights_};
  win::ProcessEnvironment environment_;
  win::UserDesktopWindows desktopWindows_;
  ProgramLauncher launcher_{starter_, boxes_, texts_, notices_, workingSet_, &handoff_};
  // One for the window's life: it remembers the last key event, so that a
  // keystroke reported several times fires once.
  DispatchServices dispatch_{keys_, processes_, launcher_, boxes_, sound_, workingSet_, texts_, &handoff_};
  std::unique_ptr<WindowCommands> shell_;
  std::unique_ptr<StatusWorker> statusWorker_;

  std::unique_ptr<PreferencesPort> prefs_;
  WindowEditorFields editorFields_{controls_, *prefs_};
  DialogFileChooser chooser_{boxes_};
  SettingsValuesView settingsView_{settings_};
  std::unique_ptr<EntryEditor> editor_;
  win::AsyncKeys asyncKeys_;
  EntryDrag drag_;
  HCURSOR dropAllowedCursor_ = nullptr;
  HCURSOR dropRefusedCursor_ = nullptr;
  HCURSOR dragCursor_ = nullptr;  // while a drag shows one

  win::Timer statusTimer_{1, 1000};
  bool saved_ = false;
};

}  // namespace vantor
