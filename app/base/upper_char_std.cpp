// Native builds: no platform to ask, the table stands in for it.
#include "base/upper_table.h"
#include "base/utf8.h"

namespace vantor::utf8 {

char32_t UpperChar(char32_t c) { return UpperByTable(c); }

}  // namespace vantor::utf8
