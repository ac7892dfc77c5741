// Message texts joined from language-pack fragments, inserted values and CR,
// without separators. CR (one carriage return) is the line break of a box.
// Numbers are written in decimal without leading zeros.
#pragma once

#include <string>
#include <vector>

#include "i18n/language_texts.h"

namespace vantor {

constexpr char kCR = '\r';

// Questions of the key-event dispatcher.
std::string RunQuestion(const LanguageTexts& texts, const std::string& name, const std::string& commandLine);
std::string RestartQuestion(const LanguageTexts& texts, const std::string& name, const std::string& commandLine);
std::string CloseQuestion(const LanguageTexts& texts, const std::string& name, const std::string& commandLine);

// Notices of the launcher. A program started other than as asked says how
// on a line of its own; a failure gives the system's reason when there is one.
enum class LaunchOutcomeText { Started, Elevated, OpenedByShell, AsDesktopUser };
std::string LaunchedNotice(const LanguageTexts& texts, const std::string& name, const std::string& commandLine,
                           LaunchOutcomeText how = LaunchOutcomeText::Started);
std::string LaunchFailedError(const LanguageTexts& texts, const std::string& name, const std::string& commandLine,
                              const std::string& systemReason = {});
// Started, but its priority class was refused (a process of higher rights).
std::string PriorityRefusedError(const LanguageTexts& texts, const std::string& name, const std::string& commandLine,
                                 LaunchOutcomeText how, const std::string& systemReason);
// Started by the desktop's shell, which gives no process to set a priority on.
std::string PriorityNotSetError(const LanguageTexts& texts, const std::string& name, const std::string& commandLine);
// A running copy could not be ended for Restart or Close.
std::string EndRefusedError(const LanguageTexts& texts, const std::string& name, const std::string& commandLine,
                            const std::string& systemReason);

// The editor's test run: the name and file boxes' texts, an empty box shown
// as the "empty" fragment.
std::string TestRunQuestion(const LanguageTexts& texts, const std::string& nameBox, const std::string& fileBox);

// Moving an entry by dragging it; positions count from 1.
std::string DragMoveQuestion(const LanguageTexts& texts, const std::string& name, int from, int to);

enum class DuplicateSearch { Names, Paths, Keys };

std::string DuplicateQuestion(const LanguageTexts& texts, DuplicateSearch search);

// One group of entries found alike. `shared` is the name, path or key text
// they share; `names` their names (path and key searches); `positions` their
// list positions, from 1.
struct DuplicateGroup {
  std::string shared;
  std::vector<std::string> names;
  std::vector<int> positions;
};

// The separating symbols of LIST_SYMB: after a group number, between names,
// between positions.
struct DuplicateSymbols {
  std::string afterNumber;
  std::string betweenNames;
  std::string betweenPositions;
};

std::string DuplicateReport(const LanguageTexts& texts, DuplicateSearch search,
                            const std::vector<DuplicateGroup>& groups, const DuplicateSymbols& symbols);

enum class CatalogueCommand { Load, Save, Clear };

std::string CatalogueQuestion(const LanguageTexts& texts, CatalogueCommand command);
std::string CatalogueDoneNotice(const LanguageTexts& texts, CatalogueCommand command);

// The sound test; an empty sound box is shown as the "empty" fragment.
std::string SoundTestQuestion(const LanguageTexts& texts, const std::string& soundBox);

// The editor's buttons. Add and save show an empty name box as the "empty"
// fragment; delete shows the box's text as it is.
std::string AddEntryQuestion(const LanguageTexts& texts, const std::string& nameBox);
std::string SaveEntryQuestion(const LanguageTexts& texts, const std::string& nameBox);
std::string DeleteEntryQuestion(const LanguageTexts& texts, const std::string& nameBox);

enum class EditorError { EmptyName, EmptyFile, RepeatedModifier, PositionOutOfRange };

std::string EditorErrorText(const LanguageTexts& texts, EditorError error);

std::string PriorityQuestion(const LanguageTexts& texts, const std::string& priorityName);
std::string LanguageRescanQuestion(const LanguageTexts& texts);
std::string LanguageChangedNotice(const LanguageTexts& texts, const std::string& languageName);

// Asked before key processing is switched; `processingOn` is its state now.
std::string ProcessingQuestion(const LanguageTexts& texts, bool processingOn);
std::string TrayTip(const LanguageTexts& texts, bool processingOn);

std::string ExitQuestion(const LanguageTexts& texts);

}  // namespace vantor
