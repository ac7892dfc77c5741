#include "win/shortcut_win.h"

#include <gtest/gtest.h>

#include <objbase.h>
#include <shlobj.h>

#include <cstdio>
#include <string>

#include "base/testing/win_helpers.h"

namespace vantor::win {
namespace {

std::wstring WideOf(const std::string& utf8) {
  std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, nullptr, 0)), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, wide.data(), static_cast<int>(wide.size()));
  wide.pop_back();
  return wide;
}

// A shortcut as the shell makes one on the desktop; every text in UTF-8.
bool MakeShortcut(const std::string& file, const ShortcutTarget& target) {
  IShellLinkW* link = nullptr;
  IPersistFile* persist = nullptr;
  bool made = SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                         reinterpret_cast<void**>(&link)));
  if (made) {
    link->SetPath(WideOf(target.path).c_str());
    link->SetArguments(WideOf(target.arguments).c_str());
    link->SetWorkingDirectory(WideOf(target.folder).c_str());
    made = SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist))) &&
           SUCCEEDED(persist->Save(WideOf(file).c_str(), TRUE));
  }
  if (persist) persist->Release();
  if (link) link->Release();
  return made;
}

// The target path as the platform's own reader gives it back.
std::wstring PlatformPath(const std::string& file) {
  IShellLinkW* link = nullptr;
  IPersistFile* persist = nullptr;
  wchar_t path[MAX_PATH] = {};
  if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                 reinterpret_cast<void**>(&link))) &&
      SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist))) &&
      SUCCEEDED(persist->Load(WideOf(file).c_str(), STGM_READ)))
    link->GetPath(path, MAX_PATH, nullptr, 0);
  if (persist) persist->Release();
  if (link) link->Release();
  return path;
}

TEST(Shortcut, ADroppedShortcutGivesItsTargetArgumentsAndFolderAndOtherFilesStay) {
  ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
  const std::string folder = testing::NewTempFolder("vantor-lnk");
  const ShortcutTarget probe{testing::ExeFolder() + "probe.exe", "record.txt stay", folder};
  const std::string shortcut = folder + "Probe.LNK";
  ASSERT_TRUE(MakeShortcut(shortcut, probe));

  ShortcutTarget read;
  ASSERT_TRUE(ReadShortcut(shortcut, read));
  EXPECT_EQ(CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, read.path.c_str(), -1, probe.path.c_str(), -1),
            CSTR_EQUAL)
      << read.path;
  EXPECT_EQ(read.arguments, probe.arguments);
  EXPECT_EQ(read.folder, probe.folder);

  ShortcutTarget dropped;
  ASSERT_TRUE(ReadDroppedShortcut(shortcut, dropped));
  EXPECT_EQ(dropped.path, read.path);
  EXPECT_EQ(dropped.arguments, probe.arguments);
  EXPECT_EQ(dropped.folder, probe.folder);
  EXPECT_FALSE(ReadDroppedShortcut(probe.path, dropped));
  const std::string notAShortcut = folder + "notes.lnk";  // the name alone does not make one
  CloseHandle(CreateFileA(notAShortcut.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  EXPECT_FALSE(ReadDroppedShortcut(notAShortcut, dropped));
  CoUninitialize();
}

TEST(Shortcut, AShortcutInAFolderBeyondTheCodePageGivesItsUnicodeTarget) {
  ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
  // Cyrillic, CJK and Polish: no ANSI code page holds all three.
  const std::string folder =
      testing::NewTempFolder("vantor-lnk") + "\xD0\x9F\xD0\xB0\xD0\xBF\xD0\xBA\xD0\xB0 \xE6\x9D\xB1\xE4\xBA\xAC\\";
  ASSERT_TRUE(CreateDirectoryW(WideOf(folder).c_str(), nullptr));
  const std::string program = folder + "\xC5\x81\xC3\xB3\x64\xC5\xBA.exe";
  CloseHandle(CreateFileW(WideOf(program).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  const ShortcutTarget target{program, "\xC5\x81\xC3\xB3\x64\xC5\xBA \xE6\x9D\xB1", folder};
  const std::string shortcut = folder + "\xE6\x9D\xB1.lnk";
  ASSERT_TRUE(MakeShortcut(shortcut, target));

  ShortcutTarget read;
  ASSERT_TRUE(ReadDroppedShortcut(shortcut, read));
  // Windows keeps the target in UTF-16 beside the code page's form; Wine keeps
  // only the code page's, and then no reader can give it back whole.
  if (PlatformPath(shortcut) == WideOf(target.path))
    EXPECT_EQ(read.path, target.path);
  else
    std::printf("The platform's shell link kept the target only in the code page: %s\n", read.path.c_str());
  EXPECT_EQ(read.arguments, target.arguments);
  EXPECT_EQ(read.folder, target.folder);
  CoUninitialize();
}

}  // namespace
}  // namespace vantor::win
