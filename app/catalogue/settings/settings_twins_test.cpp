// The settings file's texts beyond its code page: written with '?' and a
// UTF-8 twin key, read back through the twin while it matches.
#include <gtest/gtest.h>

#include <string>

#include "base/memory_profile.h"
#include "base/testing/table_code_page.h"
#include "base/utf8.h"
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
      Fnv1aHex("New?") + ":New%",       // cut %XX
      Fnv1aHex("New?") + "-New%C3%A9",  // no ':' after the hash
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

// The platform's writer in small: it takes the text through wide characters
// into the file's code page, so a byte the code page has no character for,
// kept on reading, comes out as '?'.
class CodePageWriter : public MemoryProfile {
 public:
  CodePageWriter(const CodePage& codePage, MemoryProfile text) : MemoryProfile(std::move(text)), codePage_(codePage) {}
  std::string WrittenForm(const std::string& value) const override {
    std::string characters;
    for (std::size_t pos = 0; pos < value.size();) {
      const std::size_t length = utf8::CharLength(value, pos);
      const char32_t c = utf8::CodePoint(value, pos, length);
      characters += c >= 0xF700 && c <= 0xF7FF ? std::string("?") : value.substr(pos, length);
      pos += length;
    }
    return codePage_.Decode(codePage_.Bytes(characters));
  }
  void WriteText(const std::string& section, const std::string& key, const std::string& value) override {
    MemoryProfile::WriteText(section, key, WrittenForm(value));
  }

 private:
  const CodePage& codePage_;
};

SettingsValues ReadBack(const std::string& text, const CodePage& codePage) {
  SettingsValues values;
  ReadSettings(MemoryProfile::FromText(text), LoadStep::Main, values, codePage);
  return values;
}

// A text read and saved unchanged stays the same setting, whatever the
// writer made of its bytes: it fits only when the writer keeps it, and the
// twin is hashed over the bytes the writer put in the file.
TEST(SettingsFile, AKeptByteTheWriterCannotWriteGetsATwin) {
  const CodePage cp1251(&testing::Cyrillic1251());
  const std::string name = cp1251.Decode("\xC6\x98");  // Ж and a byte 1251 has no character for
  CodePageWriter file(cp1251, MemoryProfile::FromText("[PARAM_ADD]\r\nName=" + name + "\r\n"));
  SettingsValues values;
  ReadSettings(file, LoadStep::Main, values, cp1251);
  ASSERT_EQ(values.Text(SettingId::TplName), name);

  WriteSettings(file, values, cp1251);
  EXPECT_EQ(file.ReadText("PARAM_ADD", "Name", ""), "\xD0\x96?");
  EXPECT_EQ(file.ReadText("PARAM_ADD", "NameU8", ""), Fnv1aHex("\xC6?") + ":%D0%96%EF%9E%98");
  const std::string saved = file.ToText();
  const SettingsValues again = ReadBack(saved, cp1251);
  EXPECT_EQ(again.Text(SettingId::TplName), name);
  WriteSettings(file, again, cp1251);
  EXPECT_EQ(file.ToText(), saved);
}

// The reader drops a pair of enclosing quotes and the blanks round them: the
// twin's hash is of what is left.
TEST(SettingsFile, QuotedTextsThatDoNotFitKeepTheirTwin) {
  const CodePage cp1251(&testing::Cyrillic1251());
  for (const std::string name : {"\"\xC3\xA9\"", " '\xC3\xA9 x' ", "\"\xC3\xA9'", "\"\xC3\xA9"}) {
    SettingsValues values;
    values.SetText(SettingId::TplName, name);
    MemoryProfile file;
    WriteSettings(file, values, cp1251);
    EXPECT_TRUE(file.HasKey("PARAM_ADD", "NameU8")) << name;
    EXPECT_EQ(ReadBack(file.ToText(), cp1251).Text(SettingId::TplName), name) << name;
  }
}

// The reader gives at most kProfileValueLimit characters of a value. A twin
// that long may have been cut, on a character too: it is neither read nor
// written.
TEST(SettingsFile, TwinsAsLongAsTheReadersLimitAreLeftOut) {
  const CodePage cp1251(&testing::Cyrillic1251());
  const auto eAcute = [](std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += "\xC3\xA9";
    return text;
  };
  const std::size_t longest = (kProfileValueLimit - 1 - 9) / 6;  // "<hash>:" and six characters each
  for (const std::size_t count : {longest, longest + 1}) {
    SettingsValues values;
    values.SetText(SettingId::TplName, eAcute(count));
    MemoryProfile file = MemoryProfile::FromText("[PARAM_ADD]\r\nNameU8=stale\r\n");
    WriteSettings(file, values, cp1251);
    const bool whole = count == longest;
    EXPECT_EQ(file.HasKey("PARAM_ADD", "NameU8"), whole) << count;
    EXPECT_EQ(ReadBack(file.ToText(), cp1251).Text(SettingId::TplName), whole ? eAcute(count) : std::string(count, '?'))
        << count;
  }

  // Written whole by a version without the limit, read cut after whole escapes.
  const std::string plain(700, '?');
  std::string twin = Fnv1aHex(plain) + ":";
  for (int i = 0; i < 700; ++i) twin += "%C3%A9";
  ASSERT_EQ((kProfileValueLimit - 9) % 6, 0u);
  const SettingsValues read = ReadBack("[PARAM_ADD]\r\nName=" + plain + "\r\nNameU8=" + twin + "\r\n", cp1251);
  EXPECT_EQ(read.Text(SettingId::TplName), plain);
}

}  // namespace
}  // namespace vantor
