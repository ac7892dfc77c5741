#include "catalogue/pause_keys.h"

#include "catalogue/key_codes.h"

namespace vantor {

namespace {

// One number of up to three digits at `at`, which ends past it.
bool ReadNumber(const std::string& text, std::size_t& at, int& value) {
  const std::size_t start = at;
  value = 0;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - start < 3)
    value = value * 10 + (text[at++] - '0');
  return at > start;
}

}  // namespace

int RepeatedModifierSlot(const PauseKeys& keys) {
  for (int slot = 1; slot < kModifierSlots; ++slot)
    for (int earlier = 0; earlier < slot; ++earlier)
      if (keys.slots[slot] != kNoModifier && keys.slots[slot] == keys.slots[earlier]) return slot;
  return -1;
}

PauseKeys PauseKeysFromText(const std::string& text) {
  PauseKeys keys;
  std::size_t at = 0;
  for (int slot = 0; slot < kKeySlots; ++slot) {
    if (slot > 0 && (at >= text.size() || text[at++] != ',')) return {};
    int value = 0;
    if (!ReadNumber(text, at, value)) return {};
    const int limit = slot < kModifierSlots ? kModifierChoiceCount - 1 : 255;
    if (value > limit) return {};
    keys.slots[slot] = static_cast<std::uint8_t>(value);
  }
  if (at != text.size() || RepeatedModifierSlot(keys) >= 0) return {};
  return keys;
}

std::string PauseKeysText(const PauseKeys& keys) {
  std::string text;
  for (int slot = 0; slot < kKeySlots; ++slot) {
    if (slot > 0) text += ',';
    text += std::to_string(keys.slots[slot]);
  }
  return text;
}

TProg PauseCombination(const PauseKeys& keys) {
  TProg combination;
  for (int slot = 0; slot < kModifierSlots; ++slot) SetModifier(combination, slot, keys.slots[slot]);
  combination.KeyCode[kMainKeySlot] = keys.slots[kMainKeySlot];
  BuildKeyOrder(combination);
  return combination;
}

}  // namespace vantor
