// The help text file (.qxh): lines 1-4 free, line 5 the number N of text lines
// (1..50), line 6 free, then N lines of text. Missing lines count as empty.
#pragma once

#include <string>

#include "base/code_page.h"

namespace vantor {

constexpr int kMaxHelpLines = 50;

// The help text of a file's bytes: its N text lines, each followed by CR.
// False, and `helpText` unchanged, when N lies outside 1..50.
bool ParseHelpText(const std::string& bytes, std::string& helpText);

// Reads "<programFolder>Language\<fileName>.qxh", written in `codePage`, into
// UTF-8; false when the file is missing, empty, above kMaxLanguageFileBytes or
// its N is out of range.
bool LoadHelpText(const std::string& programFolder, const std::string& fileName, const CodePage& codePage,
                  std::string& helpText);

}  // namespace vantor
