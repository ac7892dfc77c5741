#include "catalogue/archive_codec.h"

#include <cstdint>
#include <limits>

#include "catalogue/archive_extensions.h"
#include "catalogue/key_codes.h"

namespace vantor {

namespace {

constexpr std::string_view kCRLF = "\r\n";

// A number: optional sign, then the leading decimal digits; anything else
// reads 0. `low8` keeps the low 8 bits of the value as written, `value` is
// held within the range of a 64-bit integer.
struct Number {
  std::int64_t value = 0;
  std::uint8_t low8 = 0;
};

Number ParseNumber(std::string_view line) {
  std::size_t i = 0;
  bool negative = false;
  if (i < line.size() && (line[i] == '+' || line[i] == '-')) negative = line[i++] == '-';
  std::uint64_t magnitude = 0;
  std::uint64_t wrapped = 0;
  constexpr std::uint64_t kCap = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
    const unsigned digit = static_cast<unsigned>(line[i] - '0');
    wrapped = wrapped * 10 + digit;
    magnitude = magnitude > (kCap - digit) / 10 ? kCap : magnitude * 10 + digit;
  }
  Number number;
  number.value = negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
  number.low8 = static_cast<std::uint8_t>(negative ? 0 - wrapped : wrapped);
  return number;
}

// Reads lines that end at CR, LF, CR LF, NUL or the end of the text; past the
// end every line reads empty.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {}

  std::string_view Line() {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !IsEnd(text_[pos_])) ++pos_;
    const std::string_view line = text_.substr(start, pos_ - start);
    if (pos_ < text_.size()) {
      const bool crlf = text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n';
      pos_ += crlf ? 2 : 1;
    }
    return line;
  }

  bool AtEnd() const { return pos_ >= text_.size(); }

  Number Read() { return ParseNumber(Line()); }

  bool ReadInRange(std::int64_t low, std::int64_t high, std::uint8_t& out) {
    const std::int64_t value = Read().value;
    if (value < low || value > high) return false;
    out = static_cast<std::uint8_t>(value);
    return true;
  }

  std::uint8_t ReadFlag() { return ArchiveFlag(Line()); }

 private:
  static bool IsEnd(char c) { return c == '\r' || c == '\n' || c == '\0'; }

  std::string_view text_;
  std::size_t pos_ = 0;
};

bool DecodeBlock(LineReader& reader, TProg& entry, const KeyTextStyle& style) {
  reader.Line();
  entry.Name = std::string(reader.Line());
  entry.Path = std::string(reader.Line());
  entry.FileName = std::string(reader.Line());
  // A program found on the search path has no folder part, so only the name
  // and the file name must be there.
  if (entry.Name.empty() || entry.FileName.empty()) return false;

  for (int slot = 0; slot < kModifierSlots; ++slot) {
    std::uint8_t choice = 0;
    if (!reader.ReadInRange(0, kModifierChoiceCount - 1, choice)) return false;
    SetModifier(entry, slot, choice);
  }
  for (int a = 0; a < kModifierSlots; ++a)
    for (int b = a + 1; b < kModifierSlots; ++b)
      if (entry.Key[a] != 0 && entry.Key[a] == entry.Key[b]) return false;
  if (!reader.ReadInRange(0, 255, entry.KeyCode[kMainKeySlot])) return false;
  BuildKeyText(entry, style);

  if (!reader.ReadInRange(0, 2, entry.Window)) return false;
  if (!reader.ReadInRange(0, 5, entry.Priority)) return false;
  entry.Sound = reader.ReadFlag();
  entry.SoundFN = std::string(reader.Line());
  for (std::size_t i = 0; i < kBlockFlagCount; ++i) entry.*kEntryFlags[i].field = reader.ReadFlag();
  return true;
}

void AppendLine(std::string& text, std::string_view line) {
  text += kCRLF;
  text += line;
}

void AppendNumber(std::string& text, unsigned value) { AppendLine(text, std::to_string(value)); }

void AppendFlag(std::string& text, std::uint8_t flag) { AppendLine(text, flag ? "1" : "0"); }

std::string EncodeEntryBlocks(const TProgArray& entries, const CodePage& codePage) {
  std::string text(kArchiveHeader);
  AppendLine(text, "");
  AppendNumber(text, static_cast<unsigned>(entries.size()));
  for (const TProg& entry : entries) {
    AppendLine(text, "");
    AppendLine(text, codePage.Bytes(entry.Name));
    AppendLine(text, codePage.Bytes(entry.Path));
    AppendLine(text, codePage.Bytes(entry.FileName));
    for (std::uint8_t choice : entry.Key) AppendNumber(text, choice);
    AppendNumber(text, entry.KeyCode[kMainKeySlot]);
    AppendNumber(text, entry.Window);
    AppendNumber(text, entry.Priority);
    AppendFlag(text, entry.Sound);
    AppendLine(text, codePage.Bytes(entry.SoundFN));
    for (std::size_t i = 0; i < kBlockFlagCount; ++i) AppendFlag(text, entry.*kEntryFlags[i].field);
  }
  return text;
}

bool ReadEntryBlocks(LineReader& reader, TProgArray& entries, const KeyTextStyle& style) {
  reader.Line();  // the header is not compared
  reader.Line();
  const std::int64_t count = reader.Read().value;
  if (count < 0 || count > kMaxEntries) return false;
  for (std::int64_t i = 0; i < count; ++i) {
    entries.emplace_back();
    if (!DecodeBlock(reader, entries.back(), style)) return false;
  }
  return true;
}

// Nothing here makes the archive damaged: the section is optional, and a line
// this version cannot place is dropped.
void ReadExtensionSection(LineReader& reader, TProgArray& entries, std::size_t first) {
  std::string_view line;
  do {
    if (reader.AtEnd()) return;
    line = reader.Line();
  } while (line.empty());
  if (line != kExtensionsHeading) return;
  while (!reader.AtEnd()) ApplyExtensionLine(reader.Line(), entries, first);
}

}  // namespace

std::uint8_t ArchiveFlag(std::string_view text) { return ParseNumber(text).low8 != 0 ? 1 : 0; }

std::string EncodeArchive(const TProgArray& entries, const CodePage& codePage) {
  std::string text = EncodeEntryBlocks(entries, codePage);
  AppendExtensionSection(text, entries, codePage);
  return text;
}

bool DecodeEntryBlocks(std::string_view text, TProgArray& entries, const KeyTextStyle& style) {
  LineReader reader(text);
  return ReadEntryBlocks(reader, entries, style);
}

bool DecodeArchive(std::string_view text, TProgArray& entries, const KeyTextStyle& style, const CodePage& codePage) {
  LineReader reader(text);
  const std::size_t first = entries.size();
  const bool whole = ReadEntryBlocks(reader, entries, style);
  if (whole) ReadExtensionSection(reader, entries, first);
  for (std::size_t i = first; i < entries.size(); ++i) DecodeEntryTexts(entries[i], codePage);
  return whole;
}

}  // namespace vantor
