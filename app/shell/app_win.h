// The composition root: the program as one object. It owns the catalogue,
// the settings, the texts, the services, the window and its four panels (the
// catalogue list, the entry editor, the preferences, the tray and commands),
// runs the start-up and shutdown sequences in their order, answers the
// window's messages of the program's business, and is the one place that saves:
//   app_win.cpp         making the parts, the messages, key events, status passes
//   app_targets_win.cpp the settings load's and the language pack's targets
//   startup_win.cpp     the start-up sequence behind the splash window
//   shutdown_win.cpp    the close question, saving, the end of a session
#pragma once

#include <memory>
#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/list_display.h"
#include "catalogue/pause_keys.h"
#include "catalogue/settings/settings_exchange.h"
#include "catalogue/settings/settings_file.h"
#include "engine/desktop_windows_win.h"
#include "engine/dispatcher.h"
#include "engine/environment_win.h"
#include "engine/full_screen_win.h"
#include "engine/front_program_win.h"
#include "engine/hook_channel_win.h"
#include "engine/key_state_win.h"
#include "engine/launcher.h"
#include "engine/pause_state.h"
#include "engine/platform_win.h"
#include "engine/process_list.h"
#include "engine/start_worker.h"
#include "engine/status_monitor.h"
#include "engine/toolhelp_win.h"
#include "i18n/language_pack.h"
#include "i18n/message_boxes_win.h"
#include "prefs/own_messages_win.h"
#include "prefs/preferences_panel_win.h"
#include "shell/switch_key_win.h"
#include "shell/switch_receiver.h"
#include "shell/tray_panel_win.h"
#include "ui/catalogue_list_panel_win.h"
#include "ui/entry_editor_panel_win.h"
#include "ui/main_window_win.h"
#include "ui/window_shortcuts.h"
#include "win/program_icons.h"
#include "win/timer.h"

namespace vantor {

class App final : private WindowEvents,
                  private ProgramLoadTargets,
                  private LanguagePackTargets,
                  private SwitchPort {
 public:
  App(win::HookChannel& channel, win::HookLibrary& library, const StartState& start = {});
  ~App();

  // Creates the window with its panels, menus and tray icon, hidden.
  bool Create();
  // The start-up sequence; ends the program on a fatal condition.
  void StartUp();
  // Key preview: a key-down that is a window shortcut queues the shortcut's flow.
  void PreviewKey(const MSG& message);
  HWND Window() const { return window_.Handle(); }
  // The combinations' pause, which the pause combination and the /pause and
  // /resume switches set. It leaves processing and the hook as they are.
  bool Paused() const { return pause_.Paused(); }

 private:
  // app_win.cpp
  bool OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  void OnDpiChanged(int dpi) override { icons_.Show(programFolder_, dpi, window_.Handle(), tray_.Icon()); }
  void OnKeyEvent(WPARAM wParam, LPARAM lParam);
  const TProg& PauseCombinationNow();
  void ShowPaused(bool paused);
  void ShowTitle();
  void OnStatusTick();
  void OnStatusResult();
  void RunShortcut(WindowShortcut shortcut);

  // switches from a second QX.exe (app_win.cpp): SwitchPort
  bool ModalFree() const override { return boxes_.ModalFree(); }
  bool StartedUp() const override { return startedUp_; }
  int EntryCount() const override { return catalogue_.Count(); }
  bool EntrySwitchedOff(int index) const override;
  bool UnsavedChanges() const override;
  bool ReloadCatalogue() override;
  bool SetPaused(bool paused) override;
  void PostCarryOut(const SwitchRequest& request) override;
  void RunEntry(int index) override;
  bool WindowVisible() const override { return window_.Visible(); }

  // app_targets_win.cpp: ProgramLoadTargets
  void ApplyOptionSwitches(const SettingsValues& values) override;
  bool LoadLanguagePack(const std::string& name) override;
  void StartProcessing() override;
  void ShowStoppedTip() override;
  void SetStatusInterval(int milliseconds) override;
  void EnableStatusTimer(bool on) override { statusTimer_.Enable(on); }
  void SetTemplate(const TProg& tmpl) override { template_ = tmpl; }
  void SetListSymbols(const SettingsValues& values) override;
  // LanguagePackTargets
  void SetTitle(const std::string& title) override {
    title_ = title;
    ShowTitle();
  }
  void SetCaption(GuiCaption control, const std::string& text) override;
  void GuiText(int key, const std::string& text) override;
  void AddItem(GuiList list, const std::string& text) override;
  void SetMenuItem(GuiMenu menu, int position, const std::string& text) override;
  void FitFixedLists() override;
  void ShowAddedCaptions(const AddedTexts& texts) override { editor_.ShowAddedCaptions(texts); }
  void PackTexts(const ProfileReader& pack) override { prefs_.PackTexts(pack); }
  void CollectSettingsForSave();

  // shutdown_win.cpp
  bool OnCloseRequest();
  void SaveOnExit();
  void SaveState();
  void OnEndSession(bool ending, LPARAM reason);
  void OnDestroy();

  win::HookChannel& channel_;
  win::HookLibrary& library_;
  win::ProgramIcons icons_;
  win::SwitchKeySection switchKey_;
  SwitchGate switchGate_;
  bool startedUp_ = false;
  const StartState start_;
  std::string programFolder_;

  Catalogue catalogue_;
  ListDisplay display_;
  SettingsValues settings_;
  SettingsValuesView settingsView_{settings_};
  LanguageTexts texts_;
  TProg template_;

  win::WinMessageBoxes boxes_;
  win::ToolHelpProcesses system_;
  SnapshotProcessControl processes_{system_};
  win::ToolHelpProcesses statusSystem_;
  SnapshotProcessControl statusProcesses_{statusSystem_};
  win::CreateProcessStarter starter_;
  win::ProcessWorkingSet workingSet_;
  win::ProcessOwnPriority ownPriority_;
  win::WaveSoundPlayer sound_;
  win::KeyboardState keys_;
  LaunchNotices notices_;
  win::PlatformForegroundRights foregroundRights_;
  ForegroundHandoff handoff_{foregroundRights_};
  win::ProcessEnvironment environment_;
  win::UserDesktopWindows desktopWindows_;
  win::ForegroundProgram frontProgram_;
  // Processes are created on the worker; it tells the window when one is done.
  HWND startsWindow_ = nullptr;
  StartWorker starts_{starter_, &foregroundRights_,
                      [this] { PostMessageW(startsWindow_, kStartsDoneMessage, 0, 0); }};
  win::PromptOwnerWindow promptOwner_;
  ProgramLauncher launcher_{starter_, boxes_, texts_, notices_, workingSet_, &handoff_, &starts_, &promptOwner_};
  // One for the program's life: it remembers the last key event, so that a
  // keystroke reported several times fires once.
  DispatchServices dispatch_{keys_, processes_, launcher_, boxes_, sound_, workingSet_, texts_, &handoff_};
  PauseState pause_;
  win::ShellNotificationState notificationState_;
  // The pause combination as last read from the settings' text.
  std::string pauseKeysText_;
  TProg pauseCombination_;
  std::string title_;
  std::unique_ptr<StatusWorker> statusWorker_;
  win::Timer statusTimer_{1, 1000};

  CatalogueServices shared_{catalogue_, display_, settingsView_, boxes_, texts_, processes_, workingSet_};
  // The window and its panels; the window goes first (see ~App).
  MainWindow window_{*this};
  CatalogueListPanel list_;
  EntryEditorPanel editor_;
  PreferencesPanel prefs_;
  TrayPanel tray_;
  bool saved_ = false;
};

}  // namespace vantor
