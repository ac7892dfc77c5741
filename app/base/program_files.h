// Paths of the program's data files and whole-file reading.
#pragma once

#include <cstdint>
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

}  // namespace vantor
