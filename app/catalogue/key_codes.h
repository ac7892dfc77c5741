// Modifier choices, virtual-key codes and the names of keys.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vantor {

// Modifier choices 0..8 in the order stored in archive and settings files.
enum ModifierChoice : std::uint8_t {
  kNoModifier = 0,
  kLeftCtrl,
  kRightCtrl,
  kLeftWin,
  kRightWin,
  kLeftAlt,
  kRightAlt,
  kLeftShift,
  kRightShift,
};
constexpr int kModifierChoiceCount = 9;

// Virtual-key codes the rules refer to by name.
namespace vk {
constexpr std::uint8_t kShift = 16, kControl = 17, kMenu = 18;
constexpr std::uint8_t kDelete = 46;
constexpr std::uint8_t kLeftWin = 91, kRightWin = 92;
constexpr std::uint8_t kLeftShift = 160, kRightShift = 161;
constexpr std::uint8_t kLeftControl = 162, kRightControl = 163;
constexpr std::uint8_t kLeftMenu = 164, kRightMenu = 165;
}  // namespace vk

// Codes 8..222 are the span of named keys and of the key-state snapshot.
constexpr int kFirstNamedCode = 8;
constexpr int kLastNamedCode = 222;

// Code of a modifier choice 0..8; 0 for "none".
std::uint8_t ModifierKeyCode(int choice);

// Fixed name of a key code, or "" for a code without a name.
const std::string& KeyName(int code);

// The platform's "pressed since the last query" answer for one side-specific
// key (the asynchronous key state being exactly 1).
class AsyncKeyQuery {
 public:
  virtual ~AsyncKeyQuery() = default;
  virtual bool PressedSinceLastQuery(std::uint8_t sideCode) = 0;
};

// Modifier choice for a key released in a modifier list, or nothing when the
// list keeps its choice. The left-hand key is asked first, the right only when
// the left one does not count.
std::optional<int> ModifierFromKeyUp(int genericCode, AsyncKeyQuery& keys);

// A system key (one pressed with Alt held, or F10) that a modifier list keeps
// for the capture: the modifier keys, generic or side-specific, and Delete.
// Any other does what it does everywhere (Alt+F4 closes the window).
bool ModifierBoxKeepsSystemKey(int code);

}  // namespace vantor
