/*
 * Carries out the tray menu's commands and switches key processing on and off through ShellPort.
 * It keeps three pieces of state: the processing flag, the pause flag, and the editor buttons
 * saved while processing locks editing. ExecuteCommand dispatches tray numbers and can re-enter
 * itself: Show may stop processing, and OnMinimize may start it. ToggleProcessing is the one place
 * active_ changes, and the hook follows it. Tip builds every tray tip from both flags.
 */
#include "shell/shell_commands.h"

#include <vector>

#include "i18n/composed_messages.h"

namespace vantor {

void ShellCommands::ExecuteCommand(int command) {
  switch (command) {
    case kTrayShow:
      if (port_.WindowVisible()) return;
      if (options_.Flag(SettingId::ShowStatus)) port_.EnableStatusTimer(true);
      // With StopAftShow, Show stops processing through the start/stop command. Under MsgProcKeys
      // that command can still ask first and be answered No.
      if (options_.Flag(SettingId::StopAftShow) && active_) ExecuteCommand(kTrayStartStop);
      port_.ShowWindowInFront();
      return;
    case kTrayStartStop:
      if (options_.Flag(SettingId::MsgProcKeys)) {
        // Only Yes switches; No, or no box at all, leaves processing as it was. The working set is
        // trimmed after the question whatever the answer.
        if (boxes_.GuardedMessageBox(ProcessingQuestion(texts_, active_), BoxKind::Question) == kAnswerYes)
          ToggleProcessing();
        workingSet_.Trim();
      } else {
        ToggleProcessing();
      }
      return;
    case kTrayStatistics: ShowStatistics(); return;
    case kTrayHelp:
      boxes_.GuardedMessageBox(texts_.helpText, BoxKind::Notice);
      workingSet_.Trim();
      return;
    case kTrayAbout:
      port_.ShowAboutBox();
      workingSet_.Trim();
      return;
    case kTrayExit: port_.RequestClose(); return;
    default: return;
  }
}

void ShellCommands::ToggleProcessing() {
  if (port_.TransparencyBoxNumber() > 255) port_.CommitTransparencyBox();
  const bool starting = !active_;
  if (starting) {
    port_.SetProcessingMenuItem(texts_.stopProcessingItem);
    // SendMinimize comes back to OnMinimize before active_ is set below. If StartOnMin were
    // allowed here too, OnMinimize would see processing off and start it again, over and over. So
    // with both options on, neither acts.
    if (options_.Flag(SettingId::MinOnStart) && !options_.Flag(SettingId::StartOnMin)) port_.SendMinimize();
  } else {
    port_.SetProcessingMenuItem(texts_.startProcessingItem);
    if (options_.Flag(SettingId::ShowAftStop)) port_.ShowWindowInFront();
  }
  port_.SetTrayTip(Tip(starting));

  if (starting) {
    // The buttons are saved before SetEditingEnabled overwrites them with all-off, so stopping can
    // hand back what the user had.
    remembered_ = port_.EditorButtonStates();
    port_.SetEditingEnabled(false, {false, false, false});
  } else {
    port_.SetEditingEnabled(true, remembered_);
  }
  // Set only after the port calls, so anything they call back into still sees the old state.
  active_ = starting;
  port_.SetHook(active_);
}

void ShellCommands::EditorSynchronised() {
  // While stopped, the editor's buttons are already the live ones.
  if (!active_) return;
  remembered_ = port_.EditorButtonStates();
  port_.SetEditingEnabled(false, {false, false, false});
}

void ShellCommands::OnMinimize() {
  port_.CommitTransparencyBox();
  port_.EnableStatusTimer(false);
  // Starts only when stopped and MinOnStart is off, and before hiding. Minimising while running
  // never stops processing.
  if (options_.Flag(SettingId::StartOnMin) && !options_.Flag(SettingId::MinOnStart) && !active_)
    ExecuteCommand(kTrayStartStop);
  port_.HideWindow();
  workingSet_.Trim();
}

void ShellCommands::OnTrayMouse(TrayMouse event, bool modalFree) {
  // A box or dialog of ours is open: every tray click is dropped.
  if (!modalFree) return;
  switch (event) {
    case TrayMouse::LeftDoubleClick: ExecuteCommand(kTrayShow); break;
    case TrayMouse::RightUp: port_.ShowTrayMenu(); break;
    case TrayMouse::MiddleUp: ExecuteCommand(kTrayExit); break;
    case TrayMouse::Other: break;
  }
}

void ShellCommands::ShowStoppedTip() { port_.SetTrayTip(Tip(false)); }

void ShellCommands::ShowPaused(bool paused) {
  paused_ = paused;
  port_.SetTrayTip(Tip(active_));
}

std::string ShellCommands::Tip(bool processingOn) const {
  std::string tip = TrayTip(texts_, processingOn);
  // The pause is appended after the processing part, so it survives every start and stop.
  if (paused_) tip += " - " + texts_.added[AddedText::PausedWord];
  return tip;
}

std::string ShellCommands::StatisticsText(const LanguageTexts& texts, int entries, int running) {
  const auto& gui = texts.gui;
  // Lines are joined by kCR. Not running is derived as entries minus running, so 3 entries with 1
  // running gives 2.
  return gui[gui_text::kBalloonEntries] + std::to_string(entries) + kCR + gui[gui_text::kBalloonRunning] +
         std::to_string(running) + kCR + gui[gui_text::kBalloonNotRunning] + std::to_string(entries - running);
}

void ShellCommands::ShowStatistics() {
  // One process snapshot answers for the whole catalogue.
  std::vector<std::string> names;
  names.reserve(entries_.size());
  for (const TProg& entry : entries_) names.push_back(entry.FileName);
  int running = 0;
  // One RunningAll call covers all names at once. With no entries it is skipped, and running stays
  // 0.
  if (!names.empty())
    for (bool runs : processes_.RunningAll(names)) running += runs ? 1 : 0;
  port_.ShowBalloon(StatisticsText(texts_, static_cast<int>(entries_.size()), running),
                    texts_.gui[gui_text::kBalloonTitle]);
}

const char* AboutTextUtf8() {
  // Lines are separated by a single \r, with an empty line after the product name and version.
  return "Vantor 1.0.1.3\r\r"
         "Starts your programs with a key combination, whatever program has the focus.\r"
         "Up to 1000 entries, each with its own keys, window, priority and sound.\r"
         "Everything it keeps stays in its own folder: copy the folder to move it.\r"
         "Press F1 in the main window for help.";
}

}  // namespace vantor
