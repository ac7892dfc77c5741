// A start by the desktop's shell, seen from this side: the shell may not be
// there yet (at log-on, while it restarts, while it is busy), and it does not
// say which process it made. That process is found by a look before and after:
// new, made by the shell's process, and of the entry's file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/launcher.h"
#include "engine/process_list.h"

namespace vantor {

// The shell is asked this many times, this far apart, while it is not there yet.
constexpr int kDesktopShellTries = 5;
constexpr std::uint32_t kDesktopShellRetryMs = 100;
// The started process is looked for this many times, this far apart.
constexpr int kShellChildLooks = 20;
constexpr std::uint32_t kShellChildLookMs = 50;

// The shell's answer means it is not there yet, or busy: asking again may work.
bool DesktopShellNotThereYet(std::uint32_t error);

// Only a program's file (".exe", in any case) becomes a process of its own
// image: a document or a shortcut is opened by another program.
bool StartsItsOwnImage(const std::string& file);

// A process of `after` that `before` lacks, made by `shellProcess`, whose image
// is `image`; 0 when there is none.
std::uint32_t NewShellChild(const std::vector<ProcessInfo>& before, const std::vector<ProcessInfo>& after,
                            std::uint32_t shellProcess, const std::string& image);

// Asks the shell (again while it is not there yet), then looks for the process
// it made and sets its priority class when that is not normal. Waits for no
// person, except at an elevation prompt the program itself asks for.
StartOutcome DesktopUserStep(ProcessStarter& starter, const ProgramAndArguments& split, const StartRequest& request);

}  // namespace vantor
