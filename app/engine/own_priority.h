// The program's own priority class, as the preferences choose it.
#pragma once

#include <cstdint>

namespace vantor {

class OwnPriority {
 public:
  // `priority` as the priority list orders it, 0..5 (idle..realtime), the
  // same classes an entry's Priority value gives a started program.
  virtual void SetOwnPriority(std::uint8_t priority) = 0;

 protected:
  ~OwnPriority() = default;  // never deleted through the interface
};

}  // namespace vantor
