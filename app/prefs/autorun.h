// The Run value "QX" that starts the program when the user logs on. It may sit
// in two hives: the machine's (written when allowed, as an administrator) and
// the user's (a standard user's fallback). Whichever is written, the other is
// emptied where it can be, so that a log-on never starts the program twice.
#pragma once

#include <string>

namespace vantor {

enum class RunHive { Machine, User };

class RunValueStore {
 public:
  virtual ~RunValueStore() = default;
  // Creates the Run key and the value as needed; false when not allowed.
  virtual bool WriteRunValue(RunHive hive, const std::string& data) = 0;
  virtual bool RunValueExists(RunHive hive) const = 0;
};

// The value's data for a program file: its full path in double quotes, so
// that a path with blanks cannot be read as a shorter program's path.
std::string AutoRunData(const std::string& programFile);

// On: the machine's value holds `data`, or where that is not allowed the
// user's does, and the other hive's value is emptied. Off: the machine's value
// is written empty and the user's emptied if it exists. Values are emptied,
// never deleted, and a user's value is never created empty.
void WriteAutoRunValue(RunValueStore& store, bool on, const std::string& data);

}  // namespace vantor
