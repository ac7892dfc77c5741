#include "ui/list_events.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace vantor {
namespace {

constexpr int kF3 = 0x72;

std::string Shown(const ListMenuVisibility& visible) {
  std::string text;
  for (bool on : visible) text += on ? '1' : '0';
  return text;
}

TEST(ListMenu, VisibilityFollowsTheCatalogue) {
  EXPECT_EQ(Shown(ListMenuVisible(false, false, false)), "00001001111110");  // load, run, properties, rename
  EXPECT_EQ(Shown(ListMenuVisible(true, false, false)), "11111011111110");
  EXPECT_EQ(Shown(ListMenuVisible(true, true, true)), "11111111111111");
  EXPECT_EQ(Shown(ListMenuVisible(false, true, false)), "00001101111110");
}

TEST(ListMenu, PositionsAndTheirCommands) {
  const ListMenuAction expected[] = {
      ListMenuAction::FindNames, ListMenuAction::FindPaths, ListMenuAction::FindKeys,   ListMenuAction::None,
      ListMenuAction::Load,      ListMenuAction::Save,      ListMenuAction::Clear,      ListMenuAction::None,
      ListMenuAction::TestRun,   ListMenuAction::None,      ListMenuAction::Properties, ListMenuAction::None,
      ListMenuAction::Rename,    ListMenuAction::Delete,
  };
  for (int position = 0; position < kListMenuPositions; ++position)
    EXPECT_EQ(ActionAt(position), expected[position]) << position;
  EXPECT_EQ(ActionAt(14), ListMenuAction::None);
  const int commands[] = {0, 1, 2, -1, 3, 4, 5, -1, -1, -1, -1, -1, -1, -1};
  for (int position = 0; position < kListMenuPositions; ++position)
    EXPECT_EQ(ListCommandOf(ActionAt(position)).value_or(-1), commands[position]) << position;
}

// The pack's texts 4..13 name the ten items, each with its function key.
TEST(ListMenu, CaptionsComeByKeyWithTheirFunctionKeys) {
  std::map<int, std::string> captions;
  for (int position = 0; position < kListMenuPositions; ++position)
    if (kListMenu[position].captionKey)
      captions[position] = ListMenuCaption(position, "g" + std::to_string(kListMenu[position].captionKey));
  const std::map<int, std::string> expected = {
      {0, "g4\tF3"}, {1, "g5\tF4"},  {2, "g6\tF5"},   {4, "g7\tF6"},   {5, "g8\tF7"},
      {6, "g9\tF8"}, {8, "g10\tF9"}, {10, "g11\tF10"}, {12, "g12\tF11"}, {13, "g13\tF12"},
  };
  EXPECT_EQ(captions, expected);
  EXPECT_EQ(ListMenuCaption(3, "x"), "x");  // no key, no tab
}

TEST(ListKeys, FunctionKeysWithNoModifierHeldAndTheirPositionShown) {
  const ListMenuVisibility all = ListMenuVisible(true, true, true);
  const int positions[] = {0, 1, 2, 4, 5, 6, 8, 10, 12, 13};
  for (int k = 0; k < 10; ++k)
    EXPECT_EQ(FunctionKeyPosition(kF3 + k, {}, all).value_or(-1), positions[k]) << k;
  EXPECT_FALSE(FunctionKeyPosition(kF3 - 1, {}, all));  // F2 is the window's
  EXPECT_FALSE(FunctionKeyPosition(kF3 + 10, {}, all));

  ShiftState held[7];
  held[0].shift = true;
  held[1].ctrl = true;
  held[2].alt = true;
  held[3].leftButton = true;
  held[4].rightButton = true;
  held[5].middleButton = true;
  held[6].capsLock = true;  // Caps Lock on blocks them too
  for (const ShiftState& state : held) EXPECT_FALSE(FunctionKeyPosition(kF3 + 3, state, all));

  // Only the new-entry row: F3 and F12 do nothing, F6 loads, F9 runs.
  const ListMenuVisibility empty = ListMenuVisible(false, false, false);
  EXPECT_FALSE(FunctionKeyPosition(kF3, {}, empty));
  EXPECT_FALSE(FunctionKeyPosition(kF3 + 9, {}, empty));
  EXPECT_FALSE(FunctionKeyPosition(kF3 + 4, {}, empty));  // F7: nothing changed
  EXPECT_EQ(FunctionKeyPosition(kF3 + 3, {}, empty).value_or(-1), 4);
  EXPECT_EQ(FunctionKeyPosition(kF3 + 6, {}, empty).value_or(-1), 8);
}

TEST(ListMouse, RightReleaseSelectsTheNearestRow) {
  EXPECT_EQ(RowAtRightRelease(2, 5), 2);
  EXPECT_EQ(RowAtRightRelease(0x10004, 5), 4);  // below the last row: the last row
  EXPECT_EQ(RowAtRightRelease(9, 5), 4);
  EXPECT_EQ(RowAtRightRelease(0, 1), 0);
  EXPECT_EQ(DoubleClickAction(true), ListMenuAction::Properties);
  EXPECT_EQ(DoubleClickAction(false), ListMenuAction::TestRun);
}

}  // namespace
}  // namespace vantor
