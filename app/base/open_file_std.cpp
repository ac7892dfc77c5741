#include "base/open_file.h"

namespace vantor {

std::FILE* OpenFileForReading(const std::string& path) { return std::fopen(path.c_str(), "rb"); }

}  // namespace vantor
