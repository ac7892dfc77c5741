// The entry editor's fields as the user fills them: clearing and the
// defaults, dropped files, key capture and the mouse shortcuts.
#include <gtest/gtest.h>

#include <functional>

#include "ui/entry_editor.h"
#include "ui/testing/entry_editor_fixture.h"

namespace vantor {
namespace {

using namespace vantor::testing;
using T = EditorText;
using L = EditorList;
using C = EditorCheck;
using Ctl = EditorControl;

TEST_F(EntryEditorTest, ClearResetsEveryField) {
  Seed(1);
  Select(1);  // a full editor: sound ticked, texts, keys
  for (EditorCheck option : kOptionChecks) fields.SetChecked(option, true);
  fields.SetIndex(L::WindowBox, 2);
  fields.SetIndex(L::PriorityBox, 5);
  editor.ApplyEditorDefaults(DefaultsMode::Clear);
  for (EditorText box : {T::NameBox, T::PathBox, T::KeyBox, T::SoundBox}) EXPECT_EQ(fields.Text(box), "");
  for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(fields.Index(ModifierBox(slot)), 0);
  EXPECT_EQ(editor.CapturedKey(), 0);
  EXPECT_EQ(fields.Index(L::WindowBox), 1);
  EXPECT_EQ(fields.Index(L::PriorityBox), 2);
  EXPECT_TRUE(fields.checks.empty());
  for (Ctl sound : {Ctl::SoundBox, Ctl::BrowseSoundButton, Ctl::PlaySoundButton})
    EXPECT_FALSE(fields.Enabled(sound));
  EXPECT_TRUE(SaveLit());  // row 1 is still selected and now differs
}

TEST_F(EntryEditorTest, DefaultsLoadedForANewEntryAndStoredOnLeavingIt) {
  settings.SetFlag(SettingId::ManParAdd, true);
  defaults.Name = "Tpl";
  defaults.Path = "C:\\Tpl\\";
  defaults.FileName = "tpl.exe";
  SetModifier(defaults, 1, kLeftWin);
  defaults.KeyCode[kMainKeySlot] = 0x70;
  defaults.Window = 0;
  defaults.Priority = 3;
  defaults.Sound = 1;
  defaults.SoundFN = "C:\\tpl.wav";
  defaults.ConfRun = 1;
  Seed(2);
  Select(0);
  EXPECT_EQ(fields.Text(T::NameBox), "Tpl");
  EXPECT_EQ(fields.Text(T::PathBox), "C:\\Tpl\\tpl.exe");
  EXPECT_EQ(fields.Index(L::ModifierBox2), kLeftWin);
  EXPECT_EQ(fields.Text(T::KeyBox), "F1");
  EXPECT_EQ(editor.CapturedKey(), 0x70);
  EXPECT_EQ(fields.Index(L::WindowBox), 0);
  EXPECT_EQ(fields.Index(L::PriorityBox), 3);
  EXPECT_TRUE(fields.Checked(C::ConfRun));
  EXPECT_EQ(fields.Text(T::SoundBox), "C:\\tpl.wav");
  for (Ctl sound : {Ctl::SoundBox, Ctl::BrowseSoundButton, Ctl::PlaySoundButton})
    EXPECT_TRUE(fields.Enabled(sound));

  Compose("Typed", "D:\\bin\\typed.exe");  // without SavParAftAdd the template stays
  Select(1);
  EXPECT_EQ(defaults.Name, "Tpl");
  settings.SetFlag(SettingId::SavParAftAdd, true);
  Select(0);
  Compose("Typed", "D:\\bin\\typed.exe");
  editor.SetMainKey(0x71);
  Select(1);
  EXPECT_EQ(defaults.Name, "Typed");
  EXPECT_EQ(defaults.Path, "D:\\bin\\");
  EXPECT_EQ(defaults.FileName, "typed.exe");
  EXPECT_EQ(defaults.KeyCode[kMainKeySlot], 0x71);
  EXPECT_EQ(defaults.Key[1], kLeftWin);
  Select(2);  // from entry to entry: only leaving the new-entry row stores them
  EXPECT_EQ(defaults.Name, "Typed");
}

TEST_F(EntryEditorTest, SelItemParAndSelSndPathSelectTheTexts) {
  settings.SetFlag(SettingId::SelItemPar, true);
  settings.SetFlag(SettingId::SelSndPath, true);
  Seed(2);
  Select(2);  // sound unticked: no focus on the sound box
  EXPECT_EQ(fields.selected, (std::set<T>{T::NameBox, T::PathBox, T::SoundBox}));
  EXPECT_NE(fields.focused, Ctl::SoundBox);
  fields.SetChecked(C::SoundCheck, true);
  editor.SoundCheckClicked();
  EXPECT_EQ(fields.focused, Ctl::SoundBox);
  EXPECT_TRUE(fields.Enabled(Ctl::PlaySoundButton));
  EXPECT_TRUE(SaveLit());
}

TEST(EntryEditorDrop, FileNamesAndWhereTheFocusGoes) {
  struct Case {
    T box;
    std::vector<std::string> files;
    const char *nameBefore, *pathBefore;
    const char *name, *path;
    Ctl focus;
  };
  const Case cases[] = {
      {T::NameBox, {"C:\\Tools\\calc.exe"}, "", "", "calc", "C:\\Tools\\calc.exe", Ctl::PathBox},
      {T::NameBox, {".profile"}, "", "", ".profile", ".profile", Ctl::PathBox},
      {T::NameBox, {"C:\\a\\b.tar.gz"}, "", "", "b.tar", "C:\\a\\b.tar.gz", Ctl::PathBox},
      {T::NameBox, {"C:\\x.exe", "C:\\y.exe"}, "", "", "x", "C:\\x.exe", Ctl::PathBox},  // the first file
                                                                                         // only
      {T::NameBox, {"C:\\x.exe"}, "old", "C:\\x.exe", "x", "C:\\x.exe", Ctl::NameBox},
      {T::NameBox, {"C:\\x.exe"}, "x", "C:\\x.exe", "x", "C:\\x.exe", Ctl::EntryList},  // nothing to do
      {T::PathBox, {"C:\\x.exe", "C:\\y.exe"}, "n", "", "n", "C:\\x.exe", Ctl::PathBox},
      {T::NameBox, {}, "n", "p", "n", "p", Ctl::EntryList},
  };
  for (const Case& c : cases) {
    EditorHarness h;
    h.Compose(c.nameBefore, c.pathBefore);
    h.editor.DropFiles(c.box, c.files);
    const std::string what = c.files.empty() ? "none" : c.files[0];
    EXPECT_EQ(h.fields.Text(T::NameBox), c.name) << what;
    EXPECT_EQ(h.fields.Text(T::PathBox), c.path) << what;
    EXPECT_EQ(h.fields.focused, c.focus) << what;
    if (c.focus != Ctl::EntryList) {
      EXPECT_TRUE(h.fields.selected.count(static_cast<T>(c.focus))) << what;
    }
  }

  EditorHarness h;  // a drop on an entry lights Save
  h.Seed(1);
  h.Select(1);
  h.fields.SetChecked(C::SoundCheck, true);
  h.editor.DropFiles(T::SoundBox, {"C:\\new.wav"});
  EXPECT_EQ(h.fields.Text(T::SoundBox), "C:\\new.wav");
  EXPECT_TRUE(h.SaveLit());
}

TEST(EntryEditorDrop, AShortcutBringsItsArgumentsAndStartInFolder) {
  EditorHarness h;
  h.Seed(1);
  h.catalogue.entries[0].Arguments = "-old";
  h.catalogue.entries[0].Front = 1;
  h.Select(1);
  h.editor.DropShortcut(T::NameBox, "C:\\Apps\\e1.exe", "--new \"a b\"", "D:\\Work");
  EXPECT_EQ(h.fields.Text(T::PathBox), "C:\\Apps\\e1.exe");
  EXPECT_EQ(h.editor.Launch(), (LaunchOptions{"--new \"a b\"", "D:\\Work", true}));  // Front stays
  EXPECT_TRUE(h.SaveLit());  // only the launch options differ
  h.editor.DropShortcut(T::PathBox, "C:\\Apps\\e1.exe", "", "");  // a shortcut without them clears them
  EXPECT_EQ(h.editor.Launch(), (LaunchOptions{"", "", true}));

  // A plain file, a drop on the sound box and a value with a line break keep them.
  h.editor.SetLaunch({"-kept", "C:\\", false});
  h.editor.DropFiles(T::PathBox, {"C:\\Other\\b.exe"});
  h.editor.DropShortcut(T::SoundBox, "C:\\Snd\\a.wav", "-x", "");
  h.editor.DropShortcut(T::PathBox, "C:\\Other\\c.exe", "-x\r\n-y", "");
  EXPECT_EQ(h.fields.Text(T::PathBox), "C:\\Other\\c.exe");
  EXPECT_EQ(h.fields.Text(T::SoundBox), "C:\\Snd\\a.wav");
  EXPECT_EQ(h.editor.Launch(), (LaunchOptions{"-kept", "C:\\", false}));
}

// Answers "pressed since the last query" for the listed side-specific codes.
class PressedKeys : public AsyncKeyQuery {
 public:
  explicit PressedKeys(std::set<std::uint8_t> pressed) : pressed_(std::move(pressed)) {}
  bool PressedSinceLastQuery(std::uint8_t code) override { return pressed_.count(code) != 0; }

