// Starting an entry's program with its window state and priority class, and
// telling the user about it when the settings ask for that.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "base/working_set.h"
#include "catalogue/prog.h"
#include "engine/foreground_handoff.h"
#include "engine/process_list.h"
#include "i18n/language_texts.h"
#include "i18n/message_boxes.h"

namespace vantor {

constexpr std::uint32_t kCreateDefaultErrorMode = 0x04000000;

// Show command for an entry's Window value: 0 minimised, 1 normal, 2 maximised, else hidden.
int ShowCommandFor(std::uint8_t window);
// Priority-class creation flag for an entry's Priority value 0..5 (idle..realtime);
// a value outside the range, which only a damaged record can hold, gives normal.
std::uint32_t PriorityClassFor(std::uint8_t priority);
constexpr std::uint32_t kNormalPriorityClass = 0x00000020;
constexpr std::uint32_t kPriorityClassMask = 0x0000C1E0;

// Platform error codes the launcher answers.
constexpr std::uint32_t kErrorBadExeFormat = 193;         // not a program: a document or a shortcut
constexpr std::uint32_t kErrorElevationRequired = 740;    // the program's manifest asks for administrator rights
constexpr std::uint32_t kErrorCancelled = 1223;           // the person said no at the elevation prompt
// The person said no at the prompt, as a code or as the shell's HRESULT of it.
bool CancelledAtPrompt(std::uint32_t error);

// One try of the platform: the new process's id (0 when the platform
// started nothing new, or did not say), or the error.
struct StartAttempt {
  bool started = false;
  std::uint32_t processId = 0;
  std::uint32_t error = 0;
  // Create: the suspended first thread, held until Resume.
  std::uintptr_t suspendedThread = 0;
  // Open: the priority class could not be set, for this reason.
  std::uint32_t priorityError = 0;
  // OpenAsDesktopUser: the desktop shell's process, which makes the new one.
  std::uint32_t shellProcess = 0;
};

constexpr std::uint32_t kCreateSuspended = 0x00000004;

// The platform's ways of starting a program. An empty folder means the caller's own.
class ProcessStarter {
 public:
  virtual ~ProcessStarter() = default;
  // Creates the process from the command line as it stands, with the
  // creation flags as given (kCreateSuspended among them: Resume lets it run).
  virtual StartAttempt Create(const std::string& commandLine, const std::string& folder, int showCommand,
                              std::uint32_t creationFlags) = 0;
  // Lets a process that Create made suspended run, and lets go of its handles.
  virtual void Resume(const StartAttempt& created) = 0;
  // Hands a file to the shell: a program started with the elevation prompt
  // (`elevate`, shown over the window `owner` when not 0), or a document
  // opened with its associated program. Returns only once the shell has
  // answered, which with the prompt is when the person has.
  virtual StartAttempt Open(const std::string& file, const std::string& parameters, const std::string& folder,
                            int showCommand, std::uint32_t priorityClass, bool elevate, std::uintptr_t owner) = 0;
  // Asks the desktop's shell to start a file, so that it runs as the
  // desktop's user whoever this program runs as. The shell says neither
  // which process it made nor whether it could start it: no id, only the
  // shell's own process.
  virtual StartAttempt OpenAsDesktopUser(const std::string& file, const std::string& parameters,
                                         const std::string& folder, int showCommand) = 0;
  // The processes running now, each with its parent.
  virtual std::vector<ProcessInfo> Processes() = 0;
  // 0 when the running process now has the class, else the platform's reason.
  virtual std::uint32_t SetPriority(std::uint32_t processId, std::uint32_t priorityClass) = 0;
  // Waits on the calling thread.
  virtual void Pause(std::uint32_t ms) = 0;
  // This program runs elevated while the desktop's user does not: the full
  // half of a split administrator token.
  virtual bool RunsElevated() = 0;
  virtual bool FileExists(const std::string& path) = 0;
  // The system's description of an error code, in the system's language.
  virtual std::string ErrorText(std::uint32_t error) = 0;
};

// A command line cut into the program and its arguments the way the
// platform reads it: a quoted program ends at its closing quote; an unquoted
// one at the first blank after which the text so far names an existing file
// (as it stands or with ".exe"), else the whole line is the program.
struct ProgramAndArguments {
  std::string program;
  std::string arguments;
};
ProgramAndArguments SplitCommandLine(const std::string& commandLine,
                                     const std::function<bool(const std::string&)>& exists);

enum class StartRoute {
  Created,        // started as asked
  Elevated,       // started through the elevation prompt
  OpenedByShell,  // not a program: opened with its associated program
  AsDesktopUser,  // handed to the desktop's shell
  NeedsShell,     // not created: the shell must take it (the error says why)
  Cancelled,      // the person said no at the elevation prompt: nothing started
  Failed,
};

// How a start begins: created here (the shell steps in when the program asks
// for elevation, or is a document), or at once by the shell, through the
// elevation prompt or as the desktop's user.
enum class StartWay : std::uint8_t { Create, Elevate, DesktopUser };
// An entry's RunAs as a way: the desktop's user needs the desktop's shell only
// while this program runs elevated; otherwise a start here is already that user's.
StartWay ChooseStartWay(RunAsChoice runAs, bool runsElevated);

struct StartOutcome {
  StartRoute route = StartRoute::Failed;
  std::uint32_t processId = 0;
  std::uint32_t error = 0;          // of the last try, when it failed; why the shell is needed
  std::uint32_t priorityError = 0;  // started, but the priority class was refused
};

// One start, with what the launcher tells the user about it afterwards.
struct StartRequest {
  std::string name;
  std::string commandLine;
  std::string folder;
  int showCommand = 1;
  std::uint32_t creationFlags = 0;
  std::uintptr_t promptOwner = 0;  // the window the elevation prompt comes up over
  StartWay way = StartWay::Create;
};

struct StartDone {
  StartRequest request;
  StartOutcome outcome;
  bool fromShell = false;  // the shell's answer to a start whose creation came back before
};

// The creation, which never waits for a person: the process is created
// suspended, allowed the foreground (by `rights`, when given) before its first
// instruction, then let run; a program that needs administrator rights, or a
// file that is not a program, comes back as NeedsShell. Marks the trace.
StartOutcome CreateStep(ProcessStarter& starter, const StartRequest& request, ForegroundRights* rights);
// The shell's part of a start CreateStep handed on, or of one that begins
// there (request.way): the elevation prompt (which waits for the person), the
// associated program, or the desktop's shell.
StartOutcome ShellStep(ProcessStarter& starter, const StartRequest& request, const StartOutcome& created);
// The steps a request's way takes, in place.
StartOutcome StartProgram(ProcessStarter& starter, const StartRequest& request, ForegroundRights* rights = nullptr);

// Where starts go to be carried out away from the caller's thread.
class StartQueue {
 public:
  // Queues a creation. False when it cannot be queued: the caller starts it in place.
  virtual bool Submit(StartRequest request) = 0;
  // Queues the shell's part of a start whose creation came back NeedsShell
  // (`created`); it may wait for a person, and never holds up creations.
  // False when the queue is stopping.
  virtual bool SubmitToShell(StartRequest request, StartOutcome created) = 0;
  // The steps carried out since the last call, each queue's in the order submitted.
  virtual std::vector<StartDone> TakeDone() = 0;

