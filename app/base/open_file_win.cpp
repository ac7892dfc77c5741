#include "base/open_file.h"

#include "base/wide_text_win.h"

namespace vantor {

// The wide opener, so that any name the file system holds can be read.
std::FILE* OpenFileForReading(const std::string& path) { return _wfopen(win::Wide(path).c_str(), L"rb"); }

}  // namespace vantor
