// The tray menu's six commands (at ten positions, with the separators and the
// "?" submenu), the switching of key processing and the hiding of the window
// to the tray. Platform-free: the window, the tray icon, the editing lock and
// the hook are reached through ShellPort.
#pragma once

#include <array>
#include <string>

#include "catalogue/prog.h"
#include "catalogue/settings/settings_file.h"
#include "engine/launcher.h"
#include "base/process_control.h"
#include "i18n/language_texts.h"
#include "i18n/message_boxes.h"
#include "ui/panel_ports.h"
#include "i18n/tray_menu.h"

namespace vantor {

// What the tray and the commands ask of the rest of the program; the editing
// lock is the editor's.
class ShellPort : public EditingLock {
 public:
  virtual bool WindowVisible() const = 0;
  virtual void ShowWindowInFront() = 0;
  // Sends the minimise command to the main window, which comes back to OnMinimize.
  virtual void SendMinimize() = 0;
  virtual void HideWindow() = 0;
  virtual void EnableStatusTimer(bool on) = 0;
  // The transparency box: its number, and committing it as Enter would.
  virtual int TransparencyBoxNumber() const = 0;
  virtual void CommitTransparencyBox() = 0;
  virtual void SetProcessingMenuItem(const std::string& caption) = 0;
  virtual void SetTrayTip(const std::string& text) = 0;
  // Installs (true) or removes the keyboard hook; the result is not looked at.
  virtual void SetHook(bool install) = 0;
  virtual void ShowBalloon(const std::string& text, const std::string& title) = 0;
  virtual void ShowAboutBox() = 0;
  virtual void ShowTrayMenu() = 0;
  virtual void RequestClose() = 0;
};

enum class TrayMouse { LeftDoubleClick, RightUp, MiddleUp, Other };

class ShellCommands {
 public:
  ShellCommands(ShellPort& port, MessageBoxes& boxes, const LanguageTexts& texts, const SettingsValues& options,
                ProcessControl& processes, const TProgArray& entries, WorkingSet& workingSet)
      : port_(port), boxes_(boxes), texts_(texts), options_(options), processes_(processes), entries_(entries),
        workingSet_(workingSet) {}

  // A TrayCommand; other numbers do nothing.
  void ExecuteCommand(int command);
  void ToggleProcessing();
  // The window's minimise command: hide to the tray instead.
  void OnMinimize();
  // Ignored while a box or file dialog of ours is open.
  void OnTrayMouse(TrayMouse event, bool modalFree);

  bool ProcessingActive() const { return active_; }
  // The editor's buttons as the user left them: while processing holds the
  // editing lock, those that stopping gives back.
  EditorButtons UnlockedEditorButtons() const { return active_ ? remembered_ : port_.EditorButtonStates(); }
  // The editor has just set its buttons from the selection (at start-up,
  // after processing may have been resumed): while processing holds the
  // editing lock they become the state that stopping gives back.
  void EditorSynchronised();
  // The stopped state's tray tip, set at start-up when processing stays off.
  void ShowStoppedTip();
  // The combinations' pause, shown in the tray tip beside the processing
  // state; starting and stopping processing keep it.
  void ShowPaused(bool paused);

  // The balloon's text for N entries of which R run.
  static std::string StatisticsText(const LanguageTexts& texts, int entries, int running);

 private:
  void ShowStatistics();
  std::string Tip(bool processingOn) const;

  ShellPort& port_;
  MessageBoxes& boxes_;
  const LanguageTexts& texts_;
  const SettingsValues& options_;
  ProcessControl& processes_;
  const TProgArray& entries_;
  WorkingSet& workingSet_;
  bool active_ = false;
  bool paused_ = false;
  EditorButtons remembered_{};
};

// The about box's text in UTF-8: product name, version and four lines.
const char* AboutTextUtf8();

}  // namespace vantor
