#include "engine/launcher.h"

#include <array>

#include "engine/trace.h"
#include "i18n/composed_messages.h"

namespace vantor {

namespace {

constexpr int kHide = 0, kShowNormal = 1, kShowMinimized = 2, kShowMaximized = 3;

constexpr std::array<std::uint32_t, 6> kPriorityClasses = {
    0x00000040,  // idle
    0x00004000,  // below normal
    0x00000020,  // normal
    0x00008000,  // above normal
    0x00000080,  // high
    0x00000100,  // realtime
};
constexpr std::uint32_t kNormalPriorityClass = 0x00000020;

}  // namespace

int ShowCommandFor(std::uint8_t window) {
  switch (window) {
    case 0: return kShowMinimized;
    case 1: return kShowNormal;
    case 2: return kShowMaximized;
    default: return kHide;
  }
}

std::uint32_t PriorityClassFor(std::uint8_t priority) {
  return priority < kPriorityClasses.size() ? kPriorityClasses[priority] : kNormalPriorityClass;
}

void ProgramLauncher::LaunchProgram(const std::string& name, const std::string& commandLine,
                                    const std::string& folder, std::uint8_t window, std::uint8_t priority) {
  const bool started = starter_.Start(commandLine, folder, ShowCommandFor(window),
                                      PriorityClassFor(priority) | kCreateDefaultErrorMode);
  TraceMark(TracePoint::ProcessCreated);
  if (started && notices_.SuccRun)
    boxes_.GuardedMessageBox(LaunchedNotice(texts_, name, commandLine), BoxKind::Notice);
  if (!started && notices_.FailRun)
    boxes_.GuardedMessageBox(LaunchFailedError(texts_, name, commandLine), BoxKind::Error);
  workingSet_.Trim();
}

}  // namespace vantor
