// A single-byte code page from a small table, for tests of the rules that
// decode and encode the files: ASCII plus the bytes the table names; every
// other byte is not valid.
#pragma once

#include <map>

#include "base/code_page.h"
#include "base/utf8.h"

namespace vantor::testing {

class TableCodePage : public CodePageTable {
 public:
  TableCodePage(unsigned number, std::map<unsigned char, char32_t> table) : number_(number), table_(std::move(table)) {}

  unsigned Number() const override { return number_; }
  bool DecodeRun(std::string_view bytes, std::string& utf8) const override {
    utf8.clear();
    for (char byte : bytes) {
      const unsigned char b = static_cast<unsigned char>(byte);
      if (b < 0x80) {
        utf8 += byte;
        continue;
      }
      const auto found = table_.find(b);
      if (found == table_.end()) return false;
      utf8::Append(utf8, found->second);
    }
    return true;
  }
  bool EncodeRun(std::string_view utf8, std::string& bytes) const override {
    bytes.clear();
    for (std::size_t pos = 0; pos < utf8.size();) {
      const std::size_t length = utf8::CharLength(utf8, pos);
      if (length == 0) return false;
      const char32_t c = utf8::CodePoint(utf8, pos, length);
      pos += length;
      if (c < 0x80) {
        bytes += static_cast<char>(c);
        continue;
      }
      bool found = false;
      for (const auto& [byte, mapped] : table_)
        if (mapped == c) {
          bytes += static_cast<char>(byte);
          found = true;
          break;
        }
      if (!found) return false;
    }
    return true;
  }

 private:
  unsigned number_;
  std::map<unsigned char, char32_t> table_;
};

// A few bytes of 1251: the Cyrillic capitals and small letters at C0..FF,
// Ё and ё, and the numero sign. 98 is not valid.
inline const TableCodePage& Cyrillic1251() {
  static const TableCodePage table(1251, [] {
    std::map<unsigned char, char32_t> t{{0xA8, 0x401}, {0xB8, 0x451}, {0xB9, 0x2116}};
    for (unsigned b = 0xC0; b <= 0xFF; ++b) t[static_cast<unsigned char>(b)] = 0x410 + (b - 0xC0);
    return t;
  }());
  return table;
}

// A few bytes of 1252: the accented Latin letters at C0..FF and the euro sign.
inline const TableCodePage& Latin1252() {
  static const TableCodePage table(1252, [] {
    std::map<unsigned char, char32_t> t{{0x80, 0x20AC}};
    for (unsigned b = 0xC0; b <= 0xFF; ++b) t[static_cast<unsigned char>(b)] = b;
    return t;
  }());
  return table;
}

}  // namespace vantor::testing
