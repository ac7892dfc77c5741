#include "catalogue/program_scope.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantor {
namespace {

TProg Scoped(const std::string& onlyIn, const std::string& notIn) {
  TProg entry;
  entry.OnlyIn = onlyIn;
  entry.NotIn = notIn;
  return entry;
}

std::vector<std::string> ProgramNames(std::string_view list) {
  std::vector<std::string> names;
  std::size_t pos = 0;
  std::string_view name;
  while (NextProgramName(list, pos, name)) names.emplace_back(name);
  return names;
}

TEST(ProgramScope, ListsSplitAtSemicolonsWithoutBlanksOrEmptyNames) {
  EXPECT_EQ(ProgramNames(" notepad.exe ;;  cmd.exe;; ; Code ;"),
            (std::vector<std::string>{"notepad.exe", "cmd.exe", "Code"}));
  EXPECT_EQ(ProgramNames("my editor.exe"), std::vector<std::string>{"my editor.exe"});
  EXPECT_TRUE(ProgramNames(" ; ;").empty());
}

TEST(ProgramScope, EntryFiresOnlyInItsPrograms) {
  const std::string cyrillic = "\xD0\xB6.exe", cyrillicUpper = "\xD0\x96.EXE";  // ж.exe, Ж.EXE
  const struct {
    const char* onlyIn;
    const char* notIn;
    std::string front;
    bool holds;
  } cases[] = {
      {"", "", "any.exe", true},
      {"", "", "", true},
      {"cmd.exe; notepad.exe", "", "NOTEPAD.EXE", true},
      {"cmd.exe; notepad.exe", "", "calc.exe", false},
      {"cmd.exe", "", "", false},  // a program that could not be asked is in no list
      {"", "cmd.exe", "Cmd.Exe", false},
      {"", "cmd.exe", "", true},
      {"", " cmd.exe ;; putty.exe ", "putty.exe", false},
      {"cmd.exe;;", "", "cmd.exe", true},
      {"cmd", "", "cmd.exe", false},  // no ".exe" is added
      {"cmd", "", "cmd", true},
      {"cmd.exe; calc.exe", "calc.exe", "calc.exe", false},  // NotIn wins
      {"cmd.exe; calc.exe", "calc.exe", "cmd.exe", true},
      {" ; ", "", "x.exe", true},  // a list of no names limits nothing
      {cyrillic.c_str(), "", cyrillicUpper, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ScopeHolds(Scoped(c.onlyIn, c.notIn), c.front), c.holds)
        << "only '" << c.onlyIn << "' not '" << c.notIn << "' front '" << c.front << "'";
  EXPECT_FALSE(HasProgramScope(Scoped(" ;; ", ";")));
  EXPECT_TRUE(HasProgramScope(Scoped("", "x")));
}

TEST(ProgramScope, EntriesClashOnlyWhereBothCanAct) {
  const struct {
    ProgramScope a, b;
    bool both;
  } cases[] = {
      {{"", ""}, {"", ""}, true},
      {{"cmd.exe", ""}, {"", ""}, true},
      {{"", "cmd.exe"}, {"", "calc.exe"}, true},
      {{"cmd.exe", ""}, {"", "cmd.exe"}, false},  // an editor everywhere but the terminal
      {{"cmd.exe; calc.exe", ""}, {"", "CMD.EXE"}, true},
      {{"cmd.exe; calc.exe", ""}, {"", "calc.exe;cmd.exe"}, false},
      {{"cmd.exe", ""}, {"calc.exe", ""}, false},
      {{"cmd.exe; calc.exe", ""}, {"Calc.exe", ""}, true},
      {{"cmd.exe; calc.exe", "calc.exe"}, {"calc.exe", ""}, false},
      {{"cmd.exe", "cmd.exe"}, {"", ""}, false},  // never acts at all
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScopesCanBothHold(c.a, c.b), c.both)
        << c.a.onlyIn << "|" << c.a.notIn << " vs " << c.b.onlyIn << "|" << c.b.notIn;
    EXPECT_EQ(ScopesCanBothHold(c.b, c.a), c.both) << "swapped";
  }
}

TEST(ProgramScope, NamesNoFileCanHaveAreRefused) {
  const struct {
    std::string list;
    std::string bad;
  } cases[] = {
      {"", ""},
      {"notepad.exe; no such program.exe ;; x", ""},
      {"\xD0\xB6.exe", ""},
      {"ok.exe; C:\\Windows\\notepad.exe; a*.exe", "C:\\Windows\\notepad.exe"},
      {"a/b.exe", "a/b.exe"},
      {"ok.exe;what?.exe", "what?.exe"},
      {"a<b.exe", "a<b.exe"},
      {"a|b", "a|b"},
      {"\"quoted.exe\"", "\"quoted.exe\""},
      {"tab\there.exe", "tab\there.exe"},
  };
  for (const auto& c : cases) EXPECT_EQ(FirstBadProgramName(c.list), c.bad) << c.list;

  const AddedTexts texts;
  EXPECT_EQ(ProgramListFault("ok.exe; a:b", texts), texts[AddedText::BadProgramName] + " a:b");
  EXPECT_EQ(ProgramListFault("ok.exe", texts), "");
}

}  // namespace
}  // namespace vantor
