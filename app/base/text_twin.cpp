#include "base/text_twin.h"

#include "base/code_page.h"

namespace vantor {

namespace {
constexpr std::size_t kHashDigits = 8;
}  // namespace

std::string TwinKeyOf(std::string_view key) { return std::string(key) + "U8"; }

std::string TwinValue(std::string_view written, std::string_view payload) {
  return Fnv1aHex(written) + ':' + std::string(payload);
}

bool TwinPayload(std::string_view twin, std::string_view written, std::string_view& payload) {
  if (twin.size() < kHashDigits + 1 || twin[kHashDigits] != ':') return false;
  if (twin.substr(0, kHashDigits) != Fnv1aHex(written)) return false;
  payload = twin.substr(kHashDigits + 1);
  return true;
}

}  // namespace vantor
