#include "catalogue/key_codes.h"

#include <array>

namespace vantor {

namespace {

constexpr std::uint8_t kModifierCodes[] = {
    0, vk::kLeftControl, vk::kRightControl, vk::kLeftWin, vk::kRightWin,
    vk::kLeftMenu, vk::kRightMenu, vk::kLeftShift, vk::kRightShift};
static_assert(sizeof(kModifierCodes) == kModifierChoiceCount, "one code per modifier choice");

struct NamedKey {
  std::uint8_t code;
  const char* name;
};

constexpr NamedKey kNamedKeys[] = {
    {8, "Backspace"},   {9, "Tab"},          {13, "Enter"},      {19, "Pause/Break"},
    {20, "Caps Lock"},  {27, "Esc"},         {32, "Space"},      {33, "Page Up"},
    {34, "Page Down"},  {35, "End"},         {36, "Home"},       {37, "Left"},
    {38, "Up"},         {39, "Right"},       {40, "Down"},       {45, "Insert"},
    {46, "Delete"},     {93, "Menu"},        {106, "*"},         {107, "+"},
    {109, "-"},         {110, "Num ."},      {111, "/"},         {144, "Num Lock"},
    {145, "Scroll Lock"}, {166, "Back"},     {167, "Forward"},   {168, "Refresh"},
    {169, "Stop"},      {171, "Favorites"},  {172, "WWW"},       {173, "Mute"},
    {174, "Mute -"},    {175, "Mute +"},     {176, "Media >>|"}, {177, "Media |<<"},
    {178, "Media |>|"}, {179, "Media >"},    {180, "E-mail"},    {181, "Media"},
    {186, ";"},         {187, "="},          {188, "<"},         {189, "_"},
    {190, ">"},         {191, "?"},          {192, "~"},         {219, "["},
    {220, "\\"},        {221, "]"},          {222, "\""},
};

using NameTable = std::array<std::string, 256>;

NameTable BuildNameTable() {
  NameTable names;
  for (int c = '0'; c <= '9'; ++c) names[c] = std::string(1, static_cast<char>(c));
  for (int c = 'A'; c <= 'Z'; ++c) names[c] = std::string(1, static_cast<char>(c));
  for (int i = 0; i <= 9; ++i) names[96 + i] = "Num " + std::to_string(i);
  for (int i = 1; i <= 12; ++i) names[111 + i] = "F" + std::to_string(i);
  for (const NamedKey& key : kNamedKeys) names[key.code] = key.name;
  return names;
}

// Left- then right-hand choice for a generic modifier, if either was pressed.
std::optional<int> SideOf(AsyncKeyQuery& keys, std::uint8_t leftCode, int leftChoice,
                          std::uint8_t rightCode, int rightChoice) {
  if (keys.PressedSinceLastQuery(leftCode)) return leftChoice;
  if (keys.PressedSinceLastQuery(rightCode)) return rightChoice;
  return std::nullopt;
}

}  // namespace

std::uint8_t ModifierKeyCode(int choice) {
  if (choice < 0 || choice >= kModifierChoiceCount) return 0;
  return kModifierCodes[static_cast<std::size_t>(choice)];
}

const std::string& KeyName(int code) {
  // Built on the heap at first use and kept for the program's life: a static
  // table of 256 strings would sit in the image's data as 8 KB of zeros.
  static const NameTable* const names = new NameTable(BuildNameTable());
  static const std::string none;
  if (code < kFirstNamedCode || code > kLastNamedCode) return none;
  return (*names)[static_cast<std::size_t>(code)];
}

std::optional<int> ModifierFromKeyUp(int genericCode, AsyncKeyQuery& keys) {
  switch (genericCode) {
    case vk::kDelete: return kNoModifier;
    case vk::kShift: return SideOf(keys, vk::kLeftShift, kLeftShift, vk::kRightShift, kRightShift);
    case vk::kControl: return SideOf(keys, vk::kLeftControl, kLeftCtrl, vk::kRightControl, kRightCtrl);
    case vk::kMenu: return SideOf(keys, vk::kLeftMenu, kLeftAlt, vk::kRightMenu, kRightAlt);
    case vk::kLeftWin: return kLeftWin;
    case vk::kRightWin: return kRightWin;
    default: return std::nullopt;
  }
}

bool ModifierBoxKeepsSystemKey(int code) {
  switch (code) {
    case vk::kDelete:
    case vk::kShift: case vk::kControl: case vk::kMenu:
    case vk::kLeftWin: case vk::kRightWin:
    case vk::kLeftShift: case vk::kRightShift:
    case vk::kLeftControl: case vk::kRightControl:
    case vk::kLeftMenu: case vk::kRightMenu: return true;
    default: return false;
  }
}

}  // namespace vantor
