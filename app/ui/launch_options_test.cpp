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
  bool FrontChecked() const override { return front; }
  void SetFrontChecked(bool checked) override { front = checked; }
  void EnableFront(bool enabled) override { frontEnabled = enabled; }
  void Focus(LaunchText box) override { focused = box; }

  std::map<LaunchText, std::string> texts;
  bool front = false, frontEnabled = true;
  LaunchText focused = LaunchText::StartIn;
};

TEST(LaunchOptionsDialog, ShowsTheValuesAndOffersFrontOnlyWithOneCopy) {
  for (bool notCopy : {false, true}) {
    FakeLaunchFields fields;
    ShowLaunchOptions(fields, {"-x", ".\\data", true}, notCopy);
    EXPECT_EQ(fields.texts[LaunchText::Arguments], "-x");
    EXPECT_EQ(fields.texts[LaunchText::StartIn], ".\\data");
    EXPECT_TRUE(fields.front);  // a stored Front stays, even where it cannot act
    EXPECT_EQ(fields.frontEnabled, notCopy);
    EXPECT_EQ(fields.focused, LaunchText::Arguments);
    EXPECT_EQ(AcceptLaunchOptions(fields), (LaunchOptions{"-x", ".\\data", true}));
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
    const std::optional<LaunchOptions> taken = AcceptLaunchOptions(fields);
    EXPECT_EQ(taken.has_value(), c.accepted) << c.arguments;
    EXPECT_EQ(fields.focused, c.focus) << c.arguments;
  }
}

TEST(LaunchOptionsLayout, EveryControlLiesInsideTheClientAreaAtEveryScale) {
  namespace layout = launch_layout;
  std::vector<PixelBox> boxes{layout::kArgumentsLabel, layout::kArguments, layout::kStartInLabel, layout::kStartIn,
                              layout::kOk, layout::kCancel};
  for (std::size_t row = 0; row < kLaunchFlagCount; ++row) boxes.push_back(layout::Check(row));
  for (int dpi : {96, 120, 144, 168, 192, 216, 240, 288})
    for (const PixelBox& box : boxes)
      EXPECT_TRUE(InsideScaled(box, layout::kClient, dpi))
          << box.x << "," << box.y << " " << box.width << "x" << box.height << " at " << dpi;
  // The buttons sit below the last check box.
  const PixelBox last = layout::Check(kLaunchFlagCount - 1);
  EXPECT_GE(layout::kOk.y, last.y + last.height);
  EXPECT_EQ(ScaleToDpi(layout::kClient, 144), (PixelSize{480, 225 + 30 * layout::kMoreRows}));
}

}  // namespace
}  // namespace vantor
