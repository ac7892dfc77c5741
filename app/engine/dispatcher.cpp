#include "engine/dispatcher.h"

#include <vector>

#include "catalogue/program_scope.h"
#include "engine/hook_abi.h"
#include "engine/trace.h"
#include "i18n/composed_messages.h"

namespace vantor {

namespace {

struct RunningState {
  bool blocked = false;      // a program of a NotKeys entry runs
  bool firingRuns = false;   // the program of the entry that fired runs
  std::vector<std::uint32_t> firingIds;  // its processes, for Front
};

// Only a NotKeys entry, or a rule for a program that runs already, makes the
// outcome of a press depend on the running programs. Otherwise the entry's
// program is launched whatever runs, and no process snapshot is needed.
bool OutcomeDependsOnRunningPrograms(const TProgArray& entries, const TProg& firing) {
  if (firing.NotCopy || firing.Restart || firing.Close) return true;
  for (const TProg& entry : entries)
    if (entry.NotKeys) return true;
  return false;
}

// The programs of the NotKeys entries: while one runs, no entry fires.
std::vector<std::string> BlockingPrograms(const TProgArray& entries) {
  std::vector<std::string> names;
  for (const TProg& entry : entries)
    if (entry.NotKeys) names.push_back(entry.FileName);
  return names;
}

// Both questions answered on one process snapshot.
RunningState CheckRunning(std::vector<std::string> names, const TProg& firing, ProcessControl& processes) {
  names.push_back(firing.FileName);
  RunningState state;
  const std::vector<bool> running = processes.RunningAllAndLastIds(names, state.firingIds);
  for (std::size_t i = 0; i + 1 < running.size(); ++i) state.blocked = state.blocked || running[i];
  state.firingRuns = running.back();
  return state;
}

bool Consents(DispatchServices& services, const std::string& question) {
  // Only Yes consents; kNoBox (no box could be shown) counts as No.
  return services.boxes.GuardedMessageBox(question, BoxKind::Question) == kAnswerYes;
}

void Launch(const TProg& entry, DispatchServices& services) {
  const LaunchCommand command = BuildLaunchCommand(entry, services.place);
  if (entry.Sound) services.sound.PlayAsync(entry.SoundFN);
  if (entry.ConfRun && !Consents(services, RunQuestion(services.texts, entry.Name, command.commandLine))) {
    services.workingSet.Trim();
    return;
  }
  services.launcher.LaunchProgram(entry.Name, command.commandLine, command.folder, entry.Window, entry.Priority,
                                  RunAsOf(entry.RunAs));
  services.workingSet.Trim();
}

// NotCopy: the running copy stays alone, or with Front its window comes to
// the front. A copy that shows no window (closed to its tray icon) is started
// again: a program that keeps to one copy shows its window when started twice.
void KeepTheRunningCopy(const TProg& entry, const std::vector<std::uint32_t>& processIds,
                        DispatchServices& services) {
  if (!entry.Front || services.desktop == nullptr) return;
  if (!BringProgramToFront(processIds, *services.desktop, services.frontRound)) {
    Launch(entry, services);
    return;
  }
  services.workingSet.Trim();
}

// Ends the running copies. A copy we may see but not end (it runs with
// administrator rights) is reported, and no other copy is started beside it.
bool Ended(const TProg& entry, const std::string& commandLine, DispatchServices& services) {
  const ProgramEnd end = services.processes.TerminateProgram(entry.FileName);
  if (!end.refused) return true;
  services.launcher.EndRefused(entry.Name, commandLine, end.error);
  return false;
}

// The entry's program runs already: the first of NotCopy, Restart, Close decides.
void ActOnRunningProgram(const TProg& entry, const std::vector<std::uint32_t>& processIds,
                         DispatchServices& services) {
  if (entry.NotCopy) {
    KeepTheRunningCopy(entry, processIds, services);
    return;
  }
  const std::string commandLine = BuildLaunchCommand(entry, services.place).commandLine;
  if (entry.Restart) {
    if (entry.ConfRes && !Consents(services, RestartQuestion(services.texts, entry.Name, commandLine))) {
      services.workingSet.Trim();
      return;
    }
    if (Ended(entry, commandLine, services)) Launch(entry, services);
    return;
  }
  if (entry.Close) {
    if (!entry.ConfCls || Consents(services, CloseQuestion(services.texts, entry.Name, commandLine)))
      Ended(entry, commandLine, services);
    services.workingSet.Trim();
    return;
  }
  Launch(entry, services);
}

bool PauseCombinationSet(const DispatchView& view) {
  return view.pauseCombination != nullptr && view.pauseCombination->KeyCount != 0;
}

// The pause's say on a press, before any entry acts: the pause combination
// switches the pause (an entry on the same keys never fires), and while paused,
// or while a full-screen program is in front when that option is on, the
// entry whose combination is held does nothing. True: the press is taken.
bool PauseTakesThePress(const KeySnapshot& held, int firing, const DispatchView& view, DispatchServices& services) {
  if (services.pause != nullptr && PauseCombinationSet(view) && CombinationHeld(*view.pauseCombination, held)) {
    services.pause->Toggle();
    return true;
  }
  if (firing == kNoEntry) return false;
  if (services.pause != nullptr && services.pause->Paused()) return true;
  return view.pauseFullScreen && services.notificationState != nullptr &&
         FullScreenInFront(*services.notificationState);
}

// The entry the held keys select in the program in front, which is asked for
// once, only when a held entry or the pause list needs it. While a program of
// the pause list is in front no combination acts (the typed key has reached
// it anyway: the hook never swallows a key).
int FiringInFrontProgram(const TProgArray& entries, const KeySnapshot& held, const DispatchView& view,
                         DispatchServices& services) {
  FrontNameOnce front(services.frontProgram);
  const int firing = FindFiringEntry(entries, held, front);
  if (firing == kNoEntry || view.pauseWhenFront.empty()) return firing;
  return ListNamesProgram(view.pauseWhenFront, front.Get()) ? kNoEntry : firing;
}

}  // namespace

void HandleKeyEvent(const TProgArray& entries, const KeyEvent& event, const DispatchView& view,
                    DispatchServices& services) {
  TraceMark(TracePoint::MessageReceived);
  // The hook handed this program the right to take the foreground with this
  // event, cancelling the right a program started just before holds.
  if (services.handoff && QxHookGrantsForeground(static_cast<unsigned long>(event.lParam)))
    services.handoff->KeyEventSeen(SideSpecificKey(event), FreshKeyPress(event));
  const bool readAgain = services.echoes.IsEcho(event);
  if ((entries.empty() && !PauseCombinationSet(view)) || !FreshKeyPress(event) || readAgain) return;
  if (view.notProcKeys && view.windowVisible) return;

  // Matching comes before the NotKeys check. Both only read state, so the
  // outcome is that of checking NotKeys first, but a key press that selects
  // nothing (nearly every key typed) takes no process snapshot.
  KeySnapshot held = TakeKeySnapshot(services.keys);
  ApplyHookKeys(event, held);
  const int firing = FiringInFrontProgram(entries, held, view, services);
  if (PauseTakesThePress(held, firing, view, services)) return;
  TraceMark(TracePoint::DecisionMade);
  if (firing == kNoEntry) return;
  if (services.handoff) services.handoff->CombinationFired(entries[firing].KeyCode);
  RunEntry(entries, firing, services);
}

void RunEntry(const TProgArray& entries, int index, DispatchServices& services) {
  if (index < 0 || index >= static_cast<int>(entries.size())) return;
  // A copy: a question box runs a nested message loop, and the entry must stay
  // what it was when it fired.
  const TProg entry = entries[static_cast<std::size_t>(index)];
  if (!OutcomeDependsOnRunningPrograms(entries, entry)) {
    Launch(entry, services);
    return;
  }

  // A launch still under way is not in a snapshot yet: a quick second press
  // of an entry with NotCopy would start a second copy. Its process is
  // checked for once the launches under way have returned.
  services.launcher.WhenIdle([entry, blocking = BlockingPrograms(entries), &services] {
    const RunningState state = CheckRunning(blocking, entry, services.processes);
    TraceMark(TracePoint::SnapshotTaken);
    if (state.blocked) return;
    if (state.firingRuns)
      ActOnRunningProgram(entry, state.firingIds, services);
    else
      Launch(entry, services);
  });
}

}  // namespace vantor
