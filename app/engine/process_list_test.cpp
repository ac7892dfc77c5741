#include "engine/process_list.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/process_names.h"
#include "engine/testing/fakes.h"

namespace vantor {
namespace {

using testing::Access;
using testing::FakeProcesses;
using testing::kAccessDenied;

TEST(ProcessBelongsTo, NameRule) {
  struct Case {
    const char* reported;
    const char* fileName;
    bool belongs;
  } cases[] = {
      {"NOTEPAD.EXE", "notepad.exe", true},
      {"C:\\Windows\\notepad.exe", "NOTEPAD.EXE", true},
      {"C:\\Tools\\Odd Folder\\", "", true},  // file-name part after a trailing backslash is empty
      {"/usr/bin/tool.exe", "tool.exe", true},
      {"c:tool.exe", "TOOL.EXE", true},
      {"C:\\Tools\\tool.exe", "c:\\tools\\tool.exe", true},  // the whole name
      {"notepad.exe", "note", false},                        // a longer name that begins with it
      {"notepad.exe.bak", "notepad.exe", false},
      {"xnotepad.exe", "notepad.exe", false},
      {"C:\\a\\b.exe", "a\\b.exe", false},  // neither the part nor the whole
      // UTF-8 names compare a character at a time in any case: Cyrillic, Greek,
      // accented and full-width letters; a name after a character whose bytes
      // hold 0x5C in a double-byte code page (表); no mapping that changes length.
      {"C:\\\xD0\x9F\xD1\x80\xD0\xBE\xD0\xB3.exe", "\xD0\xBF\xD0\xA0\xD0\xBE\xD0\x93.EXE", true},
      {"\xCE\xB1\xCF\x83.exe", "\xCE\x91\xCE\xA3.exe", true},
      {"\xC3\xA9t\xC3\xA9.exe", "\xC3\x89T\xC3\x89.EXE", true},
      {"\xEF\xBD\x81.exe", "\xEF\xBC\xA1.exe", true},
      {"C:\\\xE8\xA1\xA8\\x.exe", "X.EXE", true},
      {"stra\xC3\x9F"
       "e.exe",
       "STRASSE.EXE", false},
      {"\xD0\xBF.exe", "\xD0\xBB.exe", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ProcessBelongsTo(c.reported, c.fileName), c.belongs) << c.reported << " / " << c.fileName;
}

// Running means we may look at it: a copy with administrator rights runs
// although we may not end it; one of another user's does not.
TEST(ProcessControl, IsRunningLooksAtTheFirstCopyOnly) {
  FakeProcesses system;
  system.Add("C:\\Apps\\guarded.exe", Access::None);
  system.Add("C:\\Apps\\GUARDED.EXE");
  system.Add("C:\\Apps\\free.exe");
  system.Add("C:\\Apps\\elevated.exe", Access::QueryOnly);
  SnapshotProcessControl control(system);
  EXPECT_FALSE(control.IsRunning("guarded.exe"));
  EXPECT_TRUE(control.IsRunning("FREE.EXE"));
  EXPECT_TRUE(control.IsRunning("elevated.exe"));
  EXPECT_FALSE(control.IsRunning("missing.exe"));
  EXPECT_EQ(system.snapshots, 4);
}

TEST(ProcessControl, TerminateEndsEveryCopy) {
  FakeProcesses system;
  system.Add("two.exe");
  system.Add("other.exe");
  system.Add("D:\\TWO.EXE");
  SnapshotProcessControl control(system);
  ProgramEnd end = control.TerminateProgram("Two.exe");
  EXPECT_TRUE(end.found);
  EXPECT_FALSE(end.refused);
  EXPECT_EQ(system.terminated, (std::vector<std::string>{"two.exe", "D:\\TWO.EXE"}));
  EXPECT_FALSE(control.IsRunning("two.exe"));
  EXPECT_TRUE(control.IsRunning("other.exe"));
  end = control.TerminateProgram("two.exe");
  EXPECT_FALSE(end.found);
  EXPECT_FALSE(end.refused);
}

// A refusal anywhere is reported, whichever copy comes last.
TEST(ProcessControl, TerminateReportsARefusal) {
  for (int refusedFirst = 0; refusedFirst < 2; ++refusedFirst) {
    FakeProcesses system;
    if (refusedFirst) system.Add("x.exe", Access::QueryOnly);
    system.Add("x.exe");
    if (!refusedFirst) system.Add("x.exe", Access::QueryOnly);
    SnapshotProcessControl control(system);
    const ProgramEnd end = control.TerminateProgram("x.exe");
    EXPECT_TRUE(end.refused) << refusedFirst;
    EXPECT_EQ(end.error, kAccessDenied) << refusedFirst;
    EXPECT_EQ(system.terminated.size(), 1u) << refusedFirst;
    EXPECT_EQ(system.list.size(), 1u) << refusedFirst;  // the elevated copy is left running
  }
}

// The one-snapshot answer must be the per-name answer on the same list,
// including first copies that cannot be opened and names reached through the
// whole reported name.
TEST(ProcessControl, RunningAllEqualsIsRunningPerName) {
  std::mt19937 random(7);
  const std::vector<std::string> stems = {"a.exe", "B.EXE", "c.exe", "dd.exe", "E", "a.ex"};
  const std::vector<std::string> folders = {"", "C:\\", "C:\\x\\", "d:", "/y/", "C:\\x\\a.exe\\"};
  for (int round = 0; round < 200; ++round) {
    FakeProcesses system;
    const int count = static_cast<int>(random() % 12);
    for (int i = 0; i < count; ++i)
      system.Add(folders[random() % folders.size()] + stems[random() % stems.size()],
                 static_cast<Access>(random() % 3));
    std::vector<std::string> names;
    for (const std::string& stem : stems) names.push_back(stem);
    for (const std::string& stem : stems) names.push_back(UpperAscii(stem));
    names.push_back("C:\\x\\a.exe");
    names.push_back("");

    SnapshotProcessControl control(system);
    const int before = system.snapshots;
    const std::vector<bool> all = control.RunningAll(names);
    EXPECT_EQ(system.snapshots, before + 1);
    for (std::size_t n = 0; n < names.size(); ++n)
      ASSERT_EQ(all[n], control.IsRunning(names[n])) << "round " << round << " name '" << names[n] << "'";
  }
}

TEST(ProcessControl, RunningAllOfNoNamesTakesNoSnapshot) {
  FakeProcesses system;
  SnapshotProcessControl control(system);
  EXPECT_TRUE(control.RunningAll({}).empty());
  EXPECT_EQ(system.snapshots, 0);
}

}  // namespace
}  // namespace vantor
