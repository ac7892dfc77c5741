// Access to one profile (INI) file: sections of key=value lines, names matched
// in any letter case. The platform's profile functions implement it for real
// files; MemoryProfile follows the same rules for tests.
#pragma once

#include <string>

#include "base/leading_number.h"

namespace vantor {

class ProfileReader {
 public:
  virtual ~ProfileReader() = default;
  // The integer at the start of the value by ProfileInteger's rule,
  // `fallback` when the key is missing or empty, 0 when no digits lead.
  virtual int ReadInt(const std::string& section, const std::string& key, int fallback) const = 0;
  // The value (at most 4095 characters), `fallback` when the key is missing.
  virtual std::string ReadText(const std::string& section, const std::string& key,
                               const std::string& fallback) const = 0;
};

class ProfileStore : public ProfileReader {
 public:
  // Sets one key; the file's other keys and sections stay as they are.
  virtual void WriteText(const std::string& section, const std::string& key, const std::string& value) = 0;
  // Takes one key out; nothing when it is not there.
  virtual void RemoveKey(const std::string& section, const std::string& key) = 0;
  // The text the file holds once WriteText has written `value`, before the
  // reader drops blanks and quotes: a writer that keeps the file in a code
  // page puts its own stand-in for a character the code page cannot hold.
  virtual std::string WrittenForm(const std::string& value) const { return value; }
};

constexpr std::size_t kProfileValueLimit = 4095;

// What the reader gives back of a value as it stands in the file: blanks at
// either end dropped, then one pair of enclosing quotes, at most
// kProfileValueLimit characters.
std::string ProfileValueAsRead(const std::string& written);

// The platform profile reader's integer reading of a value: blanks and
// control characters skipped, an optional sign, then a "0x", "0o" or "0b"
// prefix for hexadecimal, octal or binary (else decimal), and the leading
// digits of that base, counted in 32 bits that wrap round.
int ProfileInteger(const std::string& text);

}  // namespace vantor
