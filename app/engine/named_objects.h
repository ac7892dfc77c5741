// What the program concludes from creating its two named objects: the
// single-instance marker and the hook's shared block.
#pragma once

#include <cstdint>
#include <optional>

namespace vantor {

// The single-instance marker's name: a copy makes it first thing, so its
// presence says a copy runs or is starting.
constexpr const char* kSingleInstanceName = "QX_BY_ZN";

enum class NamedObject {
  Created,  // new: no other process held the name
  Existed,  // opened: another process made it
  Denied,   // it exists, but its access list keeps this process out
  Failed,
};

// A copy of the program runs. A copy started elevated made its objects with
// the elevated default access, which an ordinary copy may not open: access
// denied means already running as much as "already exists" does.
bool AnotherCopyRuns(NamedObject marker);

// Integrity levels, the last part of their mandatory label SIDs. An object
// without a label counts as medium.
constexpr std::uint32_t kMediumIntegrity = 0x2000;

enum class BlockVerdict { Use, AnotherCopy, Refuse, Fail };

// The program labels its block with its own integrity level, so that a
// process below it can read the block but not rewrite it. A block that
// existed before is used only when it carries at least the program's own
// level, which no process below the program can give it: a block that a
// lower process made first and still holds a handle to would let that
// process rewrite the target window and read the keys of elevated windows.
// `ownLevel` is empty where the platform has no integrity levels.
BlockVerdict JudgeHookBlock(NamedObject block, std::optional<std::uint32_t> blockLabel,
                            std::optional<std::uint32_t> ownLevel);

}  // namespace vantor
