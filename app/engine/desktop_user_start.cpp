#include "engine/desktop_user_start.h"

#include "engine/process_names.h"

namespace vantor {

namespace {

constexpr std::uint32_t kErrorNotFound = 1168;               // no desktop window or view registered yet
constexpr std::uint32_t kErrorServerUnavailable = 1722;      // the shell went away during the call
constexpr std::uint32_t kCallRejected = 0x80010001;          // the shell is busy
constexpr std::uint32_t kServerCallRetryLater = 0x8001010A;  // the shell is busy: try again
constexpr std::uint32_t kDisconnected = 0x80010108;          // the shell went away during the call

std::uint32_t LookForShellChild(ProcessStarter& starter, const std::vector<ProcessInfo>& before,
                                std::uint32_t shellProcess, const std::string& image) {
  for (int look = 0; look < kShellChildLooks; ++look) {
    if (look > 0) starter.Pause(kShellChildLookMs);
    if (const std::uint32_t found = NewShellChild(before, starter.Processes(), shellProcess, image)) return found;
  }
  return 0;
}

}  // namespace

bool DesktopShellNotThereYet(std::uint32_t error) {
  return error == kErrorNotFound || error == kErrorServerUnavailable || error == kCallRejected ||
         error == kServerCallRetryLater || error == kDisconnected;
}

bool StartsItsOwnImage(const std::string& file) {
  constexpr char kExe[] = ".exe";
  if (file.size() < 4) return false;
  for (std::size_t i = 0; i < 4; ++i)
    if ((file[file.size() - 4 + i] | 0x20) != kExe[i]) return false;  // | 0x20: an ASCII letter in lower case
  return true;
}

std::uint32_t NewShellChild(const std::vector<ProcessInfo>& before, const std::vector<ProcessInfo>& after,
                            std::uint32_t shellProcess, const std::string& image) {
  for (const ProcessInfo& process : after) {
    bool old = process.parentId != shellProcess;
    for (const ProcessInfo& seen : before) old = old || seen.id == process.id;
    if (!old && ProcessBelongsTo(process.exeName, image)) return process.id;
  }
  return 0;
}

StartOutcome DesktopUserStep(ProcessStarter& starter, const ProgramAndArguments& split, const StartRequest& request) {
  const bool lookForIt = StartsItsOwnImage(split.program);
  const std::vector<ProcessInfo> before = lookForIt ? starter.Processes() : std::vector<ProcessInfo>();
  StartAttempt opened;
  for (int attempt = 1;; ++attempt) {
    opened = starter.OpenAsDesktopUser(split.program, split.arguments, request.folder, request.showCommand);
    if (opened.started || attempt == kDesktopShellTries || !DesktopShellNotThereYet(opened.error)) break;
    starter.Pause(kDesktopShellRetryMs);
  }
  if (!opened.started)
    return {CancelledAtPrompt(opened.error) ? StartRoute::Cancelled : StartRoute::Failed, 0, opened.error};

  StartOutcome outcome{StartRoute::AsDesktopUser, 0, 0};
  if (!lookForIt || opened.shellProcess == 0) return outcome;
  outcome.processId = LookForShellChild(starter, before, opened.shellProcess, FileNamePart(split.program));
  const std::uint32_t priorityClass = request.creationFlags & kPriorityClassMask;
  if (outcome.processId && priorityClass != kNormalPriorityClass)
    outcome.priorityError = starter.SetPriority(outcome.processId, priorityClass);
  return outcome;
}

}  // namespace vantor
