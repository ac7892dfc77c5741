#include "ui/program_picker.h"

#include "catalogue/program_scope.h"

namespace vantor {

namespace {

void AppendDoublingAmpersands(std::string& to, const std::string& text) {
  for (char c : text) {
    to += c;
    if (c == '&') to += '&';
  }
}

}  // namespace

std::string PickerCaption(const std::string& title, const std::string& fileName) {
  std::string caption;
  AppendDoublingAmpersands(caption, title);
  caption += " (";
  AppendDoublingAmpersands(caption, fileName);
  caption += ')';
  return caption;
}

std::string AppendProgramName(const std::string& list, const std::string& fileName) {
  if (fileName.empty() || ListNamesProgram(list, fileName)) return list;
  std::size_t end = list.size();
  while (end > 0 && (list[end - 1] == ' ' || list[end - 1] == ';')) --end;
  std::string appended(list, 0, end);
  if (end > 0) appended += "; ";
  appended += fileName;
  return appended;
}

}  // namespace vantor
