/*
 * Tests LoadLanguagePack against packs written into a fresh temporary program folder and read back
 * through a MemoryProfile opener, with RecordingTargets noting the calls. The tests fix the load's
 * order: GUI texts, fit, messages, added texts, keyed texts, help. They also cover where it stops
 * on a missing key, the size limit and empty files, the English fallback of added and self-keyed
 * texts, and that extra keys are ignored. Each test gets its own folder, removed in TearDown.
 */
#include "i18n/language_pack.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/memory_profile.h"
#include "i18n/pack_fixtures.h"
#include "base/program_files.h"

namespace vantor {
namespace {

using fixtures::PackLine;
using fixtures::PackText;
using fixtures::RecordingTargets;

// A program folder with a Language folder in a fresh temporary directory.
class LanguagePackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the XXXXXX in place, so pattern becomes the new directory's path.
    char pattern[] = "/tmp/vantor-pack-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    std::filesystem::create_directory(root_ / "Language");
    folder_ = root_.string() + "/";
    // A two-line help file; the complete pack's helpText checks those two lines.
    Write("Help.qxh", fixtures::HelpFileText(2));
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  void Write(const std::string& name, const std::string& text) {
    std::ofstream(root_ / "Language" / name, std::ios::binary) << text;
  }

  bool Load(const std::string& name) {
    // The test opener reads the file again and decodes it with the code page the loader chose; a
    // failed read leaves bytes empty.
    const ProfileOpener open = [](const std::string& path, const CodePage& codePage) -> std::unique_ptr<ProfileReader> {
      std::string bytes;
      ReadFileBytes(path, bytes);
      return std::make_unique<MemoryProfile>(MemoryProfile::FromText(codePage.Decode(bytes)));
    };
    return LoadLanguagePack(folder_, name, open, targets_, texts_);
  }

