/*
 * Builds the text written to the caller from the pack's added texts. The help list comes from a
 * fixed table of switch spellings, each paired with its description line. The outcome line is
 * chosen by the reason first, and by the exit code only when the reason has no line of its own.
 */
#include "shell/switch_texts.h"

namespace vantor {

namespace {

struct HelpRow {
  const char* switchText;
  AddedText line;
};
// The rows print in this order.
constexpr HelpRow kHelpRows[] = {
    {"/start", AddedText::SwitchStartLine},   {"/stop", AddedText::SwitchStopLine},
    {"/toggle", AddedText::SwitchToggleLine}, {"/show", AddedText::SwitchShowLine},
    {"/hide", AddedText::SwitchHideLine},     {"/pause", AddedText::SwitchPauseLine},
    {"/resume", AddedText::SwitchResumeLine}, {"/reload", AddedText::SwitchReloadLine},
    {"/run N", AddedText::SwitchRunLine},     {"/exit", AddedText::SwitchExitLine},
    {"/?", AddedText::SwitchHelpLine},
};

// The width of the switch column, counting the two-space indent.
constexpr std::size_t kSwitchColumn = 12;

}  // namespace

std::string SwitchesHelpText(const AddedTexts& texts) {
  std::string text = texts[AddedText::SwitchesUsage] + "\r\n";
  for (const HelpRow& row : kHelpRows) {
    std::string name = std::string("  ") + row.switchText;
    // This pads to the column: "  /run N" has 8 characters and gets 4 spaces. A longer name would
    // be cut, but every row here fits.
    name.resize(kSwitchColumn, ' ');
    text += name + texts[row.line] + "\r\n";
  }
  return text + texts[AddedText::SwitchCodes] + "\r\n";
}

std::string SwitchOutcomeText(const SwitchAnswer& answer, const AddedTexts& texts) {
  // A reason picks the line whatever the exit code, so kBadSwitch with NoSuchEntry gives the entry
  // line, not the bad-switch one.
  switch (answer.reason) {
    case SwitchReason::Busy:
      return texts[AddedText::SwitchBusy];
    case SwitchReason::NotAvailable:
      return texts[AddedText::SwitchNotAvailable];
    case SwitchReason::Unsaved:
      return texts[AddedText::SwitchUnsaved];
    case SwitchReason::Unreadable:
      return texts[AddedText::SwitchUnreadable];
    case SwitchReason::NoSuchEntry:
      return texts[AddedText::SwitchNoEntry];
    case SwitchReason::EntrySwitchedOff:
      return texts[AddedText::SwitchSwitchedOff];
    case SwitchReason::None:
    case SwitchReason::Count:
      break;
  }
  switch (answer.exitCode) {
    case kNoCopyRuns:
      return texts[AddedText::SwitchNoCopy];
    case kBadSwitch:
      return texts[AddedText::SwitchBad];
    case kNoAnswer:
      return texts[AddedText::SwitchNoAnswer];
    // Any other code, kSwitchDone among them, gives no line.
    default:
      return {};
  }
}

}  // namespace vantor
