#include "ui/window_shortcuts.h"

#include "i18n/tray_menu.h"

namespace vantor {

namespace {

constexpr int kEnter = 0x0D, kEsc = 0x1B, kF1 = 0x70, kF2 = 0x71;

enum class Set { None, ShiftOnly, CtrlOnly, Other };

Set Classify(const ShiftState& m) {
  if (m.alt || m.leftButton || m.rightButton || m.middleButton || m.capsLock) return Set::Other;
  if (m.shift && m.ctrl) return Set::Other;
  if (m.shift) return Set::ShiftOnly;
  if (m.ctrl) return Set::CtrlOnly;
  return Set::None;
}

}  // namespace

WindowShortcut ShortcutFor(const ShiftState& modifiers, int key) {
  switch (Classify(modifiers)) {
    case Set::None:
      if (key == kEsc) return WindowShortcut::Exit;
      if (key == kF1) return WindowShortcut::Help;
      if (key == kF2) return WindowShortcut::About;
      break;
    case Set::ShiftOnly:
      if (key == kEnter) return WindowShortcut::Statistics;
      break;
    case Set::CtrlOnly:
      if (key == kEnter) return WindowShortcut::StartStop;
      if (key == 'P') return WindowShortcut::Add;
      if (key == 'S') return WindowShortcut::Save;
      if (key == 'D') return WindowShortcut::Delete;
      break;
    case Set::Other: break;
  }
  return WindowShortcut::None;
}

int TrayCommandOf(WindowShortcut shortcut) {
  switch (shortcut) {
    case WindowShortcut::Exit: return kTrayExit;
    case WindowShortcut::Help: return kTrayHelp;
    case WindowShortcut::About: return kTrayAbout;
    case WindowShortcut::Statistics: return kTrayStatistics;
    case WindowShortcut::StartStop: return kTrayStartStop;
    default: return -1;
  }
}

}  // namespace vantor
