#include "catalogue/program_scope.h"

#include <algorithm>

#include "base/utf8.h"

namespace vantor {

namespace {

bool Blank(char c) { return c == ' '; }

bool HoldsUpperName(const std::vector<std::string>& upperNames, const std::string& upper) {
  return std::find(upperNames.begin(), upperNames.end(), upper) != upperNames.end();
}

std::vector<std::string> UpperNames(std::string_view list) {
  std::vector<std::string> names = ProgramNames(list);
  for (std::string& name : names) name = utf8::Upper(name);
  return names;
}

bool BadFileNameChar(unsigned char c) {
  return c < 0x20 || c == 0x7F || std::string_view("\\/:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

std::vector<std::string> ProgramNames(std::string_view list) {
  std::vector<std::string> names;
  std::size_t start = 0;
  while (start <= list.size()) {
    std::size_t end = list.find(';', start);
    if (end == std::string_view::npos) end = list.size();
    std::size_t first = start, last = end;
    while (first < last && Blank(list[first])) ++first;
    while (last > first && Blank(list[last - 1])) --last;
    if (last > first) names.emplace_back(list.substr(first, last - first));
    start = end + 1;
  }
  return names;
}

bool ListNamesProgram(std::string_view list, std::string_view fileName) {
  if (fileName.empty()) return false;
  return HoldsUpperName(UpperNames(list), utf8::Upper(fileName));
}

bool HasProgramScope(const TProg& entry) {
  return !ProgramNames(entry.OnlyIn).empty() || !ProgramNames(entry.NotIn).empty();
}

bool ScopeHolds(const TProg& entry, std::string_view frontProgram) {
  if (!ProgramNames(entry.OnlyIn).empty() && !ListNamesProgram(entry.OnlyIn, frontProgram)) return false;
  return !ListNamesProgram(entry.NotIn, frontProgram);
}

bool ScopesCanBothHold(const ProgramScope& a, const ProgramScope& b) {
  const std::vector<std::string> onlyA = UpperNames(a.onlyIn), onlyB = UpperNames(b.onlyIn);
  if (onlyA.empty() && onlyB.empty()) return true;  // NotIn lists leave every other program
  std::vector<std::string> excluded = UpperNames(a.notIn);
  const std::vector<std::string> notB = UpperNames(b.notIn);
  excluded.insert(excluded.end(), notB.begin(), notB.end());
  // A program in front that lets both fire lies in every non-empty OnlyIn and in no NotIn.
  const std::vector<std::string>& candidates = onlyA.empty() ? onlyB : onlyA;
  for (const std::string& name : candidates)
    if ((onlyA.empty() || HoldsUpperName(onlyA, name)) && (onlyB.empty() || HoldsUpperName(onlyB, name)) &&
        !HoldsUpperName(excluded, name))
      return true;
  return false;
}

std::string FirstBadProgramName(std::string_view list) {
  for (const std::string& name : ProgramNames(list))
    if (std::any_of(name.begin(), name.end(), [](char c) { return BadFileNameChar(static_cast<unsigned char>(c)); }))
      return name;
  return "";
}

}  // namespace vantor

namespace vantor {

std::string BadProgramNameMessage(const AddedTexts& texts, const std::string& name) {
  return texts[AddedText::BadProgramName] + " " + name;
}

std::string ProgramListFault(std::string_view list, const AddedTexts& texts) {
  const std::string bad = FirstBadProgramName(list);
  return bad.empty() ? std::string() : BadProgramNameMessage(texts, bad);
}

}  // namespace vantor
