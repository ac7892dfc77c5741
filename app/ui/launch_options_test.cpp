#include "ui/launch_options.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "ui/launch_options_layout.h"

namespace vantor {
namespace {

class FakeLaunchFields : public LaunchOptionsFields {
 public:
  std::string Text(LaunchText box) const override {
    const auto found = texts.find(box);
    return found == texts.end() ? std::string() : found->second;
  }
  void SetText(LaunchText box, const std::string& text) override { texts[box] = text; }
  void Focus(LaunchText box) override { focused = box; }
  bool Checked(std::size_t check) const override { return checks.at(check); }
  void SetChecked(std::size_t check, bool checked) override { checks.at(check) = checked; }
  void EnableCheck(std::size_t check, bool enabled) override { enabled_.at(check) = enabled; }
  std::size_t RunAsIndex() const override { return runAs; }
  void SetRunAsIndex(std::size_t index) override { runAs = index; }
  void RefuseProgramName(LaunchText box, const std::string& name) override { refused.emplace_back(box, name); }

  std::map<LaunchText, std::string> texts;
  std::array<bool, kLaunchFlagCount> checks{}, enabled_{};
  LaunchText focused = LaunchText::StartIn;
  std::size_t runAs = 99;
  std::vector<std::pair<LaunchText, std::string>> refused;
};

constexpr std::size_t kFront = EntryFlagIndex(&TProg::Front) - kBlockFlagCount;

TEST(LaunchOptionsDialog, ShowsTheValuesAndOffersFrontOnlyWithOneCopy) {
  for (bool notCopy : {false, true}) {
    FakeLaunchFields fields;
    ShowLaunchOptions(fields, {"-x", ".\\data", true}, notCopy);
    EXPECT_EQ(fields.texts[LaunchText::Arguments], "-x");
    EXPECT_EQ(fields.texts[LaunchText::StartIn], ".\\data");
    EXPECT_TRUE(fields.checks[kFront]);  // a stored Front stays, even where it cannot act
    EXPECT_EQ(fields.enabled_[kFront], notCopy);
    EXPECT_EQ(fields.focused, LaunchText::Arguments);
    EXPECT_EQ(AcceptLaunchOptions(fields, {}), (LaunchOptions{"-x", ".\\data", true}));
  }
}

// Each launch flag of kEntryFlags is one check box of the dialog: its value
// goes from the entry through the dialog and back to the catalogue's values
// without touching another, and it is offered as its row says.
TEST(LaunchOptionsDialog, EveryLaunchFlagTravelsThroughItsOwnCheckBox) {
  for (std::size_t i = 0; i < kLaunchFlagCount; ++i) {
    TProg entry;
    entry.*LaunchFlag(i).field = 1;
    const LaunchOptions options = LaunchOptions::Of(entry);
    for (bool notCopy : {false, true}) {
      FakeLaunchFields fields;
      ShowLaunchOptions(fields, options, notCopy);
      for (std::size_t j = 0; j < kLaunchFlagCount; ++j) {
        EXPECT_EQ(fields.checks[j], j == i) << "flag " << i << ", box " << j;
        EXPECT_EQ(fields.enabled_[j], notCopy || !LaunchFlag(j).onlyWithNotCopy) << j;
      }
      const std::optional<LaunchOptions> taken = AcceptLaunchOptions(fields, options);
      ASSERT_TRUE(taken.has_value());
      EXPECT_EQ(*taken, options);
      EntryValues values;
      taken->CopyTo(values);
      for (std::size_t row = 0; row < kEntryFlagCount; ++row)
        EXPECT_EQ(values.flags[row], row == kBlockFlagCount + i) << "flag " << i << ", row " << row;
    }
  }
}

// The list shows the stored value's choice; a value this version does not
// know shows as the first choice and is kept while that stays chosen.
TEST(LaunchOptionsDialog, RunAsTravelsThroughTheListAndAnUnknownValueStays) {
  struct Case {
    const char* stored;
    std::size_t shown, chosen;
    const char* taken;
  } cases[] = {
      {"", 0, 0, ""},          {"admin", 1, 1, "admin"}, {"user", 2, 2, "user"},     {"", 0, 1, "admin"},
      {"admin", 1, 2, "user"}, {"user", 2, 0, ""},       {"system", 0, 0, "system"}, {"system", 0, 2, "user"},
  };
  for (const Case& c : cases) {
    TProg entry;
    entry.RunAs = c.stored;
    const LaunchOptions options = LaunchOptions::Of(entry);
    FakeLaunchFields fields;
    ShowLaunchOptions(fields, options, false);
    EXPECT_EQ(fields.runAs, c.shown) << c.stored;
    fields.runAs = c.chosen;
    const std::optional<LaunchOptions> taken = AcceptLaunchOptions(fields, options);
    ASSERT_TRUE(taken.has_value());
    EntryValues values;
    taken->CopyTo(values);
    EXPECT_EQ(values.runAs, c.taken) << c.stored << " -> " << c.chosen;
  }
}

TEST(LaunchOptionsDialog, RefusesLineBreaksAndFocusesTheirBox) {
  struct Case {
    const char* arguments;
    const char* startIn;
    bool accepted;
    LaunchText focus;
  };
  const Case cases[] = {
      {"a \"b c\" %X%", "..\\x", true, LaunchText::Arguments},
      {"a\r\nb", "", false, LaunchText::Arguments},
      {"a", "C:\\x\n", false, LaunchText::StartIn},
      {"a\r", "\n", false, LaunchText::Arguments},
  };
  for (const Case& c : cases) {
    FakeLaunchFields fields;
    ShowLaunchOptions(fields, {}, true);
    fields.texts[LaunchText::Arguments] = c.arguments;
    fields.texts[LaunchText::StartIn] = c.startIn;
    fields.focused = LaunchText::StartIn;
    fields.Focus(LaunchText::Arguments);
    const std::optional<LaunchOptions> taken = AcceptLaunchOptions(fields, {});
    EXPECT_EQ(taken.has_value(), c.accepted) << c.arguments;
    EXPECT_EQ(fields.focused, c.focus) << c.arguments;
  }
}

// The program lists go through the dialog to the catalogue's values; a name
// no file can have keeps the dialog open, names itself and takes the focus.
TEST(LaunchOptionsDialog, ProgramListsTravelAndBadNamesAreRefused) {
  TProg entry;
  entry.OnlyIn = "cmd.exe; putty";
  entry.NotIn = "x.exe";
  const LaunchOptions options = LaunchOptions::Of(entry);
  FakeLaunchFields fields;
  ShowLaunchOptions(fields, options, false);
  EXPECT_EQ(fields.texts[LaunchText::OnlyIn], "cmd.exe; putty");
  EXPECT_EQ(fields.texts[LaunchText::NotIn], "x.exe");
  std::optional<LaunchOptions> taken = AcceptLaunchOptions(fields, {});
  ASSERT_TRUE(taken.has_value());
  EntryValues values;
  taken->CopyTo(values);
  EXPECT_EQ(values.onlyIn, "cmd.exe; putty");
  EXPECT_EQ(values.notIn, "x.exe");

  fields.texts[LaunchText::NotIn] = "x.exe; C:\\y.exe";
  EXPECT_FALSE(AcceptLaunchOptions(fields, {}).has_value());
  EXPECT_EQ(fields.refused, (std::vector<std::pair<LaunchText, std::string>>{{LaunchText::NotIn, "C:\\y.exe"}}));
  EXPECT_EQ(fields.focused, LaunchText::NotIn);
  LaunchOptions changed = options;
  changed.notIn = "y.exe";
  EXPECT_NE(changed, options);  // the editor's Save light follows the lists
}

TEST(LaunchOptionsLayout, EveryControlLiesInsideTheClientAreaAtEveryScale) {
  namespace layout = launch_layout;
  std::vector<PixelBox> boxes{layout::kArgumentsLabel, layout::kArguments, layout::kStartInLabel, layout::kStartIn,
                              layout::kRunAsLabel, layout::kRunAs, layout::kOk, layout::kCancel};
  const PixelBox scope[] = {layout::kOnlyInLabel, layout::kOnlyIn, layout::kOnlyInPick, layout::kNotInLabel,
                            layout::kNotIn, layout::kNotInPick, layout::kScopeHint};
  boxes.insert(boxes.end(), std::begin(scope), std::end(scope));
  // The program lists lie between the "run as" row and the buttons.
  for (const PixelBox& box : scope) {
    EXPECT_GE(box.y, layout::kRunAs.y + 23);  // the closed drop-down list is about 21 high
    EXPECT_LE(box.y + box.height, layout::kOk.y);
  }
  for (std::size_t row = 0; row < kLaunchFlagCount; ++row) boxes.push_back(layout::Check(row));
  for (int dpi : {96, 120, 144, 168, 192, 216, 240, 288})
    for (const PixelBox& box : boxes)
      EXPECT_TRUE(InsideScaled(box, layout::kClient, dpi))
          << box.x << "," << box.y << " " << box.width << "x" << box.height << " at " << dpi;
  // The buttons sit below the last check box, and the "run as" row between.
  const PixelBox last = layout::Check(kLaunchFlagCount - 1);
  EXPECT_GE(layout::kRunAsLabel.y, last.y + last.height);
  EXPECT_EQ(ScaleToDpi(layout::kClient, 144), (PixelSize{480, 225 + 30 * layout::kMoreRows + 42 + 162}));
}

}  // namespace
}  // namespace vantor
