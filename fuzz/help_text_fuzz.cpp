// The help text reader takes any bytes without crashing; what it accepts has
// 1 to 50 lines, each ended by CR.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "i18n/help_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::string help;
  if (!vantor::ParseHelpText(bytes, help)) return 0;
  const auto lines = std::count(help.begin(), help.end(), '\r');
  if (lines < 1 || lines > vantor::kMaxHelpLines || help.empty() || help.back() != '\r') __builtin_trap();
  return 0;
}
