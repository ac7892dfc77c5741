/*
 * Answers a switch from what the port reports right now and posts the rest to be carried out
 * later. AnswerSwitch runs while the caller waits; CarryOutSwitch runs afterwards, on the posted
 * message, and goes through ShellCommands as the tray menu does. Because the program may change in
 * between, the carried-out part checks again.
 */
#include "shell/switch_receiver.h"

#include "i18n/tray_menu.h"

namespace vantor {

SwitchAnswer AnswerSwitch(const SwitchRequest& request, SwitchPort& port) {
  // An open box refuses every switch, Help included, before its kind is looked at.
  if (!port.ModalFree()) return {kSwitchRefused, SwitchReason::Busy};
  switch (request.which) {
    case CommandSwitch::Pause:
    case CommandSwitch::Resume:
      if (!port.SetPaused(request.which == CommandSwitch::Pause)) return {kSwitchRefused, SwitchReason::NotAvailable};
      return {};
    case CommandSwitch::Reload:
      // Before start-up, Reload answers done without reloading or posting anything.
      if (!port.StartedUp()) return {};  // the archive is being read now
      if (port.UnsavedChanges()) return {kSwitchRefused, SwitchReason::Unsaved};
      if (!port.ReloadCatalogue()) return {kSwitchRefused, SwitchReason::Unreadable};
      return {};
    case CommandSwitch::Run:
      if (!port.StartedUp()) break;  // checked when it is carried out, once the list is read
      // The argument is 1-based: with 3 entries, 3 passes and 4 gives NoSuchEntry; 0 fails the
      // first test.
      if (request.argument < 1 || static_cast<int>(request.argument) > port.EntryCount())
        return {kBadSwitch, SwitchReason::NoSuchEntry};
      if (port.EntrySwitchedOff(static_cast<int>(request.argument) - 1))
        return {kSwitchRefused, SwitchReason::EntrySwitchedOff};
      break;
    case CommandSwitch::Help:
      // Help is answered as a bad switch, and nothing is posted.
      return {kBadSwitch, SwitchReason::None};
    default:
      break;
  }
  // Start, Stop, Toggle, Show, Hide, Exit, a Run that passed its checks and any switch the cases
  // above do not name are all posted and answered done.
  port.PostCarryOut(request);
  return {};
}

void CarryOutSwitch(const SwitchRequest& request, SwitchPort& port, ShellCommands& commands) {
  // A box opened since the answer: the tray's commands would wait too.
  if (!port.ModalFree()) return;
  switch (request.which) {
    case CommandSwitch::Start:
      // Start and Stop press start/stop only when the state differs, so a repeated one does
      // nothing; Toggle always presses.
      if (!commands.ProcessingActive()) commands.ExecuteCommand(kTrayStartStop);
      return;
    case CommandSwitch::Stop:
      if (commands.ProcessingActive()) commands.ExecuteCommand(kTrayStartStop);
      return;
    case CommandSwitch::Toggle:
      commands.ExecuteCommand(kTrayStartStop);
      return;
    case CommandSwitch::Show:
      commands.ExecuteCommand(kTrayShow);
      return;
    case CommandSwitch::Hide:
      if (port.WindowVisible()) commands.OnMinimize();
      return;
    case CommandSwitch::Run:
      // Run is checked again because the list may have been read or changed since the answer; a
      // position that fails now is dropped without a word.
      if (request.argument >= 1 && static_cast<int>(request.argument) <= port.EntryCount() &&
          !port.EntrySwitchedOff(static_cast<int>(request.argument) - 1))
        port.RunEntry(static_cast<int>(request.argument) - 1);
      return;
    case CommandSwitch::Exit:
      commands.ExecuteCommand(kTrayExit);
      return;
    default:
      return;
  }
}

}  // namespace vantor
