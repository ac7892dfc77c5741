// The switches a second QX.exe hands to the running copy: reading them from
// the command line, the fixed record that carries one across, its check on
// arrival and the answer that comes back. Platform-free.
#pragma once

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
enum class SwitchReason : std::uint32_t { None = 0, Busy, NotAvailable, Unsaved, Unreadable, NoSuchEntry, Count };

struct SwitchRequest {
  CommandSwitch which = CommandSwitch::Help;
  std::uint32_t argument = 0;  // Run: the entry's 1-based position; otherwise 0
};

struct ParsedCommandLine {
  enum class Kind { Plain, Switch, Bad } kind = Kind::Plain;
  SwitchRequest request;
};

// The words of a command line, the program's name first: blanks and tabs
// part them, double quotes hold blanks inside a word and are dropped.
std::vector<std::string> CommandLineWords(const std::string& commandLine);

// The words after the program's name. None: a plain start. One switch, `/`
// or `-` and its name in any case, with its argument where it takes one.
ParsedCommandLine ParseSwitches(const std::vector<std::string>& arguments);

// Without a running copy these start the program in their state; the others end with kNoCopyRuns.
struct StartState {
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

SwitchRecord RecordOf(const SwitchRequest& request);
// Trusts nothing of the message: the tag, the exact size, the version, a
// switch that may be sent and an argument in range. False: drop it.
bool CheckSwitchRecord(std::uintptr_t tag, const void* data, std::size_t size, SwitchRequest& request);

// The running copy's answer as the message's result: the exit code, and the reason beside it.
struct SwitchAnswer {
  int exitCode = kSwitchDone;
  SwitchReason reason = SwitchReason::None;
};
std::intptr_t EncodeAnswer(const SwitchAnswer& answer);
// A result that is no answer of ours (a window that does not know the record) reads as kNoAnswer.
SwitchAnswer DecodeAnswer(std::intptr_t result);

}  // namespace vantor
