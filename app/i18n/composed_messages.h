// Message texts joined from language-pack fragments, inserted values and CR,
// without separators. CR (one carriage return) is the line break of a box.
#pragma once

#include <string>

#include "i18n/language_texts.h"

namespace vantor {

constexpr char kCR = '\r';

// Questions of the key-event dispatcher.
std::string RunQuestion(const LanguageTexts& texts, const std::string& name, const std::string& commandLine);
std::string RestartQuestion(const LanguageTexts& texts, const std::string& name, const std::string& commandLine);
std::string CloseQuestion(const LanguageTexts& texts, const std::string& name, const std::string& commandLine);

// Notices of the launcher.
std::string LaunchedNotice(const LanguageTexts& texts, const std::string& name, const std::string& commandLine);
std::string LaunchFailedError(const LanguageTexts& texts, const std::string& name, const std::string& commandLine);

}  // namespace vantor
