#include "i18n/help_text.h"

#include "base/profile_store.h"
#include "i18n/composed_messages.h"
#include "base/program_files.h"

namespace vantor {

namespace {

// Lines end at CR LF, CR, LF or a zero byte; past the end every line is empty.
class LineReader {
 public:
  explicit LineReader(const std::string& bytes) : bytes_(bytes) {}

  std::string Next() {
    std::string line;
    while (pos_ < bytes_.size()) {
      const char c = bytes_[pos_++];
      if (c == '\r') {
        if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
        break;
      }
      if (c == '\n' || c == '\0') break;
      line += c;
    }
    return line;
  }

 private:
  const std::string& bytes_;
  std::size_t pos_ = 0;
};

}  // namespace

bool ParseHelpText(const std::string& bytes, std::string& helpText) {
  LineReader lines(bytes);
  for (int header = 0; header < 4; ++header) lines.Next();
  const int count = LeadingInteger(lines.Next());
  lines.Next();
  if (count < 1 || count > kMaxHelpLines) return false;
  std::string text;
  for (int i = 0; i < count; ++i) text += lines.Next() + kCR;
  helpText = text;
  return true;
}

bool LoadHelpText(const std::string& programFolder, const std::string& fileName, const CodePage& codePage,
                  std::string& helpText) {
  std::string bytes;
  std::string parsed;
  if (!ReadFileBytes(LanguageFolder(programFolder) + fileName + ".qxh", bytes) || !ParseHelpText(bytes, parsed))
    return false;
  helpText = codePage.Decode(parsed);
  return true;
}

}  // namespace vantor
