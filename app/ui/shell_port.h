// What the tray and the commands ask of the window (ShellPort), and what the
// window asks of them (WindowCommands). The window implements the first; the
// shell implements the second and is handed to the window when it is made, so
// that the window never names the shell.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "base/process_control.h"
#include "base/working_set.h"
#include "catalogue/prog.h"
#include "catalogue/settings/settings_file.h"
#include "i18n/language_texts.h"
#include "i18n/message_boxes.h"
#include "ui/tray_menu.h"

namespace vantor {

// The enabled states of AddButton, SaveButton and DeleteButton.
using EditorButtons = std::array<bool, 3>;

class ShellPort {
 public:
  virtual ~ShellPort() = default;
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
  virtual EditorButtons EditorButtonStates() const = 0;
  // Enables or disables the catalogue list and the editor; when enabling, the
  // three buttons take `buttons` and the sound controls follow SoundCheck.
  virtual void SetEditingEnabled(bool enabled, const EditorButtons& buttons) = 0;
  // Installs (true) or removes the keyboard hook; the result is not looked at.
  virtual void SetHook(bool install) = 0;
  virtual void ShowBalloon(const std::string& text, const std::string& title) = 0;
  virtual void ShowAboutBox() = 0;
  virtual void ShowTrayMenu() = 0;
  virtual void RequestClose() = 0;
};

enum class TrayMouse { LeftDoubleClick, RightUp, MiddleUp, Other };

// The tray menu's commands and the switching of key processing, as the window
// reaches them.
class WindowCommands {
 public:
  virtual ~WindowCommands() = default;
  // A TrayCommand; other numbers do nothing.
  virtual void ExecuteCommand(int command) = 0;
  // The window's minimise command: hide to the tray instead.
  virtual void OnMinimize() = 0;
  // Ignored while a box or file dialog of ours is open.
  virtual void OnTrayMouse(TrayMouse event, bool modalFree) = 0;
  virtual bool ProcessingActive() const = 0;
  // The editor has just set its buttons from the selection (at start-up,
  // after processing may have been resumed): while processing holds the
  // editing lock they become the state that stopping gives back.
  virtual void EditorSynchronised() = 0;
  // The stopped state's tray tip, set at start-up when processing stays off.
  virtual void ShowStoppedTip() = 0;
};

// What the commands are made over: the window's port and the services it owns.
struct CommandServices {
  ShellPort& port;
  MessageBoxes& boxes;
  const LanguageTexts& texts;
  const SettingsValues& options;
  ProcessControl& processes;
  const TProgArray& entries;
  WorkingSet& workingSet;
};
using MakeWindowCommands = std::function<std::unique_ptr<WindowCommands>(const CommandServices&)>;

}  // namespace vantor
