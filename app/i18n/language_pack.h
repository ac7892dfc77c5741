// Loading a language pack ("Language\<name>.qxl", sections GUI, MESSAGES and
// HELP): the GUI texts go to the window's controls through
// LanguagePackTargets, the rest is kept in LanguageTexts.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/code_page.h"
#include "base/profile_store.h"
#include "i18n/language_texts.h"

namespace vantor {

// Controls that take a caption from the pack, in the order of their keys.
// The option check boxes are not among them: each option's row names its own
// text key and takes the text through GuiText.
enum class GuiCaption {
  CatalogueGroup, ListGroup, EditorGroup, NameLabel, PathLabel, KeysLabel, WindowLabel,
  EntryPriorityLabel, ProgramPriorityLabel, SoundCheck,
  NotRunCheck, NotCopyCheck, RestartCheck, CloseCheck, ConfRunCheck, ConfResCheck, ConfClsCheck, NotKeysCheck,
  AddButton, SaveButton, DeleteButton,
  ProgramOptionsGroup, TransparencyLabel, LanguageLabel, ListOptionsGroup,
  AddPositionGroup, AddAtTopRadio, AddInMiddleRadio, AddAtEndRadio, AddAtPositionRadio,
};

// Lists that the pack fills; each starts empty.
enum class GuiList {
  EntryList, ModifierBox1, ModifierBox2, ModifierBox3, ModifierBox4, WindowBox, EntryPriorityBox,
  ProgramPriorityBox,
};

// The list menu is not among them: each of its rows names its own text key
// and takes the text through GuiText.
enum class GuiMenu { TrayMenu };

// What the main window offers the pack. Menu positions count separators; the
// tray menu's positions 6 and 7 sit in the submenu at position 5.
class LanguagePackTargets {
 public:
  virtual void SetTitle(const std::string& title) = 0;
  virtual void SetCaption(GuiCaption control, const std::string& text) = 0;
  // Every GUI text with its key, for targets that look texts up by key: the
  // numbered ones (gui_text) as read, then the added ones (GuiKeyOf), in
  // English where the pack lacks them.
  virtual void GuiText(int /*key*/, const std::string& /*text*/) {}
  virtual void AddItem(GuiList list, const std::string& text) = 0;
  virtual void SetMenuItem(GuiMenu menu, int position, const std::string& text) = 0;
  // After all GUI texts: each fixed drop-down list (the modifier, window-state
  // and both priority lists) gets the scroll extent of its widest item plus 5.
  virtual void FitFixedLists() = 0;
  // The captions of controls added after the first packs, once their texts
  // are read (in English where the pack lacks them).
  virtual void ShowAddedCaptions(const AddedTexts& /*texts*/) {}
  // Last, for controls that name their own text key and English beside them
  // (PackTextOr): the pack.
  virtual void PackTexts(const ProfileReader& /*pack*/) {}

 protected:
  ~LanguagePackTargets() = default;  // never deleted through the interface
};

// Opens a profile file for reading, its values turned from `codePage` into
// UTF-8 (the program's snapshot reader, or a test's).
using ProfileOpener = std::function<std::unique_ptr<ProfileReader>(const std::string& path, const CodePage& codePage)>;

// Applies GUI Str[n] as the pack's table says, and keeps it in `texts`.
void ApplyGuiText(int n, const std::string& value, LanguagePackTargets& targets, LanguageTexts& texts);

// Loads "<programFolder>Language\<name>.qxl". The pack and its help text are
// in the code page its optional "[PACK] CodePage=<number>" names, else (or
// when the platform does not know the number) in the system's. False when the file is missing,
// empty or above kMaxLanguageFileBytes (nothing changed), when a GUI key is missing or empty (the earlier
// ones stay applied), or when HELP FileName or its help file fails.
bool LoadLanguagePack(const std::string& programFolder, const std::string& name, const ProfileOpener& open,
                      LanguagePackTargets& targets, LanguageTexts& texts);

// Only the added texts of "<programFolder>Language\<name>.qxl", for a caller
// that shows no window; English where the pack is missing or lacks them.
void LoadPackAddedTexts(const std::string& programFolder, const std::string& name, const ProfileOpener& open,
                        AddedTexts& texts);

}  // namespace vantor
