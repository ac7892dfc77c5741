// Starting an entry's program with its window state and priority class, and
// telling the user about it when the settings ask for that.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "base/working_set.h"
#include "engine/foreground_handoff.h"
#include "i18n/language_texts.h"
#include "i18n/message_boxes.h"

namespace vantor {

constexpr std::uint32_t kCreateDefaultErrorMode = 0x04000000;

// Show command for an entry's Window value: 0 minimised, 1 normal, 2 maximised, else hidden.
int ShowCommandFor(std::uint8_t window);
// Priority-class creation flag for an entry's Priority value 0..5 (idle..realtime);
// a value outside the range, which only a damaged record can hold, gives normal.
std::uint32_t PriorityClassFor(std::uint8_t priority);

// Platform error codes the launcher answers.
constexpr std::uint32_t kErrorBadExeFormat = 193;         // not a program: a document or a shortcut
constexpr std::uint32_t kErrorElevationRequired = 740;    // the program's manifest asks for administrator rights

// One try of the platform: the new process's id (0 when the platform
// started nothing new, or did not say), or the error.
struct StartAttempt {
  bool started = false;
  std::uint32_t processId = 0;
  std::uint32_t error = 0;
};

// The platform's ways of starting a program. An empty folder means the caller's own.
class ProcessStarter {
 public:
  virtual ~ProcessStarter() = default;
  // Creates the process from the command line as it stands.
  virtual StartAttempt Create(const std::string& commandLine, const std::string& folder, int showCommand,
                              std::uint32_t creationFlags) = 0;
  // Hands a file to the shell: a program started with the elevation prompt
  // (`elevate`), or a document opened with its associated program.
  virtual StartAttempt Open(const std::string& file, const std::string& parameters, const std::string& folder,
                            int showCommand, std::uint32_t priorityClass, bool elevate) = 0;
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
  Failed,
};

struct StartOutcome {
  StartRoute route = StartRoute::Failed;
  std::uint32_t processId = 0;
  std::uint32_t error = 0;  // of the last try, when it failed
};

// Creates the process; a program that needs administrator rights is started
// again through the elevation prompt, and a file that is not a program is
// opened through the shell.
StartOutcome StartProgram(ProcessStarter& starter, const std::string& commandLine, const std::string& folder,
                          int showCommand, std::uint32_t creationFlags);

// One start, with what the launcher tells the user about it afterwards.
struct StartRequest {
  std::string name;
  std::string commandLine;
  std::string folder;
  int showCommand = 1;
  std::uint32_t creationFlags = 0;
};

struct StartDone {
  StartRequest request;
  StartOutcome outcome;
};

// StartProgram for a request, marking the trace when the platform has returned.
StartOutcome StartProgram(ProcessStarter& starter, const StartRequest& request);

// Where starts go to be carried out away from the caller's thread.
class StartQueue {
 public:
  // False when the start cannot be queued: the caller starts it in place.
  virtual bool Submit(StartRequest request) = 0;
  // The starts carried out since the last call, in the order submitted.
  virtual std::vector<StartDone> TakeDone() = 0;

 protected:
  ~StartQueue() = default;
};

class Launcher {
 public:
  virtual ~Launcher() = default;
  virtual void LaunchProgram(const std::string& name, const std::string& commandLine,
                             const std::string& folder, std::uint8_t window, std::uint8_t priority) = 0;
  // Runs `then` once no launch is under way: at once when none is, else after
  // the last one has returned, so that its process is there to be seen.
  virtual void WhenIdle(std::function<void()> then) { then(); }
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
  // in TakeFinished; without one, or when it refuses, in place.
  ProgramLauncher(ProcessStarter& starter, MessageBoxes& boxes, const LanguageTexts& texts,
                  const LaunchNotices& notices, WorkingSet& workingSet, ForegroundHandoff* handoff = nullptr,
                  StartQueue* queue = nullptr)
      : starter_(starter),
        boxes_(boxes),
        texts_(texts),
        notices_(notices),
        workingSet_(workingSet),
        handoff_(handoff),
        queue_(queue) {}

  void LaunchProgram(const std::string& name, const std::string& commandLine, const std::string& folder,
                     std::uint8_t window, std::uint8_t priority) override;
  void WhenIdle(std::function<void()> then) override;
  // Ends the launches the queue has carried out: the foreground right, the
  // notices, then what waited for them.
  void TakeFinished();

 private:
  void Finish(const StartRequest& request, const StartOutcome& outcome);
  void RunWaiting();

  ProcessStarter& starter_;
  MessageBoxes& boxes_;
  const LanguageTexts& texts_;
  const LaunchNotices& notices_;
  WorkingSet& workingSet_;
  ForegroundHandoff* handoff_;
  StartQueue* queue_;
  int underWay_ = 0;
  std::deque<std::function<void()>> waiting_;
};

}  // namespace vantor
