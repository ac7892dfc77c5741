// The caller's side of a switch: finding the running copy, waiting for one
// that is still starting, and starting a copy apart from the caller when the
// switch starts the program. The caller never runs the program itself, so a
// script that waits for QX.exe waits only for this, within its bound.
// Platform-free: the platform is reached through CopyAccess.
#pragma once

#include <cstdint>

#include "shell/command_switches.h"

namespace vantor {

// How long a caller waits for a copy's window before it gives up (kNoAnswer).
constexpr unsigned kCopyWaitMs = 5000;
// The step of that wait.
constexpr unsigned kCopyPollMs = 50;

struct CopySighting {
  enum class State {
    None,      // no copy runs
    Starting,  // a copy runs but has not published its window yet
    Ready,     // the window is published: a switch can be handed over
  } state = State::None;
  std::uint32_t process = 0;  // Ready: the process that owns the window
};

class CopyAccess {
 public:
  virtual CopySighting Look() = 0;
  // The turn to start a copy, held by one caller at a time so that callers
  // started together end with one copy. False when it did not come within `waitMs`.
  virtual bool TakeStartTurn(unsigned waitMs) = 0;
  virtual void EndStartTurn() = 0;
  // Starts the program in its own process, in the state of `which`; its
  // process id, or 0 when it could not be started.
  virtual std::uint32_t StartCopy(CommandSwitch which) = 0;
  virtual SwitchAnswer HandOver(const SwitchRequest& request, std::uint32_t process) = 0;
  virtual unsigned NowMs() = 0;
  virtual void Sleep(unsigned ms) = 0;

 protected:
  ~CopyAccess() = default;  // never deleted through the interface
};

// The exit code of a switch other than /? for the caller.
SwitchAnswer CallCopy(const SwitchRequest& request, CopyAccess& access);

}  // namespace vantor
