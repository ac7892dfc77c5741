// The asynchronous key state, as the modifier lists read it.
#pragma once

#include "catalogue/key_codes.h"

namespace vantor::win {

class AsyncKeys : public AsyncKeyQuery {
 public:
  bool PressedSinceLastQuery(std::uint8_t sideCode) override;
};

}  // namespace vantor::win
