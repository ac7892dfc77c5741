// Texts of features added after the first language packs. Each has a named
// key in the pack, and a built-in English text that stands in while a pack
// lacks it, so older and third-party packs keep working. A new text is one
// value of AddedText and its row in kAddedTextKeys, both here.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "base/profile_store.h"

namespace vantor {

enum class AddedText {
  KeysKeptByWindows,     // the combination is a shortcut of Windows itself
  KeysTakenElsewhere,    // another running program has registered it
  KeysTypeWithAltGr,     // AltGr with the main key types a character
  KeysOfEntryBefore,     // "... entry " + position + between + name
  KeysOfEntryBetween,
  LaunchOptionsButton,  // the editor's button that opens the launch options
  LaunchOptionsTitle,
  ArgumentsLabel,
  StartInLabel,
  FrontCheck,
  OkButton,
  CancelButton,
  EndRefusedBefore,  // "Could not end " + name + after
  EndRefusedAfter,
  PriorityRefused,   // a started program's priority class was refused
  SwitchesUsage,  // the command-line switches: their list and the answers to a script
  SwitchStartLine,
  SwitchStopLine,
  SwitchToggleLine,
  SwitchShowLine,
  SwitchHideLine,
  SwitchPauseLine,
  SwitchResumeLine,
  SwitchReloadLine,
  SwitchRunLine,
  SwitchExitLine,
  SwitchHelpLine,
  SwitchCodes,
  SwitchNoCopy,
  SwitchBad,
  SwitchNoEntry,
  SwitchBusy,
  SwitchNotAvailable,
  SwitchUnsaved,
  SwitchUnreadable,
  SwitchSwitchedOff,
  SwitchNoAnswer,
  RunAsLabel,  // the launch options' "run as" list and its three choices
  RunAsAsked,
  RunAsAdmin,
  RunAsUser,
  StartedAsDesktopUser,  // a start through the desktop's shell, and what it cannot do
  PriorityNotSet,
  DesktopShellFailed,
  KeysOfPause,       // the combination is the pause combination
  PausedWord,        // added to the tray tip and the window's title while paused
  CombinationRulesButton,  // the preferences' button that opens the pause settings
  CombinationRulesTitle,
  PauseKeysLabel,
  PauseFullScreenCheck,
  PauseWhenFrontLabel,
  PickProgramButton,
  OnlyInLabel,       // an entry's programs in front
  NotInLabel,
  ProgramListHint,
  BadProgramName,    // + a blank and the name
  Count,
};

struct AddedTextKey {
  const char* section;
  const char* key;
  const char* english;
};

// One row per AddedText, in its order.
inline constexpr AddedTextKey kAddedTextKeys[] = {
    {"MESSAGES", "KeysKeptByWindows", "Taken by Windows"},
    {"MESSAGES", "KeysTakenElsewhere", "Taken by another program"},
    {"MESSAGES", "KeysTypeWithAltGr", "AltGr types a character"},
    {"MESSAGES", "KeysOfEntryBefore", "Same keys as entry "},
    {"MESSAGES", "KeysOfEntryBetween", ": "},
    {"GUI", "LaunchOptionsButton", "Start..."},
    {"GUI", "LaunchOptionsTitle", "Launch options"},
    {"GUI", "ArgumentsLabel", "Arguments:"},
    {"GUI", "StartInLabel", "Start in (empty: the program's folder):"},
    {"GUI", "FrontCheck", "Bring its window to the front if it runs"},
    {"GUI", "OkButton", "OK"},
    {"GUI", "CancelButton", "Cancel"},
    {"MESSAGES", "EndRefusedBefore", "Could not end "},
    {"MESSAGES", "EndRefusedAfter", ": Windows refused. It may run with administrator rights."},
    {"MESSAGES", "PriorityRefused", "Windows refused its priority: it runs at the priority Windows gave it."},
    {"MESSAGES", "SwitchesUsage", "Usage: QX.exe [switch]. A switch begins with / or -, in any case:"},
    {"MESSAGES", "SwitchStartLine", "turn key processing on (starts the program if it is not running)"},
    {"MESSAGES", "SwitchStopLine", "turn key processing off (starts the program if it is not running)"},
    {"MESSAGES", "SwitchToggleLine", "turn key processing on or off"},
    {"MESSAGES", "SwitchShowLine", "show the main window (starts the program if it is not running)"},
    {"MESSAGES", "SwitchHideLine", "hide the main window to the tray (starts the program if it is not running)"},
    {"MESSAGES", "SwitchPauseLine", "pause all combinations"},
    {"MESSAGES", "SwitchResumeLine", "end the pause of all combinations"},
    {"MESSAGES", "SwitchReloadLine", "read the list from disk again (refused while it has unsaved changes)"},
    {"MESSAGES", "SwitchRunLine", "start entry N, its position in the list"},
    {"MESSAGES", "SwitchExitLine", "end the program, saving what it saves on exit"},
    {"MESSAGES", "SwitchHelpLine", "list the switches"},
    {"MESSAGES", "SwitchCodes", "Exit codes: 0 done, 1 not running, 2 bad switch or argument, 3 refused, 4 no answer within 5 seconds."},
    {"MESSAGES", "SwitchNoCopy", "Vantor is not running."},
    {"MESSAGES", "SwitchBad", "Unknown switch, or a bad or missing argument. QX.exe /? lists the switches."},
    {"MESSAGES", "SwitchNoEntry", "There is no entry with that number in the list."},
    {"MESSAGES", "SwitchBusy", "Refused: a window of Vantor is waiting for an answer."},
    {"MESSAGES", "SwitchNotAvailable", "Refused: not available in this version."},
    {"MESSAGES", "SwitchUnsaved", "Refused: the list has unsaved changes."},
    {"MESSAGES", "SwitchUnreadable", "Refused: the list could not be read from disk; the entries stay as they were."},
    {"MESSAGES", "SwitchSwitchedOff", "Refused: that entry's combination is switched off."},
    {"MESSAGES", "SwitchNoAnswer", "Vantor did not answer within 5 seconds."},
    {"GUI", "RunAsLabel", "Run as:"},
    {"GUI", "RunAsAsked", "as the program asks"},
    {"GUI", "RunAsAdmin", "administrator"},
    {"GUI", "RunAsUser", "the desktop's user"},
    {"MESSAGES", "StartedAsDesktopUser", "The desktop's shell started it as the desktop's user."},
    {"MESSAGES", "PriorityNotSet",
     "Its priority could not be set: the process the desktop's shell started was not found."},
    {"MESSAGES", "DesktopShellFailed", "The desktop's shell could not be asked to start it."},
    {"MESSAGES", "KeysOfPause", "Same keys as the pause combination"},
    {"MESSAGES", "PausedWord", "paused"},
    {"GUI", "CombinationRulesButton", "When combinations act..."},
    {"GUI", "CombinationRulesTitle", "When combinations act"},
    {"GUI", "PauseKeysLabel", "Pause combination (pressed again: resume):"},
    {"GUI", "PauseFullScreenCheck", "Pause while a full-screen program is in front"},
    {"GUI", "PauseWhenFrontLabel", "Pause while one of these programs is in front (separated by ;):"},
    {"GUI", "PickProgramButton", "Pick..."},
    {"GUI", "OnlyInLabel", "Only while one of these programs is in front:"},
    {"GUI", "NotInLabel", "Not while one of these programs is in front:"},
    {"GUI", "ProgramListHint", "File names separated by ; (e.g. notepad.exe; cmd.exe)"},
    {"MESSAGES", "BadProgramName",
     "A program file name cannot hold \\ / : * ? \" < > | or control characters:"},
};
static_assert(sizeof(kAddedTextKeys) / sizeof(kAddedTextKeys[0]) == static_cast<std::size_t>(AddedText::Count),
              "one key for each added text");

constexpr const AddedTextKey& KeyOf(AddedText text) { return kAddedTextKeys[static_cast<std::size_t>(text)]; }

// The pack's text for `key`, or its English when the pack lacks it or leaves it empty.
std::string PackTextOr(const ProfileReader& pack, const AddedTextKey& key);

// The key a GUI text of this kind reaches LanguagePackTargets::GuiText with,
// past every numbered key, so that a table of controls can name either kind.
constexpr int kFirstAddedGuiKey = 1000;
constexpr int GuiKeyOf(AddedText text) { return kFirstAddedGuiKey + static_cast<int>(text); }

class AddedTexts {
 public:
  AddedTexts();  // every text in English
  const std::string& operator[](AddedText text) const { return texts_[static_cast<std::size_t>(text)]; }
  // Each text from the pack, or in English when the pack lacks it or leaves it empty.
  void Load(const ProfileReader& pack);

 private:
  std::array<std::string, static_cast<std::size_t>(AddedText::Count)> texts_;
};

}  // namespace vantor
