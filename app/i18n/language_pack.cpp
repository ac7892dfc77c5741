/*
 * Reads a language pack and spreads its texts. The raw bytes are read once to find the pack's code
 * page, and the file is opened again through the caller's ProfileOpener in that page. Every
 * required GUI text goes to ApplyGuiText, which stores it and routes it by table to captions,
 * lists and tray menu rows. Messages, added texts, the targets' keyed texts and the help file
 * follow in that order; a failure returns false with earlier steps left applied.
 * LoadPackAddedTexts reuses the path and code-page steps for the added texts alone.
 */
#include "i18n/language_pack.h"

#include "base/memory_profile.h"
#include "base/program_files.h"
#include "i18n/fixed_texts.h"
#include "i18n/help_text.h"
#include "i18n/tray_menu.h"

namespace vantor {

namespace {

// For example, n = 7 gives "Str[7]".
std::string TextKey(int n) { return "Str[" + std::to_string(n) + "]"; }

// The section and key are ASCII, so they read the same in any code page.
CodePage PackCodePage(const std::string& bytes) {
  // A missing, zero or negative CodePage falls back to the system code page, as does a number
  // CodePageNumbered does not accept.
  const int number = MemoryProfile::FromText(bytes).ReadInt("PACK", "CodePage", 0);
  CodePage named;
  if (number > 0 && CodePageNumbered(static_cast<unsigned>(number), named)) return named;
  return SystemCodePage();
}

struct CaptionKey {
  int key;
  GuiCaption control;
};
// A key may appear twice: kPriorityLabel captions both priority labels. Keys not in the table set
// no caption.
constexpr CaptionKey kCaptionKeys[] = {
    {gui_text::kCatalogueGroup, GuiCaption::CatalogueGroup},
    {gui_text::kListGroup, GuiCaption::ListGroup},
    {gui_text::kEditorGroup, GuiCaption::EditorGroup},
    {gui_text::kNameLabel, GuiCaption::NameLabel},
    {gui_text::kPathLabel, GuiCaption::PathLabel},
    {gui_text::kKeysLabel, GuiCaption::KeysLabel},
    {gui_text::kWindowLabel, GuiCaption::WindowLabel},
    {gui_text::kPriorityLabel, GuiCaption::EntryPriorityLabel},
    {gui_text::kPriorityLabel, GuiCaption::ProgramPriorityLabel},
    {gui_text::kSoundCheck, GuiCaption::SoundCheck},
    {gui_text::kNotRunCheck, GuiCaption::NotRunCheck},
    {gui_text::kNotCopyCheck, GuiCaption::NotCopyCheck},
    {gui_text::kRestartCheck, GuiCaption::RestartCheck},
    {gui_text::kCloseCheck, GuiCaption::CloseCheck},
    {gui_text::kConfRunCheck, GuiCaption::ConfRunCheck},
    {gui_text::kConfResCheck, GuiCaption::ConfResCheck},
    {gui_text::kConfClsCheck, GuiCaption::ConfClsCheck},
    {gui_text::kNotKeysCheck, GuiCaption::NotKeysCheck},
    {gui_text::kAddButton, GuiCaption::AddButton},
    {gui_text::kSaveButton, GuiCaption::SaveButton},
    {gui_text::kDeleteButton, GuiCaption::DeleteButton},
    {gui_text::kProgramOptionsGroup, GuiCaption::ProgramOptionsGroup},
    {gui_text::kTransparencyLabel, GuiCaption::TransparencyLabel},
    {gui_text::kLanguageLabel, GuiCaption::LanguageLabel},
    {gui_text::kListOptionsGroup, GuiCaption::ListOptionsGroup},
    {gui_text::kAddPositionGroup, GuiCaption::AddPositionGroup},
    {gui_text::kAddAtTop, GuiCaption::AddAtTopRadio},
    {gui_text::kAddInMiddle, GuiCaption::AddInMiddleRadio},
    {gui_text::kAddAtEnd, GuiCaption::AddAtEndRadio},
    {gui_text::kAddAtPosition, GuiCaption::AddAtPositionRadio},
};

struct MenuKey {
  int key;
  GuiMenu menu;
  int position;
  const char* shortcut;  // nullptr: the caption stands alone
};
// position is the tray menu index, separators counted.
constexpr MenuKey kMenuKeys[] = {
    {gui_text::kTrayShow, GuiMenu::TrayMenu, kTrayShow, nullptr},
    {gui_text::kTrayStatistics, GuiMenu::TrayMenu, kTrayStatistics, "Shift + Enter"},
    {gui_text::kTrayHelpMenu, GuiMenu::TrayMenu, kTrayHelpMenu, nullptr},
    {gui_text::kTrayHelp, GuiMenu::TrayMenu, kTrayHelp, "F1"},
    {gui_text::kTrayAbout, GuiMenu::TrayMenu, kTrayAbout, "F2"},
    {gui_text::kTrayExit, GuiMenu::TrayMenu, kTrayExit, "Esc"},
};

constexpr const char* kProcessingShortcut = "Ctrl + Enter";

std::string WithShortcut(const std::string& caption, const char* shortcut) {
  // The tab puts the shortcut in the menu's accelerator column; a caption "Exit" with "Esc" gives
  // "Exit\tEsc".
  return shortcut ? caption + '\t' + shortcut : caption;
}

}  // namespace

void ApplyGuiText(int n, const std::string& value, LanguagePackTargets& targets, LanguageTexts& texts) {
  // n must lie within texts.gui; LoadLanguagePack passes only 0 to kGuiTextCount - 1.
  texts.gui[static_cast<std::size_t>(n)] = value;
  targets.GuiText(n, value);
  // The text is appended directly to kProgramTitle, with no separator.
  if (n == gui_text::kTitleTail) targets.SetTitle(std::string(kProgramTitle) + value);
  if (n == gui_text::kNewEntryRow) targets.AddItem(GuiList::EntryList, value);
  // Every row is checked, so one key can set several captions.
  for (const CaptionKey& caption : kCaptionKeys)
    if (caption.key == n) targets.SetCaption(caption.control, value);
  for (const MenuKey& item : kMenuKeys)
    if (item.key == n) targets.SetMenuItem(item.menu, item.position, WithShortcut(value, item.shortcut));
  // Each modifier name goes into all four modifier boxes in key order, so the four lists end up
  // identical.
  if (n >= gui_text::kFirstModifierName && n <= gui_text::kLastModifierName)
    for (GuiList list : {GuiList::ModifierBox1, GuiList::ModifierBox2, GuiList::ModifierBox3, GuiList::ModifierBox4})
      targets.AddItem(list, value);
  if (n >= gui_text::kFirstWindowState && n <= gui_text::kLastWindowState) targets.AddItem(GuiList::WindowBox, value);
  if (n >= gui_text::kFirstPriority && n <= gui_text::kLastPriority) {
    targets.AddItem(GuiList::EntryPriorityBox, value);
    targets.AddItem(GuiList::ProgramPriorityBox, value);
  }
  // Only the start text is set on the menu, at kTrayStartStop; the stop text is kept in texts with
  // the same shortcut and set on no menu here.
  if (n == gui_text::kTrayStartProcessing) {
    texts.startProcessingItem = WithShortcut(value, kProcessingShortcut);
    targets.SetMenuItem(GuiMenu::TrayMenu, kTrayStartStop, texts.startProcessingItem);
  }
  if (n == gui_text::kTrayStopProcessing) texts.stopProcessingItem = WithShortcut(value, kProcessingShortcut);
}

void LoadPackAddedTexts(const std::string& programFolder, const std::string& name, const ProfileOpener& open,
                        AddedTexts& texts) {
  const std::string path = LanguageFolder(programFolder) + name + ".qxl";
  std::string bytes;
  // An unreadable pack leaves texts as they were.
  if (!ReadFileBytes(path, bytes)) return;
  if (const std::unique_ptr<ProfileReader> pack = open(path, PackCodePage(bytes))) texts.Load(*pack);
}

bool LoadLanguagePack(const std::string& programFolder, const std::string& name, const ProfileOpener& open,
                      LanguagePackTargets& targets, LanguageTexts& texts) {
  const std::string path = LanguageFolder(programFolder) + name + ".qxl";
  std::string bytes;
  // Reading first lets the code page be found from the raw bytes; a failure here returns before
  // any target is touched.
  if (!ReadFileBytes(path, bytes)) return false;
  const CodePage codePage = PackCodePage(bytes);
  const std::unique_ptr<ProfileReader> pack = open(path, codePage);
  if (!pack) return false;

  for (int n = 0; n < kGuiTextCount; ++n) {
    const std::string value = pack->ReadText("GUI", TextKey(n), "");
    // Every GUI key is required; the first empty or missing one ends the load, keeping the texts
    // already applied and skipping FitFixedLists.
    if (value.empty()) return false;
    ApplyGuiText(n, value, targets, texts);
  }
  // All fixed lists are filled by now, so their widths can be measured.
  targets.FitFixedLists();

  for (int n = 0; n < kMessageTextCount; ++n) {
    const std::string value = pack->ReadText("MESSAGES", TextKey(n), "");
    // Messages are optional: the first missing one ends the loop, and later slots keep their old
    // values even when later keys exist.
    if (value.empty()) break;
    texts.messages[static_cast<std::size_t>(n)] = value;
  }
  texts.added.Load(*pack);
  for (int n = 0; n < static_cast<int>(AddedText::Count); ++n) {
    const AddedText text = static_cast<AddedText>(n);
    // Only added texts from the GUI section go to the targets by key; MESSAGES ones stay in texts
    // only.
    if (std::string(KeyOf(text).section) == "GUI") targets.GuiText(GuiKeyOf(text), texts.added[text]);
  }
  targets.ShowAddedCaptions(texts.added);
  // This comes last, so controls that read their own keys see the pack after everything else is
  // applied.
  targets.PackTexts(*pack);

  const std::string helpFile = pack->ReadText("HELP", "FileName", "");
  if (helpFile.empty()) return false;
  // The help file is decoded in the pack's code page, and its result is the load's result.
  return LoadHelpText(programFolder, helpFile, codePage, texts.helpText);
}

}  // namespace vantor
