#include "win/async_keys.h"

#include <windows.h>

namespace vantor::win {

bool AsyncKeys::PressedSinceLastQuery(std::uint8_t sideCode) {
  // Exactly 1: up now, and pressed since the previous call.
  return GetAsyncKeyState(sideCode) == 1;
}

}  // namespace vantor::win
