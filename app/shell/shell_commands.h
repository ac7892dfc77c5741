// The tray menu's ten commands, the switching of key processing and the
// hiding of the window to the tray. Platform-free: the window, the tray icon
// and the hook are reached through ShellPort.
#pragma once

#include <array>
#include <string>

#include "catalogue/prog.h"
#include "catalogue/settings/settings_file.h"
#include "engine/launcher.h"
#include "base/process_control.h"
#include "i18n/language_texts.h"
#include "i18n/message_boxes.h"
#include "ui/shell_port.h"

namespace vantor {

class ShellCommands : public WindowCommands {
 public:
  ShellCommands(ShellPort& port, MessageBoxes& boxes, const LanguageTexts& texts, const SettingsValues& options,
                ProcessControl& processes, const TProgArray& entries, WorkingSet& workingSet)
      : port_(port), boxes_(boxes), texts_(texts), options_(options), processes_(processes), entries_(entries),
        workingSet_(workingSet) {}

  void ExecuteCommand(int command) override;
  void ToggleProcessing();
  void OnMinimize() override;
  void OnTrayMouse(TrayMouse event, bool modalFree) override;

  bool ProcessingActive() const override { return active_; }
  void EditorSynchronised() override;
  void ShowStoppedTip() override;

  // The balloon's text for N entries of which R run.
  static std::string StatisticsText(const LanguageTexts& texts, int entries, int running);

 private:
  void ShowStatistics();

  ShellPort& port_;
  MessageBoxes& boxes_;
  const LanguageTexts& texts_;
  const SettingsValues& options_;
  ProcessControl& processes_;
  const TProgArray& entries_;
  WorkingSet& workingSet_;
  bool active_ = false;
  EditorButtons remembered_{};
};

// The about box's text in UTF-8: product name, version and four lines.
const char* AboutTextUtf8();

}  // namespace vantor
