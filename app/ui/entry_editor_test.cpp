#include "ui/entry_editor.h"

#include <gtest/gtest.h>

#include <functional>

#include "catalogue/archive.h"
#include "catalogue/testing/memory_archive.h"
#include "ui/testing/entry_editor_fixture.h"

namespace vantor {
namespace {

using namespace vantor::testing;
using T = EditorText;
using L = EditorList;
using C = EditorCheck;
using Ctl = EditorControl;

TEST_F(EntryEditorTest, SelectionShowsTheEntryAndSetsTheButtons) {
  Seed(3);
  catalogue.entries[1].Window = 2;
  catalogue.entries[1].Priority = 4;
  catalogue.entries[1].NotKeys = 1;
  Select(2);
  EXPECT_EQ(fields.Text(T::NameBox), "e2");
  EXPECT_EQ(fields.Text(T::PathBox), "C:\\Apps\\e2.exe");
  EXPECT_EQ(fields.Index(L::ModifierBox1), kLeftCtrl);
  EXPECT_EQ(fields.Text(T::KeyBox), "B");
  EXPECT_EQ(editor.CapturedKey(), 'B');
  EXPECT_EQ(fields.Index(L::WindowBox), 2);
  EXPECT_EQ(fields.Index(L::PriorityBox), 4);
  EXPECT_TRUE(fields.Checked(C::NotKeys));
  EXPECT_FALSE(fields.Checked(C::SoundCheck));
  EXPECT_EQ(fields.Text(T::SoundBox), "C:\\Snd\\e2.wav");
  EXPECT_FALSE(fields.Enabled(Ctl::SoundBox));
  EXPECT_FALSE(fields.Enabled(Ctl::PlaySoundButton));
  EXPECT_EQ(fields.enabled, (std::set<Ctl>{Ctl::DeleteButton}));
  EXPECT_EQ(editor.EditRow(), 2);
  EXPECT_FALSE(editor.NewEntryMode());

  Select(1);  // a ticked sound switches its controls on
  EXPECT_EQ(fields.enabled,
            (std::set<Ctl>{Ctl::DeleteButton, Ctl::SoundBox, Ctl::BrowseSoundButton, Ctl::PlaySoundButton}));

  Select(0);  // blank: ManParAdd is off
  EXPECT_EQ(fields.Text(T::NameBox), "");
  EXPECT_EQ(fields.Index(L::ModifierBox1), 0);
  EXPECT_EQ(fields.enabled, (std::set<Ctl>{Ctl::AddButton}));
  EXPECT_TRUE(editor.NewEntryMode());
  fields.SetText(T::NameBox, "typed");
  Select(0);  // re-selecting the new-entry row keeps what was typed
  EXPECT_EQ(fields.Text(T::NameBox), "typed");
}

TEST_F(EntryEditorTest, SaveLightsUpExactlyWhileAFieldDiffers) {
  Seed(3);
  Select(2);
  Type(T::NameBox, "e2");  // retyped unchanged
  EXPECT_FALSE(SaveLit());
  Type(T::NameBox, "e2x");
  EXPECT_TRUE(SaveLit());
  Type(T::NameBox, "e2");  // the extra character removed again
  EXPECT_FALSE(SaveLit());

  struct Edit {
    const char* what;
    std::function<void()> change, restore;
  };
  const Edit edits[] = {
      {"name letter case", [&] { fields.SetText(T::NameBox, "E2"); },
       [&] { fields.SetText(T::NameBox, "e2"); }},
      {"path", [&] { fields.SetText(T::PathBox, "C:\\Apps\\e2.exe "); },
       [&] { fields.SetText(T::PathBox, "C:\\Apps\\e2.exe"); }},
      {"modifier 3", [&] { fields.SetIndex(L::ModifierBox3, kRightShift); },
       [&] { fields.SetIndex(L::ModifierBox3, 0); }},
      {"main key", [&] { editor.SetMainKey(0x74); }, [&] { editor.SetMainKey('B'); }},
      {"window", [&] { fields.SetIndex(L::WindowBox, 0); }, [&] { fields.SetIndex(L::WindowBox, 1); }},
      {"priority", [&] { fields.SetIndex(L::PriorityBox, 5); }, [&] { fields.SetIndex(L::PriorityBox, 2); }},
      {"option", [&] { fields.SetChecked(C::ConfCls, true); }, [&] { fields.SetChecked(C::ConfCls, false); }},
      {"sound check", [&] { fields.SetChecked(C::SoundCheck, true); },
       [&] { fields.SetChecked(C::SoundCheck, false); }},
      {"sound box while unticked", [&] { fields.SetText(T::SoundBox, ""); },
       [&] { fields.SetText(T::SoundBox, "C:\\Snd\\e2.wav"); }},
  };
  for (const Edit& edit : edits) {
    edit.change();
    editor.UpdateSaveButton();
    EXPECT_TRUE(SaveLit()) << edit.what;
    edit.restore();
    editor.UpdateSaveButton();
    EXPECT_FALSE(SaveLit()) << edit.what;
  }

  Select(0);
  Type(T::NameBox, "anything");  // nothing to compare with on the new-entry row
  EXPECT_FALSE(SaveLit());
}

TEST(EntryEditorCheck, ValidationOrderErrorAndFocus) {
  struct Case {
    const char* name;
    const char* path;
    std::array<std::uint8_t, 4> modifiers;
    const char* error;  // nullptr: stored
    Ctl focus;
  };
  const Case cases[] = {
      {"", "", {0, 0, 0, 0}, "<45>", Ctl::NameBox},
      {"", "C:\\a.exe", {5, 5, 0, 0}, "<45>", Ctl::NameBox},
      {"n", "", {5, 5, 0, 0}, "<46>", Ctl::PathBox},
      {"n", "C:\\Tools\\", {0, 0, 0, 0}, "<46>", Ctl::PathBox},  // no file name: the archive would refuse it
      {"n", "D:", {0, 0, 0, 0}, "<46>", Ctl::PathBox},
      {"n", "C:\\a.exe", {0, 5, 0, 5}, "<47>", Ctl::ModifierBox4},
      {"n", "C:\\a.exe", {5, 6, 6, 5}, "<47>", Ctl::ModifierBox3},
      {"n", "C:\\a.exe", {0, 0, 0, 0}, nullptr, Ctl::EntryList},
      {"n", "calc.exe", {1, 2, 3, 4}, nullptr, Ctl::EntryList},
  };
  for (const Case& c : cases) {
    EditorHarness h;
    h.Select(0);
    h.Compose(c.name, c.path);
    for (int slot = 0; slot < 4; ++slot) h.fields.SetIndex(ModifierBox(slot), c.modifiers[slot]);
    h.editor.AddEntryFromEditor();
    const std::string what = std::string(c.name) + " | " + c.path;
    if (c.error) {
      EXPECT_EQ(h.boxes.texts, std::vector<std::string>{c.error}) << what;
      EXPECT_EQ(h.boxes.kinds, std::vector<BoxKind>{BoxKind::Error}) << what;
      EXPECT_EQ(h.catalogue.Count(), 0) << what;
    } else {
      EXPECT_TRUE(h.boxes.texts.empty()) << what;
      EXPECT_EQ(h.catalogue.Count(), 1) << what;
    }
    EXPECT_EQ(h.fields.focused, c.focus) << what;
  }
}

TEST_F(EntryEditorTest, AddInsertsAtThePositionWithItsRowDecorated) {
  display.AutoNumb = display.ShowStatus = display.ShowKeys = true;
  Seed(3);
  system.Add("C:\\Tools\\new.exe");
  Select(0);
  Compose("new", "C:\\Tools\\new.exe");
  fields.SetIndex(L::ModifierBox2, kRightAlt);
  editor.KeyBoxKeyUp(0x74);
  fields.SetChecked(C::SoundCheck, false);
  fields.SetText(T::SoundBox, "C:\\ding.wav");
  fields.addOnPos = AddPosition::Middle;
  editor.AddEntryFromEditor();

  EXPECT_EQ(Names(), (std::vector<std::string>{"e1", "e2", "new", "e3"}));
  const TProg& added = catalogue.entries[2];
  EXPECT_EQ(added.Path, "C:\\Tools\\");
  EXPECT_EQ(added.KeyText, " <RAlt+F5>");
  EXPECT_EQ(added.SoundFN, "");  // the sound box counts only while ticked
  EXPECT_EQ(rows.rows, (std::vector<std::string>{"g3", "1. e1 - <LCtrl+A>", "2. e2 - <LCtrl+B>",
                                                 "3. new (on) <RAlt+F5>", "4. e3 - <LCtrl+C>"}));
  EXPECT_EQ(rows.selected, 0);
  EXPECT_EQ(fields.Text(T::NameBox), "new");  // kept: neither GoAftAdd nor ClrParAftAdd
  EXPECT_EQ(fields.focused, Ctl::EntryList);
  EXPECT_TRUE(catalogue.ListChanged());
  EXPECT_EQ(rows.lockDepth, 0);
  EXPECT_GT(rows.extentUpdates, 0);
}

TEST_F(EntryEditorTest, AddAtAPositionOutOfRangeShowsTheErrorAndAddsNothing) {
  Seed(5);
  Select(0);
  Compose("n", "C:\\n.exe");
  fields.addOnPos = AddPosition::AtPosition;
  for (const char* typed : {"0", "1001", ""}) {
    boxes.texts.clear();
    fields.SetText(T::UserPosBox, typed);
    editor.AddEntryFromEditor();
    EXPECT_EQ(boxes.texts, std::vector<std::string>{"<48>"}) << typed;
    EXPECT_EQ(fields.focused, Ctl::UserPosBox);
    EXPECT_TRUE(fields.selected.count(T::UserPosBox)) << typed;
  }
  EXPECT_EQ(catalogue.Count(), 5);
  fields.SetText(T::UserPosBox, "999");
  editor.AddEntryFromEditor();
  EXPECT_EQ(Names().back(), "n");
}

TEST(EntryEditorAdd, AfterwardsFollowsClearsOrKeeps) {
  struct Case {
    bool goAftAdd, clrParAftAdd;
    int selected;
    const char* nameBox;
    std::set<Ctl> buttons;
  };
  const Case cases[] = {
      {false, false, 0, "n", {Ctl::AddButton}},
      {false, true, 0, "", {Ctl::AddButton}},
      {true, false, 3, "n", {Ctl::DeleteButton}},
      {true, true, 3, "n", {Ctl::DeleteButton}},  // following the new entry wins
  };
  for (const Case& c : cases) {
    EditorHarness h;
    h.settings.SetFlag(SettingId::GoAftAdd, c.goAftAdd);
    h.settings.SetFlag(SettingId::ClrParAftAdd, c.clrParAftAdd);
    h.Seed(2);
    h.Select(0);
    h.Compose("n", "C:\\n.exe");
    h.editor.AddEntryFromEditor();
    const std::string what = std::to_string(c.goAftAdd) + std::to_string(c.clrParAftAdd);
    ASSERT_EQ(h.catalogue.Count(), 3) << what;
    EXPECT_EQ(h.rows.selected, c.selected) << what;
    EXPECT_EQ(h.fields.Text(T::NameBox), c.nameBox) << what;
    EXPECT_EQ(h.fields.enabled, c.buttons) << what;
    EXPECT_EQ(h.editor.NewEntryMode(), !c.goAftAdd) << what;
  }
}

TEST_F(EntryEditorTest, AddAsksFirstWhenAddProgIsSet) {
  settings.SetFlag(SettingId::MsgAddProg, true);
  Select(0);
  editor.AddEntryFromEditor();  // an empty name shows as Str[37]; the answer No stops before the check
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"<39><37><40>"});
  EXPECT_EQ(workingSet.trims, 1);

