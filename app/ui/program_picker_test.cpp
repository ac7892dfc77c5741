#include "ui/program_picker.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

TEST(ProgramPicker, OffersTitledWindowsAndAppendsTheChosenName) {
  EXPECT_EQ(PickerCaption("Untitled - Notepad", "notepad.exe"), "Untitled - Notepad (notepad.exe)");
  EXPECT_EQ(PickerCaption("Tom & Jerry", "a&b.exe"), "Tom && Jerry (a&&b.exe)");

  const struct {
    const char* list;
    const char* name;
    const char* result;
  } cases[] = {
      {"", "cmd.exe", "cmd.exe"},
      {"notepad.exe", "cmd.exe", "notepad.exe; cmd.exe"},
      {"notepad.exe; ", "cmd.exe", "notepad.exe; cmd.exe"},
      {"notepad.exe;", "cmd.exe", "notepad.exe; cmd.exe"},
      {"  ", "cmd.exe", "cmd.exe"},
      {"CMD.EXE; x", "cmd.exe", "CMD.EXE; x"},  // named already
  };
  for (const auto& c : cases) EXPECT_EQ(AppendProgramName(c.list, c.name), c.result) << c.list;
}

}  // namespace
}  // namespace vantor
