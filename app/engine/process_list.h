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
};

class ProcessSystem {
 public:
  virtual ~ProcessSystem() = default;
  // All processes, in the order the system lists them; empty when that fails.
  virtual std::vector<ProcessInfo> Snapshot() = 0;
  // The process can be opened with the right to terminate it (the handle is closed at once).
  virtual bool MayTerminate(std::uint32_t id) = 0;
  // Opens the process for termination and ends it with exit code 0.
  virtual bool Terminate(std::uint32_t id) = 0;
};

class SnapshotProcessControl : public ProcessControl {
 public:
  explicit SnapshotProcessControl(ProcessSystem& system) : system_(system) {}

  // Only the first process of the program is looked at: if it cannot be
  // opened, the program counts as not running.
  bool IsRunning(const std::string& fileName) override;
  // Each name judged as IsRunning would judge it, all against one snapshot.
  std::vector<bool> RunningAll(const std::vector<std::string>& fileNames) override;
  // Every copy; true when the last attempt succeeded, false when none was made.
  bool TerminateProgram(const std::string& fileName) override;
  std::vector<std::uint32_t> ProgramProcessIds(const std::string& fileName) override;

 private:
  ProcessSystem& system_;
};

}  // namespace vantor
