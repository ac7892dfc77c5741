// The language list: the packs found in the Language folder, in the order of
// the directory search, and the item the `Language` setting selects.
#pragma once

#include <string>
#include <vector>

#include "i18n/message_boxes.h"

namespace vantor {

// The drop-down list the names go into.
class LanguageListView {
 public:
  virtual ~LanguageListView() = default;
  virtual void Clear() = 0;
  virtual void AddItem(const std::string& text) = 0;
  // Scroll extent: the widest item in the list's font, plus 5 pixels.
  virtual void FitScrollExtent() = 0;
  // Selects an item by index, or none for -1, without counting as a user's choice.
  virtual void Select(int index) = 0;
};

// The names that "Language\*.qxl" matches, folders included, in search order.
// The platform's search also matches a name by its short 8.3 form, so a
// "English.qxl~" can come back too.
class LanguagePackFinder {
 public:
  virtual ~LanguagePackFinder() = default;
  virtual std::vector<std::string> FindPackFiles() = 0;
};

// A file name less its last four characters (the ".qxl").
std::string PackNameOf(const std::string& fileName);

// Whether a found name is a pack's: its (long) name ends in ".qxl", in any
// letter case.
bool IsPackFileName(const std::string& fileName);

// The item whose text begins with `language` (letter case ignored), trying
// items 1..last and then 0, the way the drop-down's prefix search from item 0
// does; -1 when none matches or `language` is empty.
int FindLanguageItem(const std::vector<std::string>& items, const std::string& language);

// Refills the list with the packs found and selects the current language.
// With no pack found it raises the fatal "data damaged" message.
void FillLanguageList(LanguagePackFinder& finder, LanguageListView& list, const std::string& language,
                      MessageBoxes& boxes);

}  // namespace vantor
