// The engine bench's stand-ins: counters around the platform's key state and
// process snapshots, and a launcher, boxes and sound that do nothing, so that a
// decision is timed without its launch.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/dispatcher.h"
#include "engine/process_list.h"
#include "engine/toolhelp_win.h"

namespace vantor::bench {

class CountingKeys : public KeyStateReader {
 public:
  explicit CountingKeys(KeyStateReader& inner) : inner_(inner) {}
  void ReadHeldKeys(KeySnapshot& snapshot) override {
    ++reads;
    inner_.ReadHeldKeys(snapshot);
  }
  long reads = 0;

 private:
  KeyStateReader& inner_;
};

class CountingProcesses : public ProcessSystem {
 public:
  std::vector<ProcessInfo> Snapshot() override {
    ++snapshots;
    return inner_.Snapshot();
  }
  bool Runs(std::uint32_t id) override { return inner_.Runs(id); }
  std::uint32_t Terminate(std::uint32_t) override { return 5; }  // the bench ends nothing
  long snapshots = 0;

 private:
  win::ToolHelpProcesses inner_;
};

class CountingLauncher : public Launcher {
 public:
  void LaunchProgram(const std::string&, const std::string&, const std::string&, std::uint8_t, std::uint8_t,
                     RunAsChoice) override {
    ++launches;
  }
  long launches = 0;
};

class NoBoxes : public MessageBoxes {
 public:
  int GuardedMessageBox(const std::string&, BoxKind) override { return kNoBox; }
  void FatalMessage(FatalText) override {}
};

class NoSound : public SoundPlayer {
 public:
  void PlayAsync(const std::string&) override {}
};

}  // namespace vantor::bench
