// Which catalogue entry the keys held at one moment select.
#pragma once

#include <array>
#include <cstdint>

#include "catalogue/key_codes.h"
#include "catalogue/prog.h"
#include "engine/front_program.h"

namespace vantor {

constexpr int kSnapshotKeys = kLastNamedCode - kFirstNamedCode + 1;  // 215
constexpr std::uint8_t kHeld = 0x80;

// The held state of every code 8..222: kHeld or 0. Toggle states do not count.
struct KeySnapshot {
  std::array<std::uint8_t, kSnapshotKeys> state{};

  static bool InRange(int code) { return code >= kFirstNamedCode && code <= kLastNamedCode; }
  bool Held(int code) const { return InRange(code) && state[code - kFirstNamedCode] == kHeld; }
  void Set(int code, bool held) {
    if (InRange(code)) state[code - kFirstNamedCode] = held ? kHeld : 0;
  }
};

// The keys held now, read from the platform in one go.
class KeyStateReader {
 public:
  virtual ~KeyStateReader() = default;
  virtual void ReadHeldKeys(KeySnapshot& snapshot) = 0;
};

KeySnapshot TakeKeySnapshot(KeyStateReader& keys);

// Every code of the entry is held and nothing else is (the generic Shift, Ctrl
// and Alt codes aside). An entry with a code outside 8..222 never matches.
bool CombinationHeld(const TProg& entry, const KeySnapshot& snapshot);

constexpr int kNoEntry = -1;

// Index of the first entry whose combination is held, that is not NotRun and
// whose programs in front (OnlyIn, NotIn) let it fire, or kNoEntry. All
// entries are judged against one snapshot; the front program is asked for
// only when a held entry has such a list. Without `front` no program is in
// front: an OnlyIn entry never fires.
int FindFiringEntry(const TProgArray& entries, KeyStateReader& keys);
int FindFiringEntry(const TProgArray& entries, const KeySnapshot& snapshot);
int FindFiringEntry(const TProgArray& entries, const KeySnapshot& snapshot, FrontNameOnce& front);

}  // namespace vantor
