// The main window's keyboard shortcuts. The modifier state is compared as a
// whole: one extra key or mouse button held, or Caps Lock on, and nothing acts.
#pragma once

#include "ui/shift_state.h"

namespace vantor {

enum class WindowShortcut { None, Exit, Help, About, Statistics, StartStop, Add, Save, Delete };

// `key` is a virtual-key code (Esc 0x1B, Enter 0x0D, F1 0x70, letters their capitals).
WindowShortcut ShortcutFor(const ShiftState& modifiers, int key);

// The tray command each shortcut runs, or -1 for the editor's flows and None.
int TrayCommandOf(WindowShortcut shortcut);

}  // namespace vantor
