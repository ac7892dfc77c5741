#include "base/memory_profile.h"

#include <cctype>
#include <cstdint>

namespace vantor {

namespace {

// The reader's blanks: those of the C locale and the end-of-file mark.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r') || c == '\x1a'; }

std::string TrimBlanks(const std::string& text) {
  std::size_t first = 0, last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

// The reader keeps names and values as C strings: a NUL byte ends them.
std::string UpToNul(const std::string& text) { return text.substr(0, text.find('\0')); }

bool SameName(const std::string& stored, const std::string& asked) {
  const std::string a = UpToNul(stored);
  if (a.size() != asked.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(asked[i])))
      return false;
  return true;
}

// A value copied into a buffer of `capacity` characters: one pair of
// enclosing quotes goes, but only when the closing one fits in the buffer.
std::string CopyValue(const std::string& stored, std::size_t capacity) {
  std::string value = UpToNul(stored);
  bool quoted = false;
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    quoted = true;
    value.erase(0, 1);
  }
  std::string copy = value.substr(0, capacity - 1);
  if (quoted && capacity >= value.size() && !copy.empty()) copy.pop_back();
  return copy;
}

// Lines end at any run of CR and LF characters.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = start;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    lines.push_back(text.substr(start, end - start));
    while (end < text.size() && (text[end] == '\r' || text[end] == '\n')) ++end;
    start = end;
  }
  return lines;
}

}  // namespace

int ProfileInteger(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && static_cast<unsigned char>(text[i]) <= ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  unsigned base = 10;
  if (i + 1 < text.size() && text[i] == '0') {
    const char prefix = text[i + 1];
    base = prefix == 'x' ? 16 : prefix == 'o' ? 8 : prefix == 'b' ? 2 : 10;
    if (base != 10) i += 2;
  }
  std::uint32_t value = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    unsigned digit = 36;
    if (c >= '0' && c <= '9') digit = static_cast<unsigned>(c - '0');
    if (c >= 'a' && c <= 'z') digit = static_cast<unsigned>(c - 'a') + 10;
    if (c >= 'A' && c <= 'Z') digit = static_cast<unsigned>(c - 'A') + 10;
    if (digit >= base) break;
    value = value * base + digit;
  }
  return static_cast<int>(negative ? 0u - value : value);
}

std::string ProfileValueAsRead(const std::string& written) {
  return CopyValue(TrimBlanks(written), kProfileValueLimit + 1);
}

MemoryProfile MemoryProfile::FromText(const std::string& text) {
  MemoryProfile profile;
  for (const std::string& raw : SplitLines(text)) {
    const std::string line = TrimBlanks(raw);
    if (line.empty()) continue;
    const std::size_t close = line.rfind(']');
    if (line[0] == '[' && close != std::string::npos && close > 0) {
      profile.sections_.push_back({TrimBlanks(line.substr(1, close - 1)), {}});
      continue;
    }
    // Anything else is a key, comments included: nobody asks for a key named ";...".
    const std::size_t equals = line.find('=');
    Entry entry{TrimBlanks(line.substr(0, equals)), std::nullopt};
    if (equals != std::string::npos) entry.value = TrimBlanks(line.substr(equals + 1));
    profile.sections_.back().entries.push_back(entry);
  }
  return profile;
}

const MemoryProfile::Section* MemoryProfile::FindSection(const std::string& name) const {
  const std::string asked = TrimBlanks(name);
  for (const Section& section : sections_)
    if (SameName(section.name, asked)) return &section;
  return nullptr;
}

const MemoryProfile::Entry* MemoryProfile::FindEntry(const std::string& section, const std::string& key) const {
  const std::string asked = TrimBlanks(key);
  const Section* found = FindSection(section);
  if (!found) return nullptr;
  for (const Entry& entry : found->entries)
    if (SameName(entry.key, asked)) return &entry;
  return nullptr;
}

int MemoryProfile::ReadInt(const std::string& section, const std::string& key, int fallback) const {
  // The platform reads a number through a buffer of 30 characters.
  const Entry* entry = FindEntry(section, key);
  const std::string value = entry && entry->value ? CopyValue(*entry->value, 30) : "";
  return value.empty() ? fallback : ProfileInteger(value);
}

std::string MemoryProfile::ReadText(const std::string& section, const std::string& key,
                                    const std::string& fallback) const {
  const Entry* entry = FindEntry(section, key);
  if (!entry || !entry->value) return fallback;
  return ProfileValueAsRead(*entry->value);
}

void MemoryProfile::WriteText(const std::string& section, const std::string& key, const std::string& value) {
  Section* target = const_cast<Section*>(FindSection(section));
  if (!target) {
    sections_.push_back({section, {}});
    target = &sections_.back();
  }
  // Blanks at either end do not survive the file, as with the platform's writer.
  for (Entry& entry : target->entries) {
    if (SameName(entry.key, TrimBlanks(key))) {
      entry.value = TrimBlanks(value);
      return;
    }
  }
  target->entries.push_back({key, TrimBlanks(value)});
}

void MemoryProfile::RemoveKey(const std::string& section, const std::string& key) {
  Section* target = const_cast<Section*>(FindSection(section));
  if (!target) return;
  for (auto entry = target->entries.begin(); entry != target->entries.end(); ++entry)
    if (SameName(entry->key, TrimBlanks(key))) {
      target->entries.erase(entry);
      return;
    }
}

bool MemoryProfile::HasKey(const std::string& section, const std::string& key) const {
  return FindEntry(section, key) != nullptr;
}

bool MemoryProfile::HasSection(const std::string& section) const { return FindSection(section) != nullptr; }

std::string MemoryProfile::ToText() const {
  std::string text;
  for (std::size_t n = 0; n < sections_.size(); ++n) {
    const Section& section = sections_[n];
    if (n > 0) text += "[" + section.name + "]\r\n";
    for (const Entry& entry : section.entries)
      text += entry.value ? entry.key + "=" + *entry.value + "\r\n" : entry.key + "\r\n";
  }
  return text;
}

}  // namespace vantor
