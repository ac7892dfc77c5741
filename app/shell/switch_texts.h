// What QX.exe writes to its caller's console for a switch: the list of
// switches and the line that goes with an exit code, in the pack's language.
#pragma once

#include <string>

#include "i18n/added_texts.h"
#include "shell/command_switches.h"

namespace vantor {

// The /? list: the usage line, one line per switch, the exit codes. Lines end in "\r\n".
std::string SwitchesHelpText(const AddedTexts& texts);

// The line for an exit code and its reason; empty for kSwitchDone.
std::string SwitchOutcomeText(const SwitchAnswer& answer, const AddedTexts& texts);

}  // namespace vantor
