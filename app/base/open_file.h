// Opening a file by its UTF-8 path for reading its bytes: the C library's
// fopen takes the path in the system's code page on Windows, so each world
// supplies its own opener.
#pragma once

#include <cstdio>
#include <string>

namespace vantor {

// Null when the file cannot be opened; the caller closes it with fclose.
std::FILE* OpenFileForReading(const std::string& path);

}  // namespace vantor
