// The launcher's and the dispatcher's thin Win32 edges: process creation and
// the shell, the foreground right, working-set trimming, the sound player and
// the program's own priority.
#pragma once

#include "engine/dispatcher.h"
#include "engine/foreground_handoff.h"
#include "engine/launcher.h"
#include "engine/own_priority.h"
#include "engine/toolhelp_win.h"

namespace vantor::win {

class CreateProcessStarter : public ProcessStarter {
 public:
  StartAttempt Create(const std::string& commandLine, const std::string& folder, int showCommand,
                      std::uint32_t creationFlags) override;
  void Resume(const StartAttempt& created) override;
  StartAttempt Open(const std::string& file, const std::string& parameters, const std::string& folder,
                    int showCommand, std::uint32_t priorityClass, bool elevate, std::uintptr_t owner) override;
  StartAttempt OpenAsDesktopUser(const std::string& file, const std::string& parameters, const std::string& folder,
                                 int showCommand) override;
  std::vector<ProcessInfo> Processes() override;
  std::uint32_t SetPriority(std::uint32_t processId, std::uint32_t priorityClass) override;
  void Pause(std::uint32_t ms) override;
  bool RunsElevated() override;
  bool FileExists(const std::string& path) override;
  std::string ErrorText(std::uint32_t error) override;

 private:
  ToolHelpProcesses processes_;
};

// Used on the window thread only.
class PromptOwnerWindow : public PromptOwner {
 public:
  PromptOwnerWindow() = default;
  ~PromptOwnerWindow() override;
  PromptOwnerWindow(const PromptOwnerWindow&) = delete;
  PromptOwnerWindow& operator=(const PromptOwnerWindow&) = delete;
  std::uintptr_t BringForward() override;
  void LetGo() override;

 private:
  void* window_ = nullptr;  // the HWND, made on first use
};

class PlatformForegroundRights : public ForegroundRights {
 public:
  void AllowForeground(std::uint32_t processId) override;
  bool ShowsWindow(std::uint32_t processId) override;
  std::uint32_t NowMs() override;
};

class ProcessWorkingSet : public WorkingSet {
 public:
  void Trim() override;
};

class ProcessOwnPriority : public OwnPriority {
 public:
  void SetOwnPriority(std::uint8_t priority) override;
};

class WaveSoundPlayer : public SoundPlayer {
 public:
  void PlayAsync(const std::string& fileName) override;
};

}  // namespace vantor::win
