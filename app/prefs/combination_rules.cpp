#include "prefs/combination_rules.h"

namespace vantor {

CombinationRules CombinationRulesOf(const SettingsValues& values) {
  return {PauseKeysFromText(values.Text(SettingId::PauseKeys)), values.Flag(SettingId::PauseFullScreen),
          values.Text(SettingId::PauseWhenFront)};
}

void StoreCombinationRules(const CombinationRules& rules, SettingsValues& values) {
  values.SetText(SettingId::PauseKeys, PauseKeysText(rules.pauseKeys));
  values.SetFlag(SettingId::PauseFullScreen, rules.pauseFullScreen);
  values.SetText(SettingId::PauseWhenFront, rules.pauseWhenFront);
}

}  // namespace vantor
