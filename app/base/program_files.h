// Paths of the program's data files and whole-file reading.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace vantor {

#ifdef _WIN32
constexpr char kPathSeparator = '\\';
#else
constexpr char kPathSeparator = '/';
#endif

// The Language folder of a program folder (which ends with its separator).
std::string LanguageFolder(const std::string& programFolder);

// Language packs and help files hold a few kilobytes; a file above this size
// counts as damaged instead of being read into memory whole.
constexpr std::uintmax_t kMaxLanguageFileBytes = 1u << 20;

// Reads a whole file; false when it cannot be opened, holds no byte or holds
// more than `limit` bytes.
bool ReadFileBytes(const std::string& path, std::string& bytes, std::uintmax_t limit = kMaxLanguageFileBytes);

// Reads a text whose length is not known in advance into a buffer that grows
// until the text fits. `read` fills at most `capacity` bytes and returns how
// many it wrote; 0 is a failure, and `capacity` itself means the text may have
// been cut. False on failure or when the text does not fit in `limit` bytes.
using BoundedReader = std::function<std::size_t(char* buffer, std::size_t capacity)>;
bool ReadGrowingText(const BoundedReader& read, std::string& text, std::size_t limit);

}  // namespace vantor