  Compose("n", "C:\\n.exe");
  boxes.answers = {kAnswerYes};
  editor.AddEntryFromEditor();
  EXPECT_EQ(boxes.texts.back(), "<39>n<40>");
  EXPECT_EQ(catalogue.Count(), 1);
  EXPECT_EQ(workingSet.trims, 2);
}

// A 1001st entry would make the archive unreadable at the next start.
TEST_F(EntryEditorTest, AddIsUnavailableWhileTheCatalogueIsFull) {
  settings.SetFlag(SettingId::MsgAddProg, true);
  Seed(kMaxEntries - 1);
  Select(0);
  EXPECT_TRUE(fields.Enabled(Ctl::AddButton));
  Compose("last", "C:\\last.exe");
  boxes.answers = {kAnswerYes};
  editor.AddEntryFromEditor();
  ASSERT_EQ(catalogue.Count(), kMaxEntries);
  EXPECT_FALSE(fields.Enabled(Ctl::AddButton));

  editor.AddEntryFromEditor();  // Ctrl+P reaching the flow anyway: nothing, not even the question
  EXPECT_EQ(catalogue.Count(), kMaxEntries);
  EXPECT_EQ(boxes.texts.size(), 1u);

  settings.SetFlag(SettingId::MsgAddProg, false);
  Select(kMaxEntries);
  editor.DeleteSelectedEntry();
  Select(0);
  EXPECT_TRUE(fields.Enabled(Ctl::AddButton));
}

