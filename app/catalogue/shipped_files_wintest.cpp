// The files a new installation ships, as laid out in dist\Vantor\.
#include <gtest/gtest.h>

#include <iterator>
#include <sstream>
#include <vector>

#include "base/profile_file_win.h"
#include "base/testing/win_test_folders.h"
#include "catalogue/archive_codec.h"
#include "catalogue/list_commands.h"
#include "catalogue/settings/settings_file.h"
#include "i18n/help_text.h"
#include "i18n/language_pack.h"
#include "i18n/pack_fixtures.h"

namespace vantor::win {
namespace {

using fixtures::RecordingTargets;
using testing::ReadFile;

// Reads the shipped settings file through all four load steps into one SettingsValues, then checks
// the first-run values and that the file names no key the program ignores.
TEST(ShippedFiles, SettingsFileNamesAnInstalledPackAndLoads) {
  const std::string folder = testing::ShippedProgramFolder();
  // ReadFile gives "<missing>" for an absent file, so the test stops here instead of loading
  // defaults and failing further down for a less clear reason.
  ASSERT_NE(ReadFile(folder + kSettingsFileName), "<missing>") << folder;
  const ProfileFile file(folder + kSettingsFileName);
  SettingsValues values;
  // The steps in the order LoadStep declares them; together they cover every row of kSettingKeys,
  // so each Flag and Text call below sees a value read from the file.
  for (LoadStep step : {LoadStep::Main, LoadStep::ProgramExtras, LoadStep::AddPosition, LoadStep::ListSymbols})
    ReadSettings(file, step, values);
  EXPECT_EQ(values.Text(SettingId::Language), "English");
  EXPECT_NE(ReadFile(folder + "Language\\English.qxl"), "<missing>");
  // A first run shows the window and asks before work is lost.
  for (SettingId id : {SettingId::ShowWindow, SettingId::ConfirmExit, SettingId::MsgDelProg, SettingId::MsgFailRun})
    EXPECT_TRUE(values.Flag(id)) << KeyOf(id).name;
  // Question switches of list commands are not in kSettingKeys; ReadSwitch loads each one by its
  // [MESSAGES] key before Switch can report it.
  for (const char* question : {"ClearList", "LoadList"}) {
    ReadSwitch(file, question, values);
    EXPECT_TRUE(values.Switch(question)) << question;
  }
  EXPECT_FALSE(values.Text(SettingId::SymFind1).empty());
  EXPECT_FALSE(values.Text(SettingId::SymKeys1).empty());
  // Every key of the file is one the program reads: a misspelt key would
  // leave its setting at the default unnoticed. A key the file lacks (one
  // added since) takes its default.
  std::string section;
  // The file is scanned line by line: a trailing '\r' is stripped, blank lines and ';' comments
  // are skipped, and a '[' line sets the current section.
  std::istringstream lines(ReadFile(folder + kSettingsFileName));
  int keys = 0;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[') {
      // For "[LIST]", find(']') is 5, so substr(1, 4) gives "LIST".
      section = line.substr(1, line.find(']') - 1);
      continue;
    }
    // The key name is the text before '='; a line without '=' is taken whole and so counts as
    // unknown.
    const std::string name = line.substr(0, line.find('='));
    bool known = false;
    // Section and name are compared without regard to case, so "autorun" under "[program]" still
    // matches PROGRAM/AutoRun.
    for (const SettingKey& key : kSettingKeys)
      known = known || (_stricmp(key.section, section.c_str()) == 0 && _stricmp(key.name, name.c_str()) == 0);
    // A list command's question key is accepted only in the MESSAGES section, matched exactly by
    // section and without case by name; commands with no question give nullptr and are skipped.
    for (int command = 0; command < kListCommandCount; ++command) {
      const char* question = ListCommandQuestionKey(command);
      known = known || (question != nullptr && section == "MESSAGES" && _stricmp(question, name.c_str()) == 0);
    }
    EXPECT_TRUE(known) << section << "/" << name;
    ++keys;
  }
  // Without this, a file with no keys at all would pass the scan.
  EXPECT_GT(keys, 0);
}

// The shipped archive is its header line, a blank line and a count of 0, and it must decode
// without error to no entries.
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
  // A GUI text key, used as an index into LanguageTexts::gui.
  int key;
  int pixels;  // room for the text inside the control
};
// Subtracted from each check box's width, e.g. the Sound box leaves 46 - 18 = 28 pixels for its
// caption.
constexpr int kCheckGlyph = 18;  // the box and its gap before the caption
// Subtracted from a group box's width for its frame; buttons subtract 10 instead.
constexpr int kGroupMargin = 16;
constexpr Width kCaptionRoom[] = {
    {gui_text::kCatalogueGroup, 433 - kGroupMargin},
    {gui_text::kListGroup, 225 - kGroupMargin},
    {gui_text::kEditorGroup, 185 - kGroupMargin},
    {gui_text::kNameLabel, 169},
    {gui_text::kPathLabel, 169},
    {gui_text::kKeysLabel, 169},
    {gui_text::kWindowLabel, 169},
    {gui_text::kPriorityLabel, 70},  // also the program priority label, 70 pixels wide
    {gui_text::kSoundCheck, 46 - kCheckGlyph},
    {gui_text::kNotRunCheck, 169 - kCheckGlyph},
    {gui_text::kNotCopyCheck, 169 - kCheckGlyph},
    {gui_text::kRestartCheck, 169 - kCheckGlyph},
    {gui_text::kCloseCheck, 169 - kCheckGlyph},
    {gui_text::kConfRunCheck, 169 - kCheckGlyph},
    {gui_text::kConfResCheck, 169 - kCheckGlyph},
    {gui_text::kConfClsCheck, 169 - kCheckGlyph},
    {gui_text::kNotKeysCheck, 169 - kCheckGlyph},
    {gui_text::kAddButton, 185 - 10},
    {gui_text::kSaveButton, 89 - 10},
    {gui_text::kDeleteButton, 88 - 10},
    {gui_text::kProgramOptionsGroup, 193 - kGroupMargin},
    {gui_text::kAutoRun, 177 - kCheckGlyph},
    {gui_text::kSavParOnMin, 177 - kCheckGlyph},
    {gui_text::kManActProc, 177 - kCheckGlyph},
    {gui_text::kManParAdd, 177 - kCheckGlyph},
    {gui_text::kClrParAftAdd, 177 - kCheckGlyph},
    {gui_text::kNotProcKeys, 177 - kCheckGlyph},
    {gui_text::kConfirmExit, 177 - kCheckGlyph},
    {gui_text::kShowWindow, 177 - kCheckGlyph},
    {gui_text::kStayOnTop, 177 - kCheckGlyph},
    {gui_text::kShowAftStop, 177 - kCheckGlyph},
    {gui_text::kStopAftShow, 177 - kCheckGlyph},
    {gui_text::kStartOnMin, 177 - kCheckGlyph},
    {gui_text::kMinOnStart, 177 - kCheckGlyph},
    {gui_text::kSnap, 177 - kCheckGlyph},
    {gui_text::kTransparencyLabel, 151},
    {gui_text::kLanguageLabel, 70},
    {gui_text::kListOptionsGroup, 193 - kGroupMargin},
    {gui_text::kAutoNumb, 177 - kCheckGlyph},
    {gui_text::kDragDrop, 177 - kCheckGlyph},
    {gui_text::kGoAftAdd, 177 - kCheckGlyph},
    {gui_text::kGoAftDel, 177 - kCheckGlyph},
    {gui_text::kManCurPos, 177 - kCheckGlyph},
    {gui_text::kShowStatus, 177 - kCheckGlyph},
    {gui_text::kShowKeys, 177 - kCheckGlyph},
    {gui_text::kAddPositionGroup, 177 - kGroupMargin},
    {gui_text::kAddAtTop, 123 - kCheckGlyph},
    {gui_text::kAddInMiddle, 123 - kCheckGlyph},
    {gui_text::kAddAtEnd, 123 - kCheckGlyph},
    {gui_text::kAddAtPosition, 121 - kCheckGlyph},
    {gui_text::kNewEntryRow, 209 - 20},  // the list's new-entry row
};

