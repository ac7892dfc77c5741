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
constexpr std::uint32_t kPriorityClassMask = 0x0000C1E0;

std::string WithoutLeadingBlanks(const std::string& text, std::size_t from) {
  const std::size_t start = text.find_first_not_of(" \t", from);
  return start == std::string::npos ? std::string() : text.substr(start);
}

LaunchOutcomeText OutcomeText(StartRoute route) {
  switch (route) {
    case StartRoute::Elevated: return LaunchOutcomeText::Elevated;
    case StartRoute::OpenedByShell: return LaunchOutcomeText::OpenedByShell;
    default: return LaunchOutcomeText::Started;
  }
}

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

ProgramAndArguments SplitCommandLine(const std::string& commandLine,
                                     const std::function<bool(const std::string&)>& exists) {
  if (!commandLine.empty() && commandLine.front() == '"') {
    const std::size_t close = commandLine.find('"', 1);
    if (close == std::string::npos) return {commandLine.substr(1), {}};
    return {commandLine.substr(1, close - 1), WithoutLeadingBlanks(commandLine, close + 1)};
  }
  for (std::size_t blank = commandLine.find(' '); blank != std::string::npos;
       blank = commandLine.find(' ', blank + 1)) {
    const std::string program = commandLine.substr(0, blank);
    if (exists(program) || exists(program + ".exe")) return {program, WithoutLeadingBlanks(commandLine, blank)};
  }
  return {commandLine, {}};
}

StartOutcome StartProgram(ProcessStarter& starter, const std::string& commandLine, const std::string& folder,
                          int showCommand, std::uint32_t creationFlags) {
  const StartAttempt created = starter.Create(commandLine, folder, showCommand, creationFlags);
  if (created.started) return {StartRoute::Created, created.processId, 0};
  const bool elevate = created.error == kErrorElevationRequired;
  if (!elevate && created.error != kErrorBadExeFormat) return {StartRoute::Failed, 0, created.error};

  const ProgramAndArguments split =
      SplitCommandLine(commandLine, [&starter](const std::string& path) { return starter.FileExists(path); });
  const StartAttempt opened = starter.Open(split.program, split.arguments, folder, showCommand,
                                           creationFlags & kPriorityClassMask, elevate);
  if (!opened.started) return {StartRoute::Failed, 0, opened.error};
  return {elevate ? StartRoute::Elevated : StartRoute::OpenedByShell, opened.processId, 0};
}

StartOutcome StartProgram(ProcessStarter& starter, const StartRequest& request) {
  TraceMark(TracePoint::StartBegun);
  const StartOutcome outcome =
      StartProgram(starter, request.commandLine, request.folder, request.showCommand, request.creationFlags);
  TraceMark(TracePoint::ProcessCreated);
  return outcome;
}

void ProgramLauncher::LaunchProgram(const std::string& name, const std::string& commandLine,
                                    const std::string& folder, std::uint8_t window, std::uint8_t priority) {
  const StartRequest request{name, commandLine, folder, ShowCommandFor(window),
                             PriorityClassFor(priority) | kCreateDefaultErrorMode};
  if (queue_ && queue_->Submit(request)) {
    ++underWay_;
    return;
  }
  Finish(request, StartProgram(starter_, request));
}

void ProgramLauncher::WhenIdle(std::function<void()> then) {
  waiting_.push_back(std::move(then));
  // Starts already done count even before their message arrives, or if it
  // was lost (a full message queue): a lost one must not hold presses forever.
  TakeFinished();
}

void ProgramLauncher::TakeFinished() {
  if (queue_) {
    for (const StartDone& done : queue_->TakeDone()) {
      --underWay_;
      Finish(done.request, done.outcome);
    }
  }
  RunWaiting();
}

void ProgramLauncher::Finish(const StartRequest& request, const StartOutcome& outcome) {
  const bool started = outcome.route != StartRoute::Failed;
  if (started && handoff_) handoff_->Started(outcome.processId);
  if (started && notices_.SuccRun)
    boxes_.GuardedMessageBox(LaunchedNotice(texts_, request.name, request.commandLine, OutcomeText(outcome.route)),
                             BoxKind::Notice);
  if (!started && notices_.FailRun)
    boxes_.GuardedMessageBox(
        LaunchFailedError(texts_, request.name, request.commandLine, starter_.ErrorText(outcome.error)),
        BoxKind::Error);
  workingSet_.Trim();
}

// In order, and each only while nothing is under way: a waiting press that
// launches holds back the ones behind it until its own process is there.
void ProgramLauncher::RunWaiting() {
  while (underWay_ == 0 && !waiting_.empty()) {
    std::function<void()> next = std::move(waiting_.front());
    waiting_.pop_front();
    next();
  }
}

}  // namespace vantor