 private:
  std::set<std::uint8_t> pressed_;
};

TEST_F(EntryEditorTest, KeyCaptureAcceptsNamedKeysOnly) {
  Seed(1);
  Select(1);
  struct Case {
    int code;
    const char* shown;
    int captured;
  };
  const Case cases[] = {
      {0x70, "F1", 0x70}, {27, "Esc", 27}, {9, "Tab", 9}, {46, "Delete", 46}, {0x74, "F5", 0x74},
      {16, "", 0},        {160, "", 0},    {91, "", 0},   {7, "", 0},         {'A', "A", 'A'},
  };
  for (const Case& c : cases) {
    editor.KeyBoxKeyUp(c.code);
    EXPECT_EQ(fields.Text(T::KeyBox), c.shown) << c.code;
    EXPECT_EQ(editor.CapturedKey(), c.captured) << c.code;
    EXPECT_TRUE(fields.caretAtEnd.count(T::KeyBox));
    EXPECT_EQ(SaveLit(), c.code != 'A') << c.code;
  }

  PressedKeys leftShift({vk::kLeftShift, vk::kRightShift});
  editor.ModifierKeyUp(1, vk::kShift, leftShift);
  EXPECT_EQ(fields.Index(L::ModifierBox2), kLeftShift);
  PressedKeys rightAlt({vk::kRightMenu});
  editor.ModifierKeyUp(1, 0x100 | vk::kMenu, rightAlt);  // only the low byte of the code counts
  EXPECT_EQ(fields.Index(L::ModifierBox2), kRightAlt);
  PressedKeys none({});
  editor.ModifierKeyUp(1, 'A', none);
  EXPECT_EQ(fields.Index(L::ModifierBox2), kRightAlt);
  editor.ModifierKeyUp(1, vk::kDelete, none);
  EXPECT_EQ(fields.Index(L::ModifierBox2), 0);
}

TEST_F(EntryEditorTest, RightButtonResetsTheKeys) {
  Seed(1);
  Select(1);
  fields.SetIndex(L::ModifierBox3, kRightWin);
  editor.MouseShortcut(EditorSpot::ModifierBox3, MouseButton::RightPress);
  EXPECT_EQ(fields.Index(L::ModifierBox3), 0);
  EXPECT_FALSE(SaveLit());

  editor.MouseShortcut(EditorSpot::KeyBox, MouseButton::RightPress);
  EXPECT_EQ(fields.focused, Ctl::KeyBox);
  EXPECT_EQ(fields.Text(T::KeyBox), "");
  EXPECT_EQ(editor.CapturedKey(), 0);
  EXPECT_TRUE(SaveLit());

  editor.KeyBoxKeyUp('A');
  editor.MouseShortcut(EditorSpot::KeysLabel, MouseButton::RightPress);
  for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(fields.Index(ModifierBox(slot)), 0);
  EXPECT_EQ(editor.CapturedKey(), 0);
  EXPECT_TRUE(SaveLit());
}

TEST_F(EntryEditorTest, LabelShortcutsResetTheirFields) {
  Seed(1);
  struct Case {
    EditorSpot spot;
    std::function<bool()> reset;
  };
  const Case cases[] = {
      {EditorSpot::NameLabel, [&] { return fields.Text(T::NameBox).empty(); }},
      {EditorSpot::PathLabel, [&] { return fields.Text(T::PathBox).empty(); }},
      {EditorSpot::WindowLabel, [&] { return fields.Index(L::WindowBox) == 1; }},
      {EditorSpot::PriorityLabel, [&] { return fields.Index(L::PriorityBox) == 2; }},
      {EditorSpot::SoundCheck, [&] { return fields.Text(T::SoundBox).empty(); }},
  };
  for (const Case& c : cases) {
    Select(0);
    Select(1);
    fields.SetIndex(L::WindowBox, 0);
    fields.SetIndex(L::PriorityBox, 5);
    editor.UpdateSaveButton();
    editor.MouseShortcut(c.spot, MouseButton::RightPress);
    EXPECT_TRUE(c.reset()) << int(c.spot);
    EXPECT_TRUE(SaveLit()) << int(c.spot);
  }
  fields.SetChecked(C::SoundCheck, false);  // the sound shortcuts act only while ticked
  fields.SetText(T::SoundBox, "kept.wav");
  editor.MouseShortcut(EditorSpot::SoundCheck, MouseButton::RightPress);
  editor.MouseShortcut(EditorSpot::SoundCheck, MouseButton::MiddlePress);
  EXPECT_EQ(fields.Text(T::SoundBox), "kept.wav");
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace vantor
