// Running-instance control over one process snapshot per call. The platform
// lists the processes and opens them; the rules of which process belongs to a
// program, and which copies are ended, live here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/process_control.h"

namespace vantor {

struct ProcessInfo {
  std::uint32_t id;
  std::string exeName;  // as the system reports it
  std::uint32_t parentId = 0;  // the process that created it (its id may since be reused)
};

class ProcessSystem {
 public:
  virtual ~ProcessSystem() = default;
  // All processes, in the order the system lists them; empty when that fails.
  virtual std::vector<ProcessInfo> Snapshot() = 0;
  // The process can be opened for a query and has not ended. Only the
  // limited query right is asked for: the system grants it across integrity
  // levels, so an elevated process of the user's counts too.
  virtual bool Runs(std::uint32_t id) = 0;
  // Opens the process with the right to end it and ends it with exit code 0;
  // 0 when it ended, else the platform's error (refused for an elevated one).
  virtual std::uint32_t Terminate(std::uint32_t id) = 0;
};

class SnapshotProcessControl : public ProcessControl {
 public:
  explicit SnapshotProcessControl(ProcessSystem& system) : system_(system) {}

  // Only the first process of the program is looked at: if it cannot be
  // opened even for a query, the program counts as not running.
  bool IsRunning(const std::string& fileName) override;
  // Each name judged as IsRunning would judge it, all against one snapshot.
  std::vector<bool> RunningAll(const std::vector<std::string>& fileNames) override;
  // Every copy; a refusal leaves the others ended all the same.
  ProgramEnd TerminateProgram(const std::string& fileName) override;
  std::vector<bool> RunningAllAndLastIds(const std::vector<std::string>& fileNames,
                                         std::vector<std::uint32_t>& lastIds) override;

 private:
  std::vector<bool> RunningIn(const std::vector<ProcessInfo>& processes, const std::vector<std::string>& fileNames);

  ProcessSystem& system_;
};

}  // namespace vantor
