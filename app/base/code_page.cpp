#include "base/code_page.h"

#include "base/utf8.h"

namespace vantor {

namespace {

constexpr char32_t kKeptByteBase = 0xF700;

bool IsAscii(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

bool IsKeptByte(char32_t c) { return c >= kKeptByteBase && c <= kKeptByteBase + 0xFF; }

bool HasKeptBytes(std::string_view utf8) {
  for (std::size_t pos = 0; pos + 1 < utf8.size(); ++pos)
    if (utf8[pos] == '\xEF' && utf8[pos + 1] >= '\x9C' && utf8[pos + 1] <= '\x9F') return true;
  return false;
}

void KeepByte(std::string& utf8, char byte) { utf8::Append(utf8, kKeptByteBase + static_cast<unsigned char>(byte)); }

// One character of the code page: its bytes decode and encode back to themselves.
bool RoundTrips(const CodePageTable& table, std::string_view bytes, std::string& utf8) {
  std::string back;
  return table.DecodeRun(bytes, utf8) && !HasKeptBytes(utf8) && table.EncodeRun(utf8, back) && back == bytes;
}

// A kept byte goes back to its byte only when the byte alone reads back as
// kept; one that would read as a character of its own does not fit.
bool KeepsByte(const CodePageTable* table, char byte) {
  std::string ignored;
  if (static_cast<unsigned char>(byte) < 0x80) return false;
  return table == nullptr || !RoundTrips(*table, std::string_view(&byte, 1), ignored);
}

std::string DecodeUtf8File(std::string_view bytes) {
  std::string utf8;
  for (std::size_t pos = 0; pos < bytes.size();) {
    const std::size_t length = utf8::CharLength(bytes, pos);
    if (length == 0) {
      KeepByte(utf8, bytes[pos++]);
    } else {
      utf8.append(bytes.substr(pos, length));
      pos += length;
    }
  }
  return utf8;
}

std::string DecodeByCharacter(const CodePageTable& table, std::string_view bytes) {
  std::string utf8;
  for (std::size_t pos = 0; pos < bytes.size();) {
    std::size_t taken = 0;
    std::string one;
    for (std::size_t width = 1; width <= 2 && pos + width <= bytes.size() && taken == 0; ++width)
      if (RoundTrips(table, bytes.substr(pos, width), one)) taken = width;
    if (taken == 0) {
      KeepByte(utf8, bytes[pos++]);
    } else {
      utf8 += one;
      pos += taken;
    }
  }
  return utf8;
}

}  // namespace

std::string CodePage::Decode(std::string_view bytes) const {
  if (IsAscii(bytes)) return std::string(bytes);
  if (table_ == nullptr) return DecodeUtf8File(bytes);
  std::string utf8;
  if (RoundTrips(*table_, bytes, utf8)) return utf8;
  return DecodeByCharacter(*table_, bytes);
}

bool CodePage::Encode(std::string_view utf8, std::string& bytes) const {
  bytes.clear();
  if (IsAscii(utf8)) {
    bytes.assign(utf8);
    return true;
  }
  std::string back;
  if (table_ != nullptr && utf8::Valid(utf8) && !HasKeptBytes(utf8) && table_->EncodeRun(utf8, bytes) &&
      table_->DecodeRun(bytes, back) && back == utf8)
    return true;

  bytes.clear();
  bool fits = true;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const std::size_t length = utf8::CharLength(utf8, pos);
    if (length == 0) {
      bytes += '?';
      fits = false;
      ++pos;
      continue;
    }
    const std::string_view one = utf8.substr(pos, length);
    const char32_t c = utf8::CodePoint(utf8, pos, length);
    pos += length;
    std::string encoded;
    if (IsKeptByte(c) && KeepsByte(table_, static_cast<char>(c - kKeptByteBase))) {
      bytes += static_cast<char>(c - kKeptByteBase);
    } else if (table_ == nullptr || length == 1) {
      bytes += one;
    } else if (table_->EncodeRun(one, encoded) && table_->DecodeRun(encoded, back) && back == one) {
      bytes += encoded;
    } else {
      bytes += '?';
      fits = false;
    }
  }
  // Kept bytes next to each other may read back as a character of their own.
  return fits && (!HasKeptBytes(utf8) || Decode(bytes) == utf8);
}

std::string CodePage::Bytes(std::string_view utf8) const {
  std::string bytes;
  Encode(utf8, bytes);
  return bytes;
}

std::string Fnv1aHex(std::string_view bytes) {
  std::uint32_t hash = 2166136261u;
  for (char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex(8, '0');
  for (int i = 7; i >= 0; --i, hash >>= 4) hex[static_cast<std::size_t>(i)] = kDigits[hash & 0xF];
  return hex;
}

}  // namespace vantor
