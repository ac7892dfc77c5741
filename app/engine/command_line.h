// What an entry starts: the command line and the folder handed to the
// platform, built from the entry's Path, FileName, Arguments and StartIn.
#pragma once

#include <string>

#include "catalogue/prog.h"

namespace vantor {

// The variables of this program's environment.
class Environment {
 public:
  virtual ~Environment() = default;
  // The value of `name`, letter case ignored as the platform does; false when
  // the variable is not set.
  virtual bool Lookup(const std::string& name, std::string& value) const = 0;
};

// Where entries are resolved. Left empty, variables stay as written and
// relative paths are left to the platform (our own current folder).
struct LaunchPlace {
  const Environment* environment = nullptr;
  std::string programFolder;  // with its trailing backslash
};

// Replaces each %NAME% whose variable is set by its value, as the platform's
// own expansion does: a %NAME% that is not set stays as written, whole, and
// the text after it is read on; an unclosed '%' stays too.
std::string ExpandVariables(const std::string& text, const Environment* environment);

// A path that begins with ".\" or "..\" (or the same with '/') is taken from
// the program folder, so that a catalogue on a removable drive keeps working
// under another drive letter. Other paths, and every path while the program
// folder is not known, stay as they are.
std::string FromProgramFolder(const std::string& path, const std::string& programFolder);

// A program path as it is started: variables expanded, then relative paths
// taken from the program folder.
std::string ResolveProgramPath(const std::string& path, const LaunchPlace& place);

struct LaunchCommand {
  std::string commandLine;
  std::string folder;  // empty: the platform's choice (our own current folder)
};

// The program part is put in double quotes when it holds a blank: unquoted,
// the platform tries each blank-cut prefix as a program first ("C:\Program
// Files\a.exe" would start "C:\Program.exe" if one were there). Arguments
// follow after one blank. The folder is StartIn, or the program's own folder
// when StartIn is empty. An entry without blanks, arguments or start-in folder
// gives Path followed by FileName, and Path as the folder.
LaunchCommand BuildLaunchCommand(const TProg& entry, const LaunchPlace& place);

}  // namespace vantor
