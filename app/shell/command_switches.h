// The switches a second QX.exe hands to the running copy: reading them from
// the command line, the fixed record that carries one across, its check on
// arrival and the answer that comes back. Platform-free.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vantor {

// The record's numbers: never renumber, a copy of another version may read them.
enum class CommandSwitch : std::uint32_t {
  Start = 1,
  Stop,
  Toggle,
  Show,
  Hide,
  Pause,
  Resume,
  Reload,
  Run,
  Exit,
  Help,  // answered by the caller itself, never sent
};

// What QX.exe ends with when it was given a switch.
enum SwitchExit : int {
  kSwitchDone = 0,
  kNoCopyRuns = 1,
  kBadSwitch = 2,      // unknown switch, bad or missing argument, extra words
  kSwitchRefused = 3,  // the reason goes to standard error
  kNoAnswer = 4,       // the running copy did not answer in time
};

// Why the running copy refused, or why an argument was bad.
enum class SwitchReason : std::uint32_t {
  None = 0,
  Busy,
  NotAvailable,
  Unsaved,
  Unreadable,
  NoSuchEntry,
  EntrySwitchedOff,
  Count
};

struct SwitchRequest {
  CommandSwitch which = CommandSwitch::Help;
  std::uint32_t argument = 0;  // Run: the entry's 1-based position; otherwise 0
};

struct ParsedCommandLine {
  // StartedCopy: the program itself, started by a caller of a switch that
  // starts it (`request` names the switch whose state it takes).
  enum class Kind { Plain, Switch, Bad, StartedCopy } kind = Kind::Plain;
  SwitchRequest request;
};

// The word a caller adds after a switch that starts the program, for the copy it starts.
constexpr const char* kStartedCopyWord = "/started-copy";

// The words of a command line, the program's name first: blanks and tabs
// part them, double quotes hold blanks inside a word and are dropped.
std::vector<std::string> CommandLineWords(const std::string& commandLine);

// The words after the program's name. None: a plain start. One switch, `/`
// or `-` and its name in any case, with its argument where it takes one; or
// a switch that starts the program followed by kStartedCopyWord.
ParsedCommandLine ParseSwitches(const std::vector<std::string>& arguments);

// Without a running copy these start the program in their state; the others end with kNoCopyRuns.
struct StartState {
  bool startedByCaller = false;  // a copy a caller started: where another copy runs, it ends quietly
  bool setsProcessing = false;
  bool processing = false;
  bool setsWindow = false;
  bool windowShown = false;
};
bool StartsProgram(CommandSwitch which);
StartState StartStateOf(CommandSwitch which);

// The record, sent as the whole of WM_COPYDATA's data with kSwitchDataTag as its tag.
struct SwitchRecord {
  std::uint32_t version;
  std::uint32_t which;
  std::uint32_t argument;
};
static_assert(sizeof(SwitchRecord) == 12, "the record's size is part of its check");
constexpr std::uintptr_t kSwitchDataTag = 0x51585357;  // "QXSW"
constexpr std::uint32_t kSwitchRecordVersion = 1;

// Version 2 adds the running copy's switch key, a random value that only
// processes at the medium integrity level or above can read: it tells a
// caller of the person's own from a sandboxed one, which the message filter
// of an elevated copy cannot. Older callers send version 1.
constexpr std::uint32_t kKeyedSwitchRecordVersion = 2;
using SwitchKey = std::array<std::uint32_t, 4>;
struct KeyedSwitchRecord {
  SwitchRecord head;
  SwitchKey key;
};
static_assert(sizeof(KeyedSwitchRecord) == 28, "the record's size is part of its check");

// What the running copy asks of a record beyond its form.
struct SwitchGate {
  bool hasKey = false;  // the copy published a key
  SwitchKey key{};
  bool keyRequired = false;  // callers below the copy's level can reach its window
};

SwitchRecord RecordOf(const SwitchRequest& request);
KeyedSwitchRecord KeyedRecordOf(const SwitchRequest& request, const SwitchKey& key);
// Trusts nothing of the message: the tag, the exact size of its version, the
// key where the copy has one (a keyless version 1 only where none is
// required), a switch that may be sent and an argument in range. False: drop it.
bool CheckSwitchRecord(std::uintptr_t tag, const void* data, std::size_t size, const SwitchGate& gate,
                       SwitchRequest& request);

// The running copy's answer as the message's result: the exit code, and the reason beside it.
struct SwitchAnswer {
  int exitCode = kSwitchDone;
  SwitchReason reason = SwitchReason::None;
};
std::intptr_t EncodeAnswer(const SwitchAnswer& answer);
// A result that is no answer of ours (a window that does not know the record) reads as kNoAnswer.
SwitchAnswer DecodeAnswer(std::intptr_t result);

}  // namespace vantor
