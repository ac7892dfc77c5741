#include "shell/command_switches.h"

#include <cstring>

#include "catalogue/prog.h"

namespace vantor {

namespace {

struct SwitchName {
  const char* name;
  CommandSwitch which;
};
constexpr SwitchName kSwitchNames[] = {
    {"start", CommandSwitch::Start},   {"stop", CommandSwitch::Stop},     {"toggle", CommandSwitch::Toggle},
    {"show", CommandSwitch::Show},     {"hide", CommandSwitch::Hide},     {"pause", CommandSwitch::Pause},
    {"resume", CommandSwitch::Resume}, {"reload", CommandSwitch::Reload}, {"run", CommandSwitch::Run},
    {"exit", CommandSwitch::Exit},     {"?", CommandSwitch::Help},
};

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(const std::string& word, const char* name) {
  if (word.size() != std::strlen(name)) return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if (LowerAscii(word[i]) != name[i]) return false;
  return true;
}

// Decimal digits only, 1..kMaxEntries.
bool EntryPosition(const std::string& word, std::uint32_t& position) {
  if (word.empty() || word.size() > 4) return false;
  std::uint32_t value = 0;
  for (const char c : word) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<std::uint32_t>(c - '0');
  }
  if (value < 1 || value > static_cast<std::uint32_t>(kMaxEntries)) return false;
  position = value;
  return true;
}

bool Sendable(std::uint32_t which) {
  return which >= static_cast<std::uint32_t>(CommandSwitch::Start) &&
         which <= static_cast<std::uint32_t>(CommandSwitch::Exit);
}

// Every word is compared, whatever the first difference, so that the time
// taken says nothing of how much of a guess was right.
bool SameKey(const SwitchKey& a, const SwitchKey& b) {
  std::uint32_t difference = 0;
  for (std::size_t i = 0; i < a.size(); ++i) difference |= a[i] ^ b[i];
  return difference == 0;
}

// Marks a result as our answer: a window that leaves WM_COPYDATA to the
// default handling answers 0.
constexpr std::intptr_t kAnswerMark = 0x51000000;

}  // namespace

std::vector<std::string> CommandLineWords(const std::string& commandLine) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  bool quoted = false;
  for (const char c : commandLine) {
    if (c == '"') {
      quoted = !quoted;
      inWord = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

ParsedCommandLine ParseSwitches(const std::vector<std::string>& arguments) {
  ParsedCommandLine parsed;
  if (arguments.empty()) return parsed;
  parsed.kind = ParsedCommandLine::Kind::Bad;
  const std::string& first = arguments[0];
  if (first.size() < 2 || (first[0] != '/' && first[0] != '-')) return parsed;
  const std::string name = first.substr(1);
  for (const SwitchName& row : kSwitchNames) {
    if (!SameName(name, row.name)) continue;
    const bool takesPosition = row.which == CommandSwitch::Run;
    if (arguments.size() == 2 && StartsProgram(row.which) && arguments[1] == kStartedCopyWord) {
      parsed.kind = ParsedCommandLine::Kind::StartedCopy;
      parsed.request = {row.which, 0};
      return parsed;
    }
    if (arguments.size() != (takesPosition ? 2u : 1u)) return parsed;
    std::uint32_t position = 0;
    if (takesPosition && !EntryPosition(arguments[1], position)) return parsed;
    parsed.kind = ParsedCommandLine::Kind::Switch;
    parsed.request = {row.which, position};
    return parsed;
  }
  return parsed;
}

bool StartsProgram(CommandSwitch which) {
  return which == CommandSwitch::Start || which == CommandSwitch::Stop || which == CommandSwitch::Show ||
         which == CommandSwitch::Hide;
}

StartState StartStateOf(CommandSwitch which) {
  StartState state;
  switch (which) {
    case CommandSwitch::Start:
      state.setsProcessing = state.processing = true;
      break;
    case CommandSwitch::Stop:
      state.setsProcessing = true;
      break;
    case CommandSwitch::Show:
      state.setsWindow = state.windowShown = true;
      break;
    case CommandSwitch::Hide:
      state.setsWindow = true;
      break;
    default:
      break;
  }
  return state;
}

SwitchRecord RecordOf(const SwitchRequest& request) {
  return {kSwitchRecordVersion, static_cast<std::uint32_t>(request.which), request.argument};
}

KeyedSwitchRecord KeyedRecordOf(const SwitchRequest& request, const SwitchKey& key) {
  KeyedSwitchRecord keyed{RecordOf(request), key};
  keyed.head.version = kKeyedSwitchRecordVersion;
  return keyed;
}

bool CheckSwitchRecord(std::uintptr_t tag, const void* data, std::size_t size, const SwitchGate& gate,
                       SwitchRequest& request) {
  if (tag != kSwitchDataTag || data == nullptr) return false;
  KeyedSwitchRecord keyed{};
  if (size == sizeof(SwitchRecord)) {
    std::memcpy(&keyed.head, data, sizeof keyed.head);  // the sender's buffer need not be aligned
    if (keyed.head.version != kSwitchRecordVersion || gate.keyRequired) return false;
  } else if (size == sizeof(KeyedSwitchRecord)) {
    std::memcpy(&keyed, data, sizeof keyed);
    if (keyed.head.version != kKeyedSwitchRecordVersion) return false;
    if (gate.hasKey ? !SameKey(keyed.key, gate.key) : gate.keyRequired) return false;
  } else {
    return false;
  }
  const SwitchRecord& record = keyed.head;
  if (!Sendable(record.which)) return false;
  const auto which = static_cast<CommandSwitch>(record.which);
  if (which == CommandSwitch::Run) {
    if (record.argument < 1 || record.argument > static_cast<std::uint32_t>(kMaxEntries)) return false;
  } else if (record.argument != 0) {
    return false;
  }
  request = {which, record.argument};
  return true;
}

std::intptr_t EncodeAnswer(const SwitchAnswer& answer) {
  return kAnswerMark | (static_cast<std::intptr_t>(answer.reason) << 8) | (answer.exitCode & 0xFF);
}

SwitchAnswer DecodeAnswer(std::intptr_t result) {
  const SwitchAnswer noAnswer{kNoAnswer, SwitchReason::None};
  if ((result & ~static_cast<std::intptr_t>(0xFFFF)) != kAnswerMark) return noAnswer;
  const int code = static_cast<int>(result & 0xFF);
  const auto reason = static_cast<std::uint32_t>((result >> 8) & 0xFF);
  if (code > kSwitchRefused || reason >= static_cast<std::uint32_t>(SwitchReason::Count)) return noAnswer;
  return {code, static_cast<SwitchReason>(reason)};
}

}  // namespace vantor
