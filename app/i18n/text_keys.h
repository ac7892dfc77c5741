// The numbered keys of a language pack: GUI Str[n] and MESSAGES Str[n]. Every
// number of a pack text is written here and nowhere else. Texts added since
// the first packs have named keys instead (i18n/added_texts.h).
#pragma once

namespace vantor {

namespace gui_text {
constexpr int kTitleTail = 0;  // after the program's title in the caption
constexpr int kCatalogueGroup = 1, kListGroup = 2, kNewEntryRow = 3;
constexpr int kFindNames = 4, kFindPaths = 5, kFindKeys = 6, kLoadCatalogue = 7, kSaveCatalogue = 8,
              kClearCatalogue = 9, kTestRun = 10, kProperties = 11, kRename = 12, kDeleteEntry = 13;
constexpr int kEditorGroup = 14, kNameLabel = 15, kPathLabel = 16, kKeysLabel = 17;
constexpr int kFirstModifierName = 18, kLastModifierName = 26;  // one per modifier key, in key-code order
constexpr int kWindowLabel = 27, kFirstWindowState = 28, kLastWindowState = 30;
constexpr int kPriorityLabel = 31, kFirstPriority = 32, kLastPriority = 37;
constexpr int kSoundCheck = 38, kNotRunCheck = 39, kNotCopyCheck = 40, kRestartCheck = 41, kCloseCheck = 42,
              kConfRunCheck = 43, kConfResCheck = 44, kConfClsCheck = 45, kNotKeysCheck = 46;
constexpr int kAddButton = 47, kSaveButton = 48, kDeleteButton = 49;
constexpr int kProgramOptionsGroup = 50;
constexpr int kAutoRun = 51, kSavParOnMin = 52, kManActProc = 53, kManParAdd = 54, kClrParAftAdd = 55,
              kNotProcKeys = 56, kConfirmExit = 57, kShowWindow = 58, kStayOnTop = 59, kShowAftStop = 60,
              kStopAftShow = 61, kStartOnMin = 62, kMinOnStart = 63, kSnap = 64;
constexpr int kTransparencyLabel = 65, kLanguageLabel = 66, kListOptionsGroup = 67;
constexpr int kAutoNumb = 68, kDragDrop = 69, kGoAftAdd = 70, kGoAftDel = 71, kManCurPos = 72, kShowStatus = 73,
              kShowKeys = 74;
constexpr int kAddPositionGroup = 75, kAddAtTop = 76, kAddInMiddle = 77, kAddAtEnd = 78, kAddAtPosition = 79;
constexpr int kTrayShow = 80, kTrayStartProcessing = 81, kTrayStopProcessing = 82, kTrayStatistics = 83,
              kTrayHelpMenu = 84, kTrayHelp = 85, kTrayAbout = 86, kTrayExit = 87;
constexpr int kBalloonTitle = 88, kBalloonEntries = 89, kBalloonRunning = 90, kBalloonNotRunning = 91;
constexpr int kProgramDialogTitle = 92, kProgramDialogFilter = 93, kSoundDialogTitle = 94, kSoundDialogFilter = 95;
constexpr int kCount = 96;  // every one must be in a pack: the numbered keys are never extended
}  // namespace gui_text

namespace msg {
constexpr int kDragBeforeName = 0, kDragBeforeFrom = 1, kDragBeforeTo = 2, kDragAfterTo = 3;
constexpr int kSearchQuestion[] = {4, 7, 10};  // by DuplicateSearch
constexpr int kSearchHeading[] = {5, 8, 11};
constexpr int kSearchNothing[] = {6, 9, 12};
constexpr int kGroupName = 13, kGroupNames = 14, kGroupPath = 15, kGroupKeys = 16, kGroupCount = 17,
              kGroupPositions = 18;
constexpr int kCatalogueQuestion[] = {19, 21, 23};  // by CatalogueCommand
constexpr int kCatalogueDone[] = {20, 22, 24};
constexpr int kRunBefore = 25, kRunAfter = 26, kRestartBefore = 27, kRestartAfter = 28, kCloseBefore = 29,
              kCloseAfter = 30;
constexpr int kStartedBefore = 31, kStartedAfter = 32, kFailedBefore = 33, kFailedAfter = 34;
constexpr int kFileBefore = 35, kFileAfter = 36, kEmpty = 37, kSoundTest = 38;
constexpr int kAddBefore = 39, kAddAfter = 40, kSaveBefore = 41, kSaveAfter = 42, kDeleteBefore = 43, kDeleteAfter = 44;
constexpr int kEditorErrors[] = {45, 46, 47, 48};  // by EditorError
constexpr int kPriorityBefore = 49, kPriorityAfter = 50, kRescan = 51, kLanguageBefore = 52, kLanguageAfter = 53;
constexpr int kProcessingOnQuestion = 54, kTipOn = 55, kProcessingOffQuestion = 56, kTipOff = 57, kExit = 58;
constexpr int kElevated = 59, kOpenedByShell = 60, kSystemSaid = 61;
constexpr int kCount = 62;  // a pack may end its MESSAGES early: the rest stay empty
}  // namespace msg

}  // namespace vantor