  std::filesystem::path root_;
  std::string folder_;
  RecordingTargets targets_;
  LanguageTexts texts_;
};

TEST_F(LanguagePackTest, CompletePackFillsEveryTarget) {
  Write("Test.qxl", PackText());
  ASSERT_TRUE(Load("Test"));

  // Str[0] is appended to the title. fit stays last among calls although GuiText,
  // ShowAddedCaptions and PackTexts come after it, so those are recorded apart from calls.
  EXPECT_EQ(targets_.calls.front(), "title Vantor 1.0.1.3g0");
  EXPECT_EQ(targets_.calls.back(), "fit");
  // Values are "g" followed by their key number, so the modifiers are keys 18 to 26 and the
  // priorities keys 32 to 37.
  const std::vector<std::string> modifiers = {"g18", "g19", "g20", "g21", "g22", "g23", "g24", "g25", "g26"};
  const std::vector<std::string> priorities = {"g32", "g33", "g34", "g35", "g36", "g37"};
  EXPECT_EQ(targets_.items[GuiList::EntryList], std::vector<std::string>{"g3"});
  for (GuiList list : {GuiList::ModifierBox1, GuiList::ModifierBox2, GuiList::ModifierBox3, GuiList::ModifierBox4})
    EXPECT_EQ(targets_.items[list], modifiers);
  EXPECT_EQ(targets_.items[GuiList::WindowBox], (std::vector<std::string>{"g28", "g29", "g30"}));
  EXPECT_EQ(targets_.items[GuiList::EntryPriorityBox], priorities);
  EXPECT_EQ(targets_.items[GuiList::ProgramPriorityBox], priorities);

  // Every caption control once, the priority label text on both labels.
  EXPECT_EQ(targets_.captions.size(), static_cast<std::size_t>(GuiCaption::AddAtPositionRadio) + 1);
  for (const auto& [control, texts] : targets_.captions) EXPECT_EQ(texts.size(), 1u) << static_cast<int>(control);
  EXPECT_EQ(targets_.captions[GuiCaption::CatalogueGroup][0], "g1");
  EXPECT_EQ(targets_.captions[GuiCaption::EntryPriorityLabel][0], "g31");
  EXPECT_EQ(targets_.captions[GuiCaption::ProgramPriorityLabel][0], "g31");
  EXPECT_EQ(targets_.captions[GuiCaption::NotRunCheck][0], "g39");
  // Every text also by its key, once: the option check boxes take theirs so.
  std::size_t addedGui = 0;
  for (const AddedTextKey& key : kAddedTextKeys) addedGui += std::string(key.section) == "GUI";
  // Each numbered GUI text plus each added text whose section is GUI, each once by key.
  EXPECT_EQ(targets_.keyed.size(), static_cast<std::size_t>(kGuiTextCount) + addedGui);
  EXPECT_EQ(targets_.keyed[gui_text::kAutoRun], std::vector<std::string>{"g51"});
  EXPECT_EQ(targets_.keyed[gui_text::kSnap], std::vector<std::string>{"g64"});
  EXPECT_EQ(targets_.captions[GuiCaption::AddAtPositionRadio][0], "g79");

  using M = std::pair<GuiMenu, int>;
  // The gaps at 1, 3 and 8 are separators, 6 and 7 sit in the submenu at 5, and 2 is the
  // start/stop row with Ctrl + Enter.
  const std::map<M, std::string> menus = {
      {{GuiMenu::TrayMenu, 0}, "g80"},       {{GuiMenu::TrayMenu, 2}, "g81\tCtrl + Enter"},
      {{GuiMenu::TrayMenu, 4}, "g83\tShift + Enter"}, {{GuiMenu::TrayMenu, 5}, "g84"},
      {{GuiMenu::TrayMenu, 6}, "g85\tF1"},   {{GuiMenu::TrayMenu, 7}, "g86\tF2"},
      {{GuiMenu::TrayMenu, 9}, "g87\tEsc"},
  };
  EXPECT_EQ(targets_.menus.size(), menus.size());
  for (const auto& [where, text] : menus)
    EXPECT_EQ(targets_.menus[where], std::vector<std::string>{text}) << where.second;

  EXPECT_EQ(texts_.startProcessingItem, "g81\tCtrl + Enter");
  // The stop text gets its shortcut too, though no menu row is set to it.
  EXPECT_EQ(texts_.stopProcessingItem, "g82\tCtrl + Enter");
  EXPECT_EQ(texts_.gui[3], "g3");
  EXPECT_EQ(texts_.gui[88], "g88");
  EXPECT_EQ(texts_.gui[95], "g95");
  EXPECT_EQ(texts_.messages[0], "m0");
  EXPECT_EQ(texts_.messages[58], "m58");
  EXPECT_EQ(texts_.helpText, "help line 1\rhelp line 2\r");
}

TEST_F(LanguagePackTest, MissingOrEmptyGuiKeyStopsAfterTheKeysBefore) {
  // A removed key, an empty value and a quoted empty value all count as missing.
  for (const char* value : {static_cast<const char*>(nullptr), "", "\"\""}) {
    RecordingTargets targets;
    // Fresh targets and texts for each round, so an earlier round leaves nothing behind.
    targets_ = targets;
    texts_ = LanguageTexts();
    Write("Broken.qxl", PackText({{"GUI", "Str[43]", value}}));
    EXPECT_FALSE(Load("Broken"));
    // Str[42] was applied; Str[43] never was.
    EXPECT_EQ(targets_.captions[GuiCaption::CloseCheck], std::vector<std::string>{"g42"});
    EXPECT_EQ(targets_.captions.count(GuiCaption::ConfRunCheck), 0u);
    EXPECT_EQ(targets_.calls.back(), "caption g42");  // no fit, nothing after Str[42]
    EXPECT_EQ(texts_.gui[42], "g42");
    EXPECT_EQ(texts_.gui[44], "");
    EXPECT_EQ(texts_.messages[0], "");
  }
}

TEST_F(LanguagePackTest, MessagesStopAtTheFirstMissingKey) {
  // Only Str[30] is removed; Str[31] onward are still in the file.
  Write("Short.qxl", PackText({{"MESSAGES", "Str[30]", nullptr}}));
  ASSERT_TRUE(Load("Short"));
  EXPECT_EQ(texts_.messages[29], "m29");
  // The loop stopped at 30, so the later slots keep their fresh empty values.
  for (int n = 30; n < kMessageTextCount; ++n) EXPECT_EQ(texts_.messages[static_cast<std::size_t>(n)], "") << n;
}

TEST_F(LanguagePackTest, HelpFileNameAndHelpFileAreRequired) {
  Write("NoHelp.qxl", PackText({{"HELP", "FileName", nullptr}}));
  EXPECT_FALSE(Load("NoHelp"));
  EXPECT_EQ(texts_.messages[58], "m58");  // everything before HELP was applied
  EXPECT_EQ(targets_.calls.back(), "fit");

  // The pack names a help file that does not exist.
  Write("OtherHelp.qxl", PackText({}, "Missing"));
  EXPECT_FALSE(Load("OtherHelp"));

  // A help file with no lines fails as well.
  Write("Bad.qxh", fixtures::HelpFileText(0));
  Write("BadHelp.qxl", PackText({}, "Bad"));
  EXPECT_FALSE(Load("BadHelp"));
  // No load in this test reached a good help file, so helpText is still empty.
  EXPECT_EQ(texts_.helpText, "");
}

TEST_F(LanguagePackTest, MissingOrEmptyPackChangesNothing) {
  Write("Empty.qxl", "");
  EXPECT_FALSE(Load("Empty"));
  EXPECT_FALSE(Load("Absent"));
  EXPECT_TRUE(targets_.calls.empty());
}

TEST_F(LanguagePackTest, PackAboveTheSizeLimitChangesNothing) {
  const std::string pack = PackText();
  // pack.size() + 1 + (limit - pack.size() - 1) comes to exactly kMaxLanguageFileBytes; the
  // leading semicolon makes the filler a comment.
  const std::string comment = ";" + std::string(kMaxLanguageFileBytes - pack.size() - 1, 'x');
  Write("Full.qxl", pack + comment);  // exactly at the limit
  ASSERT_TRUE(Load("Full"));

  targets_ = RecordingTargets();
  // One byte over the limit is refused before any target is called.
  Write("Over.qxl", pack + comment + "x");
  EXPECT_FALSE(Load("Over"));
  EXPECT_TRUE(targets_.calls.empty());
  // 5 << 30 bytes is 5 GiB; it is refused too, with nothing applied.
  std::filesystem::resize_file(root_ / "Language" / "Over.qxl", 5ull << 30);  // sparse
  EXPECT_FALSE(Load("Over"));
  EXPECT_TRUE(targets_.calls.empty());
}

// Texts added after the first packs have named keys; a pack without one, or
// with it empty, shows the built-in English text.
TEST_F(LanguagePackTest, AddedTextsFallBackToEnglish) {
  std::string pack = PackText();
  // 12 and 7 are the lengths of "[MESSAGES]\r\n" and "[GUI]\r\n", so each inserted line lands
  // first in its section; the AltGr key is present but empty.
  pack.insert(pack.find("[MESSAGES]\r\n") + 12, "KeysTakenElsewhere=Taken\r\nKeysTypeWithAltGr=\r\n");
  pack.insert(pack.find("[GUI]\r\n") + 7, "OkButton=Fine\r\n");
  Write("Added.qxl", pack);
  ASSERT_TRUE(Load("Added"));
  EXPECT_EQ(texts_.added[AddedText::KeysTakenElsewhere], "Taken");
  // An empty value counts as missing and gives the English text.
  EXPECT_EQ(texts_.added[AddedText::KeysTypeWithAltGr], KeyOf(AddedText::KeysTypeWithAltGr).english);
  EXPECT_EQ(texts_.added[AddedText::KeysKeptByWindows], KeyOf(AddedText::KeysKeptByWindows).english);
  // A GUI one also reaches the controls by its key, as the pack has it or in English.
  EXPECT_EQ(targets_.keyed[GuiKeyOf(AddedText::OkButton)], std::vector<std::string>{"Fine"});
  EXPECT_EQ(targets_.keyed[GuiKeyOf(AddedText::CancelButton)], std::vector<std::string>{"Cancel"});
  // KeysTakenElsewhere is a MESSAGES text, so it never reaches the targets by key.
  EXPECT_TRUE(targets_.keyed[GuiKeyOf(AddedText::KeysTakenElsewhere)].empty());

  Write("Plain.qxl", PackText());
  ASSERT_TRUE(Load("Plain"));
  // A later pack without the key puts the English back, not the earlier pack's "Taken".
  EXPECT_EQ(texts_.added[AddedText::KeysTakenElsewhere], KeyOf(AddedText::KeysTakenElsewhere).english);
}

// A control that names its own key and English beside it reads the pack once
// the pack has loaded, by the added texts' rule.
TEST_F(LanguagePackTest, ControlsReadTheirOwnNamedKeysLast) {
  // The same Named.qxl is loaded with the key set, then with it empty; a pack without the key
  // follows.
  for (const char* line : {"NamedProbe=Sonde\r\n", "NamedProbe=\r\n"}) {
    std::string pack = PackText();
    pack.insert(pack.find("[GUI]\r\n") + 7, line);
    Write("Named.qxl", pack);
    ASSERT_TRUE(Load("Named"));
  }
  Write("Plain.qxl", PackText());
  ASSERT_TRUE(Load("Plain"));
  // An empty key and a missing one both give the control's English, "Probe".
  EXPECT_EQ(targets_.packTexts, (std::vector<std::string>{"Sonde", "Probe", "Probe"}));
  // A pack that stops early leaves the controls' texts as they were.
  Write("Broken.qxl", PackText({{"GUI", "Str[5]", nullptr}}));
  EXPECT_FALSE(Load("Broken"));
  // Str[5] fails inside the GUI loop, before PackTexts, so there is no fourth entry.
  EXPECT_EQ(targets_.packTexts.size(), 3u);
}

TEST_F(LanguagePackTest, ExtraKeysAndSectionsAreIgnored) {
  // A Str[0] in another section and a second GUI block with Str[96] must change nothing; the title
  // still ends in g0.
  Write("Extra.qxl", "[Other]\r\nStr[0]=other\r\n" + PackText() + "[GUI]\r\nStr[96]=extra\r\n");
  ASSERT_TRUE(Load("Extra"));
  EXPECT_EQ(targets_.calls.front(), "title Vantor 1.0.1.3g0");
}

}  // namespace
}  // namespace vantor
