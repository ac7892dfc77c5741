// Asks the platform to trim this program's working set; the answer is ignored.
// The catalogue's commands, the engine and the window all hand memory back
// after a large change, so the seam sits beneath them.
#pragma once

namespace vantor {

class WorkingSet {
 public:
  virtual ~WorkingSet() = default;
  virtual void Trim() = 0;
};

}  // namespace vantor
