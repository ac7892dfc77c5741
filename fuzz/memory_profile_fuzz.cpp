// The profile reader takes any bytes without crashing; what it reads writes
// back to a text that reads the same way, and a key written reads back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/memory_profile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  vantor::MemoryProfile profile = vantor::MemoryProfile::FromText(text);

  // Names to ask for from the text's own first bytes, as a pack's reader asks.
  const std::string section = text.substr(0, text.find_first_of("]\r\n") < 8 ? text.find_first_of("]\r\n") : 8);
  const std::string key = size > 8 ? text.substr(8, 6) : "Str[0]";
  const std::string value = profile.ReadText(section, key, "");
  profile.ReadInt(section, key, 0);
  if (value.size() > vantor::kProfileValueLimit) __builtin_trap();

  const std::string written = profile.ToText();
  if (vantor::MemoryProfile::FromText(written).ToText() != written) __builtin_trap();

  profile.WriteText("Vantor", "Key", "value");
  if (profile.ReadText("VANTOR", "key", "") != "value") __builtin_trap();
  return 0;
}
