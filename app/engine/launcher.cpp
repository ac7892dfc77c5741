#include "engine/launcher.h"

#include <array>

#include "engine/desktop_user_start.h"
#include "engine/trace.h"
#include "i18n/composed_messages.h"

namespace vantor {

namespace {

constexpr std::uint32_t kCancelledResult = 0x800704C7;  // kErrorCancelled as the shell's HRESULT

constexpr int kHide = 0, kShowNormal = 1, kShowMinimized = 2, kShowMaximized = 3;

constexpr std::array<std::uint32_t, 6> kPriorityClasses = {
    0x00000040,  // idle
    0x00004000,  // below normal
    0x00000020,  // normal
    0x00008000,  // above normal
    0x00000080,  // high
    0x00000100,  // realtime
};

std::string WithoutLeadingBlanks(const std::string& text, std::size_t from) {
  const std::size_t start = text.find_first_not_of(" \t", from);
  return start == std::string::npos ? std::string() : text.substr(start);
}

LaunchOutcomeText OutcomeText(StartRoute route) {
  switch (route) {
    case StartRoute::Elevated: return LaunchOutcomeText::Elevated;
    case StartRoute::OpenedByShell: return LaunchOutcomeText::OpenedByShell;
    case StartRoute::AsDesktopUser: return LaunchOutcomeText::AsDesktopUser;
    default: return LaunchOutcomeText::Started;
  }
}

// The elevation prompt comes up: asked for, or the program's manifest asks.
bool Prompts(const StartRequest& request, const StartOutcome& created) {
  return request.way == StartWay::Elevate ||
         (request.way == StartWay::Create && created.error == kErrorElevationRequired);
}

}  // namespace

bool CancelledAtPrompt(std::uint32_t error) { return error == kErrorCancelled || error == kCancelledResult; }

StartWay ChooseStartWay(RunAsChoice runAs, bool runsElevated) {
  switch (runAs) {
    case RunAsChoice::Administrator: return StartWay::Elevate;
    case RunAsChoice::DesktopUser: return runsElevated ? StartWay::DesktopUser : StartWay::Create;
    default: return StartWay::Create;
  }
}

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

StartOutcome CreateStep(ProcessStarter& starter, const StartRequest& request, ForegroundRights* rights) {
  TraceMark(TracePoint::StartBegun);
  const StartAttempt created = starter.Create(request.commandLine, request.folder, request.showCommand,
                                              request.creationFlags | kCreateSuspended);
  TraceMark(TracePoint::ProcessCreated);
  if (created.started) {
    // The right belongs to the process: given before it runs, it is there
    // for the program's first window, whenever that comes.
    if (rights) rights->AllowForeground(created.processId);
    starter.Resume(created);
    return {StartRoute::Created, created.processId, 0};
  }
  if (created.error == kErrorElevationRequired || created.error == kErrorBadExeFormat)
    return {StartRoute::NeedsShell, 0, created.error};
  return {StartRoute::Failed, 0, created.error};
}

StartOutcome ShellStep(ProcessStarter& starter, const StartRequest& request, const StartOutcome& created) {
  const ProgramAndArguments split = SplitCommandLine(
      request.commandLine, [&starter](const std::string& path) { return starter.FileExists(path); });
  if (request.way == StartWay::DesktopUser) return DesktopUserStep(starter, split, request);
  const bool elevate = Prompts(request, created);
  const StartAttempt opened = starter.Open(split.program, split.arguments, request.folder, request.showCommand,
                                           request.creationFlags & kPriorityClassMask, elevate,
                                           request.promptOwner);
  if (!opened.started)
    return {elevate && CancelledAtPrompt(opened.error) ? StartRoute::Cancelled : StartRoute::Failed, 0, opened.error};
  return {elevate ? StartRoute::Elevated : StartRoute::OpenedByShell, opened.processId, 0, opened.priorityError};
}

StartOutcome StartProgram(ProcessStarter& starter, const StartRequest& request, ForegroundRights* rights) {
  if (request.way != StartWay::Create) return ShellStep(starter, request, {});
  const StartOutcome created = CreateStep(starter, request, rights);
  return created.route == StartRoute::NeedsShell ? ShellStep(starter, request, created) : created;
}

void ProgramLauncher::LaunchProgram(const std::string& name, const std::string& commandLine, const std::string& folder,
                                    std::uint8_t window, std::uint8_t priority, RunAsChoice runAs) {
  StartRequest request{name, commandLine, folder, ShowCommandFor(window),
                       PriorityClassFor(priority) | kCreateDefaultErrorMode};
  // Asked only for "user": the check opens this program's token.
  request.way = ChooseStartWay(runAs, runAs == RunAsChoice::DesktopUser && starter_.RunsElevated());
  // A start that begins at the shell goes straight to its side of the queue;
  // the desktop's shell waits for no person, so its start is under way until
  // it reports, and a press that checks what runs waits for its process.
  if (request.way != StartWay::Create && queue_ && HandToShell(request, {StartRoute::NeedsShell, 0, 0})) {
    if (request.way == StartWay::DesktopUser) ++underWay_;
    return;
  }
  if (request.way == StartWay::Create && queue_ && queue_->Submit(request)) {
    ++underWay_;
    return;
  }
  Finish(request, StartProgram(starter_, request, handoff_ ? &handoff_->Rights() : nullptr));
}

void ProgramLauncher::WhenIdle(std::function<void()> then) {
  waiting_.push_back(std::move(then));
  // Starts already done count even before their message arrives, or if it
  // was lost (a full message queue): a lost one must not hold presses forever.
  TakeFinished();
}

void ProgramLauncher::EndRefused(const std::string& name, const std::string& commandLine, std::uint32_t error) {
  if (notices_.FailRun)
    boxes_.GuardedMessageBox(EndRefusedError(texts_, name, commandLine, starter_.ErrorText(error)), BoxKind::Error);
  workingSet_.Trim();
}

void ProgramLauncher::TakeFinished() {
  if (queue_) {
    for (StartDone& done : queue_->TakeDone()) {
      // The creation has returned; what the shell does next may wait for a person.
      if (!done.fromShell || done.request.way == StartWay::DesktopUser) --underWay_;
      if (done.outcome.route == StartRoute::NeedsShell) {
        HandToShell(std::move(done.request), done.outcome);
        continue;
      }
      if (done.fromShell && done.request.promptOwner && --promptsOpen_ == 0 && promptOwner_) promptOwner_->LetGo();
      Finish(done.request, done.outcome);
    }
  }
  RunWaiting();
}

// Straight from the key press's message, while this program still holds its
// foreground right: the prompt's owner comes to the front before the prompt.
bool ProgramLauncher::HandToShell(StartRequest request, const StartOutcome& created) {
  request.promptOwner = Prompts(request, created) && promptOwner_ ? promptOwner_->BringForward() : 0;
  const bool owned = request.promptOwner != 0;
  if (queue_->SubmitToShell(std::move(request), created)) {
    if (owned) ++promptsOpen_;
    return true;
  }
  // The queue is stopping at exit: the start is dropped, as one not yet begun.
  if (owned && promptsOpen_ == 0) promptOwner_->LetGo();
  return false;
}

void ProgramLauncher::Finish(const StartRequest& request, const StartOutcome& outcome) {
  // A no at the prompt is the person's own choice: nothing to tell them.
  if (outcome.route == StartRoute::Cancelled) {
    if (handoff_) handoff_->Started(0);  // no process waits for the foreground right
    workingSet_.Trim();
    return;
  }
  const bool started = outcome.route != StartRoute::Failed;
  if (started && handoff_) handoff_->Started(outcome.processId);
  const bool priorityRefused = started && outcome.priorityError != 0;
  // The process the desktop's shell started was not found: nothing to set the class on.
  const bool priorityNotSet = outcome.route == StartRoute::AsDesktopUser && outcome.processId == 0 &&
                              (request.creationFlags & kPriorityClassMask) != kNormalPriorityClass;
  if (priorityNotSet && (notices_.FailRun || notices_.SuccRun))
    boxes_.GuardedMessageBox(PriorityNotSetError(texts_, request.name, request.commandLine), BoxKind::Error);
  else if (priorityRefused && (notices_.FailRun || notices_.SuccRun))
    boxes_.GuardedMessageBox(PriorityRefusedError(texts_, request.name, request.commandLine, OutcomeText(outcome.route),
                                                  starter_.ErrorText(outcome.priorityError)),
                             BoxKind::Error);
  else if (started && notices_.SuccRun)
    boxes_.GuardedMessageBox(LaunchedNotice(texts_, request.name, request.commandLine, OutcomeText(outcome.route)),
                             BoxKind::Notice);
  if (!started && notices_.FailRun) {
    std::string reason = starter_.ErrorText(outcome.error);
    if (request.way == StartWay::DesktopUser)
      reason = texts_.added[AddedText::DesktopShellFailed] + (reason.empty() ? "" : " " + reason);
    boxes_.GuardedMessageBox(LaunchFailedError(texts_, request.name, request.commandLine, reason), BoxKind::Error);
  }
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
