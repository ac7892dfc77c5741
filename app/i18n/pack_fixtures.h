// Test fixtures shared by the native and the Windows-side tests: pack texts
// with numbered values and targets that record what a pack applied.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "i18n/language_pack.h"

namespace vantor::fixtures {

// A complete pack: GUI Str[n] = "g<n>", MESSAGES Str[n] = "m<n>", HELP
// FileName = `help`. `changes` replace ("key=value" lines, by section and
// key) or, with a null value, leave out lines.
struct PackLine {
  std::string section;
  std::string key;
  const char* value;  // nullptr: the line is left out
};

inline std::string PackText(const std::vector<PackLine>& changes = {}, const std::string& help = "Help") {
  std::map<std::pair<std::string, std::string>, const char*> changed;
  for (const PackLine& line : changes) changed[{line.section, line.key}] = line.value;
  std::string text;
  const auto section = [&](const std::string& name, int count, const std::string& prefix) {
    text += "[" + name + "]\r\n";
    for (int n = 0; n < count; ++n) {
      const std::string key = "Str[" + std::to_string(n) + "]";
      const auto found = changed.find({name, key});
      if (found == changed.end()) {
        text += key + "=" + prefix + std::to_string(n) + "\r\n";
      } else if (found->second) {
        text += key + "=" + found->second + "\r\n";
      }
    }
  };
  section("GUI", kGuiTextCount, "g");
  section("MESSAGES", kMessageTextCount, "m");
  text += "[HELP]\r\n";
  const auto found = changed.find({"HELP", "FileName"});
  if (found == changed.end()) {
    text += "FileName=" + help + "\r\n";
  } else if (found->second) {
    text += std::string("FileName=") + found->second + "\r\n";
  }
  return text;
}

inline std::string HelpFileText(int count = 2) {
  std::string text = "Help\r\n\r\n\r\n\r\n" + std::to_string(count) + "\r\n\r\n";
  for (int i = 1; i <= count; ++i) text += "help line " + std::to_string(i) + "\r\n";
  return text;
}

class RecordingTargets : public LanguagePackTargets {
 public:
  void SetTitle(const std::string& title) override { calls.push_back("title " + title); }
  void SetCaption(GuiCaption control, const std::string& text) override {
    captions[control].push_back(text);
    calls.push_back("caption " + text);
  }
  void AddItem(GuiList list, const std::string& text) override {
    items[list].push_back(text);
    calls.push_back("item " + text);
  }
  void SetMenuItem(GuiMenu menu, int position, const std::string& text) override {
    menus[{menu, position}].push_back(text);
    calls.push_back("menu " + text);
  }
  void GuiText(int key, const std::string& text) override { keyed[key].push_back(text); }
  void FitFixedLists() override { calls.push_back("fit"); }
  void PackTexts(const ProfileReader& pack) override {
    packTexts.push_back(PackTextOr(pack, {"GUI", "NamedProbe", "Probe"}));
  }

  std::vector<std::string> calls;
  std::vector<std::string> packTexts;  // the "NamedProbe" text each PackTexts read
  std::map<GuiCaption, std::vector<std::string>> captions;
  std::map<int, std::vector<std::string>> keyed;
  std::map<GuiList, std::vector<std::string>> items;
  std::map<std::pair<GuiMenu, int>, std::vector<std::string>> menus;
};

}  // namespace vantor::fixtures
