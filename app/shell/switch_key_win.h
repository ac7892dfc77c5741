// The running copy's switch key: a random value in a named section that only
// processes at the medium integrity level or above may read. A caller puts it
// in its switch record; a sandboxed process cannot read it, so it cannot
// drive an elevated copy through the message filter that copy opens.
#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>

#include "shell/command_switches.h"

namespace vantor::win {

class SwitchKeySection {
 public:
  SwitchKeySection() = default;
  ~SwitchKeySection();
  SwitchKeySection(const SwitchKeySection&) = delete;
  SwitchKeySection& operator=(const SwitchKeySection&) = delete;

  // Makes the section with a new key. False, and no key, when the section
  // could not be made or its name was taken already: whoever holds it could
  // have written a key of its own.
  bool Publish(const char* name = kSwitchKeyName);
  const SwitchKey& Key() const { return key_; }

  static constexpr const char* kSwitchKeyName = "QX_BY_ZN_SW";

 private:
  HANDLE section_ = nullptr;
  SwitchKey key_{};
};

// Copies the first `size` bytes of a named section; false when this process
// cannot open or map it.
bool ReadNamedSection(const char* name, void* into, std::size_t size);

// The key the running copy published; empty when there is none (an older
// version's copy) or this process may not read it.
std::optional<SwitchKey> ReadSwitchKey(const char* name = SwitchKeySection::kSwitchKeyName);

}  // namespace vantor::win
