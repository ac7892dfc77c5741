#include "shell/switch_caller.h"

namespace vantor {

namespace {

using State = CopySighting::State;

class CopyWait {
 public:
  explicit CopyWait(CopyAccess& access) : access_(access), start_(access.NowMs()) {}

  unsigned Left() const {
    const unsigned spent = access_.NowMs() - start_;
    return spent < kCopyWaitMs ? kCopyWaitMs - spent : 0;
  }

  // Looks in short steps while a copy is starting, and also while none runs
  // when `noneToo` (a copy just started may not have made its marker yet),
  // until the bound is reached.
  CopySighting While(CopySighting seen, bool noneToo) {
    while ((seen.state == State::Starting || (noneToo && seen.state == State::None)) && Left() > 0) {
      access_.Sleep(kCopyPollMs);
      seen = access_.Look();
    }
    return seen;
  }

 private:
  CopyAccess& access_;
  unsigned start_;
};

SwitchAnswer NoAnswer() { return {kNoAnswer, SwitchReason::None}; }

}  // namespace

SwitchAnswer CallCopy(const SwitchRequest& request, CopyAccess& access) {
  CopyWait wait(access);
  CopySighting seen = wait.While(access.Look(), false);
  if (seen.state == State::Ready) return access.HandOver(request, seen.process);
  if (seen.state == State::Starting) return NoAnswer();
  if (!StartsProgram(request.which)) return {kNoCopyRuns, SwitchReason::None};

  if (!access.TakeStartTurn(wait.Left())) return NoAnswer();
  // Another caller may have started a copy while this one waited for its turn.
  seen = access.Look();
  std::uint32_t started = 0;
  if (seen.state == State::None && (started = access.StartCopy(request.which)) == 0) {
    access.EndStartTurn();
    return NoAnswer();
  }
  seen = wait.While(seen, true);
  access.EndStartTurn();
  if (seen.state != State::Ready) return NoAnswer();
  // Our copy took the switch's state at its start; a copy that beat it takes the switch.
  if (started != 0 && seen.process == started) return {};
  return access.HandOver(request, seen.process);
}

}  // namespace vantor
