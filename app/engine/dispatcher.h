// The key-event dispatcher: for each keystroke the hook reports, decides whether
// an entry fires and carries out its action. Platform-free; what it needs from
// the platform comes through the interfaces below.
#pragma once

#include <cstdint>
#include <string>

#include "catalogue/prog.h"
#include "engine/command_line.h"
#include "engine/front_window.h"
#include "engine/key_matching.h"
#include "engine/launcher.h"
#include "engine/process_control.h"
#include "i18n/language_texts.h"
#include "i18n/message_boxes.h"

namespace vantor {

// Plays a wave file without waiting for it.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  virtual void PlayAsync(const std::string& fileName) = 0;
};

struct DispatchServices {
  KeyStateReader& keys;
  ProcessControl& processes;
  Launcher& launcher;
  MessageBoxes& boxes;
  SoundPlayer& sound;
  WorkingSet& workingSet;
  const LanguageTexts& texts;
  // The flags of the last key-event message. The hook reports a keystroke
  // each time an application reads it (a peek and the removal; under Wine
  // many times), so the same flags twice in a row are one press, read again.
  // A new press of the same key always follows its release, whose flags differ.
  std::intptr_t lastKeyEvent = 0;
  // Where entries' paths are resolved: the environment and the program folder.
  LaunchPlace place{};
  // The desktop's windows, for an entry with NotCopy and Front whose program
  // runs. Without it such an entry does nothing then, as with NotCopy alone.
  DesktopWindows* desktop = nullptr;
};

// What the main window knows at the moment of the event.
struct DispatchView {
  bool notProcKeys = false;    // the NotProcKeys option
  bool windowVisible = false;  // the main window is shown
};

// Bit 30 of a keystroke's flags: the key was already down (a repeat or a release).
constexpr std::uint32_t kPreviousKeyState = 1u << 30;

// Handles one key-event message; wParam (the key code) is not needed.
void HandleKeyEvent(const TProgArray& entries, std::intptr_t lParam, const DispatchView& view,
                    DispatchServices& services);

}  // namespace vantor