TEST_F(EntryEditorTest, SaveChangeSavesIntoTheEditedEntryWhileMovingOn) {
  display.AutoNumb = true;
  settings.SetFlag(SettingId::SaveChange, true);
  Seed(6);
  Select(3);
  Type(T::NameBox, "renamed");
  Select(5);
  EXPECT_EQ(Names(), (std::vector<std::string>{"e1", "e2", "renamed", "e4", "e5", "e6"}));
  EXPECT_EQ(rows.rows[3], "3. renamed");
  EXPECT_EQ(fields.Text(T::NameBox), "e5");
  EXPECT_EQ(editor.EditRow(), 5);
  EXPECT_FALSE(SaveLit());

  settings.SetFlag(SettingId::MsgSavProg, true);  // asked first; No leaves the entry as it was
  Type(T::NameBox, "not saved");
  Select(2);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"<41>not saved<42>"});
  EXPECT_EQ(catalogue.entries[4].Name, "e5");
  EXPECT_EQ(fields.Text(T::NameBox), "e2");

  settings.SetFlag(SettingId::SaveChange, false);  // without it, edits are dropped on moving on
  settings.SetFlag(SettingId::MsgSavProg, false);
  Type(T::NameBox, "dropped");
  Select(1);
  EXPECT_EQ(catalogue.entries[1].Name, "e2");
}

