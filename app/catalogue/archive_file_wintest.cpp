#include "catalogue/archive_file_win.h"

#include <windows.h>
#include <gtest/gtest.h>

#include "base/testing/unicode_folder_win.h"
#include "catalogue/archive_codec.h"
#include "catalogue/key_codes.h"

namespace vantor::win {
namespace {

// "Проводник" in UTF-8 and in code page 1251.
const std::string kNameUtf8 = "\xD0\x9F\xD1\x80\xD0\xBE\xD0\xB2\xD0\xBE\xD0\xB4\xD0\xBD\xD0\xB8\xD0\xBA";
const std::string kName1251 = "\xCF\xF0\xEE\xE2\xEE\xE4\xED\xE8\xEA";

// A fresh folder under the temporary folder, removed with what it holds.
class ArchiveOnDiskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char base[MAX_PATH];
    GetTempPathA(MAX_PATH, base);
    folder_ = std::string(base) + "vantor-archive-" + std::to_string(GetCurrentProcessId()) + "\\";
    CreateDirectoryA(folder_.c_str(), nullptr);
    file_ = std::make_unique<ArchiveFileOnDisk>(folder_ + kArchiveFileName);
  }
  void TearDown() override {
    DeleteFileA(file_->Path().c_str());
    RemoveDirectoryA(file_->TemporaryPath().c_str());
    DeleteFileA(file_->TemporaryPath().c_str());
    RemoveDirectoryA(folder_.c_str());
  }

  static TProgArray Sample() {
    TProgArray entries(2);
    entries[0].Name = "Notepad";
    entries[0].FileName = "notepad.exe";
    entries[0].Key = {kLeftCtrl, 0, kRightAlt, 0};
    entries[0].KeyCode[kMainKeySlot] = 'N';
    entries[0].Window = 2;
    entries[1].Name = kNameUtf8;
    entries[1].Path = "C:\\Program Files\\Tools\\";
    entries[1].FileName = "tool.exe /q";
    entries[1].Priority = 5;
    entries[1].NotKeys = 1;
    return entries;
  }

  std::string folder_;
  std::unique_ptr<ArchiveFileOnDisk> file_;
};

// An archive whose texts all fit code page 1251 is written in it and reads
// back into the same UTF-8 texts and the same bytes, on any system.
TEST_F(ArchiveOnDiskTest, WritesAndReadsTheExactBytes) {
  CodePage cp1251;
  ASSERT_TRUE(CodePageNumbered(1251, cp1251));
  const std::string text = EncodeArchive(Sample(), cp1251);
  EXPECT_NE(text.find("\r\n" + kName1251 + "\r\n"), std::string::npos);
  EXPECT_EQ(text.find("[EXTENSIONS]"), std::string::npos);
  ASSERT_TRUE(file_->Write(text));
  EXPECT_EQ(GetFileAttributesA(file_->TemporaryPath().c_str()), INVALID_FILE_ATTRIBUTES);

  std::string back;
  ASSERT_TRUE(file_->Read(back));
  EXPECT_EQ(back, text);
  TProgArray entries;
  ASSERT_TRUE(DecodeArchive(back, entries, KeyTextStyle{}, cp1251));
  EXPECT_EQ(entries[1].Name, kNameUtf8);
  EXPECT_EQ(EncodeArchive(entries, cp1251), text);

  ASSERT_TRUE(file_->Write(EncodeArchive({})));  // replaces the older archive
  ASSERT_TRUE(file_->Read(back));
  EXPECT_EQ(back, "!!!  VANTOR ARCHIVE - TO NOT EDIT  !!!\r\n\r\n0");
}

TEST_F(ArchiveOnDiskTest, MissingArchiveCannotBeRead) {
  std::string bytes;
  EXPECT_FALSE(file_->Read(bytes));
}

TEST_F(ArchiveOnDiskTest, ReadsWhileAnotherReaderHasItOpen) {
  ASSERT_TRUE(file_->Write(EncodeArchive(Sample())));
  HANDLE other = CreateFileA(file_->Path().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(other, INVALID_HANDLE_VALUE);
  std::string bytes;
  EXPECT_TRUE(file_->Read(bytes));
  CloseHandle(other);
}

TEST_F(ArchiveOnDiskTest, FailedWriteLeavesTheOldArchiveByteForByte) {
  const std::string old = EncodeArchive(Sample());
  ASSERT_TRUE(file_->Write(old));

  // The temporary file cannot be created: a folder holds its name.
  ASSERT_TRUE(CreateDirectoryA(file_->TemporaryPath().c_str(), nullptr));
  EXPECT_FALSE(file_->Write(EncodeArchive({})));
  RemoveDirectoryA(file_->TemporaryPath().c_str());

  // The archive cannot be replaced: another program holds it open without
  // letting it be deleted.
  HANDLE holder = CreateFileA(file_->Path().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(file_->Write(EncodeArchive({})));
  CloseHandle(holder);
  EXPECT_EQ(GetFileAttributesA(file_->TemporaryPath().c_str()), INVALID_FILE_ATTRIBUTES);

  std::string bytes;
  ASSERT_TRUE(file_->Read(bytes));
  EXPECT_EQ(bytes, old);
}

}  // namespace
}  // namespace vantor::win

namespace vantor::win {
namespace {

// A folder name outside the code page: written, replaced and read back there.
TEST(ArchiveOnDiskUnicode, WritesReplacesAndReadsInAFolderOutsideTheCodePage) {
  vantor::testing::UnicodeFolder folder;
  ArchiveFileOnDisk file(folder.path() + kArchiveFileName);
  ASSERT_TRUE(file.Write("first"));
  ASSERT_TRUE(file.Write("second"));
  std::string bytes;
  ASSERT_TRUE(file.Read(bytes));
  EXPECT_EQ(bytes, "second");
  EXPECT_EQ(GetFileAttributesW(Wide(file.TemporaryPath()).c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
}  // namespace vantor::win
