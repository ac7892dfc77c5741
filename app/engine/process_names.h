// Whether a process the system reports belongs to a program named by its file name.
#pragma once

#include <string>

namespace vantor {

// Upper-cases the ASCII letters a..z only; every other byte stays as it is.
std::string UpperAscii(const std::string& text);

// A UTF-8 file name upper-cased character by character, as the platform
// compares file names without regard to case (utf8::Upper).
std::string UpperName(const std::string& text);

// The text after the last ':', '\' or '/' of a reported executable name.
std::string FileNamePart(const std::string& reportedName);

// The file-name part or the whole reported name equals fileName, both by UpperName.
bool ProcessBelongsTo(const std::string& reportedName, const std::string& fileName);

}  // namespace vantor
