#include "i18n/language_pack.h"

#include "i18n/fixed_texts.h"
#include "i18n/help_text.h"
#include "i18n/tray_menu.h"
#include "base/program_files.h"

namespace vantor {

namespace {

std::string TextKey(int n) { return "Str[" + std::to_string(n) + "]"; }

struct CaptionKey {
  int key;
  GuiCaption control;
};
constexpr CaptionKey kCaptionKeys[] = {
    {1, GuiCaption::CatalogueGroup},      {2, GuiCaption::ListGroup},        {14, GuiCaption::EditorGroup},
    {15, GuiCaption::NameLabel},          {16, GuiCaption::PathLabel},       {17, GuiCaption::KeysLabel},
    {27, GuiCaption::WindowLabel},        {31, GuiCaption::EntryPriorityLabel},
    {31, GuiCaption::ProgramPriorityLabel}, {38, GuiCaption::SoundCheck},  {39, GuiCaption::NotRunCheck},
    {40, GuiCaption::NotCopyCheck},       {41, GuiCaption::RestartCheck},    {42, GuiCaption::CloseCheck},
    {43, GuiCaption::ConfRunCheck},       {44, GuiCaption::ConfResCheck},    {45, GuiCaption::ConfClsCheck},
    {46, GuiCaption::NotKeysCheck},       {47, GuiCaption::AddButton},       {48, GuiCaption::SaveButton},
    {49, GuiCaption::DeleteButton},       {50, GuiCaption::ProgramOptionsGroup},
    {65, GuiCaption::TransparencyLabel},  {66, GuiCaption::LanguageLabel},   {67, GuiCaption::ListOptionsGroup},
    {75, GuiCaption::AddPositionGroup},   {76, GuiCaption::AddAtTopRadio},   {77, GuiCaption::AddInMiddleRadio},
    {78, GuiCaption::AddAtEndRadio},      {79, GuiCaption::AddAtPositionRadio},
};

struct MenuKey {
  int key;
  GuiMenu menu;
  int position;
  const char* shortcut;  // nullptr: the caption stands alone
};
constexpr MenuKey kMenuKeys[] = {
    {80, GuiMenu::TrayMenu, kTrayShow, nullptr},     {83, GuiMenu::TrayMenu, kTrayStatistics, "Shift + Enter"},
    {84, GuiMenu::TrayMenu, kTrayHelpMenu, nullptr}, {85, GuiMenu::TrayMenu, kTrayHelp, "F1"},
    {86, GuiMenu::TrayMenu, kTrayAbout, "F2"},       {87, GuiMenu::TrayMenu, kTrayExit, "Esc"},
};

constexpr const char* kProcessingShortcut = "Ctrl + Enter";

std::string WithShortcut(const std::string& caption, const char* shortcut) {
  return shortcut ? caption + '\t' + shortcut : caption;
}

}  // namespace

void ApplyGuiText(int n, const std::string& value, LanguagePackTargets& targets, LanguageTexts& texts) {
  texts.gui[static_cast<std::size_t>(n)] = value;
  targets.GuiText(n, value);
  if (n == 0) targets.SetTitle(std::string(kProgramTitle) + value);
  if (n == gui_text::kNewEntryRow) targets.AddItem(GuiList::EntryList, value);
  for (const CaptionKey& caption : kCaptionKeys)
    if (caption.key == n) targets.SetCaption(caption.control, value);
  for (const MenuKey& item : kMenuKeys)
    if (item.key == n) targets.SetMenuItem(item.menu, item.position, WithShortcut(value, item.shortcut));
  if (n >= 18 && n <= 26)
    for (GuiList list : {GuiList::ModifierBox1, GuiList::ModifierBox2, GuiList::ModifierBox3, GuiList::ModifierBox4})
      targets.AddItem(list, value);
  if (n >= 28 && n <= 30) targets.AddItem(GuiList::WindowBox, value);
  if (n >= 32 && n <= 37) {
    targets.AddItem(GuiList::EntryPriorityBox, value);
    targets.AddItem(GuiList::ProgramPriorityBox, value);
  }
  if (n == 81) {
    texts.startProcessingItem = WithShortcut(value, kProcessingShortcut);
    targets.SetMenuItem(GuiMenu::TrayMenu, kTrayStartStop, texts.startProcessingItem);
  }
  if (n == 82) texts.stopProcessingItem = WithShortcut(value, kProcessingShortcut);
}

bool LoadLanguagePack(const std::string& programFolder, const std::string& name, const ProfileOpener& open,
                      LanguagePackTargets& targets, LanguageTexts& texts) {
  const std::string path = LanguageFolder(programFolder) + name + ".qxl";
  std::string bytes;
  if (!ReadFileBytes(path, bytes)) return false;
  const std::unique_ptr<ProfileReader> pack = open(path);
  if (!pack) return false;

  for (int n = 0; n < kGuiTextCount; ++n) {
    const std::string value = pack->ReadText("GUI", TextKey(n), "");
    if (value.empty()) return false;
    ApplyGuiText(n, value, targets, texts);
  }
  targets.FitFixedLists();

  for (int n = 0; n < kMessageTextCount; ++n) {
    const std::string value = pack->ReadText("MESSAGES", TextKey(n), "");
    if (value.empty()) break;
    texts.messages[static_cast<std::size_t>(n)] = value;
  }
  texts.added.Load(*pack);
  targets.ShowAddedCaptions(texts.added);

  const std::string helpFile = pack->ReadText("HELP", "FileName", "");
  if (helpFile.empty()) return false;
  return LoadHelpText(programFolder, helpFile, texts.helpText);
}

}  // namespace vantor
