#include "engine/command_line.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/process_names.h"

namespace vantor {
namespace {

// Variable names in any letter case, as the platform looks them up.
class FakeEnvironment : public Environment {
 public:
  FakeEnvironment(std::initializer_list<std::pair<const std::string, std::string>> variables) {
    for (const auto& [name, value] : variables) variables_[UpperAscii(name)] = value;
  }
  bool Lookup(const std::string& name, std::string& value) const override {
    const auto found = variables_.find(UpperAscii(name));
    if (found == variables_.end()) return false;
    value = found->second;
    return true;
  }

 private:
  std::map<std::string, std::string> variables_;
};

const FakeEnvironment kEnvironment{{"TOOLS", "D:\\Tools"},
                                   {"ProgramFiles", "C:\\Program Files"},
                                   {"EMPTY", ""},
                                   {"B", "bee"}};

TEST(ExpandVariables, ReplacesSetNamesAndLeavesTheRest) {
  const std::pair<const char*, const char*> cases[] = {
      {"%TOOLS%\\x.exe", "D:\\Tools\\x.exe"},
      {"%tools%\\%Tools%", "D:\\Tools\\D:\\Tools"},          // letter case ignored
      {"a%EMPTY%b", "ab"},
      {"%MISSING%\\x", "%MISSING%\\x"},                        // not set: as written
      {"%MISSING%B%", "%MISSING%B%"},                          // read on after its closing '%'
      {"%MISSING%%B%", "%MISSING%bee"},
      {"100%", "100%"},                                        // unclosed
      {"50% of %B%", "50% of %B%"},                            // "% of " is a name, not set
      {"%%B%%", "%%B%%"},                                      // an empty name is never set
      {"%B%%B%", "beebee"},
      {"no variables", "no variables"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(ExpandVariables(text, &kEnvironment), expected) << text;
  EXPECT_EQ(ExpandVariables("%TOOLS%", nullptr), "%TOOLS%");
}

TEST(FromProgramFolder, OnlyDotPathsFollowTheProgramFolder) {
  const std::string folder = "E:\\Vantor\\";
  const std::pair<const char*, const char*> cases[] = {
      {".\\tool.exe", "E:\\Vantor\\tool.exe"},
      {"./bin/tool.exe", "E:\\Vantor\\bin/tool.exe"},
      {"..\\Tools\\", "E:\\Vantor\\..\\Tools\\"},
      {"C:\\tool.exe", "C:\\tool.exe"},
      {"tool.exe", "tool.exe"},           // left to the search path
      {"\\tool.exe", "\\tool.exe"},       // the current drive's root
      {".tool\\x.exe", ".tool\\x.exe"},   // a folder whose name begins with a dot
      {"", ""},
  };
  for (const auto& [path, expected] : cases) EXPECT_EQ(FromProgramFolder(path, folder), expected) << path;
}

TProg Entry(const std::string& path, const std::string& fileName, const std::string& arguments = "",
            const std::string& startIn = "") {
  TProg entry;
  entry.Path = path;
  entry.FileName = fileName;
  entry.Arguments = arguments;
  entry.StartIn = startIn;
  return entry;
}

TEST(BuildLaunchCommand, QuotingArgumentsAndFolders) {
  const LaunchPlace place{&kEnvironment, "E:\\Vantor\\"};
  struct Case {
    const char* what;
    TProg entry;
    const char* commandLine;
    const char* folder;
  } cases[] = {
      {"plain entry as it always was", Entry("C:\\Apps\\", "app.exe"), "C:\\Apps\\app.exe", "C:\\Apps\\"},
      {"on the search path", Entry("", "notepad.exe"), "notepad.exe", ""},
      {"blank in the folder", Entry("C:\\Program Files\\App\\", "app.exe"), "\"C:\\Program Files\\App\\app.exe\"",
       "C:\\Program Files\\App\\"},
      {"blank in the file name", Entry("C:\\", "my app.exe"), "\"C:\\my app.exe\"", "C:\\"},
      {"arguments after one blank", Entry("C:\\Apps\\", "app.exe", "-x \"a b\""), "C:\\Apps\\app.exe -x \"a b\"",
       "C:\\Apps\\"},
      {"quoted program with arguments", Entry("C:\\A B\\", "app.exe", "-x"), "\"C:\\A B\\app.exe\" -x", "C:\\A B\\"},
      {"start-in folder", Entry("C:\\Apps\\", "app.exe", "", "D:\\Work"), "C:\\Apps\\app.exe", "D:\\Work"},
      {"variable that brings a blank", Entry("%ProgramFiles%\\App\\", "app.exe", "%TOOLS%\\in.txt", "%TOOLS%"),
       "\"C:\\Program Files\\App\\app.exe\" D:\\Tools\\in.txt", "D:\\Tools"},
      {"relative program", Entry(".\\bin\\", "app.exe"), "E:\\Vantor\\bin\\app.exe", "E:\\Vantor\\bin\\"},
      {"beside the program", Entry(".\\", "app.exe"), "E:\\Vantor\\app.exe", "E:\\Vantor\\"},
      {"relative start-in", Entry("..\\Apps\\", "app.exe", ".\\x", ".\\data"), "E:\\Vantor\\..\\Apps\\app.exe .\\x",
       "E:\\Vantor\\data"},
      {"unset variable stays", Entry("%NOPE%\\", "app.exe"), "%NOPE%\\app.exe", "%NOPE%\\"},
  };
  for (const Case& c : cases) {
    const LaunchCommand command = BuildLaunchCommand(c.entry, place);
    EXPECT_EQ(command.commandLine, c.commandLine) << c.what;
    EXPECT_EQ(command.folder, c.folder) << c.what;
  }
}

TEST(BuildLaunchCommand, UnwiredPlaceLeavesPathsAsWritten) {
  const LaunchCommand command = BuildLaunchCommand(Entry(".\\%TOOLS%\\", "app.exe", "%B%"), LaunchPlace{});
  EXPECT_EQ(command.commandLine, ".\\%TOOLS%\\app.exe %B%");
  EXPECT_EQ(command.folder, ".\\%TOOLS%\\");
}

}  // namespace
}  // namespace vantor
