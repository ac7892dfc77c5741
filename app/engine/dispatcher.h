// The key-event dispatcher: for each keystroke the hook reports, decides whether
// an entry fires and carries out its action. Platform-free; what it needs from
// the platform comes through the interfaces below.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "catalogue/prog.h"
#include "engine/command_line.h"
#include "engine/foreground_handoff.h"
#include "engine/front_program.h"
#include "engine/front_window.h"
#include "engine/full_screen.h"
#include "engine/key_event.h"
#include "engine/key_matching.h"
#include "engine/launcher.h"
#include "engine/pause_state.h"
#include "base/process_control.h"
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
  DispatchServices(KeyStateReader& keys, ProcessControl& processes, Launcher& launcher, MessageBoxes& boxes,
                   SoundPlayer& sound, WorkingSet& workingSet, const LanguageTexts& texts,
                   ForegroundHandoff* handoff = nullptr)
      : keys(keys),
        processes(processes),
        launcher(launcher),
        boxes(boxes),
        sound(sound),
        workingSet(workingSet),
        texts(texts),
        handoff(handoff) {}

  KeyStateReader& keys;
  ProcessControl& processes;
  Launcher& launcher;
  MessageBoxes& boxes;
  SoundPlayer& sound;
  WorkingSet& workingSet;
  const LanguageTexts& texts;
  // Renews a started program's right to take the foreground on later key events.
  ForegroundHandoff* handoff;
  // Keystrokes already reported, so that a press read twice fires once.
  KeyEventEchoes echoes;
  // Where entries' paths are resolved: the environment and the program folder.
  LaunchPlace place{};
  // The desktop's windows, for an entry with NotCopy and Front whose program
  // runs. Without it such an entry does nothing then, as with NotCopy alone.
  DesktopWindows* desktop = nullptr;
  // The order in which further presses visit that program's windows.
  FrontRound frontRound;
  // The pause the pause combination switches; without it there is none.
  PauseState* pause = nullptr;
  // Asked, when an entry's combination is held, whether a full-screen program
  // is in front (DispatchView::pauseFullScreen).
  NotificationStateQuery* notificationState = nullptr;
  // The program in front, for entries limited to some programs and for the
  // programs that pause every combination. Without it no program counts as
  // in front.
  FrontProgram* frontProgram = nullptr;
};

// What the main window knows at the moment of the event.
struct DispatchView {
  bool notProcKeys = false;    // the NotProcKeys option
  bool windowVisible = false;  // the main window is shown
  // The pause combination (an entry's key fields), or null for none.
  const TProg* pauseCombination = nullptr;
  bool pauseFullScreen = false;  // no entry acts while a full-screen program is in front
  // While one of these programs is in front no combination acts
  // (PauseWhenFront: file names separated by ';').
  std::string_view pauseWhenFront{};
};

// Handles one key-event message.
void HandleKeyEvent(const TProgArray& entries, const KeyEvent& event, const DispatchView& view,
                    DispatchServices& services);

// What follows once entry `index` has fired: the running check, the
// questions, the start. Also the road of an entry started by its position.
void RunEntry(const TProgArray& entries, int index, DispatchServices& services);

}  // namespace vantor
