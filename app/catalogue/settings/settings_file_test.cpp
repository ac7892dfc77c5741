/*
 * Tests the settings file's read and write rules against an in-memory profile built from file
 * text. LoadAll runs the four load steps into one SettingsValues, and most cases read their values
 * back through it. RecordingStore captures each write as "section/key=value" in call order, so a
 * save's keys and their order can be checked. Other tests trace the template's modifier slots
 * through TemplateFromSettings and run a save-then-load round trip. The last ones pin the text and
 * integer parsing rules of the in-memory profile, ending with a seeded random-text parse.
 */
#include "catalogue/settings/settings_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "base/memory_profile.h"
#include "catalogue/key_codes.h"
#include "catalogue/list_display.h"
#include "engine/dispatcher.h"
#include "engine/launcher.h"

namespace vantor {
namespace {

// Starts from the constructor's values, so a key absent from the text keeps that value; each step
// reads only its own keys (see StepsReadOnlyTheirOwnKeys), so all four are needed for a full load.
SettingsValues LoadAll(const std::string& fileText) {
  const MemoryProfile file = MemoryProfile::FromText(fileText);
  SettingsValues values;
  for (LoadStep step : {LoadStep::Main, LoadStep::ProgramExtras, LoadStep::AddPosition, LoadStep::ListSymbols})
    ReadSettings(file, step, values);
  return values;
}

TEST(SettingsFile, ValuesReadAreBroughtIntoRange) {
  struct Case {
    const char* file;
    SettingId id;
    int expected;
  };
  // Section and key names match regardless of case ([program]/stayontop), and a key is looked up
  // only in its own section, so MESSAGES/Priority sets MsgPriority but leaves Priority at its
  // missing value 0.
  const Case cases[] = {
      {"[PROGRAM]\nTranspValue=300", SettingId::TranspValue, 255},
      {"[PROGRAM]\nTranspValue=-5", SettingId::TranspValue, 0},
      {"[PROGRAM]\nTranspValue=128", SettingId::TranspValue, 128},
      {"", SettingId::TranspValue, 255},
      {"", SettingId::Priority, 0},  // missing: idle
      {"[PROGRAM]\nPriority=9", SettingId::Priority, 2},
      {"[PROGRAM]\nPriority=-1", SettingId::Priority, 2},
      {"[PROGRAM]\nPriority=5", SettingId::Priority, 5},
      {"[PROGRAM]\nTimerStatus=0", SettingId::TimerStatus, 1},
      {"[PROGRAM]\nTimerStatus=250ms", SettingId::TimerStatus, 250},
      {"", SettingId::TimerStatus, 1000},
      {"[LIST]\nUserPos=0", SettingId::UserPos, 1},
      {"[LIST]\nUserPos=5000", SettingId::UserPos, 1000},
      {"", SettingId::UserPos, 1},
      {"[LIST]\nAddOnPos=7", SettingId::AddOnPos, 2},
      {"[LIST]\nAddOnPos=3", SettingId::AddOnPos, 3},
      {"[LIST]\nAddOnPos=-1", SettingId::AddOnPos, 2},
      {"", SettingId::CursorPos, -1},
      {"[LIST]\nCursorPos=-1", SettingId::CursorPos, -1},
      {"", SettingId::TplWindow, 1},
      {"[PARAM_ADD]\nWindow=2", SettingId::TplWindow, 2},
      {"[PARAM_ADD]\nWindow=3", SettingId::TplWindow, 1},
      {"", SettingId::TplPriority, 2},
      {"[PARAM_ADD]\nPriority=6", SettingId::TplPriority, 2},
      {"[PARAM_ADD]\nPriority=0", SettingId::TplPriority, 0},
      {"[program]\nstayontop=1", SettingId::StayOnTop, 1},
      {"[PROGRAM]\nShowWindow=7", SettingId::ShowWindow, 1},
      {"[PROGRAM]\nShowWindow=yes", SettingId::ShowWindow, 0},
      {"[MESSAGES]\nPriority=1", SettingId::MsgPriority, 1},
      {"[MESSAGES]\nPriority=1", SettingId::Priority, 0},  // same name, other section
  };
  for (const Case& c : cases) {
    const SettingsValues values = LoadAll(c.file);
    EXPECT_EQ(values.Number(c.id), c.expected) << c.file << " -> " << KeyOf(c.id).name;
  }
}

// What carries settings into the engine and the list starts where a settings
// file without the keys leaves them.
TEST(SettingsFile, ProgramStateStartsAtTheTableDefaults) {
  const SettingsValues table;
  const LaunchNotices notices;
  const DispatchView view;
  const ListDisplay display;
  // Each pair holds a default-constructed engine or list field and the table key that feeds it;
  // the texts compared below are the list display's numbering, two status marks and three
  // key-style strings.
  const std::pair<SettingId, bool> flags[] = {
      {SettingId::MsgSuccRun, notices.SuccRun},   {SettingId::MsgFailRun, notices.FailRun},
      {SettingId::NotProcKeys, view.notProcKeys}, {SettingId::AutoNumb, display.AutoNumb},
      {SettingId::ShowStatus, display.ShowStatus}, {SettingId::ShowKeys, display.ShowKeys},
  };
  for (const auto& [id, value] : flags) EXPECT_EQ(value, table.Flag(id)) << KeyOf(id).name;
  const std::pair<SettingId, std::string> texts[] = {
      {SettingId::SymNumb, display.Numb},          {SettingId::SymStat0, display.Stat[0]},
      {SettingId::SymStat1, display.Stat[1]},      {SettingId::SymKeys0, display.keyStyle.keys[0]},
      {SettingId::SymKeys1, display.keyStyle.keys[1]}, {SettingId::SymKeys2, display.keyStyle.keys[2]},
  };
  for (const auto& [id, value] : texts) EXPECT_EQ(value, table.Text(id)) << KeyOf(id).name;
}

// Only keys present in the file replace values: ShowWindow and TranspValue keep what was set
// before the read, Snap=1 is taken, and Language= with no value replaces "Russian" with the empty
// text instead of keeping it.
TEST(SettingsFile, MissingKeysKeepTheCurrentState) {
  SettingsValues values;
  values.SetFlag(SettingId::ShowWindow, true);
  values.SetNumber(SettingId::TranspValue, 90);
  values.SetText(SettingId::Language, "Russian");
  ReadSettings(MemoryProfile::FromText("[PROGRAM]\nSnap=1\nLanguage=\n"), LoadStep::Main, values);
  EXPECT_TRUE(values.Flag(SettingId::ShowWindow));
  EXPECT_EQ(values.Number(SettingId::TranspValue), 90);
  EXPECT_TRUE(values.Flag(SettingId::Snap));
  EXPECT_EQ(values.Text(SettingId::Language), "");  // present but empty reads as empty
}

TEST(SettingsFile, WithoutAMessagesSectionNothingIsAsked) {
  const SettingsValues values = LoadAll("[PROGRAM]\nLanguage=English\n");
  // Picks the MESSAGES keys by comparing the section name as text, so a MESSAGES key added to the
  // table is covered without changing this test.
  for (const SettingKey& key : kSettingKeys) {
    if (std::string(key.section) == "MESSAGES") {
      EXPECT_FALSE(values.Flag(key.id)) << key.name;
    }
  }
}

// Main reads Snap and LIST/AutoNumb but not PROGRAM/SelItemPar, LIST/AddOnPos or LIST_SYMB/Numb,
// which arrive only with later steps. Numb is quoted in the file so its trailing blank survives:
// the reader drops the quotes and gives ". ".
TEST(SettingsFile, StepsReadOnlyTheirOwnKeys) {
  const MemoryProfile file = MemoryProfile::FromText(
      "[PROGRAM]\nSnap=1\nSelItemPar=1\n[LIST]\nAddOnPos=1\nAutoNumb=1\n[LIST_SYMB]\nNumb=\". \"\n");
  SettingsValues values;
  ReadSettings(file, LoadStep::Main, values);
  EXPECT_TRUE(values.Flag(SettingId::Snap));
  EXPECT_TRUE(values.Flag(SettingId::AutoNumb));
  EXPECT_FALSE(values.Flag(SettingId::SelItemPar));
  EXPECT_EQ(values.Number(SettingId::AddOnPos), 0);
  EXPECT_EQ(values.Text(SettingId::SymNumb), "");

  ReadSettings(file, LoadStep::ProgramExtras, values);
  ReadSettings(file, LoadStep::AddPosition, values);
  ReadSettings(file, LoadStep::ListSymbols, values);
  EXPECT_TRUE(values.Flag(SettingId::SelItemPar));
  EXPECT_EQ(values.Number(SettingId::AddOnPos), 1);
  EXPECT_EQ(values.Text(SettingId::SymNumb), ". ");
}

// Key[0]..Key[3] are the modifier slots; Key[4]=65 is added each time so the main key code can be
// checked. A repeated value gives 0 in the later slot, so {1,2,1,2} becomes {1,2,0,0}; a value of
// 0 or below keeps the slot's earlier content, so {0,-3,7,0} over {3,4,0,6} gives {3,4,7,6}.
TEST(SettingsFile, TemplateModifierSlotsSkipRepeatedValues) {
  struct Case {
    std::vector<int> keys;              // Key[0]..Key[3]
    std::array<std::uint8_t, 4> before;  // the template's slots before the load
    std::array<std::uint8_t, 4> after;
  };
  const Case cases[] = {
      {{5, 5, 0, 0}, {0, 0, 0, 0}, {5, 0, 0, 0}},
      {{1, 2, 1, 2}, {0, 0, 0, 0}, {1, 2, 0, 0}},
      {{0, -3, 7, 0}, {3, 4, 0, 6}, {3, 4, 7, 6}},  // 0 and below keep the slot
      {{8, 8, 8, 8}, {1, 2, 3, 4}, {8, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    std::string text = "[PARAM_ADD]\n";
    for (std::size_t i = 0; i < c.keys.size(); ++i)
      text += "Key[" + std::to_string(i) + "]=" + std::to_string(c.keys[i]) + "\n";
    text += "Key[4]=65\n";
    TProg tmpl;
    // Slots are preset through SetModifier so that the kept-slot case sees real prior values in
    // both Key and KeyCode.
    for (int slot = 0; slot < kModifierSlots; ++slot) SetModifier(tmpl, slot, c.before[slot]);
    TemplateFromSettings(LoadAll(text), tmpl);
    EXPECT_EQ(tmpl.Key, c.after) << text;
    // Every modifier slot's KeyCode must agree with ModifierKeyCode of the Key value it ended
    // with, including slots set to 0.
    for (int slot = 0; slot < kModifierSlots; ++slot)
      EXPECT_EQ(tmpl.KeyCode[slot], ModifierKeyCode(tmpl.Key[slot])) << text << " slot " << slot;
    EXPECT_EQ(tmpl.KeyCode[kMainKeySlot], 65);
  }
}

// Texts come through as written, a path ending in a backslash included; NotKeys=2 reads as the
// flag 1 and Window=9 falls back to 1, while the absent ConfRun and Priority take their defaults 0
// and 2.
TEST(SettingsFile, TemplateTakesTextsFlagsAndRanges) {
  TProg tmpl;
  TemplateFromSettings(LoadAll("[PARAM_ADD]\nName=Editor\nPath=C:\\Tools\\\nFileName=ed.exe\nSound=1\n"
                               "SoundFN=ding.wav\nConfCls=1\nNotKeys=2\nWindow=9\n"),
                       tmpl);
  EXPECT_EQ(tmpl.Name, "Editor");
  EXPECT_EQ(tmpl.Path, "C:\\Tools\\");
  EXPECT_EQ(tmpl.FileName, "ed.exe");
  EXPECT_EQ(tmpl.SoundFN, "ding.wav");
  EXPECT_EQ(tmpl.Sound, 1);
  EXPECT_EQ(tmpl.ConfCls, 1);
  EXPECT_EQ(tmpl.NotKeys, 1);
  EXPECT_EQ(tmpl.ConfRun, 0);
  EXPECT_EQ(tmpl.Window, 1);
  EXPECT_EQ(tmpl.Priority, 2);
}

// Reads every key as missing and records each WriteText as "section/key=value" in call order;
// RemoveKey does nothing, so only writes show.
class RecordingStore : public ProfileStore {
 public:
  int ReadInt(const std::string&, const std::string&, int fallback) const override { return fallback; }
  std::string ReadText(const std::string&, const std::string&, const std::string& fallback) const override {
    return fallback;
  }
  void WriteText(const std::string& section, const std::string& key, const std::string& value) override {
    writes.push_back(section + "/" + key + "=" + value);
  }
  void RemoveKey(const std::string&, const std::string&) override {}
  std::vector<std::string> writes;
};

// A set flag, an empty UserPos box text and an unwritten MESSAGES switch are set so that their
// written forms, or their absence, can be checked.
TEST(SettingsFile, SaveWritesTheThreeWrittenSectionsInOrder) {
  SettingsValues values;
  values.SetFlag(SettingId::ShowStatus, true);
  values.SetText(SettingId::UserPos, "");  // the box's text, even when empty
  values.SetFlag(SettingId::MsgFailRun, true);
  RecordingStore store;
  WriteSettings(store, values);

  // Each written key of the table once, in the table's order, with its value.
  std::vector<std::string> expected;
  // Only the "section/key=" prefix of each write is compared, through rfind at position 0, so
  // values need not be known; the size check first keeps an extra or missing write from shifting
  // the comparison.
  for (const SettingKey& key : kSettingKeys)
    if (key.written) expected.push_back(std::string(key.section) + "/" + key.name + "=");
  ASSERT_EQ(store.writes.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(store.writes[i].rfind(expected[i], 0), 0u) << store.writes[i] << " in place of " << expected[i];
  // Only the three sections, each in one run.
  std::vector<std::string> sections;
  // Collapses consecutive writes of one section into one entry; a section written again later
  // would appear twice and fail the comparison.
  for (const std::string& w : store.writes) {
    const std::string section = w.substr(0, w.find('/'));
    if (sections.empty() || sections.back() != section) sections.push_back(section);
  }
  EXPECT_EQ(sections, (std::vector<std::string>{"PROGRAM", "LIST", "PARAM_ADD"}));
  // The keys of the first files keep their order (a key added later may sit anywhere).
  const std::vector<std::string> firstList = {
      "LIST/AutoNumb=0",   "LIST/DragDrop=0",   "LIST/GoAftAdd=0", "LIST/GoAftDel=0", "LIST/ManCurPos=0",
      "LIST/CursorPos=-1", "LIST/ShowStatus=1", "LIST/ShowKeys=0", "LIST/AddOnPos=0", "LIST/UserPos="};
  // Looks for each expected LIST entry in turn, so other keys may sit between them but none may be
  // reordered; next stops short at the first entry out of order or with a different value, such as
  // CursorPos other than -1.
  std::size_t next = 0;
  for (const std::string& w : store.writes)
    if (next < firstList.size() && w == firstList[next]) ++next;
  EXPECT_EQ(next, firstList.size()) << "LIST keys out of order from "
                                    << firstList[std::min(next, firstList.size() - 1)];
  // SelItemPar and FindCurPos are read by the later load steps but never written.
  for (const std::string& w : store.writes) {
    EXPECT_EQ(w.find("SelItemPar"), std::string::npos) << w;
    EXPECT_EQ(w.find("FindCurPos"), std::string::npos) << w;
  }
}

// The file starts with keys the save must leave alone: MyOwnKey, MESSAGES/FailRun and
// LIST_SYMB/Numb. SettingsFromTemplate takes Window 2 and Priority 4 from its arguments, and the
// load brings them back through TemplateFromSettings.
TEST(SettingsFile, SaveAndLoadGiveTheSameValuesAndKeepForeignKeys) {
  MemoryProfile file = MemoryProfile::FromText(
      "[PROGRAM]\nLanguage=English\nMyOwnKey=keep me\n[MESSAGES]\nFailRun=1\n[LIST_SYMB]\nNumb=\". \"\n");
  SettingsValues saved;
  saved.SetFlag(SettingId::ConfirmExit, true);
  saved.SetNumber(SettingId::TranspValue, 200);
  saved.SetNumber(SettingId::CursorPos, 4);
  saved.SetText(SettingId::Language, "Russian");
  saved.SetNumber(SettingId::AddOnPos, 3);
  saved.SetText(SettingId::UserPos, "17");
  TProg tmpl;
  tmpl.Name = "Notes";
  tmpl.FileName = "notepad.exe";
  SetModifier(tmpl, 0, kLeftCtrl);
  SetModifier(tmpl, 2, kRightAlt);
  tmpl.KeyCode[kMainKeySlot] = 'N';
  tmpl.ConfRun = 1;
  SettingsFromTemplate(tmpl, 2, 4, saved);
  WriteSettings(file, saved);

  EXPECT_EQ(file.ReadText("PROGRAM", "MyOwnKey", ""), "keep me");
  EXPECT_EQ(file.ReadText("MESSAGES", "FailRun", ""), "1");
  EXPECT_EQ(file.ReadText("LIST_SYMB", "Numb", ""), ". ");
  // The mixed-case section name matches regardless of case; the save must not have added
  // SelItemPar.
  EXPECT_FALSE(file.HasSection("Program") && file.HasKey("Program", "SelItemPar"));

  const SettingsValues loaded = LoadAll(file.ToText());
  for (const SettingKey& key : kSettingKeys) {
    if (!key.written) continue;
    // Text and IntegerWrittenAsText keys compare by their text, the rest by number; UserPos, set
    // only as the text "17", must also read back as the number 17.
    if (key.type == SettingType::Text || key.type == SettingType::IntegerWrittenAsText) {
      EXPECT_EQ(loaded.Text(key.id), saved.Text(key.id)) << key.section << "/" << key.name;
    } else {
      EXPECT_EQ(loaded.Number(key.id), saved.Number(key.id)) << key.section << "/" << key.name;
    }
  }
  EXPECT_EQ(loaded.Number(SettingId::UserPos), 17);
  TProg back;
  TemplateFromSettings(loaded, back);
  // Whole arrays are compared, so the empty slots 1 and 3 and the main key 'N' must survive as
  // well as the two modifiers.
  EXPECT_EQ(back.Key, tmpl.Key);
  EXPECT_EQ(back.KeyCode, tmpl.KeyCode);
  EXPECT_EQ(back.Window, 2);
  EXPECT_EQ(back.Priority, 4);
  EXPECT_EQ(back.ConfRun, 1);
}

// The language and the template's texts keep their values in the code page;
// one that does not fit is written in its '?' form with a twin key holding
// its UTF-8, which the next load prefers while it matches the value.
TEST(SettingsFile, SaveCreatesNoMessagesSection) {
  // Even constructed values write PROGRAM, but neither MESSAGES nor LIST_SYMB, whose keys are only
  // read.
  MemoryProfile file;
  WriteSettings(file, SettingsValues());
  EXPECT_TRUE(file.HasSection("PROGRAM"));
  EXPECT_FALSE(file.HasSection("MESSAGES"));
  EXPECT_FALSE(file.HasSection("LIST_SYMB"));
}

// Names match regardless of case, CR and LF each end a line, and the first of duplicate keys wins.
// Double quotes keep inner blanks, single quotes are dropped too, an unbalanced quote stays, and
// bare values lose surrounding blanks. Str[07] does not answer Str[7], and an empty value reads as
// empty, not as the fallback.
TEST(MemoryProfile, ReadsByTheProfileReaderRules) {
  const MemoryProfile file = MemoryProfile::FromText(
      "[Gui]\r\nStr[0]=\"  quoted  \"\r\nStr[1]=   bare   \r\nstr[2]=first\nSTR[2]=second\r"
      "Str[07]=seven\nStr[3]=\nStr[4]='single'\nStr[5]=\"unbalanced\n[MESSAGES]\nStr[0]=x\n");
  EXPECT_EQ(file.ReadText("GUI", "Str[0]", "?"), "  quoted  ");
  EXPECT_EQ(file.ReadText("gui", "Str[1]", "?"), "bare");
  EXPECT_EQ(file.ReadText("GUI", "Str[2]", "?"), "first");
  EXPECT_EQ(file.ReadText("GUI", "Str[7]", "?"), "?");
  EXPECT_EQ(file.ReadText("GUI", "Str[3]", "?"), "");
  EXPECT_EQ(file.ReadText("GUI", "Str[4]", "?"), "single");
  EXPECT_EQ(file.ReadText("GUI", "Str[5]", "?"), "\"unbalanced");
  EXPECT_EQ(file.ReadText("GUI", "Str[6]", "?"), "?");
  EXPECT_EQ(file.ReadText("HELP", "FileName", "?"), "?");
}

// Only an optional sign and decimal digits at the very start count, so a leading blank or "0x"
// gives 0 and trailing text is ignored; "4294967295" comes out as -1, the value taken modulo 2^32
// as a signed int.
TEST(LeadingInteger, SignAndLeadingDigits) {
  struct Case {
    const char* text;
    int value;
  };
  const Case cases[] = {{"12", 12},   {"-5", -5}, {"+7", 7}, {"65abc", 65}, {"abc", 0},
                        {" 12", 0},   {"", 0},    {"-", 0},  {"0x10", 0},   {"4294967295", -1}};
  for (const Case& c : cases) EXPECT_EQ(LeadingInteger(c.text), c.value) << c.text;
}

// Leading blanks and tabs are skipped, 0x (lowercase x only), 0o and 0b prefixes are read, a
// leading 0 stays decimal, and a prefix with no valid digit gives 0. Too large a value keeps its
// low 32 bits: 99999999999 minus 23 times 2^32 gives 1215752191.
TEST(ProfileInteger, ThePlatformReadersNumbers) {
  struct Case {
    const char* text;
    int value;
  };
  const Case cases[] = {
      {"12", 12},          {"-5", -5},          {"+7", 7},          {"65abc", 65},       {"abc", 0},
      {"  12", 12},        {"\t-3", -3},        {"", 0},            {"-", 0},            {"+-5", 0},
      {"0x10", 16},        {"0xfF", 255},       {"-0x10", -16},     {"0X10", 0},         {"0x", 0},
      {"0o17", 15},        {"0o9", 0},          {"0b101", 5},       {"0b2", 0},          {"010", 10},
      {"4294967297", 1},   {"4294967295", -1},  {"-4294967295", 1}, {"99999999999", 1215752191},
      {"0xFFFFFFFF", -1},  {"0x123456789", 0x23456789},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ProfileInteger(c.text), c.value) << c.text;
    // The same text quoted in a file must read the same through ReadInt; an empty text leaves the
    // key empty, which gives the fallback 42 instead of 0.
    EXPECT_EQ(MemoryProfile::FromText(std::string("[S]\nK=\"") + c.text + "\"").ReadInt("S", "K", 42),
              *c.text ? c.value : 42)
        << c.text;
  }
}

}  // namespace
}  // namespace vantor

namespace vantor {
namespace {

// Any file text parses; values read back hold no line end and fit the limit.
TEST(MemoryProfile, ArbitraryTextReadsSafely) {
  // Thirteen characters: both brackets, assignment, both quote kinds, a blank, letters of both
  // cases, a digit, a dash, both line ends and NUL.
  const char alphabet[] = {'[', ']', '=', '"', '\'', ' ', 'a', 'A', '1', '-', '\r', '\n', '\0'};
  // A fixed seed builds the same 2000 texts on every run; each text's length, 0 to 199, comes from
  // the seed before its characters, which are picked by bits 16 and up of each step.
  unsigned seed = 777;
  for (int round = 0; round < 2000; ++round) {
    std::string text;
    const int length = static_cast<int>(seed % 200);
    for (int i = 0; i < length; ++i) {
      seed = seed * 1103515245u + 12345u;
      text += alphabet[(seed >> 16) % sizeof alphabet];
    }
    // One more step after each text, so the next round's length comes from a new seed value.
    seed = seed * 1103515245u + 12345u;
    const MemoryProfile profile = MemoryProfile::FromText(text);
    // The names include the empty one and ones the alphabet can form, so lookups can hit real
    // entries; ReadInt's result is discarded, only its return matters.
    for (const char* section : {"a", "A", "", "1"}) {
      for (const char* key : {"a", "1", "", "-"}) {
        const std::string value = profile.ReadText(section, key, "");
        EXPECT_EQ(value.find_first_of("\r\n"), std::string::npos);
        EXPECT_LE(value.size(), kProfileValueLimit);
        profile.ReadInt(section, key, 0);
      }
    }
  }
  // A 5000-byte value is cut to exactly kProfileValueLimit bytes, not dropped.
  EXPECT_EQ(MemoryProfile::FromText("[S]\nK=" + std::string(5000, 'x')).ReadText("S", "K", "").size(),
            kProfileValueLimit);
}

}  // namespace
}  // namespace vantor
