#include "base/memory_profile.h"

#include <cctype>
#include <cstdint>

namespace vantor {

namespace {

bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

std::string TrimBlanks(const std::string& text) {
  const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
  std::size_t first = 0, last = text.size();
  while (first < last && isBlank(text[first])) ++first;
  while (last > first && isBlank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

std::string Unquoted(const std::string& value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(line);
      line.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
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

MemoryProfile MemoryProfile::FromText(const std::string& text) {
  MemoryProfile profile;
  Section* current = nullptr;
  for (const std::string& raw : SplitLines(text)) {
    const std::string line = TrimBlanks(raw);
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[') {
      const std::size_t close = line.find(']');
      profile.sections_.push_back({TrimBlanks(line.substr(1, close == std::string::npos ? std::string::npos : close - 1)), {}});
      current = &profile.sections_.back();
      continue;
    }
    if (!current) continue;  // lines before the first section belong to none
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) {
      current->entries.push_back({line, ""});
    } else {
      current->entries.push_back({TrimBlanks(line.substr(0, equals)), TrimBlanks(line.substr(equals + 1))});
    }
  }
  return profile;
}

const MemoryProfile::Section* MemoryProfile::FindSection(const std::string& name) const {
  for (const Section& section : sections_)
    if (SameName(section.name, name)) return &section;
  return nullptr;
}

const MemoryProfile::Entry* MemoryProfile::FindEntry(const std::string& section, const std::string& key) const {
  const Section* found = FindSection(section);
  if (!found) return nullptr;
  for (const Entry& entry : found->entries)
    if (SameName(entry.key, key)) return &entry;
  return nullptr;
}

int MemoryProfile::ReadInt(const std::string& section, const std::string& key, int fallback) const {
  const std::string value = ReadText(section, key, "");
  return value.empty() ? fallback : ProfileInteger(value);
}

std::string MemoryProfile::ReadText(const std::string& section, const std::string& key,
                                    const std::string& fallback) const {
  const Entry* entry = FindEntry(section, key);
  if (!entry) return fallback;
  return Unquoted(entry->value).substr(0, kProfileValueLimit);
}

void MemoryProfile::WriteText(const std::string& section, const std::string& key, const std::string& value) {
  Section* target = nullptr;
  for (Section& candidate : sections_)
    if (!target && SameName(candidate.name, section)) target = &candidate;
  if (!target) {
    sections_.push_back({section, {}});
    target = &sections_.back();
  }
  for (Entry& entry : target->entries) {
    if (SameName(entry.key, key)) {
      entry.value = value;
      return;
    }
  }
  target->entries.push_back({key, value});
}

bool MemoryProfile::HasKey(const std::string& section, const std::string& key) const {
  return FindEntry(section, key) != nullptr;
}

bool MemoryProfile::HasSection(const std::string& section) const { return FindSection(section) != nullptr; }

std::string MemoryProfile::ToText() const {
  std::string text;
  for (const Section& section : sections_) {
    text += "[" + section.name + "]\r\n";
    for (const Entry& entry : section.entries) text += entry.key + "=" + entry.value + "\r\n";
  }
  return text;
}

}  // namespace vantor
