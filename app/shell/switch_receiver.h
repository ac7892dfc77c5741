// The running copy's side of the switches. A switch is checked and answered
// at once, while the caller waits; what may show a question box (processing,
// the window, an entry's start, the exit) is carried out afterwards, from a
// message the window posts to itself, so that no caller waits on a person.
// Platform-free: the program is reached through SwitchPort.
#pragma once

#include "shell/command_switches.h"
#include "shell/shell_commands.h"

namespace vantor {

class SwitchPort {
 public:
  // No box or dialog of ours is open (the tray's commands wait for that too).
  virtual bool ModalFree() const = 0;
  // Start-up has finished. Before that a switch can arrive while start-up
  // waits on another program (the tray icon is added by a message to the
  // taskbar): the catalogue is still being read.
  virtual bool StartedUp() const = 0;
  virtual int EntryCount() const = 0;
  // Entry `index` (0-based) has its combination switched off: /run leaves it alone, as a press would.
  virtual bool EntrySwitchedOff(int index) const = 0;
  // The catalogue holds changes not written to the archive, or the editor an unsaved edit.
  virtual bool UnsavedChanges() const = 0;
  // Reads the archive again; false when it cannot be read (the entries stay).
  virtual bool ReloadCatalogue() = 0;
  // The pause of all combinations. False while this version has no pause:
  // the switches are then refused as not available.
  virtual bool SetPaused(bool paused) = 0;
  // Hands the request back to the program later, through its own message queue.
  virtual void PostCarryOut(const SwitchRequest& request) = 0;
  // On that message: starts entry `index` (0-based) as its combination would.
  virtual void RunEntry(int index) = 0;
  virtual bool WindowVisible() const = 0;

 protected:
  ~SwitchPort() = default;  // never deleted through the interface
};

// The answer to a checked request; what waits is posted.
SwitchAnswer AnswerSwitch(const SwitchRequest& request, SwitchPort& port);

// The posted part, through the tray's commands with their questions and the editing lock.
void CarryOutSwitch(const SwitchRequest& request, SwitchPort& port, ShellCommands& commands);

}  // namespace vantor
