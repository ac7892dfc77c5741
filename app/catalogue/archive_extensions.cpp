#include "catalogue/archive_extensions.h"

#include "base/text_twin.h"
#include "base/utf8.h"
#include "catalogue/archive_codec.h"
#include "catalogue/catalogue.h"

namespace vantor {

namespace {

constexpr std::string_view kCRLF = "\r\n";

// The known text keys, in the order they are written; the yes/no keys
// (the launch flags of kEntryFlags) follow them.
struct TextKey {
  std::string_view key;
  std::string TProg::*value;
};
constexpr TextKey kTextKeys[] = {
    {"Arguments", &TProg::Arguments},
    {"StartIn", &TProg::StartIn},
    {"OnlyIn", &TProg::OnlyIn},
    {"NotIn", &TProg::NotIn},
    {"RunAs", &TProg::RunAs},
};
// Every text that can have a twin: the block's, then the section's.
constexpr TextKey kTwinKeys[] = {{"Name", &TProg::Name},           {"Path", &TProg::Path},
                                 {"FileName", &TProg::FileName},   {"SoundFN", &TProg::SoundFN},
                                 {"Arguments", &TProg::Arguments}, {"StartIn", &TProg::StartIn},
                                 {"OnlyIn", &TProg::OnlyIn},
                                 {"NotIn", &TProg::NotIn},
                                 {"RunAs", &TProg::RunAs},
};
bool Fits(const std::string& text, const CodePage& codePage) {
  std::string bytes;
  return codePage.Encode(text, bytes);
}

bool HasExtensionValues(const TProg& entry, const CodePage& codePage) {
  for (const TextKey& known : kTextKeys)
    if (!(entry.*known.value).empty()) return true;
  for (const TextKey& twin : kTwinKeys)
    if (!Fits(entry.*twin.value, codePage)) return true;
  for (std::size_t i = 0; i < kLaunchFlagCount; ++i)
    if (entry.*LaunchFlag(i).field != 0) return true;
  return !entry.UnknownExtensions.empty();
}

// The text a twin line gives for `bytes`, the field as read; none when the
// twin is stale or damaged (an empty text always fits, so it has no twin).
bool TwinText(std::string_view twin, std::string_view bytes, std::string& text) {
  std::string_view utf8;
  if (!TwinPayload(twin, bytes, utf8) || utf8.empty() || !utf8::Valid(utf8)) return false;
  text = std::string(utf8);
  return true;
}

void AppendValue(std::string& text, std::size_t position, std::string_view keyAndValue) {
  text += kCRLF;
  text += std::to_string(position);
  text += '.';
  text += keyAndValue;
}

// The position written before the dot: decimal digits without a leading zero.
// Positions above the largest catalogue stop being read after a few digits.
bool ReadPosition(std::string_view digits, std::size_t& position) {
  if (digits.empty() || digits.size() > 4 || digits[0] == '0') return false;
  position = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
    position = position * 10 + static_cast<std::size_t>(c - '0');
  }
  return true;
}

}  // namespace

void AppendExtensionSection(std::string& text, const TProgArray& entries, const CodePage& codePage) {
  bool any = false;
  for (const TProg& entry : entries) any = any || HasExtensionValues(entry, codePage);
  if (!any) return;

  text += kCRLF;
  text += kCRLF;
  text += kExtensionsHeading;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const TProg& entry = entries[i];
    for (const TextKey& known : kTextKeys)
      if (!(entry.*known.value).empty())
        AppendValue(text, i + 1, std::string(known.key) + '=' + codePage.Bytes(entry.*known.value));
    for (const TextKey& twin : kTwinKeys) {
      const std::string& value = entry.*twin.value;
      std::string bytes;
      if (!codePage.Encode(value, bytes))
        AppendValue(text, i + 1, TwinKeyOf(twin.key) + '=' + TwinValue(bytes, value));
    }
    for (std::size_t f = 0; f < kLaunchFlagCount; ++f)
      if (entry.*LaunchFlag(f).field != 0) AppendValue(text, i + 1, std::string(LaunchFlag(f).extensionKey) + "=1");
    for (const std::string& kept : entry.UnknownExtensions) AppendValue(text, i + 1, kept);
  }
}

void ApplyExtensionLine(std::string_view line, TProgArray& entries, std::size_t first) {
  const std::size_t dot = line.find('.');
  const std::size_t equals = line.find('=');
  if (dot == std::string_view::npos || equals == std::string_view::npos || equals <= dot + 1) return;
  std::size_t position = 0;
  if (!ReadPosition(line.substr(0, dot), position) || position > entries.size() - first) return;

  TProg& entry = entries[first + position - 1];
  const std::string_view key = line.substr(dot + 1, equals - dot - 1);
  const std::string_view value = line.substr(equals + 1);
  for (const TextKey& known : kTextKeys)
    if (key == known.key) {
      entry.*known.value = std::string(value);
      return;
    }
  for (std::size_t i = 0; i < kLaunchFlagCount; ++i)
    if (key == LaunchFlag(i).extensionKey) {
      entry.*LaunchFlag(i).field = ArchiveFlag(value);
      return;
    }
  entry.UnknownExtensions.emplace_back(line.substr(dot + 1));
}

void DecodeEntryTexts(TProg& entry, const CodePage& codePage) {
  for (const TextKey& twin : kTwinKeys) {
    const std::string prefix = TwinKeyOf(twin.key) + '=';
    std::string& value = entry.*twin.value;
    std::string text = codePage.Decode(value);
    bool matched = false;
    std::vector<std::string>& kept = entry.UnknownExtensions;
    for (auto line = kept.begin(); line != kept.end();) {
      if (line->compare(0, prefix.size(), prefix) != 0) {
        ++line;
        continue;
      }
      if (!matched) matched = TwinText(std::string_view(*line).substr(prefix.size()), value, text);
      line = kept.erase(line);
    }
    value = std::move(text);
  }
}

}  // namespace vantor
