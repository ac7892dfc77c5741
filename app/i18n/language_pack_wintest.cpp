#include "i18n/language_pack.h"

#include <gtest/gtest.h>

#include "base/profile_file_win.h"
#include "base/testing/win_test_folders.h"
#include "i18n/pack_fixtures.h"

namespace vantor::win {
namespace {

using fixtures::PackLine;
using fixtures::PackText;
using fixtures::RecordingTargets;

// A program folder with a Language folder holding Help.qxh.
class PackOnDisk : public ::testing::Test {
 protected:
  PackOnDisk() {
    CreateDirectoryA((program_.path() + "Language").c_str(), nullptr);
    Write("Help.qxh", fixtures::HelpFileText(3));
  }
  void Write(const std::string& name, const std::string& text) {
    testing::WriteFile(program_.path() + "Language\\" + name, text);
  }
  // Through the platform's reader, which decodes with the system's code page.
  bool Load(const std::string& name) {
    const ProfileOpener platform = [](const std::string& path, const CodePage&) { return OpenProfileFile(path); };
    return LoadLanguagePack(program_.path(), name, platform, targets_, texts_);
  }
  // Through the program's snapshot reader.
  bool LoadSnapshot(const std::string& name) {
    return LoadLanguagePack(program_.path(), name, OpenProfileSnapshot, targets_, texts_);
  }

  testing::TempFolder program_;
  RecordingTargets targets_;
  LanguageTexts texts_;
};

TEST_F(PackOnDisk, GuiStopsAtMissingStr43AfterApplyingTheKeysBefore) {
  Write("Broken.qxl", PackText({{"GUI", "Str[43]", nullptr}}));
  EXPECT_FALSE(Load("Broken"));
  EXPECT_EQ(targets_.captions[GuiCaption::CloseCheck], std::vector<std::string>{"g42"});
  EXPECT_EQ(targets_.captions.count(GuiCaption::ConfRunCheck), 0u);
  EXPECT_EQ(targets_.calls.back(), "caption g42");
  EXPECT_EQ(texts_.messages[0], "");
}

TEST_F(PackOnDisk, MessagesStopAtTheFirstMissingKey) {
  Write("Short.qxl", PackText({{"MESSAGES", "Str[30]", nullptr}}));
  ASSERT_TRUE(Load("Short"));
  EXPECT_EQ(texts_.messages[29], "m29");
  EXPECT_EQ(texts_.messages[31], "");
  EXPECT_EQ(texts_.messages[58], "");
  EXPECT_EQ(texts_.helpText, "help line 1\rhelp line 2\rhelp line 3\r");
}

TEST_F(PackOnDisk, MissingHelpFileNameFails) {
  Write("NoHelp.qxl", PackText({{"HELP", "FileName", nullptr}}));
  EXPECT_FALSE(Load("NoHelp"));
  EXPECT_EQ(texts_.messages[58], "m58");
  Write("EmptyHelp.qxl", PackText({{"HELP", "FileName", ""}}));
  EXPECT_FALSE(Load("EmptyHelp"));
}

// Extra lines ride in a value of the fixture, so that they stay inside the
// one GUI section: the reader looks only at the first section of a name.
TEST_F(PackOnDisk, ValuesFollowTheProfileReaderRules) {
  std::string text = PackText({{"GUI", "Str[0]", "\" - quoted\""},
                               {"GUI", "Str[1]", "   bare   \r\nStr[1]=second"},
                               {"GUI", "Str[2]", "g2\r\nStr[07]=zero-led"}});
  text.replace(text.find("[GUI]"), 5, "[gui]");
  Write("Rules.qxl", text);
  ASSERT_TRUE(Load("Rules"));
  EXPECT_EQ(targets_.calls.front(), "title Vantor 1.0.1.3 - quoted");
  EXPECT_EQ(targets_.captions[GuiCaption::CatalogueGroup], std::vector<std::string>{"bare"});
  EXPECT_EQ(texts_.gui[7], "g7");

  Write("Unquoted.qxl", PackText({{"GUI", "Str[0]", "   - bare"}}));
  RecordingTargets fresh;
  targets_ = fresh;
  ASSERT_TRUE(Load("Unquoted"));
  EXPECT_EQ(targets_.calls.front(), "title Vantor 1.0.1.3- bare");
}

TEST_F(PackOnDisk, ZeroLedKeyAndEmptyFileCountAsMissing) {
  Write("ZeroLed.qxl", PackText({{"GUI", "Str[5]", nullptr}, {"GUI", "Str[4]", "g4\r\nStr[05]=zero-led"}}));
  EXPECT_FALSE(Load("ZeroLed"));
  // Str[4] (the list menu's first caption, taken by key) came, Str[5] did not.
  EXPECT_EQ(targets_.keyed[4], std::vector<std::string>{"g4"});
  EXPECT_EQ(targets_.keyed.count(5), 0u);
  Write("Empty.qxl", "");
  RecordingTargets fresh;
  targets_ = fresh;
  EXPECT_FALSE(Load("Empty"));
  EXPECT_TRUE(targets_.calls.empty());
}

// A planted multi-gigabyte file (sparse here: it takes no disk space) is
// refused by its size, for the pack and for its help file alike.
TEST_F(PackOnDisk, HugeFilesAreRefusedUnread) {
  const auto grow = [this](const std::string& name) {
    const std::string path = program_.path() + "Language\\" + name;
    const HANDLE file =
        CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    LARGE_INTEGER size;
    size.QuadPart = 5LL << 30;
    EXPECT_TRUE(SetFilePointerEx(file, size, nullptr, FILE_BEGIN) && SetEndOfFile(file));
    CloseHandle(file);
  };
  Write("Huge.qxl", PackText());
  grow("Huge.qxl");
  EXPECT_FALSE(Load("Huge"));
  EXPECT_TRUE(targets_.calls.empty());

  Write("Help.qxl", PackText());
  grow("Help.qxh");
  EXPECT_FALSE(Load("Help"));
  EXPECT_EQ(texts_.helpText, "");
}

// A pack names its code page in [PACK]; its texts and its help text reach the
// program in UTF-8 on any system. Without the section, or with a number the
// platform does not know, the system's code page reads it.
TEST_F(PackOnDisk, PackCodePageDecidesHowItsTextsRead) {
  const std::string privet1251 = "\xCF\xF0\xE8\xE2\xE5\xF2";
  const std::string privetUtf8 = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82";
  CodePage system = SystemCodePage();
  const std::string help1251 = "Help\r\n\r\n\r\n\r\n1\r\n\r\n" + privet1251 + "\r\n";
  Write("Ru.qxh", help1251);
  const struct {
    std::string section;
    std::string title;
  } cases[] = {
      {"[PACK]\r\nCodePage=1251\r\n", privetUtf8},
      {"", system.Decode(privet1251)},
      {"[PACK]\r\nCodePage=12345\r\n", system.Decode(privet1251)},
  };
  for (const auto& c : cases) {
    Write("Ru.qxl", c.section + PackText({{"GUI", "Str[0]", privet1251.c_str()}}, "Ru"));
    targets_ = RecordingTargets();
    ASSERT_TRUE(LoadSnapshot("Ru")) << c.section;
    const std::string& title = targets_.calls.front();
    EXPECT_EQ(title.substr(title.size() - c.title.size()), c.title) << c.section;
    EXPECT_EQ(texts_.helpText, c.title + "\r") << c.section;
  }
}

}  // namespace
}  // namespace vantor::win
