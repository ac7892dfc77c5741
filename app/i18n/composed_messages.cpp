#include "i18n/composed_messages.h"

namespace vantor {

namespace {

// Str[a] + name + Str[b] + CR CR + Str[35] + command line + Str[36].
std::string NameAndCommand(const LanguageTexts& texts, int before, int after, const std::string& name,
                           const std::string& commandLine) {
  const auto& m = texts.messages;
  return m[before] + name + m[after] + kCR + kCR + m[35] + commandLine + m[36];
}

}  // namespace

std::string RunQuestion(const LanguageTexts& texts, const std::string& name, const std::string& commandLine) {
  return NameAndCommand(texts, 25, 26, name, commandLine);
}

std::string RestartQuestion(const LanguageTexts& texts, const std::string& name, const std::string& commandLine) {
  return NameAndCommand(texts, 27, 28, name, commandLine);
}

std::string CloseQuestion(const LanguageTexts& texts, const std::string& name, const std::string& commandLine) {
  return NameAndCommand(texts, 29, 30, name, commandLine);
}

std::string LaunchedNotice(const LanguageTexts& texts, const std::string& name, const std::string& commandLine) {
  return NameAndCommand(texts, 31, 32, name, commandLine);
}

std::string LaunchFailedError(const LanguageTexts& texts, const std::string& name, const std::string& commandLine) {
  return NameAndCommand(texts, 33, 34, name, commandLine);
}

}  // namespace vantor
