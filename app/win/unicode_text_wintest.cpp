// Texts outside the ANSI code page pass through the window layer unchanged.
#include <gtest/gtest.h>

#include <windows.h>

#include <dlgs.h>
#include <shlobj.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "base/testing/win_helpers.h"
#include "base/wide_text_win.h"
#include "win/controls.h"
#include "win/dpi_win.h"
#include "win/dropped_files.h"
#include "win/file_dialog.h"
#include "win/tray_icon.h"
#include "win/window.h"

namespace vantor::win {
namespace {

// Cyrillic, CJK, Polish (beyond 1252 and 1251 alike) and a character outside the BMP.
const std::vector<std::string> kTexts = {
    "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82",  // Привет
    "\xE6\x9D\xB1\xE4\xBA\xAC\xE9\x83\xBD",               // 東京都
    "\xC5\x81\xC3\xB3\x64\xC5\xBA",                       // Łódź
    "C:\\\xF0\x9F\x93\x81 \xC5\x81\xC3\xB3\x64\xC5\xBA.exe",  // a path with an emoji folder
};

class TestWindow : public Window {
 public:
  bool Make(const std::string& title) {
    return Create("VantorUnicodeTest", title.c_str(), WS_OVERLAPPEDWINDOW, 0, 0, 0, 300, 200, nullptr);
  }
};

struct Panel {
  Panel() {
    window.Make("\xC5\x81\xC3\xB3\x64\xC5\xBA");
    font = CreateUiFont(WindowDpi(window.Handle()));
  }
  ~Panel() { DeleteObject(font); }
  TestWindow window;
  HFONT font = nullptr;
};

std::string WindowTitle(HWND window) {
  wchar_t title[64] = {};
  const int length = GetWindowTextW(window, title, 64);
  return Utf8(title, length);
}

TEST(UnicodeText, TheWindowAndItsSubclassedControlsAreUnicodeAndKeepEveryText) {
  Panel panel;
  HWND parent = panel.window.Handle();
  ASSERT_TRUE(parent);
  EXPECT_TRUE(IsWindowUnicode(parent));
  EXPECT_EQ(WindowTitle(parent), "\xC5\x81\xC3\xB3\x64\xC5\xBA");

  EditBox edit;
  Label label;
  CheckBox check;
  ListBox list;
  DropDownList drop;
  ASSERT_TRUE(edit.Create(parent, {0, 0, 100, 20}, 1, panel.font, {}));
  ASSERT_TRUE(label.Create(parent, kTexts[1], {0, 20, 100, 20}, 2, panel.font, Label::kLeft));
  ASSERT_TRUE(check.Create(parent, kTexts[2], {0, 40, 100, 20}, 3, panel.font));
  ASSERT_TRUE(list.Create(parent, {0, 60, 100, 60}, 4, panel.font));
  ASSERT_TRUE(drop.Create(parent, {0, 120, 100, 20}, 5, panel.font));
  // Our procedure sits on each control; the platform must not translate through the code page.
  for (const Control* control : std::vector<const Control*>{&edit, &label, &check, &list, &drop})
    EXPECT_TRUE(IsWindowUnicode(control->Handle())) << control->Id();
  EXPECT_EQ(label.Text(), kTexts[1]);
  EXPECT_EQ(check.Text(), kTexts[2]);

  for (const std::string& text : kTexts) {
    edit.SetText(text);
    EXPECT_EQ(edit.Text(), text);
    list.Append(text);
    drop.Append(text);
  }
  edit.SetText("");
  EXPECT_EQ(edit.Text(), "");
  ASSERT_EQ(list.Count(), static_cast<int>(kTexts.size()));
  ASSERT_EQ(drop.Count(), static_cast<int>(kTexts.size()));
  for (int i = 0; i < list.Count(); ++i) EXPECT_EQ(list.ItemText(i), kTexts[static_cast<std::size_t>(i)]);
  // The drop-down list sorts nothing: items stay in their order.
  for (int i = 0; i < drop.Count(); ++i) EXPECT_EQ(drop.ItemText(i), kTexts[static_cast<std::size_t>(i)]);
  list.SetItemText(1, kTexts[3]);
  EXPECT_EQ(list.ItemText(1), kTexts[3]);
}

// A drop as the shell hands it over: DROPFILES, then the names in UTF-16,
// each ended by a NUL, and one more NUL.
HDROP MakeDrop(const std::vector<std::string>& files) {
  std::vector<wchar_t> names;
  for (const std::string& file : files) {
    const int length = MultiByteToWideChar(CP_UTF8, 0, file.c_str(), -1, nullptr, 0);
    const std::size_t at = names.size();
    names.resize(at + static_cast<std::size_t>(length));
    MultiByteToWideChar(CP_UTF8, 0, file.c_str(), -1, names.data() + at, length);
  }
  names.push_back(L'\0');
  HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + names.size() * sizeof(wchar_t));
  auto* header = static_cast<DROPFILES*>(GlobalLock(memory));
  header->pFiles = sizeof(DROPFILES);
  header->fWide = TRUE;
  std::memcpy(header + 1, names.data(), names.size() * sizeof(wchar_t));
  GlobalUnlock(memory);
  return static_cast<HDROP>(memory);
}

TEST(UnicodeText, DroppedFilesComeBackInUtf8InTheirOrder) {
  const std::vector<std::string> files = {"C:\\" + kTexts[0] + "\\" + kTexts[1] + ".exe", kTexts[3],
                                          "C:\\plain.txt"};
  EXPECT_EQ(DroppedFiles(MakeDrop(files)), files);
}

TEST(UnicodeText, TheTrayFieldsAreCutOnAWholeCharacter) {
  wchar_t field[8];
  const auto copied = [&field](const std::string& text) {
    std::fill(std::begin(field), std::end(field), L'#');
    CopyCutWide(field, 8, text);
    return Utf8(field);
  };
  EXPECT_EQ(copied(kTexts[1]), kTexts[1]);  // three units fit whole
  EXPECT_EQ(copied("1234567890"), "1234567");
  // Six units and a pair: the pair would end one unit past the field.
  EXPECT_EQ(copied("123456\xF0\x9F\x93\x81"), "123456");
  EXPECT_EQ(copied("12345\xF0\x9F\x93\x81"), "12345\xF0\x9F\x93\x81");
  EXPECT_EQ(copied(kTexts[2] + kTexts[2]), kTexts[2] + "\xC5\x81\xC3\xB3\x64");  // seven of eight units
  EXPECT_EQ(copied(""), "");
}

// Answers the open-file dialog from inside its own loop: types a name into
// the name box and presses Open (Cancel if the dialog is still there later).
struct DialogAnswer {
  static inline std::string name, seenTitle;
  static inline int ticks = 0;
  static HWND OpenDialog() {
    HWND dialog = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM found) -> BOOL {
          wchar_t kind[16] = {};
          GetClassNameW(window, kind, 16);
          if (std::wstring_view(kind) != L"#32770" || !IsWindowVisible(window)) return TRUE;
          *reinterpret_cast<HWND*>(found) = window;
          return FALSE;
        },
        reinterpret_cast<LPARAM>(&dialog));
    return dialog;
  }
  static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD) {
    HWND dialog = OpenDialog();
    if (!dialog) return;
    if (++ticks == 1) {
      wchar_t title[64] = {};
      seenTitle = Utf8(title, GetWindowTextW(dialog, title, 64));
      HWND box = GetDlgItem(dialog, cmb13);
      SetWindowTextW(box ? box : GetDlgItem(dialog, edt1), Wide(name).c_str());
      PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    } else if (ticks >= 20) {  // each box in turn: a refusal may have opened one above the dialog
      PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    }
  }
};

TEST(UnicodeText, TheOpenFileDialogTakesAndGivesNamesBeyondTheCodePage) {
  const std::string folder = testing::NewTempFolder("vantor-open") + kTexts[0] + "\\";
  ASSERT_TRUE(CreateDirectoryW(Wide(folder).c_str(), nullptr));
  const std::string file = folder + kTexts[2] + " " + kTexts[1] + ".exe";
  CloseHandle(CreateFileW(Wide(file).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  DialogAnswer::name = kTexts[2] + " " + kTexts[1] + ".exe";  // found in the starting folder
  DialogAnswer::ticks = 0;
  const UINT_PTR timer = SetTimer(nullptr, 0, 100, &DialogAnswer::OnTimer);

  OpenFileDialog dialog;
  std::string chosen;
  const std::string filter = kTexts[0] + "|*.exe";
  const bool chose = dialog.Choose(kTexts[1], filter, folder, chosen);
  KillTimer(nullptr, timer);
  EXPECT_EQ(DialogAnswer::seenTitle, kTexts[1]);
  ASSERT_TRUE(chose);
  EXPECT_EQ(chosen, file);
}

}  // namespace
}  // namespace vantor::win
