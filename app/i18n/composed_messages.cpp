#include "i18n/composed_messages.h"

#include "i18n/fixed_texts.h"

namespace vantor {

namespace {

const std::string& M(const LanguageTexts& texts, int n) { return texts.messages[static_cast<std::size_t>(n)]; }

// before + name + after + CR CR + the file fragments round the command line.
std::string NameAndCommand(const LanguageTexts& texts, int before, int after, const std::string& name,
                           const std::string& commandLine) {
  return M(texts, before) + name + M(texts, after) + kCR + kCR + M(texts, msg::kFileBefore) + commandLine +
         M(texts, msg::kFileAfter);
}

const std::string& OrEmptyMark(const LanguageTexts& texts, const std::string& box) {
  return box.empty() ? M(texts, msg::kEmpty) : box;
}

std::string Joined(const std::vector<std::string>& parts, const std::string& separator) {
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) text += (i ? separator : "") + parts[i];
  return text;
}

// A program's start and how it went when not as asked, one line each.
std::string StartedLines(const LanguageTexts& texts, const std::string& name, LaunchOutcomeText how) {
  std::string text = M(texts, msg::kStartedBefore) + name + M(texts, msg::kStartedAfter);
  if (how == LaunchOutcomeText::Elevated) text += kCR + M(texts, msg::kElevated);
  if (how == LaunchOutcomeText::OpenedByShell) text += kCR + M(texts, msg::kOpenedByShell);
  if (how == LaunchOutcomeText::AsDesktopUser) text += kCR + texts.added[AddedText::StartedAsDesktopUser];
  return text;
}

std::string SystemSaid(const LanguageTexts& texts, const std::string& systemReason) {
  return systemReason.empty() ? std::string() : kCR + M(texts, msg::kSystemSaid) + systemReason;
}

// CR CR + the file fragments round the command line.
std::string FileLines(const LanguageTexts& texts, const std::string& commandLine) {
  return std::string(2, kCR) + M(texts, msg::kFileBefore) + commandLine + M(texts, msg::kFileAfter);
}

std::size_t Index(DuplicateSearch search) { return static_cast<std::size_t>(search); }

}  // namespace

std::string RunQuestion(const LanguageTexts& texts, const std::string& name, const std::string& commandLine) {
  return NameAndCommand(texts, msg::kRunBefore, msg::kRunAfter, name, commandLine);
}

std::string RestartQuestion(const LanguageTexts& texts, const std::string& name, const std::string& commandLine) {
  return NameAndCommand(texts, msg::kRestartBefore, msg::kRestartAfter, name, commandLine);
}

std::string CloseQuestion(const LanguageTexts& texts, const std::string& name, const std::string& commandLine) {
  return NameAndCommand(texts, msg::kCloseBefore, msg::kCloseAfter, name, commandLine);
}

std::string LaunchedNotice(const LanguageTexts& texts, const std::string& name, const std::string& commandLine,
                           LaunchOutcomeText how) {
  return StartedLines(texts, name, how) + FileLines(texts, commandLine);
}

std::string PriorityRefusedError(const LanguageTexts& texts, const std::string& name, const std::string& commandLine,
                                 LaunchOutcomeText how, const std::string& systemReason) {
  return StartedLines(texts, name, how) + kCR + texts.added[AddedText::PriorityRefused] +
         SystemSaid(texts, systemReason) + FileLines(texts, commandLine);
}

std::string PriorityNotSetError(const LanguageTexts& texts, const std::string& name, const std::string& commandLine) {
  return StartedLines(texts, name, LaunchOutcomeText::AsDesktopUser) + kCR + texts.added[AddedText::PriorityNotSet] +
         FileLines(texts, commandLine);
}

std::string EndRefusedError(const LanguageTexts& texts, const std::string& name, const std::string& commandLine,
                            const std::string& systemReason) {
  return texts.added[AddedText::EndRefusedBefore] + name + texts.added[AddedText::EndRefusedAfter] +
         SystemSaid(texts, systemReason) + FileLines(texts, commandLine);
}

std::string LaunchFailedError(const LanguageTexts& texts, const std::string& name, const std::string& commandLine,
                              const std::string& systemReason) {
  std::string text = M(texts, msg::kFailedBefore) + name + M(texts, msg::kFailedAfter);
  if (!systemReason.empty()) text += kCR + M(texts, msg::kSystemSaid) + systemReason;
  return text + kCR + kCR + M(texts, msg::kFileBefore) + commandLine + M(texts, msg::kFileAfter);
}

std::string TestRunQuestion(const LanguageTexts& texts, const std::string& nameBox, const std::string& fileBox) {
  return RunQuestion(texts, OrEmptyMark(texts, nameBox), OrEmptyMark(texts, fileBox));
}

