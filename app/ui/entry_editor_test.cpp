#include "ui/entry_editor.h"

#include <gtest/gtest.h>

#include <functional>

#include "catalogue/archive.h"
#include "catalogue/testing/memory_archive.h"
#include "ui/testing/editor_harness.h"

namespace vantor {
namespace {

using namespace vantor::testing;
using T = EditorText;
using L = EditorList;
using C = EditorCheck;
using Ctl = EditorControl;

class EntryEditorTest : public ::testing::Test, public EditorHarness {};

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

TEST_F(EntryEditorTest, LaunchOptionsFollowTheEntryLightSaveAndAreStored) {
  Seed(2);
  catalogue.entries[1].Arguments = "-x \"a b\"";
  catalogue.entries[1].StartIn = "C:\\work";
  catalogue.entries[1].Front = 1;  // kept even without NotCopy
  Select(2);
  EXPECT_EQ(editor.Launch(), (LaunchOptions{"-x \"a b\"", "C:\\work", true}));
  Type(T::NameBox, "renamed");  // a save of another field keeps them
  editor.SaveEditorToEntry();
  EXPECT_EQ(LaunchOptions::Of(catalogue.entries[1]), (LaunchOptions{"-x \"a b\"", "C:\\work", true}));

  Select(1);
  EXPECT_EQ(editor.Launch(), LaunchOptions{});
  editor.SetLaunch({"/s", "", false});
  EXPECT_TRUE(SaveLit());
  editor.SetLaunch({});
  EXPECT_FALSE(SaveLit());
  editor.SetLaunch({"", "%TEMP%", false});
  editor.SaveEditorToEntry();
  EXPECT_EQ(catalogue.entries[0].StartIn, "%TEMP%");
  EXPECT_FALSE(SaveLit());
}

TEST_F(EntryEditorTest, NothingLightsSaveWhileTheEditingIsLocked) {
  Seed(2);
  Select(1);
  editor.SetEditingLocked(true);
  editor.SetLaunch({"/typed", "", false});  // a dialog's OK under the lock
  EXPECT_FALSE(SaveLit());
  Type(T::NameBox, "renamed");
  EXPECT_FALSE(SaveLit());
  editor.SetEditingLocked(false);
  editor.UpdateSaveButton();
  EXPECT_TRUE(SaveLit());
}

TEST_F(EntryEditorTest, NewEntriesStartWithoutLaunchOptionsAndAddCarriesThem) {
  Seed(1);
  catalogue.entries[0].Arguments = "-old";
  catalogue.entries[0].StartIn = "C:\\old";
  Select(1);
  Select(0);  // cleared: nothing of the last entry's launch options stays
  EXPECT_EQ(editor.Launch(), LaunchOptions{});
  Compose("cleared", "C:\\c.exe");
  editor.AddEntryFromEditor();
  ASSERT_EQ(catalogue.Count(), 2);
  EXPECT_EQ(LaunchOptions::Of(catalogue.entries[1]), LaunchOptions{});

  settings.SetFlag(SettingId::ManParAdd, true);
  settings.SetFlag(SettingId::SavParAftAdd, true);
  Select(1);
  Select(0);  // the template: no launch options, whatever the last entry had
  EXPECT_EQ(editor.Launch(), LaunchOptions{});
  Compose("n", "C:\\n.exe");
  editor.SetLaunch({"-a", "D:\\", true});
  editor.AddEntryFromEditor();
  ASSERT_EQ(catalogue.Count(), 3);
  EXPECT_EQ(LaunchOptions::Of(catalogue.entries[2]), (LaunchOptions{"-a", "D:\\", true}));
  Select(1);
  Select(0);  // the template took the other fields over, not these
  EXPECT_EQ(fields.Text(T::NameBox), "n");
  EXPECT_EQ(editor.Launch(), LaunchOptions{});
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
}

TEST(EntryEditorDelete, SelectionAfterwardsAndTheEditorFollows) {
  struct Case {
    int entries, row;
    bool goAftDel;
    int selected;
    const char* shown;
  };
  const Case cases[] = {
      {6, 3, false, 3, "e4"},  // the next entry takes the row
      {6, 6, false, 5, "e5"},  // the last: the new last row
      {6, 3, true, 0, ""},
      {1, 1, false, 0, ""},  // the only entry: row 0 whatever GoAftDel says
  };
  for (const Case& c : cases) {
    EditorHarness h;
    h.Seed(c.entries);
    h.Select(c.row);
    // Ticked after the editor was made: the delete reads the switch as it is now.
    h.settings.SetFlag(SettingId::GoAftDel, c.goAftDel);
    h.editor.DeleteSelectedEntry();
    const std::string what = std::to_string(c.entries) + "/" + std::to_string(c.row);
    EXPECT_EQ(h.catalogue.Count(), c.entries - 1) << what;
    EXPECT_EQ(h.rows.selected, c.selected) << what;
    EXPECT_EQ(h.fields.Text(T::NameBox), c.shown) << what;
    EXPECT_EQ(h.editor.NewEntryMode(), c.selected == 0) << what;
  }
}

TEST_F(EntryEditorTest, DeleteAsksWithTheNameBoxAsItIs) {
  settings.SetFlag(SettingId::MsgDelProg, true);
  Seed(2);
  Select(1);
  fields.SetText(T::NameBox, "");
  editor.DeleteSelectedEntry();
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"<43><44>"});
  EXPECT_EQ(catalogue.Count(), 2);

