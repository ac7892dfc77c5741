// The settings file's texts beyond its code page: written with '?' and a
// UTF-8 twin key, read back through the twin while it matches.
#include <gtest/gtest.h>

#include <string>

#include "base/memory_profile.h"
#include "base/testing/table_code_page.h"
#include "catalogue/settings/settings_file.h"

namespace vantor {
namespace {

TEST(SettingsFile, TextsThatDoNotFitGetATwinKey) {
  const CodePage cp1251(&testing::Cyrillic1251());
  const std::string zhe = "\xD0\x96";                           // Ж, fits
  const std::string pathUtf8 = "C:\\" + zhe + "\xC3\xA9 %\\ ";  // é does not fit
  SettingsValues values;
  values.SetText(SettingId::Language, zhe);
  values.SetText(SettingId::TplPath, pathUtf8);
  values.SetText(SettingId::TplName, "\xF0\x9F\x98\x80");
  MemoryProfile file = MemoryProfile::FromText("[PARAM_ADD]\r\nNameU8=stale\r\n");
  WriteSettings(file, values, cp1251);
  file = MemoryProfile::FromText(file.ToText());  // as the file reads back

  EXPECT_EQ(file.ReadText("PROGRAM", "Language", ""), zhe);
  EXPECT_FALSE(file.HasKey("PROGRAM", "LanguageU8"));
  const std::string pathBytes = "C:\\\xC6? %\\";  // the reader drops the blank at the end
  EXPECT_EQ(file.ReadText("PARAM_ADD", "Path", ""), cp1251.Decode(pathBytes));
  EXPECT_EQ(file.ReadText("PARAM_ADD", "PathU8", ""), Fnv1aHex(pathBytes) + ":C:\\%D0%96%C3%A9 %25\\%20");
  EXPECT_EQ(file.ReadText("PARAM_ADD", "NameU8", ""), Fnv1aHex("?") + ":%F0%9F%98%80");

  SettingsValues read;
  ReadSettings(file, LoadStep::Main, read, cp1251);
  EXPECT_EQ(read.Text(SettingId::Language), zhe);
  EXPECT_EQ(read.Text(SettingId::TplPath), pathUtf8);
  EXPECT_EQ(read.Text(SettingId::TplName), "\xF0\x9F\x98\x80");

  // Once the text fits again, the twin goes.
  values.SetText(SettingId::TplName, "Plain");
  WriteSettings(file, values, cp1251);
  EXPECT_FALSE(file.HasKey("PARAM_ADD", "NameU8"));
}

// A twin that does not match its value (an older version changed the value)
// or is damaged leaves the value as read.
TEST(SettingsFile, StaleOrDamagedTwinKeysAreIgnored) {
  const std::string twins[] = {
      Fnv1aHex("Old?") + ":Old%C3%A9",  // stale
      Fnv1aHex("New?") + ":New%C3",     // bad UTF-8
      Fnv1aHex("New?") + ":New%G1",     // bad %XX
      Fnv1aHex("New?") + ":New%C",      // cut %XX
      Fnv1aHex("New?") + ":",           // empty
      "New%C3%A9",                      // no hash
  };
  for (const std::string& twin : twins) {
    const MemoryProfile file = MemoryProfile::FromText("[PARAM_ADD]\r\nName=New?\r\nNameU8=" + twin + "\r\n");
    SettingsValues values;
    ReadSettings(file, LoadStep::Main, values, CodePage(&testing::Cyrillic1251()));
    EXPECT_EQ(values.Text(SettingId::TplName), "New?") << twin;
  }
}

}  // namespace
}  // namespace vantor
