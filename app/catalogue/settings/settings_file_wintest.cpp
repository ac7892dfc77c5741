// The settings file through the platform's profile functions: a round trip
// keeps foreign keys, a save adds no messages section, and the shipped files
// read from one snapshot as the platform reads them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/memory_profile.h"
#include "base/profile_file_win.h"
#include "base/testing/win_test_folders.h"
#include "catalogue/settings/settings_file.h"

namespace vantor::win {
namespace {

using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;

// Through the W functions the file stays in the system's code page: a text
// that fits keeps its bytes, one that does not is written with '?' where a
// best-fit character would have gone, and its twin brings it back.
TEST(ProfileFile, TextsReachTheFileInTheSystemCodePageWithTwins) {
  TempFolder folder;
  const std::string path = folder.path() + "QX.ini";
  const CodePage& system = SystemCodePage();
  const std::string fits = system.Decode("\xC9t\xE9");    // 0xC9, 0xE9: letters in any ANSI code page
  const std::string noFit = "a\xC4\x81\xF0\x9F\x98\x80";  // a, a-macron (best fit 'a' in 1252), emoji
  ProfileFile file(path);
  SettingsValues values;
  values.SetText(SettingId::TplName, fits);
  values.SetText(SettingId::TplPath, noFit);
  WriteSettings(file, values);

  const std::string saved = ReadFile(path);
  EXPECT_NE(saved.find("\r\nName=\xC9t\xE9\r\n"), std::string::npos) << saved;
  std::string pathBytes;
  ASSERT_FALSE(system.Encode(noFit, pathBytes));
  EXPECT_EQ(pathBytes.back(), '?');
  if (system.Number() == 1252) {
    EXPECT_EQ(pathBytes, "a??");
  }
  EXPECT_NE(saved.find("\r\nPath=" + pathBytes + "\r\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\r\nPathU8=" + Fnv1aHex(pathBytes) + ":a%C4%81%F0%9F%98%80\r\n"), std::string::npos) << saved;

  for (const auto& reader : {OpenProfileFile(path), OpenProfileSnapshot(path)}) {
    SettingsValues read;
    ReadSettings(*reader, LoadStep::Main, read);
    EXPECT_EQ(read.Text(SettingId::TplName), fits);
    EXPECT_EQ(read.Text(SettingId::TplPath), noFit);
  }
}

// What lands in the file is the platform writer's choice: WrittenForm says it
// before the write. A byte the code page has no character for (a lone lead
// byte of a double-byte code page) does not go through the writer, nor does
// a best-fit look-alike stay what it was: a text saved and read back is still
// the same setting, and a second save changes no byte.
TEST(ProfileFile, TheWriterDecidesWhatFitsAndTheTwinIsHashedOverItsBytes) {
  TempFolder folder;
  const CodePage& system = SystemCodePage();
  RecordProperty("code_page", static_cast<int>(system.Number()));  // the 932 run checks it ran in 932
  const std::string kept = system.Decode("N\x81"), keptToo = system.Decode("\xA0\xFF");
  const std::string bestFit = "a\xC4\x81z", privateUse = "\xEF\x9E\x98";  // a-macron, U+F798
  for (const std::string& text : {std::string("plain"), kept, keptToo, bestFit, privateUse}) {
    ProfileFile file(folder.path() + "one.ini");
    file.WriteText("S", "K", text);
    EXPECT_EQ(ReadFile(folder.path() + "one.ini"), "[S]\r\nK=" + system.Bytes(file.WrittenForm(text)) + "\r\n") << text;
  }

  const std::string path = folder.path() + "QX.ini";
  ProfileFile file(path);
  SettingsValues values;
  ReadSettings(MemoryProfile(), LoadStep::Main, values);  // the numbers as a load leaves them
  values.SetText(SettingId::TplName, kept);
  values.SetText(SettingId::TplPath, keptToo);
  values.SetText(SettingId::TplFileName, "\"" + bestFit + "\"");
  values.SetText(SettingId::TplSoundFN, privateUse);
  WriteSettings(file, values);
  const std::string saved = ReadFile(path);
  SettingsValues read;
  ReadSettings(*OpenProfileSnapshot(path), LoadStep::Main, read);
  for (SettingId id : {SettingId::TplName, SettingId::TplPath, SettingId::TplFileName, SettingId::TplSoundFN})
    EXPECT_EQ(read.Text(id), values.Text(id)) << saved;
  WriteSettings(file, read);
  EXPECT_EQ(ReadFile(path), saved);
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
