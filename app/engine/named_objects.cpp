#include "engine/named_objects.h"

namespace vantor {

bool AnotherCopyRuns(NamedObject marker) { return marker == NamedObject::Existed || marker == NamedObject::Denied; }

BlockVerdict JudgeHookBlock(NamedObject block, std::optional<std::uint32_t> blockLabel,
                            std::optional<std::uint32_t> ownLevel) {
  switch (block) {
    case NamedObject::Created: return BlockVerdict::Use;
    case NamedObject::Denied: return BlockVerdict::AnotherCopy;
    case NamedObject::Failed: return BlockVerdict::Fail;
    case NamedObject::Existed: break;
  }
  if (!ownLevel) return BlockVerdict::Use;
  return blockLabel.value_or(kMediumIntegrity) >= *ownLevel ? BlockVerdict::Use : BlockVerdict::Refuse;
}

}  // namespace vantor
