// The pause combination: the five key slots of an entry (four modifier
// choices and the main key code), kept in the settings as "a,b,c,d,e".
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "catalogue/prog.h"

namespace vantor {

struct PauseKeys {
  std::array<std::uint8_t, kKeySlots> slots{};  // Key[0]..Key[3] choices, then the main key's code

  bool None() const {
    for (std::uint8_t slot : slots)
      if (slot != 0) return false;
    return true;
  }
  bool operator==(const PauseKeys& other) const { return slots == other.slots; }
};

// The first modifier slot holding a choice an earlier slot holds too, or -1.
// The keys held are a set: a modifier named twice would hold an entry's
// combination with it once.
int RepeatedModifierSlot(const PauseKeys& keys);

// Five numbers separated by commas, each modifier a choice 0..8, no modifier
// twice, and the main key 0..255. Empty, missing or anything else reads as none.
PauseKeys PauseKeysFromText(const std::string& text);
std::string PauseKeysText(const PauseKeys& keys);

// The combination as an entry's key fields, so that it is matched by the
// entries' own rule; none gives a record that never matches.
TProg PauseCombination(const PauseKeys& keys);

}  // namespace vantor
