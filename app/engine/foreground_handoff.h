// Keeping a started program's right to take the foreground alive until its
// first window shows.
//
// The key press that starts a program gives this program the right to take
// the foreground, and the launcher passes it on to the new process; but the
// right lapses at the user's next input that is not meant for that process,
// and releasing the combination's keys is such input. The hook hands the right
// back to this program on every press and release, and the handoff passes it
// on again to the started process on each of those key events, until the
// process shows a window, kHandoffMs have passed, or the user presses a key
// that is not one of the combination's: from then on the user types into
// another program, and the foreground lock is there so that a slow program's
// window does not jump over it.
#pragma once

#include <array>
#include <cstdint>

#include "catalogue/prog.h"

namespace vantor {

// The platform's side.
class ForegroundRights {
 public:
  virtual ~ForegroundRights() = default;
  virtual void AllowForeground(std::uint32_t processId) = 0;
  // The process shows a top-level window.
  virtual bool ShowsWindow(std::uint32_t processId) = 0;
  virtual std::uint32_t NowMs() = 0;
};

constexpr std::uint32_t kHandoffMs = 10000;
// Looking for the process's window walks every top-level window, and the hook
// may report one keystroke a score of times (each time an application peeks
// at it): the look is taken at most this often, and not straight after the
// start, when no window can be there yet.
constexpr std::uint32_t kWindowLookMs = 250;

class ForegroundHandoff {
 public:
  explicit ForegroundHandoff(ForegroundRights& rights) : rights_(rights) {}

  ForegroundRights& Rights() { return rights_; }
  // An entry fired on these keys (side-specific codes, 0 for an empty slot);
  // what it starts is handed the right until a press of another key.
  void CombinationFired(const std::array<std::uint8_t, kKeySlots>& keys);
  // A process was started: it gets the right now and keeps it until it shows
  // a window. 0 (a document handed to a program that already ran) is ignored,
  // and so is a start after the user has pressed another key since the firing.
  void Started(std::uint32_t processId);
  // A key event the hook granted on reached the program: `key` its
  // side-specific code, `freshPress` unless a release.
  void KeyEventSeen(int key, bool freshPress);

 private:
  bool PartOfCombination(int key) const;

  ForegroundRights& rights_;
  std::array<std::uint8_t, kKeySlots> combination_{};
  bool awaitingStart_ = false;  // a combination fired and its start has not come back
  bool typedElsewhere_ = false;  // since then, a key not of the combination was pressed
  std::uint32_t process_ = 0;
  std::uint32_t startedAt_ = 0;
  std::uint32_t lookedAt_ = 0;
};

}  // namespace vantor
