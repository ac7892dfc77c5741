// A profile held in memory that reads by the platform reader's rules: names in
// any letter case, blanks round names and values dropped, one pair of
// enclosing quotes dropped, the first of two equal sections or keys wins, a
// NUL byte ends a name or value, and a key without "=" reads as missing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/profile_store.h"

namespace vantor {

class MemoryProfile : public ProfileStore {
 public:
  // Empty: its one section is the nameless one that holds what comes before
  // the first heading.
  MemoryProfile() : sections_(1) {}
  // Parses the text of a profile file (any run of CR and LF ends a line).
  static MemoryProfile FromText(const std::string& text);

  int ReadInt(const std::string& section, const std::string& key, int fallback) const override;
  std::string ReadText(const std::string& section, const std::string& key,
                       const std::string& fallback) const override;
  void WriteText(const std::string& section, const std::string& key, const std::string& value) override;
  void RemoveKey(const std::string& section, const std::string& key) override;

  bool HasKey(const std::string& section, const std::string& key) const;
  bool HasSection(const std::string& section) const;
  // The file text, CR LF line ends.
  std::string ToText() const;

 private:
  struct Entry {
    std::string key;
    std::optional<std::string> value;  // as written in the file, blanks trimmed; none without "="
  };
  struct Section {
    std::string name;
    std::vector<Entry> entries;
  };
  const Section* FindSection(const std::string& name) const;
  const Entry* FindEntry(const std::string& section, const std::string& key) const;

  std::vector<Section> sections_;
};

}  // namespace vantor
