// Texts in the archive's code page, and the UTF-8 twins of those that do not fit.
#include <gtest/gtest.h>

#include "base/testing/table_code_page.h"
#include "catalogue/archive.h"
#include "catalogue/archive_codec.h"
#include "engine/testing/archive_fixture.h"

namespace vantor {
namespace {

using namespace vantor::testing;

const std::string kZhe1251 = "\xC6";  // Ж
const std::string kZheUtf8 = "\xD0\x96";
const std::string kEuroUtf8 = "\xE2\x82\xAC";  // not in the 1251 table
const std::string kEAcuteUtf8 = "\xC3\xA9";    // é

std::vector<std::string> BlockWith(const std::string& name, const std::string& path, const std::string& fileName,
                                   const std::string& soundFN) {
  std::vector<std::string> lines = Block(name);
  lines[2] = path;
  lines[3] = fileName;
  lines[12] = soundFN;
  return lines;
}

class ArchiveTwinTest : public ArchiveTest {
 protected:
  void SetUp() override { file.codePage = CodePage(&Cyrillic1251()); }
  std::string Saved() {
    MemoryFile out;
    out.codePage = file.codePage;
    EXPECT_TRUE(SaveCatalogue(catalogue, out));
    return out.bytes;
  }
};

// An archive whose texts all fit is read into UTF-8 and written back byte for
// byte, bytes the code page does not know included.
TEST_F(ArchiveTwinTest, TextsThatFitKeepTheirBytes) {
  const std::string bytes =
      Archive({BlockWith(kZhe1251 + "dit", "C:\\" + kZhe1251 + "\\", "e\x98.exe", "C:\\\xC0\xC1.wav")}) +
      "\r\n\r\n[EXTENSIONS]\r\n1.Arguments=-\xC6\r\n1.StartIn=\xB8";
  ASSERT_TRUE(Load(bytes));
  const TProg& entry = catalogue.entries[0];
  EXPECT_EQ(entry.Name, kZheUtf8 + "dit");
  EXPECT_EQ(entry.Path, "C:\\" + kZheUtf8 + "\\");
  EXPECT_EQ(entry.SoundFN, "C:\\\xD0\x90\xD0\x91.wav");
  EXPECT_EQ(entry.Arguments, "-" + kZheUtf8);
  EXPECT_EQ(entry.StartIn, "\xD1\x91");
  EXPECT_EQ(rows.Text(1), kZheUtf8 + "dit");
  EXPECT_EQ(Saved(), bytes);
}

// Each text field that does not fit is written with '?' per character that
// does not, and gets a twin keyed by the hash of those bytes.
TEST_F(ArchiveTwinTest, TextsThatDoNotFitGetATwin) {
  TProg entry;
  entry.Name = kZheUtf8 + kEuroUtf8;
  entry.Path = "C:\\" + kEAcuteUtf8 + "\\";
  entry.FileName = "a" + kEuroUtf8 + ".exe";
  entry.SoundFN = kEAcuteUtf8;
  entry.Arguments = "-" + kEAcuteUtf8;
  entry.StartIn = kZheUtf8 + "\xF0\x9F\x98\x80";
  entry.OnlyIn = "a" + kEuroUtf8 + ".exe; b.exe";
  entry.NotIn = kEAcuteUtf8 + ".exe";
  catalogue.entries.push_back(entry);
  const std::string saved = Saved();
  const struct {
    const char* field;
    std::string line;  // the block's line, or the section's
    std::string bytes;
    std::string utf8;
  } fields[] = {
      {"Name", "", kZhe1251 + "?", entry.Name},
      {"Path", "", "C:\\?\\", entry.Path},
      {"FileName", "", "a?.exe", entry.FileName},
      {"SoundFN", "", "?", entry.SoundFN},
      {"Arguments", "1.Arguments=", "-?", entry.Arguments},
      {"StartIn", "1.StartIn=", kZhe1251 + "?", entry.StartIn},
      {"OnlyIn", "1.OnlyIn=", "a?.exe; b.exe", entry.OnlyIn},
      {"NotIn", "1.NotIn=", "?.exe", entry.NotIn},
  };
  for (const auto& f : fields) {
    EXPECT_NE(saved.find("\r\n" + f.line + f.bytes + "\r\n"), std::string::npos) << f.field;
    const std::string twin = std::string("\r\n1.") + f.field + "U8=" + Fnv1aHex(f.bytes) + ":" + f.utf8;
    EXPECT_NE(saved.find(twin), std::string::npos) << f.field;
  }

  ASSERT_TRUE(Load(saved));
  const TProg& read = catalogue.entries[0];
  EXPECT_EQ(read.Name, entry.Name);
  EXPECT_EQ(read.Path, entry.Path);
  EXPECT_EQ(read.FileName, entry.FileName);
  EXPECT_EQ(read.SoundFN, entry.SoundFN);
  EXPECT_EQ(read.Arguments, entry.Arguments);
  EXPECT_EQ(read.StartIn, entry.StartIn);
  EXPECT_EQ(read.OnlyIn, entry.OnlyIn);
  EXPECT_EQ(read.NotIn, entry.NotIn);
  EXPECT_TRUE(read.UnknownExtensions.empty());
  EXPECT_EQ(Saved(), saved);

  // Twins are of the bytes, not of the code page: another code page reads them too.
  file.codePage = CodePage(&Latin1252());
  ASSERT_TRUE(Load(saved));
  EXPECT_EQ(catalogue.entries[0].Name, entry.Name);
  EXPECT_EQ(catalogue.entries[0].Arguments, entry.Arguments);
}

// A twin that does not match its field's bytes (the field changed by a version
// that kept the twin as an unknown line) or that is damaged gives way to the
// field as written, and is not written again.
TEST_F(ArchiveTwinTest, StaleOrDamagedTwinsAreDropped) {
  const std::string block = Archive({BlockWith("New?", "C:\\", "a.exe", "")});
  const std::string twins[] = {
      "1.NameU8=" + Fnv1aHex("Old?") + ":Old" + kEuroUtf8,  // stale
      "1.NameU8=" + Fnv1aHex("New?") + ":\xC3",             // bad UTF-8
      "1.NameU8=" + Fnv1aHex("New?") + ":",                 // empty
      "1.NameU8=" + Fnv1aHex("New?"),                       // no text
      "1.NameU8=BAD:New" + kEuroUtf8,                       // no hash
  };
  for (const std::string& twin : twins) {
    ASSERT_TRUE(Load(block + "\r\n\r\n[EXTENSIONS]\r\n" + twin)) << twin;
    EXPECT_EQ(catalogue.entries[0].Name, "New?") << twin;
    EXPECT_TRUE(catalogue.entries[0].UnknownExtensions.empty()) << twin;
    EXPECT_EQ(Saved(), block) << twin;
  }
}

}  // namespace
}  // namespace vantor
