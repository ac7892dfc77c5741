#include "i18n/composed_messages.h"

#include <gtest/gtest.h>

#include "i18n/fixed_texts.h"

namespace vantor {
namespace {

// Every fragment reads <n>, so a composed text shows which fragments it took.
LanguageTexts NumberedTexts() {
  LanguageTexts texts;
  for (int n = 0; n < kMessageTextCount; ++n) texts.messages[static_cast<std::size_t>(n)] = "<" + std::to_string(n) + ">";
  return texts;
}

TEST(ComposedMessages, EachMessageJoinsItsFragmentsExactly) {
  const LanguageTexts t = NumberedTexts();
  struct Case {
    std::string text;
    std::string expected;
  };
  const Case cases[] = {
      {RunQuestion(t, "Notes", "C:\\Win\\notepad.exe"), "<25>Notes<26>\r\r<35>C:\\Win\\notepad.exe<36>"},
      {RestartQuestion(t, "N", "p"), "<27>N<28>\r\r<35>p<36>"},
      {CloseQuestion(t, "N", "p"), "<29>N<30>\r\r<35>p<36>"},
      {LaunchedNotice(t, "N", "p"), "<31>N<32>\r\r<35>p<36>"},
      {LaunchFailedError(t, "N", "p"), "<33>N<34>\r\r<35>p<36>"},
      {TestRunQuestion(t, "", ""), "<25><37><26>\r\r<35><37><36>"},
      {TestRunQuestion(t, "N", "p"), "<25>N<26>\r\r<35>p<36>"},
      {DragMoveQuestion(t, "Mail", 12, 3), "<0>Mail<1>12<2>3<3>"},
      {DuplicateQuestion(t, DuplicateSearch::Names), "<4>"},
      {DuplicateQuestion(t, DuplicateSearch::Paths), "<7>"},
      {DuplicateQuestion(t, DuplicateSearch::Keys), "<10>"},
      {CatalogueQuestion(t, CatalogueCommand::Load), "<19>"},
      {CatalogueDoneNotice(t, CatalogueCommand::Load), "<20>"},
      {CatalogueQuestion(t, CatalogueCommand::Save), "<21>"},
      {CatalogueDoneNotice(t, CatalogueCommand::Save), "<22>"},
      {CatalogueQuestion(t, CatalogueCommand::Clear), "<23>"},
      {CatalogueDoneNotice(t, CatalogueCommand::Clear), "<24>"},
      {SoundTestQuestion(t, "ding.wav"), "<38>\r\r<35>ding.wav<36>"},
      {SoundTestQuestion(t, ""), "<38>\r\r<35><37><36>"},
      {AddEntryQuestion(t, "N"), "<39>N<40>"},
      {AddEntryQuestion(t, ""), "<39><37><40>"},
      {SaveEntryQuestion(t, "N"), "<41>N<42>"},
      {SaveEntryQuestion(t, ""), "<41><37><42>"},
      {DeleteEntryQuestion(t, ""), "<43><44>"},
      {DeleteEntryQuestion(t, "N"), "<43>N<44>"},
      {EditorErrorText(t, EditorError::EmptyName), "<45>"},
      {EditorErrorText(t, EditorError::EmptyFile), "<46>"},
      {EditorErrorText(t, EditorError::RepeatedModifier), "<47>"},
      {EditorErrorText(t, EditorError::PositionOutOfRange), "<48>"},
      {PriorityQuestion(t, "High"), "<49>High<50>"},
      {LanguageRescanQuestion(t), "<51>"},
      {LanguageChangedNotice(t, "Russian"), "<52>Russian<53>"},
      {ProcessingQuestion(t, false), "<54>"},
      {ProcessingQuestion(t, true), "<56>"},
      {TrayTip(t, true), "Vantor 1.0.1.3\r<55>"},
      {TrayTip(t, false), "Vantor 1.0.1.3\r<57>"},
      {ExitQuestion(t), "<58>"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST(ComposedMessages, DuplicateReportsListEveryGroup) {
  const LanguageTexts t = NumberedTexts();
  const DuplicateSymbols symbols{". ", ", ", "; "};
  EXPECT_EQ(DuplicateReport(t, DuplicateSearch::Names, {}, symbols), "<6>");
  EXPECT_EQ(DuplicateReport(t, DuplicateSearch::Paths, {}, symbols), "<9>");
  EXPECT_EQ(DuplicateReport(t, DuplicateSearch::Keys, {}, symbols), "<12>");

  EXPECT_EQ(DuplicateReport(t, DuplicateSearch::Names,
                            {{"Mail", {"Mail", "Mail"}, {2, 7}}, {"Web", {"Web", "Web", "Web"}, {1, 10, 11}}},
                            symbols),
            "<5>\r"
            "1. <13>Mail\r<17>2\r<18>2; 7\r"
            "2. <13>Web\r<17>3\r<18>1; 10; 11\r");
  EXPECT_EQ(DuplicateReport(t, DuplicateSearch::Paths, {{"C:\\a.exe", {"A", "B"}, {3, 4}}}, symbols),
            "<8>\r1. <14>A, B\r<15>C:\\a.exe\r<17>2\r<18>3; 4\r");
  EXPECT_EQ(DuplicateReport(t, DuplicateSearch::Keys, {{"", {"A", "B"}, {1, 2}}}, symbols),
            "<11>\r1. <14>A, B\r<16><37>\r<17>2\r<18>1; 2\r");
  EXPECT_EQ(DuplicateReport(t, DuplicateSearch::Keys, {{"[Ctrl+Q]", {"A", "B"}, {1, 2}}}, {}),
            "<11>\r1<14>AB\r<16>[Ctrl+Q]\r<17>2\r<18>12\r");
}

// A box that the program could not bring to the front is raised top-most and
// takes the foreground itself; one in front keeps the plain style.
TEST(BoxStyles, ABoxBehindTheActiveWindowComesToTheFront) {
  struct Case {
    BoxKind kind;
    bool inFront;
    unsigned style;
  } cases[] = {
      {BoxKind::Question, true, 0x24},    {BoxKind::Notice, true, 0x40},    {BoxKind::Error, true, 0x10},
      {BoxKind::Question, false, 0x50024}, {BoxKind::Notice, false, 0x50040}, {BoxKind::Error, false, 0x50010},
  };
  for (const Case& c : cases) EXPECT_EQ(BoxStyle(c.kind, c.inFront), c.style) << static_cast<int>(c.kind);
}

}  // namespace
}  // namespace vantor
