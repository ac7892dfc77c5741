#include "engine/key_event.h"

#include "engine/hook_abi.h"

namespace vantor {

namespace {

constexpr std::uint32_t kExtendedKey = 1u << 24;
constexpr std::uint32_t kRightShiftScan = 0x36;

std::uint32_t Flags(const KeyEvent& event) { return static_cast<std::uint32_t>(event.lParam); }

}  // namespace

bool FreshKeyPress(const KeyEvent& event) { return (Flags(event) & kPreviousKeyState) == 0; }

int SideSpecificKey(const KeyEvent& event) {
  const int code = static_cast<int>(event.wParam & kQxKeyCodeMask);
  const bool extended = (Flags(event) & kExtendedKey) != 0;
  switch (code) {
    case vk::kShift: return ((Flags(event) >> 16) & 0xFF) == kRightShiftScan ? vk::kRightShift : vk::kLeftShift;
    case vk::kControl: return extended ? vk::kRightControl : vk::kLeftControl;
    case vk::kMenu: return extended ? vk::kRightMenu : vk::kLeftMenu;
    default: return code;
  }
}

void ApplyHookKeys(const KeyEvent& event, KeySnapshot& snapshot) {
  if ((event.wParam & kQxModifiersRead) == 0) return;
  const auto held = static_cast<std::uint32_t>(event.wParam >> kQxModifierShift);
  for (int bit = 0; bit < 8; ++bit) snapshot.Set(kQxModifierKeys[bit], (held & (1u << bit)) != 0);
  if (FreshKeyPress(event)) snapshot.Set(SideSpecificKey(event), true);
}

bool KeyEventEchoes::IsEcho(const KeyEvent& event) {
  const bool echo = last_ && last_->wParam == event.wParam && last_->lParam == event.lParam &&
                    event.time - last_->time < kEchoWindowMs;
  last_ = event;
  return echo;
}

}  // namespace vantor
