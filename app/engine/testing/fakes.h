// Small fakes of the engine's platform interfaces, for the native tests.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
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

// A process list; counts snapshots, records terminations.
class FakeProcesses : public ProcessSystem {
 public:
  struct Process {
    std::uint32_t id;
    std::string exeName;
    bool mayTerminate = true;
  };
  void Add(const std::string& exeName, bool mayTerminate = true) {
    list.push_back({nextId++, exeName, mayTerminate});
  }
  std::vector<ProcessInfo> Snapshot() override {
    ++snapshots;
    std::vector<ProcessInfo> out;
    for (const Process& p : list) out.push_back({p.id, p.exeName});
    return out;
  }
  bool MayTerminate(std::uint32_t id) override {
    ++opens;
    const Process* p = Find(id);
    return p && p->mayTerminate;
  }
  bool Terminate(std::uint32_t id) override {
    const Process* p = Find(id);
    if (!p || !p->mayTerminate) return false;
    terminated.push_back(p->exeName);
    list.erase(std::remove_if(list.begin(), list.end(), [id](const Process& q) { return q.id == id; }),
               list.end());
    return true;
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
