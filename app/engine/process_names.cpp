#include "engine/process_names.h"

#include "base/utf8.h"
#include "catalogue/prog.h"

namespace vantor {

std::string UpperAscii(const std::string& text) {
  std::string upper = text;
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

std::string UpperName(const std::string& text) { return utf8::Upper(text); }

std::string FileNamePart(const std::string& reportedName) {
  return reportedName.substr(FileNameStart(reportedName));
}

bool ProcessBelongsTo(const std::string& reportedName, const std::string& fileName) {
  const std::string wanted = UpperName(fileName);
  return UpperName(FileNamePart(reportedName)) == wanted || UpperName(reportedName) == wanted;
}

}  // namespace vantor