// Drop-down items: the box less its arrow button.
struct ItemsWidth {
  // An inclusive range of GUI keys whose items all share one drop-down's width.
  int first, last;  // keys
  int pixels;
};
// Each drop-down's width less 20 pixels for its arrow button.
constexpr ItemsWidth kItemRoom[] = {
    {gui_text::kFirstModifierName, gui_text::kLastModifierName, 70 - 20},
    {gui_text::kFirstWindowState, gui_text::kLastWindowState, 121 - 20},
    {gui_text::kFirstPriority, gui_text::kLastPriority, 105 - 20},
};

// Measures a UTF-8 caption in the font selected into dc: it converts to UTF-16 first, and a buffer
// of one wide character per byte is always enough because UTF-16 never needs more units than UTF-8
// needs bytes.
int TextWidth(HDC dc, const std::string& utf8) {
  std::wstring wide(utf8.size(), L'\0');
  // length is the number of wide characters written; a failed conversion gives 0 and so a width of
  // 0.
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                                         static_cast<int>(wide.size()));
  SIZE size{};
  GetTextExtentPoint32W(dc, wide.c_str(), length, &size);
  return size.cx;
}

// Loads each shipped language pack, requires every message text and the help heading, and measures
// every caption and drop-down item against the room its control leaves.
TEST(ShippedPacks, LoadCompleteAndEveryCaptionFits) {
  // The Russian pack names its code page, so it reads the same on every system.
  const struct {
    const char* name;
    const char* helpHeading;  // in UTF-8
  } packs[] = {{"English", "CATALOGUE"}, {"Russian", "\xD0\x9A\xD0\x90\xD0\xA2\xD0\x90\xD0\x9B\xD0\x9E\xD0\x93"}};
  const HDC dc = CreateCompatibleDC(nullptr);
  // A negative height asks for a character height of 12 pixels, not a cell height.
  const HFONT font = CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Tahoma");
  // The previous object is kept so it can be selected back before the font is deleted.
  const HGDIOBJ old = SelectObject(dc, font);
  for (const auto& pack : packs) {
    RecordingTargets targets;
    LanguageTexts texts;
    ASSERT_TRUE(LoadLanguagePack(testing::ShippedProgramFolder(), pack.name, OpenProfileSnapshot, targets, texts))
        << pack.name;
    for (int n = 0; n < kMessageTextCount; ++n)
      EXPECT_FALSE(texts.messages[static_cast<std::size_t>(n)].empty()) << pack.name << " MESSAGES Str[" << n << "]";
    EXPECT_NE(texts.helpText.find(pack.helpHeading), std::string::npos) << pack.name;
    // Caption rooms plus one room per drop-down item, each item getting its box's width.
    std::vector<Width> rooms(std::begin(kCaptionRoom), std::end(kCaptionRoom));
    for (const ItemsWidth& items : kItemRoom)
      for (int key = items.first; key <= items.last; ++key) rooms.push_back({key, items.pixels});
    for (const Width& room : rooms) {
      const std::string& text = texts.gui[static_cast<std::size_t>(room.key)];
      EXPECT_LE(TextWidth(dc, text), room.pixels) << pack.name << " GUI Str[" << room.key << "] " << text;
    }
  }
  // The font is deselected first so that DeleteObject can free it.
  SelectObject(dc, old);
  DeleteObject(font);
  DeleteDC(dc);
}

