// The processes running now, as the rules need them. The platform side walks
// one process snapshot per call; tests use a fake process list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vantor {

// What ending a program's processes came to.
struct ProgramEnd {
  bool found = false;       // a process of the program was there
  bool refused = false;     // at least one could not be ended and runs on
  std::uint32_t error = 0;  // the platform's reason for the last refusal
};

class ProcessControl {
 public:
  virtual ~ProcessControl() = default;
  // A process of the program named by `fileName` runs and we may look at it,
  // whatever rights it runs with (one started through the elevation prompt too).
  virtual bool IsRunning(const std::string& fileName) = 0;
  // IsRunning for every name, all judged against one process snapshot.
  virtual std::vector<bool> RunningAll(const std::vector<std::string>& fileNames) = 0;
  // Ends every process of the program.
  virtual ProgramEnd TerminateProgram(const std::string& fileName) = 0;
  // RunningAll, and from the same snapshot the ids of every process of the
  // last name's program, whether or not we may end them (empty when none
  // runs): a press that finds its program running needs its windows next.
  virtual std::vector<bool> RunningAllAndLastIds(const std::vector<std::string>& fileNames,
                                                 std::vector<std::uint32_t>& lastIds) = 0;
};

}  // namespace vantor
