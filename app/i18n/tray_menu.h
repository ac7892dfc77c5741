// The tray menu's commands, named by their position in the menu:
// 0 show, 1 separator, 2 start/stop, 3 separator, 4 statistics, 5 the "?"
// submenu holding 6 help and 7 about, 8 separator, 9 exit.
#pragma once

namespace vantor {

enum TrayCommand : int {
  kTrayShow = 0,
  kTrayStartStop = 2,
  kTrayStatistics = 4,
  kTrayHelpMenu = 5,
  kTrayHelp = 6,
  kTrayAbout = 7,
  kTrayExit = 9,
  kTrayMenuPositions = 10,
};

}  // namespace vantor