  Select(0);  // nothing to delete on the new-entry row (F12, Ctrl+D)
  editor.DeleteSelectedEntry();
  EXPECT_EQ(boxes.texts.size(), 1u);
}

// Unsaved edits belong to the deleted entry; with SaveChange they must not
// land in the entry that moves up into its row.
TEST_F(EntryEditorTest, DeleteDropsTheDeletedEntrysEdits) {
  settings.SetFlag(SettingId::SaveChange, true);
  Seed(5);
  Select(3);
  Type(T::NameBox, "edited");
  editor.DeleteSelectedEntry();
  EXPECT_EQ(Names(), (std::vector<std::string>{"e1", "e2", "e4", "e5"}));
  EXPECT_EQ(fields.Text(T::NameBox), "e4");
}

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

class TwoVariables : public Environment {
 public:
  bool Lookup(const std::string& name, std::string& value) const override {
    if (name == "WINDIR") {
      value = "C:\\windows";
    } else if (name == "ProgramFiles") {
      value = "C:\\Program Files";
    } else {
      return false;
    }
    return true;
  }
};

TEST_F(EntryEditorTest, TestRunAsksAndLaunchesWhatTheEditorHolds) {
  const TwoVariables environment;
  place = {&environment, "E:\\Vantor\\"};
  settings.SetFlag(SettingId::MsgRunProg, true);
  Compose("Calc", "%ProgramFiles%\\Calc\\calc.exe");
  editor.SetLaunch({"-x \"a b\"", "", false});
  fields.SetIndex(L::WindowBox, 2);
  fields.SetIndex(L::PriorityBox, 4);
  editor.TestRun();  // answered No; the question shows what would be started
  EXPECT_EQ(boxes.texts,
            std::vector<std::string>{"<25>Calc<26>\r\r<35>\"C:\\Program Files\\Calc\\calc.exe\" -x \"a b\"<36>"});
  EXPECT_TRUE(launcher.calls.empty());

  boxes.answers = {kAnswerYes};
  editor.MouseShortcut(EditorSpot::PathLabel, MouseButton::MiddlePress);
  ASSERT_EQ(launcher.calls.size(), 1u);
  const FakeLauncher::Call& call = launcher.calls[0];
  EXPECT_EQ(call.name, "Calc");
  EXPECT_EQ(call.commandLine, "\"C:\\Program Files\\Calc\\calc.exe\" -x \"a b\"");
  EXPECT_EQ(call.folder, "C:\\Program Files\\Calc\\");
  EXPECT_EQ(call.window, 2);
  EXPECT_EQ(call.priority, 4);

  // As a combination's launch resolves them: variables, the program folder,
  // the start-in folder; a variable that is not set stays as written.
  settings.SetFlag(SettingId::MsgRunProg, false);
  struct Case {
    const char* path;
    LaunchOptions launch;
    const char* commandLine;
    const char* folder;
  } cases[] = {
      {"%WINDIR%\\notepad.exe", {}, "C:\\windows\\notepad.exe", "C:\\windows\\"},
      {".\\tools\\t.exe", {"%WINDIR%", "..\\work", false}, "E:\\Vantor\\tools\\t.exe C:\\windows",
       "E:\\Vantor\\..\\work"},
      {"C:\\My Tools\\a.exe", {"", "%UNSET%\\x", false}, "\"C:\\My Tools\\a.exe\"", "%UNSET%\\x"},
      {"a.exe", {}, "a.exe", ""},
  };
  for (const Case& c : cases) {
    fields.SetText(T::PathBox, c.path);
    editor.SetLaunch(c.launch);
    editor.TestRun();
    EXPECT_EQ(launcher.calls.back().commandLine, c.commandLine) << c.path;
    EXPECT_EQ(launcher.calls.back().folder, c.folder) << c.path;
  }

  Compose("", "");  // empty boxes show as Str[37]
  editor.SetLaunch({"-x", "", false});
  editor.TestRun();
  EXPECT_EQ(launcher.calls.back().name, "<37>");
  EXPECT_EQ(launcher.calls.back().commandLine, "<37>");
}

