#include "engine/key_matching.h"

#include "catalogue/program_scope.h"

namespace vantor {

namespace {

bool IgnoredCode(int code) { return code == vk::kShift || code == vk::kControl || code == vk::kMenu; }

bool EntryHasCode(const TProg& entry, int code) {
  for (std::uint8_t own : entry.KeyCode)
    if (own != 0 && own == code) return true;
  return false;
}

// The held codes that count, listed once so that each entry is judged against
// a handful of codes rather than the whole span.
struct CountedKeys {
  std::array<std::uint8_t, kSnapshotKeys> codes{};
  int count = 0;

  explicit CountedKeys(const KeySnapshot& snapshot) {
    for (int code = kFirstNamedCode; code <= kLastNamedCode; ++code)
      if (snapshot.Held(code) && !IgnoredCode(code)) codes[count++] = static_cast<std::uint8_t>(code);
  }
};

bool Held(const TProg& entry, const KeySnapshot& snapshot, const CountedKeys& counted) {
  if (entry.KeyCount == 0) return false;
  bool anyKey = false;
  for (std::uint8_t code : entry.KeyCode) {
    if (code == 0) continue;
    // A hand-edited archive may hold a code the snapshot does not cover.
    if (!KeySnapshot::InRange(code) || !snapshot.Held(code)) return false;
    anyKey = true;
  }
  if (!anyKey) return false;
  for (int i = 0; i < counted.count; ++i)
    if (!EntryHasCode(entry, counted.codes[i])) return false;
  return true;
}

}  // namespace

KeySnapshot TakeKeySnapshot(KeyStateReader& keys) {
  KeySnapshot snapshot;
  keys.ReadHeldKeys(snapshot);
  return snapshot;
}

bool CombinationHeld(const TProg& entry, const KeySnapshot& snapshot) {
  return Held(entry, snapshot, CountedKeys(snapshot));
}

int FindFiringEntry(const TProgArray& entries, const KeySnapshot& snapshot, FrontNameOnce& front) {
  const CountedKeys counted(snapshot);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const TProg& entry = entries[i];
    if (entry.NotRun || !Held(entry, snapshot, counted)) continue;
    // An entry out of its scope is passed over like a switched-off one: the
    // next entry on the same keys may act in this program.
    if (!HasProgramScope(entry) || ScopeHolds(entry, front.Get())) return static_cast<int>(i);
  }
  return kNoEntry;
}

int FindFiringEntry(const TProgArray& entries, const KeySnapshot& snapshot) {
  FrontNameOnce none(nullptr);
  return FindFiringEntry(entries, snapshot, none);
}

int FindFiringEntry(const TProgArray& entries, KeyStateReader& keys) {
  if (entries.empty()) return kNoEntry;
  return FindFiringEntry(entries, TakeKeySnapshot(keys));
}

}  // namespace vantor
