#include "prefs/combination_rules.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

TEST(CombinationRules, StoredValuesReadBackAndDamagedKeysStoreAsNone) {
  SettingsValues values;
  values.SetText(SettingId::PauseKeys, "1,0,0,0,oops");
  values.SetFlag(SettingId::PauseFullScreen, true);
  values.SetText(SettingId::PauseWhenFront, "game.exe;player.exe");
  CombinationRules rules = CombinationRulesOf(values);
  EXPECT_TRUE(rules.pauseKeys.None());
  EXPECT_TRUE(rules.pauseFullScreen);
  EXPECT_EQ(rules.pauseWhenFront, "game.exe;player.exe");

  StoreCombinationRules(rules, values);
  EXPECT_EQ(values.Text(SettingId::PauseKeys), "0,0,0,0,0");

  rules.pauseKeys = {{2, 0, 0, 0, 'P'}};
  rules.pauseFullScreen = false;
  rules.pauseWhenFront.clear();
  StoreCombinationRules(rules, values);
  EXPECT_EQ(values.Text(SettingId::PauseKeys), "2,0,0,0,80");
  EXPECT_FALSE(values.Flag(SettingId::PauseFullScreen));
  EXPECT_EQ(values.Text(SettingId::PauseWhenFront), "");
}

}  // namespace
}  // namespace vantor
