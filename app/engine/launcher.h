// Starting an entry's program with its window state and priority class, and
// telling the user about it when the settings ask for that.
#pragma once

#include <cstdint>
#include <string>

#include "base/working_set.h"
#include "i18n/language_texts.h"
#include "i18n/message_boxes.h"

namespace vantor {

constexpr std::uint32_t kCreateDefaultErrorMode = 0x04000000;

// Show command for an entry's Window value: 0 minimised, 1 normal, 2 maximised, else hidden.
int ShowCommandFor(std::uint8_t window);
// Priority-class creation flag for an entry's Priority value 0..5 (idle..realtime);
// a value outside the range, which only a damaged record can hold, gives normal.
std::uint32_t PriorityClassFor(std::uint8_t priority);

// The platform's process creation. An empty folder means the caller's own.
class ProcessStarter {
 public:
  virtual ~ProcessStarter() = default;
  virtual bool Start(const std::string& commandLine, const std::string& folder, int showCommand,
                     std::uint32_t creationFlags) = 0;
};

class Launcher {
 public:
  virtual ~Launcher() = default;
  virtual void LaunchProgram(const std::string& name, const std::string& commandLine,
                             const std::string& folder, std::uint8_t window, std::uint8_t priority) = 0;
};

// The SuccRun and FailRun switches of the settings; off, as a settings file
// without them leaves them.
struct LaunchNotices {
  bool SuccRun = false;
  bool FailRun = false;
};

class ProgramLauncher : public Launcher {
 public:
  // Texts and switches are read at each launch, so they follow the settings.
  ProgramLauncher(ProcessStarter& starter, MessageBoxes& boxes, const LanguageTexts& texts,
                  const LaunchNotices& notices, WorkingSet& workingSet)
      : starter_(starter), boxes_(boxes), texts_(texts), notices_(notices), workingSet_(workingSet) {}

  void LaunchProgram(const std::string& name, const std::string& commandLine, const std::string& folder,
                     std::uint8_t window, std::uint8_t priority) override;

 private:
  ProcessStarter& starter_;
  MessageBoxes& boxes_;
  const LanguageTexts& texts_;
  const LaunchNotices& notices_;
  WorkingSet& workingSet_;
};

}  // namespace vantor
