/*
 * Runs the Win32 language list against real folders and a real, hidden combo box. It checks that
 * FillLanguageList's choice equals the combo's own CB_FINDSTRING search, that the search's sorted
 * order decides between near names, that folders named like packs count, and that an empty or
 * missing Language folder is fatal. FillFrom wires a LanguageFolderSearch, a ComboLanguageList and
 * a FatalRecorder together and returns what the combo shows afterwards. The last test checks that
 * names outside the code page survive the UTF-8 round trip.
 */
#include "i18n/language_list_win.h"

#include <gtest/gtest.h>

#include "base/program_files.h"
#include "base/testing/unicode_folder_win.h"
#include "base/testing/win_test_folders.h"

namespace vantor::win {
namespace {

struct FatalRecorder : MessageBoxes {
  int fatal = 0;
  int GuardedMessageBox(const std::string&, BoxKind) override { return kNoBox; }
  // Counts only DataDamaged; the bool comparison adds 0 or 1.
  void FatalMessage(FatalText text) override { fatal += text == FatalText::DataDamaged; }
};

// A real drop-down list in a hidden window.
class Combo {
 public:
  // Without WS_VISIBLE neither window is shown; the combo has no CBS_SORT, so CB_ADDSTRING appends
  // in call order.
  Combo()
      : parent_(CreateWindowExA(0, "STATIC", "", WS_OVERLAPPED, 0, 0, 200, 200, nullptr, nullptr, nullptr, nullptr)),
        combo_(CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | CBS_DROPDOWNLIST | WS_VSCROLL, 0, 0, 105, 200, parent_,
                               nullptr, nullptr, nullptr)) {}
  // Destroying the parent also destroys its child combo.
  ~Combo() { DestroyWindow(parent_); }
  HWND get() const { return combo_; }

