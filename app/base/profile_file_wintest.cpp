#include "base/profile_file_win.h"

#include <gtest/gtest.h>

#include <iterator>

#include "base/memory_profile.h"
#include "base/testing/win_test_folders.h"
#include "catalogue/settings/settings_file.h"

namespace vantor::win {
namespace {

using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;

// The rules the pack and settings rely on, from the platform reader itself;
// the in-memory profile must read the same file the same way.
TEST(ProfileFile, PlatformReaderRulesMatchTheMemoryProfile) {
  TempFolder folder;
  const std::string text =
      "[Gui]\r\nStr[0]=\"  quoted  \"\r\nStr[1]=   bare   \r\nstr[2]=first\r\nSTR[2]=second\r\n"
      "Str[07]=seven\r\nStr[3]=\r\nStr[4]='single'\r\nStr[5]=12 lines\r\nStr[6]=-7\r\n"
      "[MESSAGES]\r\nStr[0]=x\r\n";
  const std::string path = folder.path() + "rules.ini";
  WriteFile(path, text);
  const ProfileFile file(path);
  const MemoryProfile memory = MemoryProfile::FromText(text);

  struct Case {
    const char* section;
    const char* key;
    const char* expected;  // with the fallback "?"
  };
  const Case cases[] = {
      {"GUI", "Str[0]", "  quoted  "},  // quotes keep the blanks
      {"gui", "Str[1]", "bare"},        // no quotes: blanks go
      {"GUI", "Str[2]", "first"},       // the first of two equal keys
      {"GUI", "Str[7]", "?"},           // Str[07] is another key
      {"GUI", "Str[07]", "seven"},
      {"GUI", "Str[3]", ""},            // present, empty
      {"GUI", "Str[4]", "single"},
      {"gUi", "sTR[5]", "12 lines"},
      {"messages", "STR[0]", "x"},
      {"HELP", "FileName", "?"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(file.ReadText(c.section, c.key, "?"), c.expected) << c.section << "/" << c.key;
    EXPECT_EQ(memory.ReadText(c.section, c.key, "?"), c.expected) << c.section << "/" << c.key;
  }
  for (const char* key : {"Str[5]", "Str[6]", "Str[3]", "Str[1]", "Str[9]"}) {
    EXPECT_EQ(file.ReadInt("GUI", key, 42), memory.ReadInt("GUI", key, 42)) << key;
  }
  EXPECT_EQ(file.ReadInt("GUI", "Str[5]", 0), 12);
  EXPECT_EQ(file.ReadInt("GUI", "Str[6]", 0), -7);
  EXPECT_EQ(file.ReadInt("GUI", "Str[3]", 42), 42);  // an empty value reads as missing
}

// Numbers the way the platform reader takes them: prefixes choose the base,
// blanks in quotes are skipped, and the count wraps round at 32 bits.
TEST(ProfileFile, PlatformIntegersMatchTheMemoryProfile) {
  const char* values[] = {"12",     "-7",          "+7",          "12 lines",   "abc",        "\"  12\"",
                          "0x10",   "0xfF",        "-0x10",       "0X10",       "0x",         "0o17",
                          "0o9",    "0b101",       "010",         "-",          "+-5",        "4294967297",
                          "4294967295", "-4294967295", "99999999999", "0xFFFFFFFF", "0x123456789"};
  TempFolder folder;
  std::string text = "[N]\r\n";
  for (std::size_t i = 0; i < std::size(values); ++i)
    text += "K" + std::to_string(i) + "=" + values[i] + "\r\n";
  const std::string path = folder.path() + "numbers.ini";
  WriteFile(path, text);
  const ProfileFile file(path);
  const MemoryProfile memory = MemoryProfile::FromText(text);
  for (std::size_t i = 0; i < std::size(values); ++i) {
    const std::string key = "K" + std::to_string(i);
    EXPECT_EQ(memory.ReadInt("N", key, 42), file.ReadInt("N", key, 42)) << values[i];
  }
  EXPECT_EQ(file.ReadInt("N", "K17", 42), 1);  // 4294967297
  EXPECT_EQ(file.ReadInt("N", "K6", 42), 16);  // 0x10
}

TEST(ProfileFile, SettingsSurviveARoundTripAndForeignKeysStay) {
  TempFolder folder;
  const std::string path = folder.path() + "QX.ini";
  WriteFile(path,
            "[program]\r\nlanguage=English\r\nTranspValue=300\r\nMyOwnKey=keep me\r\nSelItemPar=1\r\n"
            "[MESSAGES]\r\nFailRun=1\r\nFindLang=1\r\n[LIST_SYMB]\r\nNumb=\". \"\r\n"
            "[LIST]\r\nUserPos=5000\r\nFindCurPos=1\r\n");
  ProfileFile file(path);
  SettingsValues values;
  for (LoadStep step : {LoadStep::Main, LoadStep::ProgramExtras, LoadStep::AddPosition, LoadStep::ListSymbols})
    ReadSettings(file, step, values);
  EXPECT_EQ(values.Text(SettingId::Language), "English");
  EXPECT_EQ(values.Number(SettingId::TranspValue), 255);
  EXPECT_EQ(values.Text(SettingId::UserPos), "1000");
  EXPECT_TRUE(values.Flag(SettingId::MsgFailRun));
  EXPECT_TRUE(values.Flag(SettingId::SelItemPar));
  EXPECT_TRUE(values.Flag(SettingId::FindCurPos));
  EXPECT_EQ(values.Text(SettingId::SymNumb), ". ");

  values.SetFlag(SettingId::ShowWindow, true);
  values.SetNumber(SettingId::CursorPos, 3);
  values.SetText(SettingId::UserPos, "");
  values.SetText(SettingId::TplName, "Calculator");
  values.SetFlag(SettingId::MsgFailRun, false);  // never written back
  WriteSettings(file, values);

  const std::string saved = ReadFile(path);
  EXPECT_NE(saved.find("MyOwnKey=keep me"), std::string::npos) << saved;
  EXPECT_NE(saved.find("[MESSAGES]\r\nFailRun=1\r\nFindLang=1\r\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("Numb=\". \""), std::string::npos) << saved;
  EXPECT_NE(saved.find("SelItemPar=1"), std::string::npos) << saved;
  EXPECT_NE(saved.find("FindCurPos=1"), std::string::npos) << saved;

  SettingsValues again;
  for (LoadStep step : {LoadStep::Main, LoadStep::ProgramExtras, LoadStep::AddPosition, LoadStep::ListSymbols})
    ReadSettings(ProfileFile(path), step, again);
  for (const SettingKey& key : kSettingKeys) {
    if (!key.written || key.type == SettingType::IntegerWrittenAsText) continue;
    EXPECT_EQ(again.Number(key.id), values.Number(key.id)) << key.name;
    EXPECT_EQ(again.Text(key.id), values.Text(key.id)) << key.name;
  }
  EXPECT_TRUE(again.Flag(SettingId::ShowWindow));
  EXPECT_EQ(again.Number(SettingId::CursorPos), 3);
  EXPECT_EQ(again.Number(SettingId::UserPos), 1);  // the empty box text reads as 0, clamped
  EXPECT_TRUE(again.Flag(SettingId::MsgFailRun));
  EXPECT_EQ(again.Text(SettingId::TplName), "Calculator");
}

TEST(ProfileFile, ASaveAddsNoMessagesSection) {
  TempFolder folder;
  const std::string path = folder.path() + "QX.ini";
  WriteFile(path, "[PROGRAM]\r\nLanguage=English\r\n");
  ProfileFile file(path);
  WriteSettings(file, SettingsValues());
  const std::string saved = ReadFile(path);
  EXPECT_NE(saved.find("[PARAM_ADD]"), std::string::npos) << saved;
  EXPECT_EQ(saved.find("[MESSAGES]"), std::string::npos) << saved;
  EXPECT_EQ(saved.find("[LIST_SYMB]"), std::string::npos) << saved;
}

}  // namespace
}  // namespace vantor::win

namespace vantor::win {
namespace {

// The program reads its settings and packs from one snapshot of each file:
// every value of the shipped files must come out as the platform reads it.
TEST(ProfileSnapshot, ShippedFilesReadAsThePlatformReadsThem) {
  const std::string folder = testing::ShippedProgramFolder();
  SettingsValues platform, snapshot;
  const ProfileFile file(folder + kSettingsFileName);
  const std::unique_ptr<ProfileReader> once = OpenProfileSnapshot(folder + kSettingsFileName);
  for (LoadStep step : {LoadStep::Main, LoadStep::ProgramExtras, LoadStep::AddPosition, LoadStep::ListSymbols}) {
    ReadSettings(file, step, platform);
    ReadSettings(*once, step, snapshot);
  }
  for (const SettingKey& key : kSettingKeys) {
    EXPECT_EQ(snapshot.Number(key.id), platform.Number(key.id)) << key.name;
    EXPECT_EQ(snapshot.Text(key.id), platform.Text(key.id)) << key.name;
  }
  EXPECT_EQ(platform.Text(SettingId::Language), "English");

  for (const char* pack : {"English", "Russian"}) {
    const std::string path = folder + "Language\\" + pack + ".qxl";
    const ProfileFile packFile(path);
    const std::unique_ptr<ProfileReader> packOnce = OpenProfileSnapshot(path);
    for (const char* section : {"GUI", "MESSAGES"})
      for (int n = 0; n < 96; ++n) {
        const std::string key = "Str[" + std::to_string(n) + "]";
        EXPECT_EQ(packOnce->ReadText(section, key, ""), packFile.ReadText(section, key, "")) << pack << key;
      }
    EXPECT_EQ(packOnce->ReadText("HELP", "FileName", ""), packFile.ReadText("HELP", "FileName", ""));
  }
  // A missing file reads as every key missing, as the platform's reader has it.
  EXPECT_EQ(OpenProfileSnapshot(folder + "missing.ini")->ReadInt("PROGRAM", "TranspValue", 7), 7);
}

}  // namespace
}  // namespace vantor::win
