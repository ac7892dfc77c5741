#include "ui/program_picker.h"

#include "catalogue/program_scope.h"

namespace vantor {

namespace {

std::string DoubledAmpersands(const std::string& text) {
  std::string doubled;
  for (char c : text) {
    doubled += c;
    if (c == '&') doubled += '&';
  }
  return doubled;
}

}  // namespace

std::string PickerCaption(const OpenWindow& window) {
  return DoubledAmpersands(window.title) + " (" + DoubledAmpersands(window.fileName) + ")";
}

std::string AppendProgramName(const std::string& list, const std::string& fileName) {
  if (fileName.empty() || ListNamesProgram(list, fileName)) return list;
  std::size_t end = list.size();
  while (end > 0 && (list[end - 1] == ' ' || list[end - 1] == ';')) --end;
  return end == 0 ? fileName : list.substr(0, end) + "; " + fileName;
}

}  // namespace vantor
