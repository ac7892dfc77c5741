#include "catalogue/program_scope.h"

#include "base/utf8.h"

namespace vantor {

namespace {

bool Empty(std::string_view list) {
  std::size_t pos = 0;
  std::string_view name;
  return !NextProgramName(list, pos, name);
}

bool BadFileNameChar(unsigned char c) {
  return c < 0x20 || c == 0x7F || std::string_view("\\/:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos;
}

// A name of `list` in each of the non-empty `within` lists and in neither `outside` list.
bool AnyNameHolds(std::string_view list, std::string_view within, const ProgramScope& a, const ProgramScope& b) {
  std::size_t pos = 0;
  std::string_view name;
  while (NextProgramName(list, pos, name))
    if ((Empty(within) || ListNamesProgram(within, name)) && !ListNamesProgram(a.notIn, name) &&
        !ListNamesProgram(b.notIn, name))
      return true;
  return false;
}

}  // namespace

bool NextProgramName(std::string_view list, std::size_t& pos, std::string_view& name) {
  while (pos <= list.size()) {
    std::size_t end = list.find(';', pos);
    if (end == std::string_view::npos) end = list.size();
    std::size_t first = pos, last = end;
    pos = end + 1;
    while (first < last && list[first] == ' ') ++first;
    while (last > first && list[last - 1] == ' ') --last;
    if (last > first) {
      name = list.substr(first, last - first);
      return true;
    }
  }
  return false;
}

bool ListNamesProgram(std::string_view list, std::string_view fileName) {
  if (fileName.empty()) return false;
  // Upper-cased once for the whole list, not once per name.
  const std::string wanted = utf8::Upper(fileName);
  std::size_t pos = 0;
  std::string_view name;
  while (NextProgramName(list, pos, name))
    if (utf8::Upper(name) == wanted) return true;
  return false;
}

bool HasProgramScope(const TProg& entry) { return !Empty(entry.OnlyIn) || !Empty(entry.NotIn); }

bool ScopeHolds(const TProg& entry, std::string_view frontProgram) {
  if (!Empty(entry.OnlyIn) && !ListNamesProgram(entry.OnlyIn, frontProgram)) return false;
  return !ListNamesProgram(entry.NotIn, frontProgram);
}

bool ScopesCanBothHold(const ProgramScope& a, const ProgramScope& b) {
  // NotIn lists alone leave every other program.
  if (Empty(a.onlyIn)) return Empty(b.onlyIn) || AnyNameHolds(b.onlyIn, "", a, b);
  // A program in front that lets both fire lies in every non-empty OnlyIn and in no NotIn.
  return AnyNameHolds(a.onlyIn, b.onlyIn, a, b);
}

std::string FirstBadProgramName(std::string_view list) {
  std::size_t pos = 0;
  std::string_view name;
  while (NextProgramName(list, pos, name))
    for (char c : name)
      if (BadFileNameChar(static_cast<unsigned char>(c))) return std::string(name);
  return "";
}

std::string BadProgramNameMessage(const AddedTexts& texts, const std::string& name) {
  return texts[AddedText::BadProgramName] + " " + name;
}

std::string ProgramListFault(std::string_view list, const AddedTexts& texts) {
  const std::string bad = FirstBadProgramName(list);
  return bad.empty() ? std::string() : BadProgramNameMessage(texts, bad);
}

}  // namespace vantor