TEST_F(EntryEditorTest, SavingANewMainKeyRebuildsTheKeyTextAndRow) {
  display.ShowKeys = true;
  Seed(3);
  for (bool saveChange : {false, true}) {
    settings.SetFlag(SettingId::SaveChange, saveChange);
    Select(2);
    editor.KeyBoxKeyUp(saveChange ? 0x75 : 0x74);
    ASSERT_TRUE(SaveLit());
    editor.SaveEditorToEntry();
    const std::string keys = saveChange ? " <LCtrl+F6>" : " <LCtrl+F5>";
    EXPECT_EQ(catalogue.entries[1].KeyText, keys);
    EXPECT_EQ(rows.rows[2], "e2" + keys);
    EXPECT_FALSE(SaveLit());
  }
  fields.SetText(T::NameBox, "");  // refused: nothing written, Save stays lit
  editor.UpdateSaveButton();
  editor.SaveEditorToEntry();
  EXPECT_EQ(boxes.texts.back(), "<45>");
  EXPECT_EQ(catalogue.entries[1].Name, "e2");
  EXPECT_TRUE(SaveLit());
}

// A load replaces the entries under the editor: with SaveChange the edits of
// the entry shown before must not land in the loaded entry of the same number.
TEST_F(EntryEditorTest, ALoadDropsTheOldEntrysUnsavedEdits) {
  Seed(4);
  MemoryArchive archive;
  ASSERT_TRUE(SaveCatalogue(catalogue, archive));
  settings.SetFlag(SettingId::SaveChange, true);
  Select(4);
  Type(T::NameBox, "unsaved edit");
  ASSERT_TRUE(SaveLit());

  ASSERT_TRUE(LoadCatalogue(catalogue, rows, archive, processes, display.keyStyle));
  rows.Select(0);
  editor.CatalogueReplaced();
  EXPECT_EQ(Names(), (std::vector<std::string>{"e1", "e2", "e3", "e4"}));
  EXPECT_TRUE(editor.NewEntryMode());
  EXPECT_EQ(fields.Text(T::NameBox), "");
  EXPECT_FALSE(SaveLit());
}

TEST_F(EntryEditorTest, KeyWarningComparesWithOtherEntriesOnly) {
  struct NoClashProbe : KeyboardProbe {
    bool TakenByAnotherProgram(std::uint8_t, std::uint8_t) override { return taken; }
    bool AltGrTypesCharacter(std::uint8_t, bool) override { return false; }
    bool taken = false;
  } probe;
  Seed(3);  // Left Ctrl with A, B, C
  Select(2);
  EXPECT_EQ(editor.KeyConflictText(probe), "");  // not with itself
  editor.SetMainKey('A');
  EXPECT_EQ(editor.KeyConflictText(probe), "Same keys as entry 1: e1");
  probe.taken = true;  // another program's hotkey comes first
  EXPECT_EQ(editor.KeyConflictText(probe), "Taken by another program");

  probe.taken = false;
  Select(0);
  fields.SetIndex(L::ModifierBox1, kLeftCtrl);
  editor.SetMainKey('B');  // a new entry is compared with every entry
  EXPECT_EQ(editor.KeyConflictText(probe), "Same keys as entry 2: e2");

  // The pause combination is read from the settings as they are now.
  settings.SetText(SettingId::PauseKeys, "1,0,0,0,66");
  EXPECT_EQ(editor.KeyConflictText(probe), "Same keys as the pause combination");
  settings.SetText(SettingId::PauseKeys, "damaged");
  EXPECT_EQ(editor.KeyConflictText(probe), "Same keys as entry 2: e2");
}

}  // namespace
}  // namespace vantor
