#include "engine/named_objects.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

constexpr std::uint32_t kLow = 0x1000, kMedium = 0x2000, kHigh = 0x3000;

TEST(NamedObjects, AMarkerThatExistsOrIsDeniedMeansAnotherCopy) {
  EXPECT_FALSE(AnotherCopyRuns(NamedObject::Created));
  EXPECT_TRUE(AnotherCopyRuns(NamedObject::Existed));
  EXPECT_TRUE(AnotherCopyRuns(NamedObject::Denied));  // made by an elevated copy
  EXPECT_FALSE(AnotherCopyRuns(NamedObject::Failed));
}

TEST(NamedObjects, ABlockMadeBelowTheProgramIsRefused) {
  using L = std::optional<std::uint32_t>;
  struct Case {
    const char* what;
    NamedObject block;
    L label, own;
    BlockVerdict verdict;
  } cases[] = {
      {"ours, new", NamedObject::Created, L(), L(kHigh), BlockVerdict::Use},
      {"an elevated copy's", NamedObject::Denied, L(), L(kMedium), BlockVerdict::AnotherCopy},
      {"no block", NamedObject::Failed, L(), L(kMedium), BlockVerdict::Fail},
      {"left by our level", NamedObject::Existed, L(kHigh), L(kHigh), BlockVerdict::Use},
      {"made above us", NamedObject::Existed, L(kHigh), L(kMedium), BlockVerdict::Use},
      {"made below an elevated program", NamedObject::Existed, L(kMedium), L(kHigh), BlockVerdict::Refuse},
      {"unlabelled, elevated program", NamedObject::Existed, L(), L(kHigh), BlockVerdict::Refuse},
      {"unlabelled, ordinary program", NamedObject::Existed, L(), L(kMedium), BlockVerdict::Use},
      {"made by a low process", NamedObject::Existed, L(kLow), L(kMedium), BlockVerdict::Refuse},
      {"no integrity levels", NamedObject::Existed, L(), L(), BlockVerdict::Use},
  };
  for (const Case& c : cases) EXPECT_EQ(JudgeHookBlock(c.block, c.label, c.own), c.verdict) << c.what;
}

}  // namespace
}  // namespace vantor
