#include "win/dropped_files.h"

#include "base/wide_text_win.h"
#include "win/system_calls.h"

namespace vantor::win {

std::vector<std::string> DroppedFiles(HDROP drop) {
  std::vector<std::string> files;
  const UINT count = system_calls::DragQueryFile(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    const UINT length = system_calls::DragQueryFile(drop, i, nullptr, 0);
    std::vector<wchar_t> file(length + 1, L'\0');
    const UINT copied = system_calls::DragQueryFile(drop, i, file.data(), length + 1);
    files.push_back(Utf8(file.data(), static_cast<int>(copied)));
  }
  system_calls::DragFinish(drop);
  return files;
}

}  // namespace vantor::win