TEST_F(EntryEditorTest, SoundTestAndTheFixedSound) {
  settings.SetFlag(SettingId::MsgPlaySnd, true);
  fields.SetChecked(C::SoundCheck, true);
  editor.SoundCheckClicked();
  fields.SetText(T::SoundBox, "C:\\ding.wav");
  editor.MouseShortcut(EditorSpot::SoundCheck, MouseButton::MiddlePress);  // answered No
  boxes.answers = {kAnswerYes};
  editor.SoundTest();
  EXPECT_EQ(boxes.texts,
            (std::vector<std::string>{"<38>\r\r<35>C:\\ding.wav<36>", "<38>\r\r<35>C:\\ding.wav<36>"}));
  editor.MouseShortcut(EditorSpot::SoundBox, MouseButton::LeftDoubleClick);  // no question
  EXPECT_EQ(log, (std::vector<std::string>{"question", "question", "sound C:\\ding.wav", "sound QX.wav"}));

  fields.SetChecked(C::SoundCheck, false);
  editor.SoundCheckClicked();
  editor.PlayFixedSound();  // the box is disabled: no double click reaches it
  EXPECT_EQ(log.size(), 4u);
}

TEST_F(EntryEditorTest, FileChoosersShareTheDialogAndFillTheirBox) {
  Seed(1);
  Select(1);
  chooser.answer = "C:\\Other\\tool.exe";
  editor.MouseShortcut(EditorSpot::PathBox, MouseButton::MiddlePress);
  EXPECT_EQ(chooser.asked, std::vector<std::string>{"g92 / g93|*.exe / C:\\Apps\\"});
  EXPECT_EQ(fields.Text(T::PathBox), "C:\\Other\\tool.exe");
  EXPECT_EQ(fields.focused, Ctl::PathBox);
  EXPECT_TRUE(fields.selected.count(T::PathBox));
  EXPECT_TRUE(SaveLit());
  EXPECT_EQ(workingSet.trims, 1);

  chooser.answer.clear();  // cancelled: the box keeps its text
  editor.MouseShortcut(EditorSpot::SoundBox, MouseButton::MiddlePress);
  EXPECT_EQ(chooser.asked.back(), "g94 / g95|*.wav / C:\\Snd\\");
  EXPECT_EQ(fields.Text(T::SoundBox), "C:\\Snd\\e1.wav");
  EXPECT_EQ(workingSet.trims, 2);
}

}  // namespace
}  // namespace vantor
