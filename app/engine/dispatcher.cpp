#include "engine/dispatcher.h"

#include <vector>

#include "i18n/composed_messages.h"

namespace vantor {

namespace {

bool FreshKeyPress(std::intptr_t lParam) {
  return (static_cast<std::uint32_t>(lParam) & kPreviousKeyState) == 0;
}

// Any program of a NotKeys entry runs; all of them checked on one process snapshot.
bool BlockedByRunningProgram(const TProgArray& entries, ProcessControl& processes) {
  std::vector<std::string> blockers;
  for (const TProg& entry : entries)
    if (entry.NotKeys) blockers.push_back(entry.FileName);
  if (blockers.empty()) return false;
  for (bool running : processes.RunningAll(blockers))
    if (running) return true;
  return false;
}

bool Consents(DispatchServices& services, const std::string& question) {
  // Only Yes consents; kNoBox (no box could be shown) counts as No.
  return services.boxes.GuardedMessageBox(question, BoxKind::Question) == kAnswerYes;
}

void Launch(const TProg& entry, DispatchServices& services) {
  const std::string commandLine = CommandLineOf(entry);
  if (entry.Sound) services.sound.PlayAsync(entry.SoundFN);
  if (entry.ConfRun && !Consents(services, RunQuestion(services.texts, entry.Name, commandLine))) {
    services.workingSet.Trim();
    return;
  }
  services.launcher.LaunchProgram(entry.Name, commandLine, entry.Path, entry.Window, entry.Priority);
  services.workingSet.Trim();
}

// The entry's program runs already: the first of NotCopy, Restart, Close decides.
void ActOnRunningProgram(const TProg& entry, DispatchServices& services) {
  if (entry.NotCopy) return;
  const std::string commandLine = CommandLineOf(entry);
  if (entry.Restart) {
    if (entry.ConfRes && !Consents(services, RestartQuestion(services.texts, entry.Name, commandLine))) {
      services.workingSet.Trim();
      return;
    }
    services.processes.TerminateProgram(entry.FileName);
    Launch(entry, services);
    return;
  }
  if (entry.Close) {
    if (!entry.ConfCls || Consents(services, CloseQuestion(services.texts, entry.Name, commandLine)))
      services.processes.TerminateProgram(entry.FileName);
    services.workingSet.Trim();
    return;
  }
  Launch(entry, services);
}

}  // namespace

std::string CommandLineOf(const TProg& entry) { return entry.Path + entry.FileName; }

void HandleKeyEvent(const TProgArray& entries, std::intptr_t lParam, const DispatchView& view,
                    DispatchServices& services) {
  if (entries.empty() || !FreshKeyPress(lParam)) return;
  if (view.notProcKeys && view.windowVisible) return;
  if (BlockedByRunningProgram(entries, services.processes)) return;

  const int firing = FindFiringEntry(entries, services.keys);
  if (firing == kNoEntry) return;
  // A copy: a question box runs a nested message loop, and the entry must stay
  // what it was when it fired.
  const TProg entry = entries[firing];

  if (services.processes.IsRunning(entry.FileName))
    ActOnRunningProgram(entry, services);
  else
    Launch(entry, services);
}

}  // namespace vantor
