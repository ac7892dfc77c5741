/*
 * Checks the help list's layout and the outcome lines against an AddedTexts, either loaded from a
 * profile or left as constructed. The expected strings are taken from the same texts the code
 * reads, so only the layout and the choice of line are tested.
 */
#include "shell/switch_texts.h"

#include <gtest/gtest.h>

#include "base/memory_profile.h"

namespace vantor {
namespace {

TEST(SwitchTexts, TheListNamesEverySwitchInThePacksLanguage) {
  AddedTexts texts;
  // The pack gives only SwitchRunLine; every other line is whatever AddedTexts holds without it.
  texts.Load(MemoryProfile::FromText("[MESSAGES]\nSwitchRunLine=запустить запись N\n"));
  const std::string help = SwitchesHelpText(texts);
  // Each name is looked for with a trailing space, which the padding to the column supplies.
  for (const char* name : {"/start ", "/stop ", "/toggle ", "/show ", "/hide ", "/pause ", "/resume ", "/reload ",
                           "/run N ", "/exit ", "/? "})
    EXPECT_NE(help.find(name), std::string::npos) << name;
  // The padded row: two spaces, "/run N", four spaces, then the pack's line and "\r\n".
  EXPECT_NE(help.find("  /run N    запустить запись N\r\n"), std::string::npos) << help;
  EXPECT_NE(help.find(texts[AddedText::SwitchCodes]), std::string::npos);
}

TEST(SwitchTexts, EachOutcomeHasItsLineAndDoneHasNone) {
  const AddedTexts texts;
  struct Case {
    SwitchAnswer answer;
    AddedText line;
  };
  const Case cases[] = {
      {{kNoCopyRuns, SwitchReason::None}, AddedText::SwitchNoCopy},
      {{kBadSwitch, SwitchReason::None}, AddedText::SwitchBad},
      {{kBadSwitch, SwitchReason::NoSuchEntry}, AddedText::SwitchNoEntry},
      {{kSwitchRefused, SwitchReason::Busy}, AddedText::SwitchBusy},
      {{kSwitchRefused, SwitchReason::NotAvailable}, AddedText::SwitchNotAvailable},
      {{kSwitchRefused, SwitchReason::Unsaved}, AddedText::SwitchUnsaved},
      {{kSwitchRefused, SwitchReason::Unreadable}, AddedText::SwitchUnreadable},
      {{kSwitchRefused, SwitchReason::EntrySwitchedOff}, AddedText::SwitchSwitchedOff},
      {{kNoAnswer, SwitchReason::None}, AddedText::SwitchNoAnswer},
  };
  // The exit code is printed on a failure to tell the cases apart.
  for (const Case& c : cases) EXPECT_EQ(SwitchOutcomeText(c.answer, texts), texts[c.line]) << c.answer.exitCode;
  // A default SwitchAnswer is expected to give an empty line.
  EXPECT_EQ(SwitchOutcomeText({}, texts), "");
}

}  // namespace
}  // namespace vantor