std::string DragMoveQuestion(const LanguageTexts& texts, const std::string& name, int from, int to) {
  return M(texts, msg::kDragBeforeName) + name + M(texts, msg::kDragBeforeFrom) + std::to_string(from) +
         M(texts, msg::kDragBeforeTo) + std::to_string(to) + M(texts, msg::kDragAfterTo);
}

std::string DuplicateQuestion(const LanguageTexts& texts, DuplicateSearch search) {
  return M(texts, msg::kSearchQuestion[Index(search)]);
}

std::string DuplicateReport(const LanguageTexts& texts, DuplicateSearch search,
                            const std::vector<DuplicateGroup>& groups, const DuplicateSymbols& symbols) {
  if (groups.empty()) return M(texts, msg::kSearchNothing[Index(search)]);
  std::string report = M(texts, msg::kSearchHeading[Index(search)]) + kCR;
  int number = 0;
  for (const DuplicateGroup& group : groups) {
    report += std::to_string(++number) + symbols.afterNumber;
    switch (search) {
      case DuplicateSearch::Names:
        report += M(texts, msg::kGroupName) + group.shared + kCR;
        break;
      case DuplicateSearch::Paths:
        report += M(texts, msg::kGroupNames) + Joined(group.names, symbols.betweenNames) + kCR +
                  M(texts, msg::kGroupPath) + group.shared + kCR;
        break;
      case DuplicateSearch::Keys:
        report += M(texts, msg::kGroupNames) + Joined(group.names, symbols.betweenNames) + kCR +
                  M(texts, msg::kGroupKeys) + OrEmptyMark(texts, group.shared) + kCR;
        break;
    }
    std::vector<std::string> positions;
    for (int position : group.positions) positions.push_back(std::to_string(position));
    report += M(texts, msg::kGroupCount) + std::to_string(group.positions.size()) + kCR +
              M(texts, msg::kGroupPositions) + Joined(positions, symbols.betweenPositions) + kCR;
  }
  return report;
}

std::string CatalogueQuestion(const LanguageTexts& texts, CatalogueCommand command) {
  return M(texts, msg::kCatalogueQuestion[static_cast<std::size_t>(command)]);
}

std::string CatalogueDoneNotice(const LanguageTexts& texts, CatalogueCommand command) {
  return M(texts, msg::kCatalogueDone[static_cast<std::size_t>(command)]);
}

std::string SoundTestQuestion(const LanguageTexts& texts, const std::string& soundBox) {
  return M(texts, msg::kSoundTest) + kCR + kCR + M(texts, msg::kFileBefore) + OrEmptyMark(texts, soundBox) +
         M(texts, msg::kFileAfter);
}

std::string AddEntryQuestion(const LanguageTexts& texts, const std::string& nameBox) {
  return M(texts, msg::kAddBefore) + OrEmptyMark(texts, nameBox) + M(texts, msg::kAddAfter);
}

std::string SaveEntryQuestion(const LanguageTexts& texts, const std::string& nameBox) {
  return M(texts, msg::kSaveBefore) + OrEmptyMark(texts, nameBox) + M(texts, msg::kSaveAfter);
}

std::string DeleteEntryQuestion(const LanguageTexts& texts, const std::string& nameBox) {
  return M(texts, msg::kDeleteBefore) + nameBox + M(texts, msg::kDeleteAfter);
}

std::string EditorErrorText(const LanguageTexts& texts, EditorError error) {
  return M(texts, msg::kEditorErrors[static_cast<std::size_t>(error)]);
}

std::string PriorityQuestion(const LanguageTexts& texts, const std::string& priorityName) {
  return M(texts, msg::kPriorityBefore) + priorityName + M(texts, msg::kPriorityAfter);
}

std::string LanguageRescanQuestion(const LanguageTexts& texts) { return M(texts, msg::kRescan); }

std::string LanguageChangedNotice(const LanguageTexts& texts, const std::string& languageName) {
  return M(texts, msg::kLanguageBefore) + languageName + M(texts, msg::kLanguageAfter);
}

std::string ProcessingQuestion(const LanguageTexts& texts, bool processingOn) {
  return M(texts, processingOn ? msg::kProcessingOffQuestion : msg::kProcessingOnQuestion);
}

std::string TrayTip(const LanguageTexts& texts, bool processingOn) {
  return std::string(kProgramTitle) + kCR + M(texts, processingOn ? msg::kTipOn : msg::kTipOff);
}

std::string ExitQuestion(const LanguageTexts& texts) { return M(texts, msg::kExit); }

}  // namespace vantor
