// The archive reader takes any bytes without crashing, and whatever it accepts
// writes back to a text that reads the same way.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "catalogue/archive_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const vantor::KeyTextStyle style{{"", "LC", "RC", "LW", "RW", "LA", "RA", "LS", "RS"}, {"<", "+", ">"}};
  vantor::TProgArray entries;
  if (!vantor::DecodeArchive(text, entries, style)) return 0;
  const std::string written = vantor::EncodeArchive(entries);
  vantor::TProgArray again;
  if (!vantor::DecodeArchive(written, again, style) || vantor::EncodeArchive(again) != written) __builtin_trap();
  return 0;
}
