// Paths of the program's data files and whole-file reading.
#pragma once

#include <string>

namespace vantor {

#ifdef _WIN32
constexpr char kPathSeparator = '\\';
#else
constexpr char kPathSeparator = '/';
#endif

// The Language folder of a program folder (which ends with its separator).
std::string LanguageFolder(const std::string& programFolder);

// Reads a whole file; false when it cannot be opened or holds no byte.
bool ReadFileBytes(const std::string& path, std::string& bytes);

}  // namespace vantor
