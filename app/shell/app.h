// The program as one object: the hook channel, the hook library, the main
// window and the tray and commands made over the window's services. Start-up,
// the message loop and the order in which the parts go.
#pragma once

namespace vantor {

// Runs the program; the exit code of its message loop.
int RunApp();

}  // namespace vantor