// A help file holds six lines of its own beyond the help text, so every CRLF in the file must
// match either those six or one '\r' in the parsed text.
TEST(ShippedFiles, HelpFilesGiveExactlyTheirLines) {
  for (const char* name : {"English", "Russian"}) {
    const std::string bytes = ReadFile(testing::ShippedProgramFolder() + "Language\\" + name + ".qxh");
    std::string text;
    ASSERT_TRUE(ParseHelpText(bytes, text)) << name;
    int lines = 0;
    for (std::size_t at = 0; (at = bytes.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
    int helpLines = 0;
    // ParseHelpText ends each help line with a lone '\r'; 10 of them require 16 CRLF pairs in the
    // file.
    for (char c : text) helpLines += c == '\r';
    EXPECT_EQ(6 + helpLines, lines) << name << ": line 5 must count every text line";
    // The parsed text must not end with an empty line.
    EXPECT_NE(text.substr(text.size() - 2), "\r\r") << name;
    EXPECT_NE(text.find("AltGr"), std::string::npos) << name << ": the advice for AltGr layouts";
  }
}

// Each icon file must have an image at 16, 32 and 48 pixels; the bitmap's width is checked against
// the requested size.
TEST(ShippedFiles, IconsHoldAllThreeSizes) {
  for (const char* name : {"QX.ico", "QX_Tray.ico"}) {
    for (int size : {16, 32, 48}) {
      const HANDLE icon = LoadImageA(nullptr, (testing::ShippedProgramFolder() + name).c_str(), IMAGE_ICON, size, size,
                                     LR_LOADFROMFILE);
      ASSERT_NE(icon, nullptr) << name << " " << size;
      ICONINFO info{};
      ASSERT_TRUE(GetIconInfo(static_cast<HICON>(icon), &info));
      BITMAP bitmap{};
      // The colour bitmap is measured when there is one; a monochrome icon has only the mask,
      // whose width is still the icon's.
      GetObjectA(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
      EXPECT_EQ(bitmap.bmWidth, size) << name;
      // GetIconInfo creates these bitmaps, so the caller deletes them.
      if (info.hbmColor) DeleteObject(info.hbmColor);
      DeleteObject(info.hbmMask);
      DestroyIcon(static_cast<HICON>(icon));
    }
  }
}

// A WAV file is longer than its 44-byte canonical header, begins with "RIFF", and after the
// four-byte size has "WAVE" directly followed by the "fmt " chunk.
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
  // "MZ" shows a Windows executable; the searches look for section and class names that would show
  // in the file's bytes.
  const std::string program = ReadFile(testing::ShippedProgramFolder() + "QX.exe");
  ASSERT_EQ(program.substr(0, 2), "MZ");
  EXPECT_LE(program.size(), 300000u);
  EXPECT_EQ(program.find(".debug_"), std::string::npos);
  EXPECT_EQ(program.find("ios_base"), std::string::npos);
  EXPECT_EQ(program.find("random_device"), std::string::npos);
}

}  // namespace
}  // namespace vantor::win
