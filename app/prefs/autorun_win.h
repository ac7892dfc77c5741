// The Run registry value "QX" that starts the program when the user logs on.
#pragma once

#include <string>

namespace vantor::win {

constexpr const char* kRunKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr const char* kRunValueName = "QX";

// The value's data for a program file: its full path in double quotes, so
// that a path with blanks cannot be read as a shorter program's path.
std::string AutoRunData(const std::string& programFile);

// On: writes the quoted path of this program under the machine's Run key, or,
// where that is not allowed (a standard user), under the user's own. Off:
// empties the value wherever it is. The value itself is never deleted.
void WriteAutoRunValue(bool on);

}  // namespace vantor::win
