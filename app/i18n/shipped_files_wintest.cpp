// The files a new installation ships, as laid out in dist\Vantor\.
#include <gtest/gtest.h>

#include <sstream>

#include "base/profile_file_win.h"
#include "catalogue/archive_codec.h"
#include "catalogue/settings/settings_file.h"
#include "i18n/help_text.h"
#include "i18n/language_pack.h"
#include "i18n/pack_fixtures.h"
#include "i18n/win_test_folders.h"

namespace vantor::win {
namespace {

using fixtures::RecordingTargets;
using testing::ReadFile;

TEST(ShippedFiles, SettingsFileNamesAnInstalledPackAndLoads) {
  const std::string folder = testing::ShippedProgramFolder();
  ASSERT_NE(ReadFile(folder + kSettingsFileName), "<missing>") << folder;
  const ProfileFile file(folder + kSettingsFileName);
  SettingsValues values;
  for (LoadStep step : {LoadStep::Main, LoadStep::ProgramExtras, LoadStep::AddPosition, LoadStep::ListSymbols})
    ReadSettings(file, step, values);
  EXPECT_EQ(values.Text(SettingId::Language), "English");
  EXPECT_NE(ReadFile(folder + "Language\\English.qxl"), "<missing>");
  // A first run shows the window and asks before work is lost.
  for (SettingId id : {SettingId::ShowWindow, SettingId::ConfirmExit, SettingId::MsgClearList,
                       SettingId::MsgLoadList, SettingId::MsgDelProg, SettingId::MsgFailRun})
    EXPECT_TRUE(values.Flag(id)) << KeyOf(id).name;
  EXPECT_FALSE(values.Text(SettingId::SymFind1).empty());
  EXPECT_FALSE(values.Text(SettingId::SymKeys1).empty());
  // Every key of the file is one the program reads: a misspelt key would
  // leave its setting at the default unnoticed. A key the file lacks (one
  // added since) takes its default.
  std::string section;
  std::istringstream lines(ReadFile(folder + kSettingsFileName));
  int keys = 0;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[') {
      section = line.substr(1, line.find(']') - 1);
      continue;
    }
    const std::string name = line.substr(0, line.find('='));
    bool known = false;
    for (const SettingKey& key : kSettingKeys)
      known = known || (_stricmp(key.section, section.c_str()) == 0 && _stricmp(key.name, name.c_str()) == 0);
    EXPECT_TRUE(known) << section << "/" << name;
    ++keys;
  }
  EXPECT_GT(keys, 0);
}

TEST(ShippedFiles, ArchiveIsAnEmptyCatalogue) {
  const std::string archive = ReadFile(testing::ShippedProgramFolder() + "QX .qxs");
  EXPECT_EQ(archive, "!!!  VANTOR ARCHIVE - TO NOT EDIT  !!!\r\n\r\n0");
  TProgArray entries;
  EXPECT_TRUE(DecodeArchive(archive, entries, KeyTextStyle{}));
  EXPECT_TRUE(entries.empty());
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

TEST(ShippedFiles, HelpFilesGiveExactlyTheirLines) {
  for (const char* name : {"English", "Russian"}) {
    const std::string bytes = ReadFile(testing::ShippedProgramFolder() + "Language\\" + name + ".qxh");
    std::string text;
    ASSERT_TRUE(ParseHelpText(bytes, text)) << name;
    int lines = 0;
    for (std::size_t at = 0; (at = bytes.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
    int helpLines = 0;
    for (char c : text) helpLines += c == '\r';
    EXPECT_EQ(6 + helpLines, lines) << name << ": line 5 must count every text line";
    EXPECT_NE(text.substr(text.size() - 2), "\r\r") << name;
    EXPECT_NE(text.find("AltGr"), std::string::npos) << name << ": the advice for AltGr layouts";
  }
}

TEST(ShippedFiles, IconsHoldAllThreeSizes) {
  for (const char* name : {"QX.ico", "QX_Tray.ico"}) {
    for (int size : {16, 32, 48}) {
      const HANDLE icon = LoadImageA(nullptr, (testing::ShippedProgramFolder() + name).c_str(), IMAGE_ICON, size, size,
                                     LR_LOADFROMFILE);
      ASSERT_NE(icon, nullptr) << name << " " << size;
      ICONINFO info{};
      ASSERT_TRUE(GetIconInfo(static_cast<HICON>(icon), &info));
      BITMAP bitmap{};
      GetObjectA(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
      EXPECT_EQ(bitmap.bmWidth, size) << name;
      if (info.hbmColor) DeleteObject(info.hbmColor);
      DeleteObject(info.hbmMask);
      DestroyIcon(static_cast<HICON>(icon));
    }
  }
}

TEST(ShippedFiles, SoundIsAWaveFile) {
  const std::string wave = ReadFile(testing::ShippedProgramFolder() + "QX.wav");
  ASSERT_GT(wave.size(), 44u);
  EXPECT_EQ(wave.substr(0, 4), "RIFF");
  EXPECT_EQ(wave.substr(8, 8), "WAVEfmt ");
}

// The program is lean: no debug sections, no C++ stream library (its locale
// machinery alone is most of a megabyte), none of the library's exception
// classes (they bring its older string and its random device), at most 300 KB.
TEST(ShippedFiles, ProgramCarriesNoDebugInformationNorStreams) {
  const std::string program = ReadFile(testing::ShippedProgramFolder() + "QX.exe");
  ASSERT_EQ(program.substr(0, 2), "MZ");
  EXPECT_LE(program.size(), 300000u);
  EXPECT_EQ(program.find(".debug_"), std::string::npos);
  EXPECT_EQ(program.find("ios_base"), std::string::npos);
  EXPECT_EQ(program.find("random_device"), std::string::npos);
}

}  // namespace
}  // namespace vantor::win
