// The keys held now, as the thread's keyboard state reports them.
#pragma once

#include "engine/key_matching.h"

namespace vantor::win {

// One GetKeyboardState call; the high bit of each code 8..222.
class KeyboardState : public KeyStateReader {
 public:
  void ReadHeldKeys(KeySnapshot& snapshot) override;
};

// The same snapshot from one GetKeyState call per code: the slow way, kept to
// measure against and to check the fast one.
class KeyStatePerCode : public KeyStateReader {
 public:
  void ReadHeldKeys(KeySnapshot& snapshot) override;
};

}  // namespace vantor::win
