// The hook channel's named objects: the block's integrity label, a copy that
// keeps us out, and a block that cannot be used.
#include <gtest/gtest.h>

#include <aclapi.h>
#include <sddl.h>

#include <vector>

#include "engine/hook_channel_win.h"
#include "engine/testing/fakes.h"

namespace vantor::win {
namespace {

// The block carries this program's integrity level with no write up; a block
// of the name that a process below the program made first is not used, one
// made at its level is.
TEST(HookChannel, BlockIsLabelledAndOneMadeBelowIsRefused) {
  const std::optional<std::uint32_t> own = OwnIntegrityLevel();
  ASSERT_TRUE(own.has_value());
  {
    HookChannel channel;
    ASSERT_TRUE(channel.Open("VantorLabelTest"));
    const HANDLE mapping = OpenFileMappingA(READ_CONTROL, FALSE, "VantorLabelTest");
    ASSERT_NE(mapping, nullptr);
    PACL sacl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    ASSERT_EQ(GetSecurityInfo(mapping, SE_KERNEL_OBJECT, LABEL_SECURITY_INFORMATION, nullptr, nullptr, nullptr,
                              &sacl, &descriptor),
              static_cast<DWORD>(ERROR_SUCCESS));
    CloseHandle(mapping);
    ASSERT_NE(sacl, nullptr);
    ACE_HEADER* ace = nullptr;
    ASSERT_TRUE(GetAce(sacl, 0, reinterpret_cast<void**>(&ace)));
    ASSERT_EQ(ace->AceType, SYSTEM_MANDATORY_LABEL_ACE_TYPE);
    const auto* label = reinterpret_cast<SYSTEM_MANDATORY_LABEL_ACE*>(ace);
    EXPECT_EQ(label->Mask, static_cast<DWORD>(SYSTEM_MANDATORY_LABEL_NO_WRITE_UP));
    PSID sid = const_cast<DWORD*>(&label->SidStart);
    EXPECT_EQ(*GetSidSubAuthority(sid, *GetSidSubAuthorityCount(sid) - 1u), *own);
    LocalFree(descriptor);

    HookChannel again;  // a block this program's level left behind
    EXPECT_TRUE(again.Open("VantorLabelTest"));
  }

  struct Squatted {
    const char* name;
    const char* sddl;
    bool used;
  } cases[] = {
      {"VantorSquatLow", "D:(A;;GA;;;WD)S:(ML;;NW;;;LW)", false},
      {"VantorSquatUnlabelled", "D:(A;;GA;;;WD)", *own <= kMediumIntegrity},
  };
  for (const Squatted& c : cases) {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorA(c.sddl, SDDL_REVISION_1, &descriptor, nullptr));
    SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor, FALSE};
    const HANDLE squatter =
        CreateFileMappingA(INVALID_HANDLE_VALUE, &attributes, PAGE_READWRITE, 0, sizeof(QxHookBlock), c.name);
    LocalFree(descriptor);
    ASSERT_NE(squatter, nullptr) << c.name;
    testing::EventLog log;
    testing::FakeBoxes boxes(log);
    HookChannel channel;
    EXPECT_EQ(OpenHookChannelOrFail(channel, boxes, c.name), c.used) << c.name;
    if (!c.used) {
      EXPECT_EQ(channel.Verdict(), BlockVerdict::Refuse) << c.name;
      EXPECT_EQ(boxes.fatal, std::vector<FatalText>{FatalText::DataDamaged}) << c.name;
    }
    CloseHandle(squatter);
  }
}

// An elevated first copy makes its objects with an access list that keeps an
// ordinary copy out: the second copy is told "access denied", which means
// already running, for the single-instance marker and the block alike.
TEST(HookChannel, ObjectsOfACopyThatKeepsUsOutMeanAnotherCopy) {
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorA("D:", SDDL_REVISION_1, &descriptor, nullptr));
  SECURITY_ATTRIBUTES closed{sizeof closed, descriptor, FALSE};
  const HANDLE marker = CreateFileMappingA(INVALID_HANDLE_VALUE, &closed, PAGE_READONLY, 0, 127, "VantorClosedMarker");
  const HANDLE block =
      CreateFileMappingA(INVALID_HANDLE_VALUE, &closed, PAGE_READWRITE, 0, sizeof(QxHookBlock), "VantorClosedBlock");
  LocalFree(descriptor);
  ASSERT_NE(marker, nullptr);
  ASSERT_NE(block, nullptr);

  const HANDLE second = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READONLY, 0, 127, "VantorClosedMarker");
  const DWORD error = GetLastError();
  EXPECT_EQ(second, nullptr);
  EXPECT_EQ(NamedObjectState(second, error), NamedObject::Denied);
  EXPECT_TRUE(AnotherCopyRuns(NamedObjectState(second, error)));

  testing::EventLog log;
  testing::FakeBoxes boxes(log);
  HookChannel channel;
  EXPECT_FALSE(OpenHookChannelOrFail(channel, boxes, "VantorClosedBlock"));
  EXPECT_EQ(channel.Verdict(), BlockVerdict::AnotherCopy);
  EXPECT_EQ(boxes.fatal, std::vector<FatalText>{FatalText::AlreadyRunning});
  CloseHandle(block);
  CloseHandle(marker);
}

TEST(HookChannel, UnusableBlockEndsStartUpWithTheDamagedDataText) {
  // Another kind of object holds the name, so no block can be made under it.
  HANDLE squatter = CreateMutexA(nullptr, FALSE, "VantorHookTestSquatted");
  ASSERT_NE(squatter, nullptr);
  testing::EventLog log;
  testing::FakeBoxes boxes(log);
  HookChannel channel;
  EXPECT_FALSE(OpenHookChannelOrFail(channel, boxes, "VantorHookTestSquatted"));
  EXPECT_EQ(boxes.fatal, std::vector<FatalText>{FatalText::DataDamaged});
  EXPECT_EQ(channel.KeyEventMessage(), 0u);
  CloseHandle(squatter);

  EXPECT_TRUE(OpenHookChannelOrFail(channel, boxes, "VantorHookTestFree"));
  EXPECT_EQ(boxes.fatal.size(), 1u);
  EXPECT_NE(channel.KeyEventMessage(), 0u);
}

}  // namespace
}  // namespace vantor::win
