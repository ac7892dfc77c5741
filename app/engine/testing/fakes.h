// Small fakes of the engine's platform interfaces, for the native tests.
#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/key_matching.h"
#include "engine/process_list.h"

namespace vantor::testing {

// Keys held now; counts how often the state was read.
class FakeKeys : public KeyStateReader {
 public:
  FakeKeys() = default;
  FakeKeys(std::initializer_list<int> held) { Hold(held); }
  void Hold(std::initializer_list<int> held) {
    snapshot = KeySnapshot{};
    for (int code : held) snapshot.Set(code, true);
  }
  void ReadHeldKeys(KeySnapshot& out) override {
    ++reads;
    out = snapshot;
  }
  KeySnapshot snapshot;
  int reads = 0;
};

// What we may do to a process: an elevated one of the user's may be looked
// at but not ended; one of another user's, or a protected one, not even that.
enum class Access { Full, QueryOnly, None };

constexpr std::uint32_t kAccessDenied = 5;

// A process list; counts snapshots, records terminations.
class FakeProcesses : public ProcessSystem {
 public:
  struct Process {
    std::uint32_t id;
    std::string exeName;
    Access access = Access::Full;
  };
  void Add(const std::string& exeName, Access access = Access::Full) {
    list.push_back({nextId++, exeName, access});
  }
  std::vector<ProcessInfo> Snapshot() override {
    ++snapshots;
    std::vector<ProcessInfo> out;
    for (const Process& p : list) out.push_back({p.id, p.exeName});
    return out;
  }
  bool Runs(std::uint32_t id) override {
    ++opens;
    const Process* p = Find(id);
    return p && p->access != Access::None;
  }
  std::uint32_t Terminate(std::uint32_t id) override {
    const Process* p = Find(id);
    if (!p || p->access != Access::Full) return kAccessDenied;
    terminated.push_back(p->exeName);
    list.erase(std::remove_if(list.begin(), list.end(), [id](const Process& q) { return q.id == id; }),
               list.end());
    return 0;
  }
  const Process* Find(std::uint32_t id) const {
    for (const Process& p : list)
      if (p.id == id) return &p;
    return nullptr;
  }

  std::vector<Process> list;
  std::vector<std::string> terminated;
  int snapshots = 0;
  int opens = 0;
  std::uint32_t nextId = 100;
};

}  // namespace vantor::testing

#include <deque>

#include "engine/dispatcher.h"
#include "engine/launcher.h"
#include "i18n/message_boxes.h"

namespace vantor::testing {

// One log of what the platform was asked to do, in order, so tests can check
// sequences ("sound" before "question").
using EventLog = std::vector<std::string>;

class FakeBoxes : public MessageBoxes {
 public:
  explicit FakeBoxes(EventLog& log) : log_(log) {}
  int GuardedMessageBox(const std::string& text, BoxKind kind) override {
    texts.push_back(text);
    kinds.push_back(kind);
    log_.push_back(kind == BoxKind::Question ? "question" : kind == BoxKind::Notice ? "notice" : "error");
    if (whileOpen) whileOpen();  // what the box's own message loop lets through
    if (answers.empty()) return kind == BoxKind::Question ? kAnswerNo : kAnswerOk;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void FatalMessage(FatalText text) override { fatal.push_back(text); }

  std::deque<int> answers;
  std::function<void()> whileOpen;
  std::vector<std::string> texts;
  std::vector<BoxKind> kinds;
  std::vector<FatalText> fatal;

 private:
  EventLog& log_;
};

class FakeLauncher : public Launcher {
 public:
  explicit FakeLauncher(EventLog& log) : log_(log) {}
  struct Call {
    std::string name, commandLine, folder;
    std::uint8_t window, priority;
    RunAsChoice runAs;
  };
  void LaunchProgram(const std::string& name, const std::string& commandLine, const std::string& folder,
                     std::uint8_t window, std::uint8_t priority, RunAsChoice runAs = RunAsChoice::AsAsked) override {
    calls.push_back({name, commandLine, folder, window, priority, runAs});
    log_.push_back("launch " + commandLine);
  }
  // While `underWay`, what waits for the launches is held until FinishLaunches.
  void WhenIdle(std::function<void()> then) override {
    if (underWay)
      waiting.push_back(std::move(then));
    else
      then();
  }
  void EndRefused(const std::string& name, const std::string&, std::uint32_t error) override {
    log_.push_back("end refused " + name + " " + std::to_string(error));
  }
  void FinishLaunches() {
    underWay = false;
    for (auto& then : std::exchange(waiting, {})) then();
  }
  std::vector<Call> calls;
  bool underWay = false;
  std::vector<std::function<void()>> waiting;

 private:
  EventLog& log_;
};

class FakeSound : public SoundPlayer {
 public:
  explicit FakeSound(EventLog& log) : log_(log) {}
  void PlayAsync(const std::string& fileName) override { log_.push_back("sound " + fileName); }

 private:
  EventLog& log_;
};

class FakeWorkingSet : public WorkingSet {
 public:
  void Trim() override { ++trims; }
  int trims = 0;
};

}  // namespace vantor::testing