 protected:
  ~StartQueue() = default;
};

// A window of ours for the elevation prompt to come up over: the prompt shows
// in front only when its owner is the foreground window, else only as a
// flashing taskbar button.
class PromptOwner {
 public:
  virtual ~PromptOwner() = default;
  // Brings the owner to the front, which this program may do while it holds
  // the foreground right of the key press; its handle, or 0 when there is none.
  virtual std::uintptr_t BringForward() = 0;
  // No prompt waits any more: the owner goes, and the window before it comes back.
  virtual void LetGo() = 0;
};

class Launcher {
 public:
  virtual ~Launcher() = default;
  virtual void LaunchProgram(const std::string& name, const std::string& commandLine, const std::string& folder,
                             std::uint8_t window, std::uint8_t priority, RunAsChoice runAs = RunAsChoice::AsAsked) = 0;
  // Runs `then` once no launch is under way: at once when none is, else after
  // the last creation has returned, so that its process is there to be seen.
  // A start waiting at the elevation prompt is not under way: it waits for a
  // person, and a press never does.
  virtual void WhenIdle(std::function<void()> then) { then(); }
  // A running copy of the entry's program could not be ended (`error`: the
  // platform's reason); the failure box says so.
  virtual void EndRefused(const std::string& /*name*/, const std::string& /*commandLine*/,
                          std::uint32_t /*error*/) {}
};

// The SuccRun and FailRun switches of the settings; off, as a settings file
// without them leaves them.
struct LaunchNotices {
  bool SuccRun = false;
  bool FailRun = false;
};

class ProgramLauncher : public Launcher {
 public:
  // Texts and switches are read at each launch, so they follow the settings.
  // The handoff, when given, passes the new process the right to take the
  // foreground. With a queue, processes are created there and the launch ends
  // in TakeFinished; without one, or when it refuses, in place. The prompt
  // owner, when given, is brought forward for a start that needs elevation.
  ProgramLauncher(ProcessStarter& starter, MessageBoxes& boxes, const LanguageTexts& texts,
                  const LaunchNotices& notices, WorkingSet& workingSet, ForegroundHandoff* handoff = nullptr,
                  StartQueue* queue = nullptr, PromptOwner* promptOwner = nullptr)
      : starter_(starter),
        boxes_(boxes),
        texts_(texts),
        notices_(notices),
        workingSet_(workingSet),
        handoff_(handoff),
        queue_(queue),
        promptOwner_(promptOwner) {}

  void LaunchProgram(const std::string& name, const std::string& commandLine, const std::string& folder,
                     std::uint8_t window, std::uint8_t priority, RunAsChoice runAs = RunAsChoice::AsAsked) override;
  void WhenIdle(std::function<void()> then) override;
  void EndRefused(const std::string& name, const std::string& commandLine, std::uint32_t error) override;
  // Ends the launches the queue has carried out: the foreground right, the
  // notices, then what waited for them; a start the shell must take goes on
  // to the queue's shell side.
  void TakeFinished();

 private:
  bool HandToShell(StartRequest request, const StartOutcome& created);
  void Finish(const StartRequest& request, const StartOutcome& outcome);
  void RunWaiting();

  ProcessStarter& starter_;
  MessageBoxes& boxes_;
  const LanguageTexts& texts_;
  const LaunchNotices& notices_;
  WorkingSet& workingSet_;
  ForegroundHandoff* handoff_;
  StartQueue* queue_;
  PromptOwner* promptOwner_;
  int underWay_ = 0;       // creations, and starts by the desktop's shell, not yet returned
  int promptsOpen_ = 0;    // elevated starts the shell has not answered
  std::deque<std::function<void()>> waiting_;
};

}  // namespace vantor
