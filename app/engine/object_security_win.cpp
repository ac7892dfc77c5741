#include "engine/object_security_win.h"

#include <sddl.h>

#include <string>

#include "base/wide_text_win.h"

namespace vantor::win {

namespace {

// A token's information of a kind, with room for the SIDs that follow it.
template <typename Info>
struct TokenInfo {
  union {
    Info value;
    BYTE bytes[sizeof(Info) + SECURITY_MAX_SID_SIZE];
  };
};

template <typename Info>
bool ReadToken(TOKEN_INFORMATION_CLASS kind, TokenInfo<Info>& info) {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return false;
  DWORD length = 0;
  const bool read = GetTokenInformation(token, kind, info.bytes, sizeof info.bytes, &length) != 0;
  CloseHandle(token);
  return read;
}

std::string Hex(DWORD value) {
  std::string digits;
  do digits.insert(digits.begin(), "0123456789abcdef"[value & 15u]);
  while (value >>= 4);
  return "0x" + digits;
}

std::string SidText(PSID sid) {
  wchar_t* text = nullptr;
  if (!ConvertSidToStringSidW(sid, &text)) return {};
  std::string result = Utf8(text);
  LocalFree(text);
  return result;
}

std::string TokenUserSid() {
  TokenInfo<TOKEN_USER> info;
  return ReadToken(TokenUser, info) ? SidText(info.value.User.Sid) : std::string();
}

std::string IntegrityLevelSid() {
  TokenInfo<TOKEN_MANDATORY_LABEL> info;
  return ReadToken(TokenIntegrityLevel, info) ? SidText(info.value.Label.Sid) : std::string();
}

}  // namespace

std::uint32_t IntegrityLevelOfSid(PSID sid) {
  const UCHAR parts = *GetSidSubAuthorityCount(sid);
  return parts ? *GetSidSubAuthority(sid, parts - 1u) : 0;
}

std::optional<std::uint32_t> OwnIntegrityLevel() {
  TokenInfo<TOKEN_MANDATORY_LABEL> info;
  if (!ReadToken(TokenIntegrityLevel, info)) return std::nullopt;
  return IntegrityLevelOfSid(info.value.Label.Sid);
}

ObjectSecurity::ObjectSecurity(DWORD ownRights, DWORD readRights, const char* policy, Label label) {
  const std::string user = TokenUserSid();
  const std::string level = label == Label::Medium ? "ME" : IntegrityLevelSid();
  if (user.empty()) return;
  // Rights of the object itself, not generic ones, so that the list reads
  // the same wherever it is looked at. IU: the interactive users.
  std::string sddl = "D:(A;;" + Hex(ownRights) + ";;;" + user + ")(A;;" + Hex(readRights) + ";;;IU)";
  if (!level.empty()) sddl += std::string("S:(ML;;") + policy + ";;;" + level + ")";
  if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(Wide(sddl).c_str(), SDDL_REVISION_1, &descriptor_,
                                                            nullptr))
    descriptor_ = nullptr;
  attributes_.nLength = sizeof attributes_;
  attributes_.lpSecurityDescriptor = descriptor_;
}

ObjectSecurity::~ObjectSecurity() {
  if (descriptor_) LocalFree(descriptor_);
}

}  // namespace vantor::win
