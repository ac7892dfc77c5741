#include "win/shortcut_win.h"

#include <gtest/gtest.h>

#include <objbase.h>
#include <shlobj.h>

#include "base/testing/win_helpers.h"

namespace vantor::win {
namespace {

// A shortcut as the shell makes one on the desktop.
bool MakeShortcut(const std::string& file, const ShortcutTarget& target) {
  IShellLinkA* link = nullptr;
  IPersistFile* persist = nullptr;
  bool made = SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                         reinterpret_cast<void**>(&link)));
  if (made) {
    link->SetPath(target.path.c_str());
    link->SetArguments(target.arguments.c_str());
    link->SetWorkingDirectory(target.folder.c_str());
    std::wstring wide(file.begin(), file.end());
    made = SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist))) &&
           SUCCEEDED(persist->Save(wide.c_str(), TRUE));
  }
  if (persist) persist->Release();
  if (link) link->Release();
  return made;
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

}  // namespace
}  // namespace vantor::win
