#include "i18n/language_list.h"

#include <cctype>

namespace vantor {

namespace {

bool StartsWithIgnoringCase(const std::string& text, const std::string& prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
      return false;
  return true;
}

}  // namespace

bool IsPackFileName(const std::string& fileName) {
  constexpr const char* kExtension = ".qxl";
  return fileName.size() >= 4 && StartsWithIgnoringCase(fileName.substr(fileName.size() - 4), kExtension);
}

std::string PackNameOf(const std::string& fileName) {
  return fileName.size() > 4 ? fileName.substr(0, fileName.size() - 4) : std::string();
}

int FindLanguageItem(const std::vector<std::string>& items, const std::string& language) {
  if (language.empty() || items.empty()) return -1;
  const int count = static_cast<int>(items.size());
  for (int step = 1; step <= count; ++step) {
    const int index = step % count;  // 1, 2, ..., last, then 0
    if (StartsWithIgnoringCase(items[static_cast<std::size_t>(index)], language)) return index;
  }
  return -1;
}

void FillLanguageList(LanguagePackFinder& finder, LanguageListView& list, const std::string& language,
                      MessageBoxes& boxes) {
  list.Clear();
  std::vector<std::string> items;
  for (const std::string& file : finder.FindPackFiles()) {
    if (!IsPackFileName(file)) continue;
    items.push_back(PackNameOf(file));
    list.AddItem(items.back());
  }
  if (items.empty()) {
    boxes.FatalMessage(FatalText::DataDamaged);
    return;
  }
  list.FitScrollExtent();
  list.Select(FindLanguageItem(items, language));
}

}  // namespace vantor
