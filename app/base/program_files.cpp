#include "base/program_files.h"

#include <cstdio>
#include <utility>

#include "base/open_file.h"

namespace vantor {

std::string LanguageFolder(const std::string& programFolder) {
  return programFolder + "Language" + kPathSeparator;
}

bool ReadFileBytes(const std::string& path, std::string& bytes, std::uintmax_t limit) {
  // C stdio: the stream library would bring its whole locale machinery into the program.
  std::FILE* file = OpenFileForReading(path);
  if (!file) return false;
  std::string read;
  char chunk[4096];
  bool fits = true;
  for (std::size_t got; (got = std::fread(chunk, 1, sizeof(chunk), file)) > 0;) {
    if (read.size() + got > limit) {
      fits = false;
      break;
    }
    read.append(chunk, got);
  }
  std::fclose(file);
  if (!fits || read.empty()) return false;
  bytes = std::move(read);
  return true;
}

bool ReadGrowingText(const BoundedReader& read, std::string& text, std::size_t limit) {
  std::string buffer;
  for (std::size_t capacity = 256; capacity <= limit; capacity *= 2) {
    buffer.assign(capacity, '\0');
    const std::size_t length = read(&buffer[0], capacity);
    if (length == 0) return false;
    if (length < capacity) {
      buffer.resize(length);
      text = std::move(buffer);
      return true;
    }
  }
  return false;
}

}  // namespace vantor
