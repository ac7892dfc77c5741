// Every message box of the program goes through this interface; the platform
// side shows real boxes, tests record what was asked.
#pragma once

#include <string>

namespace vantor {

enum class BoxKind { Question, Notice, Error };

// The button that closed a box, or kNoBox when none could be shown.
constexpr int kNoBox = 0;
constexpr int kAnswerOk = 1;
constexpr int kAnswerYes = 6;
constexpr int kAnswerNo = 7;

// The conditions under which the program cannot go on; their texts are built in.
enum class FatalText { UnsupportedSystem, AlreadyRunning, DataDamaged };

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // Shows a box unless one of ours is already open (then flashes and returns kNoBox).
  virtual int GuardedMessageBox(const std::string& text, BoxKind kind) = 0;
  // Shows the fatal text and ends the program without saving. Only test fakes return.
  virtual void FatalMessage(FatalText text) = 0;
};

}  // namespace vantor
