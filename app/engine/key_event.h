// One key-event message from the hook, and the two rules that read it: which
// keys it says were held, and whether it is a keystroke already reported.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/key_matching.h"

namespace vantor {

struct KeyEvent {
  std::uintptr_t wParam = 0;  // the key code, and the modifiers the hook saw held (hook_abi.h)
  std::intptr_t lParam = 0;   // the keystroke's flags
  std::uint32_t time = 0;     // milliseconds, when the message was posted
};

// Bit 30 of a keystroke's flags: the key was already down (a repeat or a release).
constexpr std::uint32_t kPreviousKeyState = 1u << 30;

bool FreshKeyPress(const KeyEvent& event);

// The side-specific code of the key an event is about: the generic Shift,
// Ctrl and Alt codes are told apart by scan code and extended-key flag.
int SideSpecificKey(const KeyEvent& event);

// The keys as the hook saw them when the application read the keystroke: the
// eight modifiers it reported, and the key pressed, written over a snapshot
// the program took later. An event without the hook's modifiers leaves the
// snapshot as it is.
void ApplyHookKeys(const KeyEvent& event, KeySnapshot& snapshot);

// The hook reports a keystroke each time an application reads it (a peek and
// the removal; under Wine many times). The copies come at once; a key whose
// release was never seen (typed into an elevated window, or eaten by another
// hook) may be pressed again later with the very same flags, and that press
// counts.
constexpr std::uint32_t kEchoWindowMs = 100;  // well under the shortest keyboard repeat delay, 250 ms

class KeyEventEchoes {
 public:
  // True when the event repeats the last one, key and flags alike, within
  // kEchoWindowMs; the event becomes the last one either way.
  bool IsEcho(const KeyEvent& event);

 private:
  std::optional<KeyEvent> last_;
};

}  // namespace vantor
