// The few texts built into the program, and the styles of its message boxes.
#pragma once

#include "i18n/message_boxes.h"

namespace vantor {

// Window title prefix, tray tip's first line.
constexpr const char* kProgramTitle = "Vantor 1.0.1.3";
// Title of every message box.
constexpr const char* kBoxTitle = "Vantor";

// Win32 message box style of a kind: question 0x24 (Yes/No, question mark),
// notice 0x40 (OK, information), error 0x10 (OK, stop).
constexpr unsigned BoxStyle(BoxKind kind) {
  switch (kind) {
    case BoxKind::Question: return 0x24;
    case BoxKind::Notice: return 0x40;
    case BoxKind::Error: return 0x10;
  }
  return 0x10;
}

// A box of a program that could not take the foreground (the key press that
// asked came from a program the hook library is not mapped into: a 32-bit or
// packaged application) opens behind the active window, and while it waits
// every other question is declined. Such a box is made top-most and asks to
// be the foreground window itself (MB_TOPMOST 0x40000, MB_SETFOREGROUND 0x10000).
constexpr unsigned kBoxInFront = 0x40000 | 0x10000;
constexpr unsigned BoxStyle(BoxKind kind, bool programInFront) {
  return BoxStyle(kind) | (programInFront ? 0u : kBoxInFront);
}

// The fatal texts in UTF-8. They are Russian and are shown through the wide
// message box so that they read right whatever the ANSI code page.
const char* FatalTextUtf8(FatalText text);

}  // namespace vantor
