// Native builds: the files' code page is UTF-8, and no other is known.
#include "base/code_page.h"

namespace vantor {

const CodePage& SystemCodePage() {
  static const CodePage utf8;
  return utf8;
}

bool CodePageNumbered(unsigned number, CodePage& out) {
  if (number != kUtf8CodePage) return false;
  out = CodePage();
  return true;
}

}  // namespace vantor
