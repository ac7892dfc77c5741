// The engine's costs for a 1000-entry catalogue under the real platform calls,
// beside the per-entry method measured in the same run: one key-state snapshot
// of 215 GetKeyState calls per entry examined and one process snapshot per
// entry checked. Prints a table and one summary line last.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/dispatcher.h"
#include "engine/front_program_win.h"
#include "engine/key_state_win.h"
#include "engine/platform_win.h"
#include "engine/process_list.h"
#include "engine/status_monitor.h"
#include "engine/toolhelp_win.h"
#include "bench_fakes.h"

namespace vantor {
namespace {

using namespace vantor::bench;

constexpr int kEntries = 1000;
constexpr int kNotKeysEntries = 100;
constexpr std::intptr_t kFreshPress = 0x00100001;

// Entries 0..999: 21 modifier sets times 48 main keys, every combination unique.
TProgArray MakeCatalogue(int notKeys) {
  constexpr int kLeftControl = vk::kLeftControl, kRightControl = vk::kRightControl, kLeftMenu = vk::kLeftMenu,
                kRightMenu = vk::kRightMenu, kLeftShift = vk::kLeftShift, kRightShift = vk::kRightShift,
                kLeftWin = vk::kLeftWin, kRightWin = vk::kRightWin;
  const std::vector<std::vector<int>> modifierSets = {
      {kLeftControl}, {kRightControl}, {kLeftMenu}, {kRightMenu}, {kLeftShift}, {kRightShift}, {kLeftWin},
      {kRightWin}, {kLeftControl, kLeftMenu}, {kLeftControl, kLeftShift}, {kRightControl, kRightMenu},
      {kLeftControl, kRightMenu}, {kLeftMenu, kLeftShift}, {kRightControl, kRightShift}, {kLeftWin, kLeftControl},
      {kLeftWin, kLeftMenu}, {kLeftControl, kLeftMenu, kLeftShift}, {kRightControl, kRightMenu, kRightShift},
      {kLeftWin, kLeftControl, kLeftShift}, {kLeftControl, kLeftMenu, kLeftShift, kLeftWin},
      {kRightControl, kRightMenu, kRightShift, kRightWin}};
  std::vector<int> mainKeys;
  for (int c = 'A'; c <= 'Z'; ++c) mainKeys.push_back(c);
  for (int c = '0'; c <= '9'; ++c) mainKeys.push_back(c);
  for (int c = VK_F1; c <= VK_F12; ++c) mainKeys.push_back(c);

  TProgArray entries(kEntries);
  for (int i = 0; i < kEntries; ++i) {
    TProg& entry = entries[i];
    char name[64];
    std::snprintf(name, sizeof name, "bench_program_%04d.exe", i);
    entry.Name = name;
    entry.Path = "C:\\Bench\\";
    entry.FileName = name;
    entry.Window = 1;
    entry.Priority = 2;
    const std::vector<int>& modifiers = modifierSets[i / mainKeys.size()];
    for (std::size_t m = 0; m < modifiers.size(); ++m) entry.KeyCode[m] = static_cast<std::uint8_t>(modifiers[m]);
    entry.KeyCode[kMainKeySlot] = static_cast<std::uint8_t>(mainKeys[i % mainKeys.size()]);
    entry.KeyCount = static_cast<std::uint8_t>(modifiers.size() + 1);
    entry.NotKeys = i < notKeys;  // none of these programs runs: nothing is blocked
  }
  return entries;
}

// Sets this thread's keyboard state: the keys the platform reports as held.
void Hold(const std::vector<int>& codes) {
  BYTE state[256] = {};
  for (int code : codes) state[code] = 0x80;
  SetKeyboardState(state);
}

std::vector<int> HeldFor(const TProg& entry) {
  std::vector<int> codes;
  for (std::uint8_t code : entry.KeyCode)
    if (code) codes.push_back(code);
  for (int code : std::vector<int>(codes)) {
    if (code == vk::kLeftControl || code == vk::kRightControl) codes.push_back(vk::kControl);
    if (code == vk::kLeftMenu || code == vk::kRightMenu) codes.push_back(vk::kMenu);
    if (code == vk::kLeftShift || code == vk::kRightShift) codes.push_back(vk::kShift);
  }
  return codes;
}

// The per-entry method: NotKeys programs checked one snapshot each, then one
// key-state snapshot per entry examined, then the firing entry's own check.
int PerEntryDecision(const TProgArray& entries, std::intptr_t lParam, KeyStateReader& keys,
                     ProcessControl& processes, Launcher& launcher, WorkingSet& workingSet) {
  if (entries.empty() || (static_cast<std::uint32_t>(lParam) & kPreviousKeyState)) return kNoEntry;
  for (const TProg& entry : entries)
    if (entry.NotKeys && processes.IsRunning(entry.FileName)) return kNoEntry;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const TProg& entry = entries[i];
    if (!CombinationHeld(entry, TakeKeySnapshot(keys)) || entry.NotRun) continue;
    if (!processes.IsRunning(entry.FileName)) {
      launcher.LaunchProgram(entry.Name, entry.Path + entry.FileName, entry.Path, entry.Window, entry.Priority);
      workingSet.Trim();
    }
    return static_cast<int>(i);
  }
  return kNoEntry;
}

double MedianMicroseconds(int runs, const std::function<void()>& work) {
  std::vector<double> times;
  for (int r = 0; r < runs; ++r) {
    const auto start = std::chrono::steady_clock::now();
    work();
    times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

long FileBytes(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return -1;
  return static_cast<long>(data.nFileSizeLow);
}

std::string ExeFolder() {
  char path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder = path;
  return folder.substr(0, folder.find_last_of('\\') + 1);
}

struct DecisionFigures {
  double oursUs, perEntryUs;
  double keyReads, snapshots, perEntryKeyCalls, perEntrySnapshots;
  long ourLaunches, perEntryLaunches;
};

DecisionFigures MeasureDecision(const TProgArray& entries, const std::vector<int>& held, int oursRuns,
                                int perEntryRuns) {
  win::KeyboardState keyboard;
  win::KeyStatePerCode perCode;
  CountingKeys ourKeys(keyboard), slowKeys(perCode);
  CountingProcesses ourSystem, slowSystem;
  SnapshotProcessControl ourProcesses(ourSystem), slowProcesses(slowSystem);
  CountingLauncher ourLauncher, slowLauncher;
  NoBoxes boxes;
  NoSound sound;
  win::ProcessWorkingSet workingSet;
  LanguageTexts texts;
  DispatchServices services{ourKeys, ourProcesses, ourLauncher, boxes, sound, workingSet, texts};
  const DispatchView view;

  Hold(held);
  DecisionFigures figures{};
  // Each run is a new keystroke, not the last one read again.
  figures.oursUs = MedianMicroseconds(oursRuns, [&] {
    services.echoes = KeyEventEchoes{};
    HandleKeyEvent(entries, KeyEvent{0, kFreshPress, 0}, view, services);
  });
  figures.perEntryUs = MedianMicroseconds(perEntryRuns, [&] {
    PerEntryDecision(entries, kFreshPress, slowKeys, slowProcesses, slowLauncher, workingSet);
  });
  Hold({});
  figures.keyReads = double(ourKeys.reads) / oursRuns;
  figures.snapshots = double(ourSystem.snapshots) / oursRuns;
  figures.perEntryKeyCalls = double(slowKeys.reads) * kSnapshotKeys / perEntryRuns;
  figures.perEntrySnapshots = double(slowSystem.snapshots) / perEntryRuns;
  figures.ourLaunches = ourLauncher.launches / oursRuns;
  figures.perEntryLaunches = slowLauncher.launches / perEntryRuns;
  return figures;
}

// The program of a window, read from the platform as the program in front
// is: the foreground window, the desktop's, or else one of this process's
// own (the same calls: the process opened and its image name asked).
class WindowProgram : public FrontProgram {
 public:
  WindowProgram() {
    window_ = GetForegroundWindow();
    if (!window_) window_ = GetShellWindow();
    if (!window_) window_ = own_ = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                                    nullptr, nullptr);
  }
  ~WindowProgram() override {
    if (own_) DestroyWindow(own_);
  }
  std::string FileName() override { return win::ProgramOfWindow(window_); }

 private:
  HWND window_;
  HWND own_ = nullptr;
};

// The firing press on the last entry, plain and in scope: the entry with a
// NotIn list of ten programs and a PauseWhenFront list of ten, the program in
// front read from the platform (neither list names it, so the entry fires).
// Both launch into a counting launcher.
struct ScopeFigures {
  double plainUs, scopedUs;
  long plainLaunches, scopedLaunches;
};

ScopeFigures MeasureScope(const TProgArray& plain, const std::vector<int>& held) {
  constexpr const char* kTen =
      "mstsc.exe; vmconnect.exe; game.exe; vlc.exe; POWERPNT.EXE; obs64.exe; Teams.exe; zoom.exe; "
      "steam.exe; vmware.exe";
  constexpr const char* kPauseList =
      "ApplicationFrameHost.exe; mstsc.exe; vmconnect.exe; VirtualBoxVM.exe; game.exe; vlc.exe; "
      "PotPlayer.exe; obs64.exe; steam.exe; Teams.exe";
  TProgArray scoped = plain;
  scoped.back().NotIn = kTen;
  ScopeFigures figures{};
  for (bool inScope : {false, true}) {
    win::KeyboardState keys;
    CountingProcesses system;
    SnapshotProcessControl processes(system);
    CountingLauncher launcher;
    NoBoxes boxes;
    NoSound sound;
    win::ProcessWorkingSet workingSet;
    LanguageTexts texts;
    WindowProgram front;
    DispatchServices services{keys, processes, launcher, boxes, sound, workingSet, texts};
    DispatchView view;
    if (inScope) {
      services.frontProgram = &front;
      view.pauseWhenFront = kPauseList;
    }
    const int runs = 201;
    Hold(held);
    const double us = MedianMicroseconds(runs, [&] {
      services.echoes = KeyEventEchoes{};
      HandleKeyEvent(inScope ? scoped : plain, KeyEvent{0, kFreshPress, 0}, view, services);
    });
    Hold({});
    (inScope ? figures.scopedUs : figures.plainUs) = us;
    (inScope ? figures.scopedLaunches : figures.plainLaunches) = launcher.launches / runs;
  }
  WindowProgram read;
  std::printf("\nthe program in front, as read: \"%s\"\n", read.FileName().c_str());
  std::printf("%-34s %10s %8s\n", "firing press on the last entry", "ours_us", "launches");
  std::printf("%-34s %10.1f %8ld\n", "plain", figures.plainUs, figures.plainLaunches);
  std::printf("%-34s %10.1f %8ld\n", "NotIn 10, PauseWhenFront 10", figures.scopedUs, figures.scopedLaunches);
  std::printf("%-34s %10.1f     (the program in front read once, both lists walked)\n", "the scope's cost",
              figures.scopedUs - figures.plainUs);
  return figures;
}

// Process snapshots a firing press takes, by the kind of entry that fires (its
// program not running) and whether the catalogue holds a NotKeys entry.
struct SnapshotCase {
  const char* kind;
  bool notCopy, restart, close, notKeysElsewhere;
};

long PrintSnapshotsPerPress(const TProgArray& plain, const std::vector<int>& held) {
  const SnapshotCase cases[] = {
      {"no NotCopy, Restart, Close", false, false, false, false},
      {"NotCopy", true, false, false, false},
      {"Restart", false, true, false, false},
      {"Close", false, false, true, false},
      {"plain, a NotKeys entry elsewhere", false, false, false, true},
  };
  std::printf("\n%-34s %10s %6s %8s\n", "firing press: entry that fires", "ours_us", "snaps", "launches");
  long plainSnapshots = -1;
  for (const SnapshotCase& c : cases) {
    TProgArray entries = plain;
    entries.back().NotCopy = c.notCopy;
    entries.back().Restart = c.restart;
    entries.back().Close = c.close;
    entries.front().NotKeys = c.notKeysElsewhere;
    win::KeyboardState keys;
    CountingProcesses system;
    SnapshotProcessControl processes(system);
    CountingLauncher launcher;
    NoBoxes boxes;
    NoSound sound;
    win::ProcessWorkingSet workingSet;
    LanguageTexts texts;
    DispatchServices services{keys, processes, launcher, boxes, sound, workingSet, texts};
    const int runs = 21;
    Hold(held);
    const double us = MedianMicroseconds(runs, [&] {
      services.echoes = KeyEventEchoes{};
      HandleKeyEvent(entries, KeyEvent{0, kFreshPress, 0}, DispatchView{}, services);
    });
    Hold({});
    const double snapshots = double(system.snapshots) / runs;
    if (plainSnapshots < 0) plainSnapshots = system.snapshots / runs;
    std::printf("%-34s %10.1f %6.0f %8.0f\n", c.kind, us, snapshots, double(launcher.launches) / runs);
  }
  return plainSnapshots;
}

void PrintDecision(const char* what, const DecisionFigures& f) {
  std::printf("%-34s %10.1f %6.0f %6.0f | %12.1f %9.0f %6.0f | %9.1f %s\n", what, f.oursUs, f.keyReads,
              f.snapshots, f.perEntryUs, f.perEntryKeyCalls, f.perEntrySnapshots, f.perEntryUs / f.oursUs,
              f.ourLaunches != f.perEntryLaunches ? "DIFFERENT"
              : f.ourLaunches                     ? "both fire"
                                                  : "both none");
}

int Run() {
  const int oursRuns = 101;
  const char* runsText = std::getenv("BENCH_PER_ENTRY_RUNS");
  const int perEntryRuns = runsText ? std::max(1, std::atoi(runsText)) : 1;

  const TProgArray plain = MakeCatalogue(0);
  const TProgArray withNotKeys = MakeCatalogue(kNotKeysEntries);
  const std::vector<int> nothingHeld = {vk::kLeftControl, vk::kControl, VK_F20};  // selects no entry
  const std::vector<int> lastHeld = HeldFor(plain.back());

  std::printf("Catalogue of %d entries; the NotKeys cases mark %d of them (none running).\n", kEntries,
              kNotKeysEntries);
  std::printf("Ours: median of %d runs. Per-entry method: median of %d run(s).\n", oursRuns, perEntryRuns);
  std::printf(
      "reads: key-state snapshots (ours: GetKeyState once to bring the thread's state up to date, then\n"
      "GetKeyboardState); snaps: ToolHelp process snapshots; GetKeyState: calls of the per-entry "
      "method.\n\n");
  std::printf("%-34s %10s %6s %6s | %12s %9s %6s | %9s %s\n", "key-press decision", "ours_us", "reads",
              "snaps", "per_entry_us", "GetKeyState", "snaps", "ratio", "outcome");
  const DecisionFigures noMatch = MeasureDecision(plain, nothingHeld, oursRuns, perEntryRuns);
  PrintDecision("no match", noMatch);
  const DecisionFigures noMatchNotKeys = MeasureDecision(withNotKeys, nothingHeld, oursRuns, perEntryRuns);
  PrintDecision("no match, with NotKeys entries", noMatchNotKeys);
  const DecisionFigures last = MeasureDecision(plain, lastHeld, oursRuns, perEntryRuns);
  PrintDecision("match on the last entry", last);
  const DecisionFigures lastNotKeys = MeasureDecision(withNotKeys, lastHeld, oursRuns, perEntryRuns);
  PrintDecision("match on the last, with NotKeys", lastNotKeys);

  const long firingSnapshots = PrintSnapshotsPerPress(plain, lastHeld);
  const ScopeFigures scope = MeasureScope(plain, lastHeld);

  // A status pass: every entry's program checked.
  CountingProcesses ourSystem, slowSystem;
  SnapshotProcessControl ours(ourSystem), slow(slowSystem);
  const std::vector<std::string> names = MakeStatusRequest(plain, 1).fileNames;
  std::vector<bool> ourResult, slowResult;
  const int passRuns = 21;
  const double passUs = MedianMicroseconds(passRuns, [&] { ourResult = ours.RunningAll(names); });
  const double slowPassUs = MedianMicroseconds(perEntryRuns, [&] {
    slowResult.clear();
    for (const std::string& name : names) slowResult.push_back(slow.IsRunning(name));
  });
  const long passSnapshots = ourSystem.snapshots / passRuns;
  std::printf("\n%-34s %10s %6s | %12s %6s | %9s %s\n", "status pass", "ours_us", "snaps", "per_entry_us",
              "snaps", "ratio", "results");
  std::printf("%-34s %10.1f %6ld | %12.1f %6ld | %9.1f %s\n", "1000 entries", passUs, passSnapshots,
              slowPassUs, slowSystem.snapshots / perEntryRuns, slowPassUs / passUs,
              ourResult == slowResult ? "same" : "DIFFERENT");

  const std::string folder = ExeFolder();
  const long qxBytes = FileBytes(folder + "QX.exe");
  const long hookBytes = FileBytes(folder + "QXLib .dll");
  std::printf("\nQX.exe: %ld bytes; QXLib .dll: %ld bytes\n", qxBytes, hookBytes);
  std::printf(
      "The summary's decision is the no-match press with NotKeys entries: what every key typed costs.\n");
  std::printf(
      "decision_1000_us=%.1f per_entry_ratio=%.0f status_pass_snapshots=%ld hooklib_bytes=%ld "
      "plain_firing_snapshots=%ld scope_cost_us=%.1f\n",
      noMatchNotKeys.oursUs, noMatchNotKeys.perEntryUs / noMatchNotKeys.oursUs, passSnapshots, hookBytes,
      firingSnapshots, scope.scopedUs - scope.plainUs);
  std::fflush(stdout);
  return 0;
}

}  // namespace
}  // namespace vantor

int main() { return vantor::Run(); }
