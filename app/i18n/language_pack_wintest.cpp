#include "i18n/language_pack.h"

#include <gtest/gtest.h>

#include "catalogue/settings/profile_file_win.h"
#include "i18n/pack_fixtures.h"
#include "i18n/win_test_folders.h"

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
  bool Load(const std::string& name) { return LoadLanguagePack(program_.path(), name, OpenProfileFile, targets_, texts_); }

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

TEST_F(PackOnDisk, ValuesFollowTheProfileReaderRules) {
  Write("Rules.qxl", "[gui]\r\nStr[0]=\" - quoted\"\r\nSTR[1]=   bare   \r\nStr[1]=second\r\nStr[07]=zero-led\r\n" +
                         PackText({{"GUI", "Str[0]", nullptr}, {"GUI", "Str[1]", nullptr}, {"GUI", "Str[7]", "g7"}}));
  ASSERT_TRUE(Load("Rules"));
  EXPECT_EQ(targets_.calls.front(), "title Vantor 1.0.1.3 - quoted");
  EXPECT_EQ(targets_.captions[GuiCaption::CatalogueGroup], std::vector<std::string>{"bare"});
  EXPECT_EQ(texts_.gui[7], "g7");

  Write("Unquoted.qxl", "[GUI]\r\nStr[0]=   - bare\r\n" + PackText({{"GUI", "Str[0]", nullptr}}));
  RecordingTargets fresh;
  targets_ = fresh;
  ASSERT_TRUE(Load("Unquoted"));
  EXPECT_EQ(targets_.calls.front(), "title Vantor 1.0.1.3- bare");
}

TEST_F(PackOnDisk, ZeroLedKeyAndEmptyFileCountAsMissing) {
  Write("ZeroLed.qxl", PackText({{"GUI", "Str[5]", nullptr}}) + "[GUI]\r\nStr[05]=late\r\n");
  EXPECT_FALSE(Load("ZeroLed"));
  Write("Empty.qxl", "");
  RecordingTargets fresh;
  targets_ = fresh;
  EXPECT_FALSE(Load("Empty"));
  EXPECT_TRUE(targets_.calls.empty());
}

// The shipped packs: every key present and every caption fits its control in
// a 12-pixel font.
struct Width {
  int key;
  int pixels;  // room for the text inside the control
};
constexpr int kCheckGlyph = 18;  // the box and its gap before the caption
constexpr int kGroupMargin = 16;
constexpr Width kCaptionRoom[] = {
    {1, 433 - kGroupMargin}, {2, 225 - kGroupMargin}, {14, 185 - kGroupMargin},
    {15, 169}, {16, 169}, {17, 169}, {27, 169},
    {31, 70},  // also the program priority label, 70 pixels wide
    {38, 46 - kCheckGlyph},
    {39, 169 - kCheckGlyph}, {40, 169 - kCheckGlyph}, {41, 169 - kCheckGlyph}, {42, 169 - kCheckGlyph},
    {43, 169 - kCheckGlyph}, {44, 169 - kCheckGlyph}, {45, 169 - kCheckGlyph}, {46, 169 - kCheckGlyph},
    {47, 185 - 10}, {48, 89 - 10}, {49, 88 - 10},
    {50, 193 - kGroupMargin},
    {51, 177 - kCheckGlyph}, {52, 177 - kCheckGlyph}, {53, 177 - kCheckGlyph}, {54, 177 - kCheckGlyph},
    {55, 177 - kCheckGlyph}, {56, 177 - kCheckGlyph}, {57, 177 - kCheckGlyph}, {58, 177 - kCheckGlyph},
    {59, 177 - kCheckGlyph}, {60, 177 - kCheckGlyph}, {61, 177 - kCheckGlyph}, {62, 177 - kCheckGlyph},
    {63, 177 - kCheckGlyph}, {64, 177 - kCheckGlyph},
    {65, 151}, {66, 70}, {67, 193 - kGroupMargin},
    {68, 177 - kCheckGlyph}, {69, 177 - kCheckGlyph}, {70, 177 - kCheckGlyph}, {71, 177 - kCheckGlyph},
    {72, 177 - kCheckGlyph}, {73, 177 - kCheckGlyph}, {74, 177 - kCheckGlyph},
    {75, 177 - kGroupMargin}, {76, 123 - kCheckGlyph}, {77, 123 - kCheckGlyph}, {78, 123 - kCheckGlyph},
    {79, 121 - kCheckGlyph},
    // Drop-down items: the box less its arrow button.
    {18, 70 - 20}, {19, 70 - 20}, {20, 70 - 20}, {21, 70 - 20}, {22, 70 - 20}, {23, 70 - 20}, {24, 70 - 20},
    {25, 70 - 20}, {26, 70 - 20},
    {28, 121 - 20}, {29, 121 - 20}, {30, 121 - 20},
    {32, 105 - 20}, {33, 105 - 20}, {34, 105 - 20}, {35, 105 - 20}, {36, 105 - 20}, {37, 105 - 20},
    {3, 209 - 20},
};

int TextWidth(HDC dc, const std::string& text, UINT codePage) {
  std::wstring wide(text.size(), L'\0');
  const int length = MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                                         static_cast<int>(wide.size()));
  SIZE size{};
  GetTextExtentPoint32W(dc, wide.c_str(), length, &size);
  return size.cx;
}

TEST(ShippedPacks, LoadCompleteAndEveryCaptionFits) {
  const struct {
    const char* name;
    UINT codePage;
  } packs[] = {{"English", 1252}, {"Russian", 1251}};
  const HDC dc = CreateCompatibleDC(nullptr);
  const HFONT font = CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Tahoma");
  const HGDIOBJ old = SelectObject(dc, font);
  for (const auto& pack : packs) {
    RecordingTargets targets;
    LanguageTexts texts;
    ASSERT_TRUE(LoadLanguagePack(testing::ShippedProgramFolder(), pack.name, OpenProfileFile, targets, texts))
        << pack.name;
    for (int n = 0; n < kMessageTextCount; ++n)
      EXPECT_FALSE(texts.messages[static_cast<std::size_t>(n)].empty()) << pack.name << " MESSAGES Str[" << n << "]";
    EXPECT_FALSE(texts.helpText.empty()) << pack.name;
    for (const Width& room : kCaptionRoom) {
      const std::string& text = texts.gui[static_cast<std::size_t>(room.key)];
      EXPECT_LE(TextWidth(dc, text, pack.codePage), room.pixels) << pack.name << " GUI Str[" << room.key << "] " << text;
    }
  }
  SelectObject(dc, old);
  DeleteObject(font);
  DeleteDC(dc);
}

}  // namespace
}  // namespace vantor::win
