/*
 * Tests the switch layer with no window involved. It covers splitting a command line into words,
 * parsing the words after the program's name, and which switches start the program and in what
 * state. It also checks that a record survives RecordOf and CheckSwitchRecord, including the key
 * gate, and that answers survive encoding. Most tests are tables of rows run in a loop, each
 * streaming a short description so a failing row can be found.
 */
#include "shell/command_switches.h"

#include <gtest/gtest.h>

#include <cstring>

namespace vantor {
namespace {

using Kind = ParsedCommandLine::Kind;
using S = CommandSwitch;

// Quotes keep "Program Files" inside one word and are then dropped. A run of blanks or a tab
// separates words, and the trailing blank adds nothing. An empty quoted pair still yields an empty
// word. A line of blanks yields no words at all, not even the program's name, so a caller must
// cope with an empty list before removing the first word.
TEST(CommandLineWords, QuotesHoldBlanksAndAreDropped) {
  EXPECT_EQ(CommandLineWords("\"C:\\Program Files\\Vantor\\QX.exe\"  /run\t\"12\" "),
            (std::vector<std::string>{"C:\\Program Files\\Vantor\\QX.exe", "/run", "12"}));
  EXPECT_EQ(CommandLineWords("QX.exe \"\""), (std::vector<std::string>{"QX.exe", ""}));
  EXPECT_TRUE(CommandLineWords("   ").empty());
}

TEST(ParseSwitches, EachSwitchInAnyCaseWithSlashOrDash) {
  struct Case {
    std::vector<std::string> words;
    Kind kind;
    S which;
    std::uint32_t argument;
  };
  // Each switch appears once, in mixed case and with either prefix. Run's argument accepts plain
  // decimal from 1 to 1000 and rejects 0, 1001, a sign, trailing letters and leading zeros. It
  // also rejects 4294967297, which is 2^32 + 1 and would read as 1 if cut to 32 bits. Any word
  // beyond the one argument makes the line Bad. kStartedCopyWord is taken only after Stop or Show
  // here, never alone or after Run or Exit.
  const Case cases[] = {
      {{}, Kind::Plain, S::Help, 0},
      {{"/start"}, Kind::Switch, S::Start, 0},
      {{"-STOP"}, Kind::Switch, S::Stop, 0},
      {{"/Toggle"}, Kind::Switch, S::Toggle, 0},
      {{"-show"}, Kind::Switch, S::Show, 0},
      {{"/HIDE"}, Kind::Switch, S::Hide, 0},
      {{"/pause"}, Kind::Switch, S::Pause, 0},
      {{"-Resume"}, Kind::Switch, S::Resume, 0},
      {{"/reload"}, Kind::Switch, S::Reload, 0},
      {{"/run", "1"}, Kind::Switch, S::Run, 1},
      {{"-RUN", "1000"}, Kind::Switch, S::Run, 1000},
      {{"/exit"}, Kind::Switch, S::Exit, 0},
      {{"/?"}, Kind::Switch, S::Help, 0},
      {{"-?"}, Kind::Switch, S::Help, 0},
      // unknown, malformed, missing or bad arguments, extra words
      {{"start"}, Kind::Bad, S::Help, 0},
      {{"/"}, Kind::Bad, S::Help, 0},
      {{"/starts"}, Kind::Bad, S::Help, 0},
      {{"//start"}, Kind::Bad, S::Help, 0},
      {{"/run"}, Kind::Bad, S::Help, 0},
      {{"/run", "0"}, Kind::Bad, S::Help, 0},
      {{"/run", "1001"}, Kind::Bad, S::Help, 0},
      {{"/run", "-1"}, Kind::Bad, S::Help, 0},
      {{"/run", "2x"}, Kind::Bad, S::Help, 0},
      {{"/run", "00001"}, Kind::Bad, S::Help, 0},
      {{"/run", "4294967297"}, Kind::Bad, S::Help, 0},
      {{"/run", "1", "2"}, Kind::Bad, S::Help, 0},
      {{"/stop", "now"}, Kind::Bad, S::Help, 0},
      {{"/start", "/stop"}, Kind::Bad, S::Help, 0},
      {{"/?", "run"}, Kind::Bad, S::Help, 0},
      // the copy a caller starts: only after a switch that starts the program
      {{"/stop", kStartedCopyWord}, Kind::StartedCopy, S::Stop, 0},
      {{"-SHOW", kStartedCopyWord}, Kind::StartedCopy, S::Show, 0},
      {{"/run", kStartedCopyWord}, Kind::Bad, S::Help, 0},
      {{"/exit", kStartedCopyWord}, Kind::Bad, S::Help, 0},
      {{kStartedCopyWord}, Kind::Bad, S::Help, 0},
  };
  for (const Case& c : cases) {
    const ParsedCommandLine parsed = ParseSwitches(c.words);
    // The failure message shows at most the first two words of the row, and "(none)" for the plain
    // start.
    const std::string shown = c.words.empty() ? "(none)" : c.words[0] + (c.words.size() > 1 ? " " + c.words[1] : "");
    EXPECT_EQ(parsed.kind, c.kind) << shown;
    // Plain and Bad rows compare only the kind, so their which and argument columns are never
    // checked.
    if (c.kind != Kind::Switch && c.kind != Kind::StartedCopy) continue;
    EXPECT_EQ(parsed.request.which, c.which) << shown;
    EXPECT_EQ(parsed.request.argument, c.argument) << shown;
  }
}

TEST(StartState, OnlyTheStateSwitchesStartTheProgram) {
  for (S which : {S::Toggle, S::Pause, S::Resume, S::Reload, S::Run, S::Exit, S::Help})
    EXPECT_FALSE(StartsProgram(which)) << static_cast<int>(which);
  // Stop sets processing off and leaves the window alone. Hide sets the window hidden and leaves
  // processing alone. So each of these two sets just one of the two states.
  const StartState stop = StartStateOf(S::Stop);
  EXPECT_TRUE(StartsProgram(S::Stop));
  EXPECT_TRUE(stop.setsProcessing);
  EXPECT_FALSE(stop.processing);
  EXPECT_FALSE(stop.setsWindow);
  EXPECT_TRUE(StartStateOf(S::Start).processing);
  const StartState hide = StartStateOf(S::Hide);
  EXPECT_TRUE(hide.setsWindow);
  EXPECT_FALSE(hide.windowShown);
  EXPECT_FALSE(hide.setsProcessing);
  EXPECT_TRUE(StartStateOf(S::Show).windowShown);
}

// Copies the record to offset 1 of a zeroed buffer, so CheckSwitchRecord must read through a
// misaligned pointer. The buffer is four bytes longer than the record, so the "long" row can pass
// size + 1 without reading past it. The default gate has no key published and none required.
template <typename Record>
bool Check(std::uintptr_t tag, const Record& record, std::size_t size, SwitchRequest& out,
           const SwitchGate& gate = {}) {
  unsigned char buffer[sizeof(Record) + 4] = {};
  std::memcpy(buffer + 1, &record, sizeof record);  // unaligned, as a sender may hand it
  return CheckSwitchRecord(tag, buffer + 1, size, gate, out);
}

TEST(SwitchRecord, ARecordThatWasSentArrivesAsItWent) {
  // Stop, Run 7 and Exit each go through RecordOf and CheckSwitchRecord at exactly
  // sizeof(SwitchRecord) and come back unchanged.
  for (const SwitchRequest sent : {SwitchRequest{S::Stop, 0}, SwitchRequest{S::Run, 7}, SwitchRequest{S::Exit, 0}}) {
    SwitchRequest got;
    ASSERT_TRUE(Check(kSwitchDataTag, RecordOf(sent), sizeof(SwitchRecord), got));
    EXPECT_EQ(got.which, sent.which);
    EXPECT_EQ(got.argument, sent.argument);
  }
}

TEST(SwitchRecord, AnythingElseIsDropped) {
  const SwitchRecord run = RecordOf({S::Run, 3});
  struct Case {
    const char* what;
    std::uintptr_t tag;
    SwitchRecord record;
    std::size_t size;
  };
  // Each row breaks one rule. "other version" claims version 2 at version 1's 12 bytes, not
  // version 2's 28. "past the last switch" uses 12, one beyond Help at 11. "run past the limit"
  // uses 1001 against the 1000 that parsing accepts.
  const Case cases[] = {
      {"wrong tag", kSwitchDataTag + 1, run, sizeof run},
      {"short", kSwitchDataTag, run, sizeof run - 1},
      {"long", kSwitchDataTag, run, sizeof run + 1},
      {"empty", kSwitchDataTag, run, 0},
      {"other version", kSwitchDataTag, {2, run.which, run.argument}, sizeof run},
      {"switch 0", kSwitchDataTag, {kSwitchRecordVersion, 0, 0}, sizeof run},
      {"help is not sent", kSwitchDataTag, RecordOf({S::Help, 0}), sizeof run},
      {"past the last switch", kSwitchDataTag, {kSwitchRecordVersion, 12, 0}, sizeof run},
      {"run 0", kSwitchDataTag, RecordOf({S::Run, 0}), sizeof run},
      {"run past the limit", kSwitchDataTag, RecordOf({S::Run, 1001}), sizeof run},
      {"argument where none is taken", kSwitchDataTag, RecordOf({S::Stop, 1}), sizeof run},
  };
  for (const Case& c : cases) {
    // Starts as Toggle 99, so any write by a refused check would show.
    SwitchRequest got{S::Toggle, 99};
    EXPECT_FALSE(Check(c.tag, c.record, c.size, got)) << c.what;
    EXPECT_EQ(got.which, S::Toggle) << c.what;  // left alone
  }
  SwitchRequest got;
  // A null data pointer with a plausible size is refused, not read.
  EXPECT_FALSE(CheckSwitchRecord(kSwitchDataTag, nullptr, sizeof run, SwitchGate{}, got));
}

// An elevated copy whose window callers below its level can reach takes only
// records that carry its key; a copy at the medium level also takes the
// keyless records older callers send.
TEST(SwitchRecord, TheKeyDecidesWhereTheCopyRequiresIt) {
  const SwitchKey key{0x11111111, 0x22222222, 0x33333333, 0x44444444};
  SwitchKey wrong = key;
  // Differs from the real key in one bit of its last word, so the comparison has to cover the
  // whole key.
  wrong[3] ^= 1;
  // Elevated: a key is published and required. Medium: a key is published, and keyless version 1
  // records are still taken. Keyless: no key at all.
  const SwitchGate elevated{true, key, true};
  const SwitchGate medium{true, key, false};
  const SwitchGate keyless{};  // no key could be published
  const SwitchRecord plain = RecordOf({S::Run, 3});
  const KeyedSwitchRecord keyed = KeyedRecordOf({S::Run, 3}, key);
  const KeyedSwitchRecord guessed = KeyedRecordOf({S::Run, 3}, wrong);
  KeyedSwitchRecord oldVersion = keyed;
  // A full 28-byte keyed record labelled version 1. The elevated gate refuses it: its size is not
  // version 1's 12 bytes, and a keyless version 1 record is refused there anyway.
  oldVersion.head.version = kSwitchRecordVersion;

  struct Case {
    const char* what;
    // Held by reference; the three gates are locals that outlive the loop.
    const SwitchGate& gate;
    const void* record;
    std::size_t size;
    bool taken;
  };
  // The last row shows that a keyed record is taken where no key was published, because there is
  // nothing to compare its key against.
  const Case cases[] = {
      {"elevated, its key", elevated, &keyed, sizeof keyed, true},
      {"elevated, a wrong key", elevated, &guessed, sizeof guessed, false},
      {"elevated, no key", elevated, &plain, sizeof plain, false},
      {"elevated, key cut short", elevated, &keyed, sizeof keyed - 1, false},
      {"elevated, keyed as version 1", elevated, &oldVersion, sizeof oldVersion, false},
      {"medium, its key", medium, &keyed, sizeof keyed, true},
      {"medium, a wrong key", medium, &guessed, sizeof guessed, false},
      {"medium, an older caller", medium, &plain, sizeof plain, true},
      {"no key published, an older caller", keyless, &plain, sizeof plain, true},
      {"no key published, keyed", keyless, &keyed, sizeof keyed, true},
  };
  for (const Case& c : cases) {
    SwitchRequest got{S::Toggle, 0};
    EXPECT_EQ(CheckSwitchRecord(kSwitchDataTag, c.record, c.size, c.gate, got), c.taken) << c.what;
    // Only taken records are checked for their switch; what a refused check leaves in got is not
    // inspected here.
    if (c.taken) {
      EXPECT_EQ(got.which, S::Run) << c.what;
    }
  }
}

TEST(SwitchAnswer, CodesAndReasonsComeBackAndForeignResultsReadAsNoAnswer) {
  // Done, Bad with NoSuchEntry, and Refused with Unsaved all survive EncodeAnswer and DecodeAnswer
  // with both parts intact.
  for (const SwitchAnswer sent :
       {SwitchAnswer{kSwitchDone, SwitchReason::None}, SwitchAnswer{kBadSwitch, SwitchReason::NoSuchEntry},
        SwitchAnswer{kSwitchRefused, SwitchReason::Unsaved}}) {
    const SwitchAnswer got = DecodeAnswer(EncodeAnswer(sent));
    EXPECT_EQ(got.exitCode, sent.exitCode);
    EXPECT_EQ(got.reason, sent.reason);
  }
  // 0, 1 and 3 are results a window that does not know the record might return, and all decode as
  // kNoAnswer. Since 0 is among them while a done answer round-trips, EncodeAnswer never gives 0
  // for kSwitchDone. An encoded kNoAnswer also reads back as kNoAnswer, and reason Count lies past
  // the last reason, so that whole result is refused.
  for (const std::intptr_t foreign :
       {std::intptr_t{0}, std::intptr_t{1}, std::intptr_t{3}, EncodeAnswer({kNoAnswer, SwitchReason::None}),
        EncodeAnswer({kSwitchRefused, SwitchReason::Count})})
    EXPECT_EQ(DecodeAnswer(foreign).exitCode, kNoAnswer) << foreign;
}

}  // namespace
}  // namespace vantor
