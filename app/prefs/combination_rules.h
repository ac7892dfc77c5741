// When the combinations act: the pause combination, the pause while a
// full-screen program is in front, and the programs in front that pause
// them, as the preferences' dialog edits them and the settings keep them.
#pragma once

#include <string>

#include "catalogue/pause_keys.h"
#include "catalogue/settings/settings_file.h"

namespace vantor {

struct CombinationRules {
  PauseKeys pauseKeys;
  bool pauseFullScreen = false;
  std::string pauseWhenFront;  // program names separated by ';'
};

CombinationRules CombinationRulesOf(const SettingsValues& values);
void StoreCombinationRules(const CombinationRules& rules, SettingsValues& values);

}  // namespace vantor
