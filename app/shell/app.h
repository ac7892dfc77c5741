// The program as one object: the hook channel, the hook library, the main
// window and the tray and commands made over the window's services. Start-up,
// the message loop and the order in which the parts go.
#pragma once

#include "shell/command_switches.h"

namespace vantor {

// Runs the program; the exit code of its message loop. `start` comes from a
// switch given while no copy ran: processing or the window in its state.
int RunApp(const StartState& start = {});

}  // namespace vantor
