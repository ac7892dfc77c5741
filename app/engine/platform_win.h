// The launcher's and the dispatcher's thin Win32 edges: process creation,
// working-set trimming and the sound player.
#pragma once

#include "engine/dispatcher.h"
#include "engine/launcher.h"

namespace vantor::win {

class CreateProcessStarter : public ProcessStarter {
 public:
  bool Start(const std::string& commandLine, const std::string& folder, int showCommand,
             std::uint32_t creationFlags) override;
};

class ProcessWorkingSet : public WorkingSet {
 public:
  void Trim() override;
};

class WaveSoundPlayer : public SoundPlayer {
 public:
  void PlayAsync(const std::string& fileName) override;
};

}  // namespace vantor::win
