// Access lists and integrity labels for the program's named objects, and the
// integrity level of this process.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

namespace vantor::win {

// This process's integrity level; empty where the platform has none.
std::optional<std::uint32_t> OwnIntegrityLevel();
// The level a mandatory label SID names: its last part.
std::uint32_t IntegrityLevelOfSid(PSID sid);

// The security of a named object: the program's own user gets `ownRights`,
// every interactive process `readRights`, and the mandatory label carries
// `policy` ("NW", "NWNR": what processes below its level may not do) at the
// program's own level or at the medium level. An object without a label
// counts as medium, open to every ordinary process.
class ObjectSecurity {
 public:
  enum class Label { OwnLevel, Medium };
  ObjectSecurity(DWORD ownRights, DWORD readRights, const char* policy, Label label);
  ~ObjectSecurity();
  ObjectSecurity(const ObjectSecurity&) = delete;
  ObjectSecurity& operator=(const ObjectSecurity&) = delete;

  // Null (the default access list) when the list could not be built.
  SECURITY_ATTRIBUTES* Attributes() { return descriptor_ ? &attributes_ : nullptr; }

 private:
  PSECURITY_DESCRIPTOR descriptor_ = nullptr;
  SECURITY_ATTRIBUTES attributes_{};
};

}  // namespace vantor::win
