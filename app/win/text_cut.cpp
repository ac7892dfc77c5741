#include "win/text_cut.h"

#include "base/utf8.h"

namespace vantor {

std::string CutUtf8ToUnits(const std::string& text, std::size_t maxUnits) {
  std::size_t end = 0;
  std::size_t units = 0;
  while (end < text.size()) {
    const std::size_t length = utf8::CharLength(text, end);
    const std::size_t width = length == 4 ? 2 : 1;
    if (units + width > maxUnits) break;
    units += width;
    end += length == 0 ? 1 : length;
  }
  return text.substr(0, end);
}

}  // namespace vantor
