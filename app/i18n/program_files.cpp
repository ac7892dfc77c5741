#include "i18n/program_files.h"

#include <fstream>
#include <iterator>

namespace vantor {

std::string LanguageFolder(const std::string& programFolder) {
  return programFolder + "Language" + kPathSeparator;
}

bool ReadFileBytes(const std::string& path, std::string& bytes) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return !bytes.empty();
}

}  // namespace vantor
