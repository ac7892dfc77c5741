#include "base/program_files.h"

#include <fstream>
#include <utility>

namespace vantor {

std::string LanguageFolder(const std::string& programFolder) {
  return programFolder + "Language" + kPathSeparator;
}

bool ReadFileBytes(const std::string& path, std::string& bytes, std::uintmax_t limit) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) return false;
  const std::streamoff size = file.tellg();
  if (size <= 0 || static_cast<std::uintmax_t>(size) > limit) return false;
  file.seekg(0);
  std::string read(static_cast<std::size_t>(size), '\0');
  file.read(&read[0], size);
  read.resize(static_cast<std::size_t>(file.gcount()));
  if (read.empty()) return false;
  bytes = std::move(read);
  return true;
}

}  // namespace vantor
