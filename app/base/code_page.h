// The files (settings, archive, language packs) keep their bytes in a code
// page; inside, every text is UTF-8. A CodePage turns one into the other and
// says whether a text fits.
//
// Bytes the code page cannot turn into a character are kept: each becomes the
// private-use character U+F700 + byte, which goes back to the same byte, so a
// text read and saved unchanged keeps its bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vantor {

constexpr unsigned kUtf8CodePage = 65001;

// What a platform's tables answer for one code page; CodePage makes whole
// texts of it.
class CodePageTable {
 public:
  virtual ~CodePageTable() = default;
  virtual unsigned Number() const = 0;
  // UTF-8 of `bytes`; false when some byte sequence is not valid.
  virtual bool DecodeRun(std::string_view bytes, std::string& utf8) const = 0;
  // The bytes of `utf8` without best-fit characters and without the default
  // character; false when some character has no byte form.
  virtual bool EncodeRun(std::string_view utf8, std::string& bytes) const = 0;
};

class CodePage {
 public:
  // `table` must outlive the code page; none is the UTF-8 code page.
  explicit CodePage(const CodePageTable* table = nullptr) : table_(table) {}

  unsigned Number() const { return table_ ? table_->Number() : kUtf8CodePage; }
  std::string Decode(std::string_view bytes) const;
  // The bytes of `utf8`; a character that does not fit is written '?'.
  // True when every character fit and the bytes decode to the same text.
  bool Encode(std::string_view utf8, std::string& bytes) const;
  // Encode's bytes, for callers that need no answer.
  std::string Bytes(std::string_view utf8) const;

 private:
  const CodePageTable* table_;
};

// The system's code page for the files (its ANSI code page on Windows, UTF-8
// elsewhere), and one by number; false for a number the platform does not know.
// Each world supplies these.
const CodePage& SystemCodePage();
bool CodePageNumbered(unsigned number, CodePage& out);

// The 32-bit FNV-1a hash of `bytes`, as 8 lower-case hex digits.
std::string Fnv1aHex(std::string_view bytes);

}  // namespace vantor