  std::vector<std::string> Items() const {
    std::vector<std::string> items;
    const int count = static_cast<int>(SendMessageA(combo_, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      char text[MAX_PATH] = {};
      SendMessageA(combo_, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
      items.push_back(text);
    }
    return items;
  }
  int Selected() const { return static_cast<int>(SendMessageA(combo_, CB_GETCURSEL, 0, 0)); }
  // CB_FINDSTRING with wParam 0 starts after item 0 and wraps back to it, a case-insensitive
  // prefix search; it is the reference FindLanguageItem is checked against.
  int PlatformPrefixSearch(const char* text) const {
    return static_cast<int>(SendMessageA(combo_, CB_FINDSTRING, 0, reinterpret_cast<LPARAM>(text)));
  }

 private:
  HWND parent_;
  HWND combo_;
};

struct Fill {
  std::vector<std::string> items;
  int selected;
  int platformChoice;
  int fatal;
  int scrollExtent;
};

// Runs search, fill and combo together and reads everything back before the Combo goes out of
// scope.
Fill FillFrom(const std::string& programFolder, const std::string& language) {
  Combo combo;
  ComboLanguageList list(combo.get());
  LanguageFolderSearch search(programFolder);
  FatalRecorder boxes;
  FillLanguageList(search, list, language, boxes);
  return {combo.Items(), combo.Selected(), combo.PlatformPrefixSearch(language.c_str()), boxes.fatal,
          static_cast<int>(SendMessageA(combo.get(), CB_GETHORIZONTALEXTENT, 0, 0))};
}

TEST(LanguageList, SearchOrderDecidesBetweenEnglishAndEnglish2) {
  // The platform's search returns names sorted, whatever the order they were
  // made in; the order obtained is asserted, and the selection follows it.
  for (const auto& created : {std::vector<std::string>{"English", "English2"},
                              std::vector<std::string>{"English2", "English"}}) {
    testing::TempFolder program;
    CreateDirectoryA((program.path() + "Language").c_str(), nullptr);
    for (const std::string& name : created) testing::WriteFile(program.path() + "Language\\" + name + ".qxl", "x");
    const Fill fill = FillFrom(program.path(), "English");
    EXPECT_EQ(fill.items, (std::vector<std::string>{"English", "English2"})) << "created " << created[0] << " first";
    EXPECT_EQ(fill.selected, 1);  // English first: item 1, English2, is tried first
    // The platform's choice for the same language must agree with FillLanguageList's.
    EXPECT_EQ(fill.platformChoice, fill.selected);
    EXPECT_EQ(fill.fatal, 0);
  }
  // A name that the search puts before English gives the other order.
  testing::TempFolder program;
  CreateDirectoryA((program.path() + "Language").c_str(), nullptr);
  testing::WriteFile(program.path() + "Language\\English.qxl", "x");
  testing::WriteFile(program.path() + "Language\\English-GB.qxl", "x");
  const Fill fill = FillFrom(program.path(), "english");
  // English-GB comes first here, so item 1 is English itself and is chosen.
  EXPECT_EQ(fill.items, (std::vector<std::string>{"English-GB", "English"}));
  EXPECT_EQ(fill.selected, 1);
  EXPECT_EQ(fill.platformChoice, 1);
}

TEST(LanguageList, PrefixRuleMatchesThePlatformSearchInBothOrders) {
  const std::vector<std::vector<std::string>> orders = {
      {"English2", "English"}, {"English", "English2"}, {"Russian", "English", "English2"}, {"English"}, {"Russian"}};
  for (const auto& items : orders) {
    Combo combo;
    for (const std::string& item : items)
      SendMessageA(combo.get(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    // Exact, upper-case, shorter, unmatched and empty languages are each compared; items[0] exists
    // since every list has an item.
    for (const char* language : {"English", "ENGLISH", "Eng", "Russian2", ""})
      EXPECT_EQ(FindLanguageItem(items, language), combo.PlatformPrefixSearch(language))
          << language << " in " << items.size() << " items starting " << items[0];
  }
}

TEST(LanguageList, FoldersAreListedAndAnEmptyFolderIsFatal) {
  testing::TempFolder program;
  const std::string language = program.path() + "Language\\";
  CreateDirectoryA(language.c_str(), nullptr);
  const Fill empty = FillFrom(program.path(), "English");
  EXPECT_EQ(empty.fatal, 1);
  EXPECT_TRUE(empty.items.empty());

  // A folder named like a pack is returned by the search and listed; Notes.txt does not match
  // *.qxl.
  CreateDirectoryA((language + "Spare.qxl").c_str(), nullptr);
  testing::WriteFile(language + "Notes.txt", "x");
  const Fill spare = FillFrom(program.path(), "English");
  EXPECT_EQ(spare.items, std::vector<std::string>{"Spare"});
  EXPECT_EQ(spare.selected, -1);  // no item begins with English: nothing selected
  EXPECT_EQ(spare.fatal, 0);
  EXPECT_GT(spare.scrollExtent, 5 + 10);  // the width of "Spare" plus 5

  testing::TempFolder noLanguageFolder;
  // Without a Language folder the search finds nothing, which is as fatal as an empty folder.
  EXPECT_EQ(FillFrom(noLanguageFolder.path(), "English").fatal, 1);
}

// Packs named outside the code page, in a program folder named outside it too:
// found by the search and read by their path.
TEST(LanguageList, PacksOutsideTheCodePageAreFoundAndRead) {
  vantor::testing::UnicodeFolder program;
  const std::string language = LanguageFolder(program.path());
  CreateDirectoryW(Wide(language).c_str(), nullptr);
  // The file is made with the wide API so its name need not fit the code page.
  const HANDLE file = CreateFileW(Wide(language + "Українська.qxl").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD written = 0;
  WriteFile(file, "[Texts]", 7, &written, nullptr);
  CloseHandle(file);

  // The name comes back in UTF-8, and ReadFileBytes then opens the file by that UTF-8 path.
  EXPECT_EQ(LanguageFolderSearch(program.path()).FindPackFiles(), std::vector<std::string>{"Українська.qxl"});
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(language + "Українська.qxl", bytes));
  EXPECT_EQ(bytes, "[Texts]");
  DeleteFileW(Wide(language + "Українська.qxl").c_str());
}

}  // namespace
}  // namespace vantor::win
